#pragma once
// Files for the readers that take a path. Each fuzz process writes its inputs into a directory of
// its own: under $DELVEMARK_FUZZ_SCRATCH when set (scripts/fuzz.sh points it into /dev/shm), else
// under /dev/shm or the system's temporary directory. The directory goes when the process ends.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dm::fuzz {

const std::filesystem::path& scratchDirectory();

// Writes `bytes` as scratchDirectory()/name, replacing what was there; returns the file's path.
std::string writeScratchFile(std::string_view name, std::span<const std::uint8_t> bytes);

// The bytes of scratchDirectory()/name; none when it cannot be read.
std::vector<std::uint8_t> readScratchFile(std::string_view name);

// Removes scratchDirectory()/name if it exists.
void removeScratchFile(std::string_view name);

} // namespace dm::fuzz
