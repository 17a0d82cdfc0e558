// Figure 4: lexipak extracting every block of a 4 MB pack to text and packing the text back, two
// runs of the program, against a durable copy of the pack: a run of dd that copies it and flushes
// the copy to the disk. lexipak writes durably too (safefile/safe_file.h).

#include "lexipak/pack_builder.h"
#include "program_run.h"
#include "scratch_directory.h"
#include "text_generator.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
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

// The generated pack, written once per run; never part of the repository.
const std::string& packPath() {
    static const std::string path = [] {
        const std::string made = scratchDirectory() + "strings.pak";
        const std::vector<std::uint8_t> pack =
            lexipak::buildStringPack(generateTextBlocks(kBlocks, kStringsPerBlock));
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written =
            fd >= 0 && ::write(fd, pack.data(), pack.size()) == static_cast<ssize_t>(pack.size());
        if (fd >= 0)
            ::close(fd);
        return written ? made : std::string();
    }();
    return path;
}

void extractAndPack(benchmark::State& state) {
    const std::string& pack = packPath();
    const std::string text = scratchDirectory() + "strings.txt";
    const std::vector<std::uint8_t> original = readAll(pack);
    const std::string lexipak = programPath("lexipak");
    for (auto _ : state) {
        if (!runProgram({lexipak, pack, text, "/E"}) || !runProgram({lexipak, pack, text, "/P"})) {
            state.SkipWithError("lexipak reported an error");
            return;
        }
    }
    if (original.empty() || readAll(pack) != original)
        state.SkipWithError("packing the extracted text did not give the pack back");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * original.size()));
}

void durableCopy(benchmark::State& state) {
    const std::string& pack = packPath();
    const std::string copy = scratchDirectory() + "copy.pak";
    for (auto _ : state) {
        if (!runProgram({"dd", "if=" + pack, "of=" + copy, "bs=1M", "conv=fsync", "status=none"})) {
            state.SkipWithError("dd could not copy the pack");
            return;
        }
    }
    const std::vector<std::uint8_t> original = readAll(pack);
    if (original.empty() || readAll(copy) != original)
        state.SkipWithError("the copy differs from the pack");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * original.size()));
}

} // namespace

BENCHMARK(extractAndPack)
    ->Name("Figure4/extractAndPack")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(durableCopy)->Name("Figure4/durableCopy")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace dm::bench
