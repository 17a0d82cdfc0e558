#pragma once
// Whole-file reads and writes that report the system's reason for every failure.

#include "lexipak/file_text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexipak {

struct PackFile {
    std::vector<std::uint8_t> bytes;
    int writeError = 0; // why the pack could not be opened for writing; 0 when it could
};

// Opens the pack for reading and writing, creating it empty when it is missing, or for reading
// only when writing is refused, and reads all of it. Sets `failure` when it cannot be read.
std::optional<PackFile> openPackFile(const std::string& path, std::string& failure);

// The file's text, mapped when it is a regular file; an empty text when the file does not exist.
// Sets `failure` when it exists but cannot be read.
std::optional<FileText> readTextFile(const std::string& path, std::string& failure);

// Replaces the file's contents through a temporary file beside it that is renamed over it, so a
// failed write leaves the old contents in place. Keeps the permissions and follows symbolic
// links. Returns the system's reason on failure, an empty text on success.
[[nodiscard]] std::string replaceFileContents(const std::string& path,
                                              std::span<const std::uint8_t> bytes);

enum class WriteMode { replace, append };

// Writes text to the file, creating it when missing. Returns the system's reason on failure, an
// empty text on success.
[[nodiscard]] std::string writeTextFile(const std::string& path, std::string_view text,
                                        WriteMode mode);

// Writes a text file in pieces, creating it when missing: for output too large to gather first.
// After the first failure the rest is skipped; finish() gives the system's reason for it.
class TextFileWriter {
  public:
    TextFileWriter(const std::string& path, WriteMode mode);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(std::string_view text);
    // Closes the file; the reason of the first failure, an empty text on success.
    [[nodiscard]] std::string finish();

  private:
    int fd_ = -1;
    int error_ = 0;
};

// The console message for a file that could not be written.
std::string cannotWriteMessage(const std::string& path, const std::string& reason);

} // namespace lexipak
