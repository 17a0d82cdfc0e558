// make-fuzz-seeds OUTDIR
// Writes the seed corpus of every fuzz target into OUTDIR/<target>/, the same bytes on every run.

#include "seeds/seeds.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace dm::fuzz {

void SeedWriter::add(std::string_view target, std::string_view name,
                     const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path directory = root_ / target;
    std::filesystem::create_directories(directory);
    std::ofstream out(directory / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + (directory / name).string());
    ++written_;
}

void SeedWriter::add(std::string_view target, std::string_view name, std::string_view text) {
    add(target, name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace dm::fuzz

int main(int argc, char** argv) {
    if (argc != 2) {
        std::puts("Usage: make-fuzz-seeds OUTDIR\n"
                  "  Writes the seed corpus of every fuzz target into OUTDIR/<target>/.");
        return 2;
    }
    try {
        dm::fuzz::SeedWriter seeds(argv[1]);
        dm::fuzz::writeArchiveSeeds(seeds);
        dm::fuzz::writeGraphicsSeeds(seeds);
        dm::fuzz::writeTextSeeds(seeds);
        dm::fuzz::writeLevelSeeds(seeds);
        std::printf("%zu seeds written to %s\n", seeds.written(), argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
