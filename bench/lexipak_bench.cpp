// Figure 4: lexipak extracting every block of a 4 MB pack to text and packing the text back,
// against copying the pack's bytes to another file the way lexipak writes a pack.

#include "lexipak/lexipak.h"
#include "lexipak/pack_builder.h"
#include "scratch_directory.h"
#include "text_generator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace dm::bench {
namespace {

constexpr std::size_t kBlocks = 1440;
constexpr std::size_t kStringsPerBlock = 48;

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0)
        return bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size));
    const ssize_t read = ::read(fd, bytes.data(), bytes.size());
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    ::close(fd);
    return bytes;
}

bool writeAll(const std::string& path, const std::vector<std::uint8_t>& bytes, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ok && (!flush || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
}

// The generated pack, written once per run; never part of the repository.
const std::string& packPath() {
    static const std::string path = [] {
        const std::string made = scratchDirectory() + "strings.pak";
        writeAll(made, lexipak::buildStringPack(generateTextBlocks(kBlocks, kStringsPerBlock)),
                 false);
        return made;
    }();
    return path;
}

int runTool(const std::string& pack, const std::string& text, const char* command,
            std::ostream& console) {
    const std::array<std::string, 3> words{pack, text, command};
    return lexipak::runLexipak(words, console);
}

void extractAndPack(benchmark::State& state) {
    const std::string& pack = packPath();
    const std::string text = scratchDirectory() + "strings.txt";
    const std::vector<std::uint8_t> original = readAll(pack);
    // The console goes where a script would send it, one write per progress dot included.
    std::ofstream console("/dev/null");
    for (auto _ : state) {
        if (runTool(pack, text, "/E", console) != lexipak::exitSuccess ||
            runTool(pack, text, "/P", console) != lexipak::exitSuccess) {
            state.SkipWithError("lexipak reported an error");
            return;
        }
    }
    if (readAll(pack) != original)
        state.SkipWithError("packing the extracted text did not give the pack back");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * original.size()));
}

// A copy as lexipak writes a pack: read, write, and flush to the disk.
void copyPack(benchmark::State& state) {
    const std::string& pack = packPath();
    const std::string copy = scratchDirectory() + "copy.pak";
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = readAll(pack);
        if (!writeAll(copy, bytes, true)) {
            state.SkipWithError("cannot write the copy");
            return;
        }
        size = bytes.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

} // namespace

BENCHMARK(extractAndPack)
    ->Name("Figure4/extractAndPack")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(copyPack)->Name("Figure4/copyPack")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace dm::bench
