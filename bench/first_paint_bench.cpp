// Figure 5: the editor's start to the first paint of demo level 0, against a minimal Qt window's
// start to its first paint. Both are whole program runs on the offscreen platform. A third run,
// a window with a menu bar and one label, is reported beside the figure: the part of the start
// that any window with text pays.

#include "lexipak/lexipak.h"
#include "program_run.h"
#include "scratch_directory.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dm::bench {
namespace {

// A demo installation as scripts/run.sh lays it out: the template, the start pictures, the
// configuration naming the demo textures, and the name lists made by lexipak.
const std::string& installationDirectory() {
    static const std::string directory = [] {
        const std::string& data = demoDataDirectory();
        const std::string made = scratchDirectory() + "editor/";
        std::filesystem::create_directories(made);
        for (const char* file : {"lvstuff.dat", "wall1f3.bmp", "wall1h4.bmp"})
            std::filesystem::copy_file(data + file, made + file);
        std::ofstream(made + "delvemark.cfg", std::ios::binary) << data << "T64.TR\r\n"
                                                                << data << "\r\n"
                                                                << data << "\r\n";
        std::ostringstream ignored;
        for (const auto& [list, block] : {std::pair{"objects.lst", "3"},
                                          {"spells.lst", "5"},
                                          {"npcnames.lst", "6"},
                                          {"owners.lst", "0"}}) {
            const std::array<std::string, 4> words{data + "strings.pak", made + list, "/e", block};
            lexipak::runLexipak(words, ignored);
        }
        return made;
    }();
    return directory;
}

void measureFirstPaint(benchmark::State& state, const std::vector<std::string>& arguments) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        if (!runProgram(arguments)) {
            state.SkipWithError("the probe did not end after a first paint of its main window");
            return;
        }
    }
}

void editorFirstPaint(benchmark::State& state) {
    const std::string& installation = installationDirectory();
    measureFirstPaint(state, {programPath("bench-editor-probe"), installation,
                              demoDataDirectory() + "lev.ark", "0"});
}

void windowFirstPaint(benchmark::State& state) {
    measureFirstPaint(state, {programPath("bench-window-probe")});
}

void textWindowFirstPaint(benchmark::State& state) {
    measureFirstPaint(state, {programPath("bench-text-window-probe")});
}

} // namespace

BENCHMARK(editorFirstPaint)
    ->Name("Figure5/editorFirstPaint")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(windowFirstPaint)
    ->Name("Figure5/windowFirstPaint")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(textWindowFirstPaint)
    ->Name("Figure5/textWindowFirstPaint")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace dm::bench
