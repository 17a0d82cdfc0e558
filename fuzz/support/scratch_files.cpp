/*
 * Gives each fuzz process one scratch directory, named after its process id under the chosen
 * parent. A function-local static creates it on first use and removes it at exit. The write, read
 * and remove helpers all resolve names inside it, so they share that directory and its lifetime.
 */
#include "support/scratch_files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace dm::fuzz {
namespace {

// A non-empty DELVEMARK_FUZZ_SCRATCH wins; an empty one falls through to /dev/shm, then to the
// temporary directory.
std::filesystem::path scratchParent() {
    if (const char* configured = std::getenv("DELVEMARK_FUZZ_SCRATCH"); configured && *configured)
        return configured;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class ScratchDirectory {
  public:
    ScratchDirectory() : path_(scratchParent() / ("delvemark-fuzz-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id left behind before creating the
        // directory afresh.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace

const std::filesystem::path& scratchDirectory() {
    static const ScratchDirectory directory;
    return directory.path();
}

std::string writeScratchFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = scratchDirectory() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so a failure to flush the bytes also counts as a failed write.
    if (!out)
        throw std::runtime_error("cannot write the scratch file " + path.string());
    return path.string();
}

std::vector<std::uint8_t> readScratchFile(std::string_view name) {
    const std::filesystem::path path = scratchDirectory() / name;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::vector<std::uint8_t> bytes(error ? 0 : size);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Trimmed to what was actually read, so a missing or unreadable file gives an empty vector.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void removeScratchFile(std::string_view name) {
    std::error_code ignored;
    std::filesystem::remove(scratchDirectory() / name, ignored);
}

} // namespace dm::fuzz
