#pragma once
// Reading an archive's directory into memory.

#include "ark_directory.h"
#include "common/status.h"

#include <string>

namespace dm {

// Reads BlockCount and the 6 + 16·N directory bytes of the archive at `path` into `directory`.
// Refuses, with a message naming the file and the reason, a file that cannot be read, a block count
// outside 0 … kMaxBlockCount, and a directory longer than the file; `directory` is then unchanged.
Status readArchiveDirectory(const std::string& path, ArkDirectory& directory);

} // namespace dm
