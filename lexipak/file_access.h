#pragma once
// Whole-file reads that report the system's reason for every failure. Files are written through
// the safe-file library (safefile/safe_file.h).

#include "lexipak/file_text.h"
#include "lexipak/pack_bytes.h"

#include <optional>
#include <string>

namespace lexipak {

struct PackFile {
    PackBytes bytes;
    int writeError = 0; // why the pack could not be opened for writing; 0 when it could
};

// Opens the pack for reading and writing, creating it empty when it is missing, or for reading
// only when writing is refused, and maps or reads all of it. Sets `failure` when it cannot be read.
std::optional<PackFile> openPackFile(const std::string& path, std::string& failure);

// The file's text, mapped when it is a regular file; an empty text when the file does not exist.
// Sets `failure` when it exists but cannot be read.
std::optional<FileText> readTextFile(const std::string& path, std::string& failure);

} // namespace lexipak
