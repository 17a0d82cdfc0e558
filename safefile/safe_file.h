#pragma once
// Files replaced whole or not at all, for every save of the editor and of lexipak. The new
// contents go to a temporary file in the file's own directory, which is flushed to the disk and
// renamed over the file; then the directory is flushed, so that the new name survives a power cut
// too. A symbolic link is followed: the file it names is replaced and the link stays. The file
// keeps its permission bits; a new file gets those the process's umask allows.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace safefile {

// A replacement written in pieces, for contents too large to gather first. The file itself
// changes only at commit(); a replacement dropped before it leaves the file as it was and removes
// its temporary file.
class FileReplacement {
  public:
    enum class Start {
        empty,
        withOldContents, // the new contents begin with the file's present ones (an append)
    };

    explicit FileReplacement(std::string path, Start start = Start::empty);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // After the first failed step, further pieces are skipped; commit() reports the failure.
    void write(std::string_view bytes);
    void write(std::span<const std::uint8_t> bytes);
    // Writes at a given place of the new contents, for contents that come in another order than
    // they lie in the file; a gap left before them reads as zero bytes.
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // Puts the new contents in place. Returns what failed, as cannotWriteMessage() words it, or an
    // empty text when the file was replaced.
    [[nodiscard]] std::string commit();

  private:
    void fail();
    void copyPresentContents();
    void putInPlace();

    std::string path_;   // as given, for the message
    std::string target_; // the file itself, past any symbolic links
    std::string temporary_;
    std::optional<mode_t> keptMode_;
    int fd_ = -1;
    std::uint64_t written_ = 0; // where write() goes on
    int error_ = 0;
};

// Replaces the file's contents with `bytes` in one FileReplacement.
[[nodiscard]] std::string replaceFileContents(const std::string& path,
                                              std::span<const std::uint8_t> bytes);

// "Cannot write "<path>": <the system's reason for error>".
std::string cannotWriteMessage(const std::string& path, int error);

// The moments of a replacement at which a test may step in, to fail or end the process there.
enum class Moment {
    temporaryComplete, // the temporary file is written, flushed and closed; the file is untouched
    renamed,           // the temporary file has just taken the file's name
};

// Calls `hook` at each moment of every replacement from now on; a null hook (the start) calls
// nothing. For tests only.
void setMomentHook(void (*hook)(Moment));

} // namespace safefile
