#pragma once
// Whole-file reads, and writes that either complete or leave the old file untouched (through the
// safe-file library shared with lexipak, safefile/safe_file.h).

#include "status.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dm {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

// Size of the file in bytes, or nothing when it does not exist or cannot be examined.
std::optional<std::uint64_t> fileSize(const std::string& path);

// Writes `bytes` as the new content of `path` (or of the file a symbolic link there names) as
// safefile::replaceFileContents does: on failure the file is as it was and the message names the
// file and the system's reason.
Status replaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads the file, lets `edit` change its bytes in memory (it may grow them), and replaces the file
// with the result as replaceFileContents does. Fails without touching the file when it cannot be
// read or when `edit` fails.
Status editFileSafely(const std::string& path,
                      const std::function<Status(std::vector<std::uint8_t>&)>& edit);

} // namespace dm
