/*
 * Reads the archive's directory in two steps: the 4-byte block count at offset 0, which is
 * range-checked, then the whole directory from offset 0 with the count included. `directory` is
 * assigned only after both reads succeed, so every failure leaves it unchanged.
 */
#include "read_archive_directory.h"

#include "archive_read_message.h"
#include "common/file_reader.h"
#include "common/little_endian.h"

#include <vector>

namespace dm {

Status readArchiveDirectory(const std::string& path, ArkDirectory& directory) {
    FileReader file(path);
    if (!file.ok())
        return Status::failure(archiveReadMessage(path, file.reason()));

    std::array<std::uint8_t, 4> countBytes{};
    if (file.readAt(0, countBytes) < countBytes.size())
        return Status::failure(
            archiveReadMessage(path, "the file is too short to be a level archive (" +
                                         std::to_string(file.size()) + " bytes)"));

    const std::int32_t blockCount = readI32(countBytes, 0);
    // The count is checked before directorySize uses it, so a negative or huge value cannot size
    // the buffer.
    if (blockCount < 0 || blockCount > kMaxBlockCount)
        return Status::failure(
            archiveReadMessage(path, "its block count " + std::to_string(blockCount) +
                                         " is outside 0 to " + std::to_string(kMaxBlockCount)));

    std::vector<std::uint8_t> bytes(directorySize(blockCount));
    // A short read means the file ends inside the directory.
    if (file.readAt(0, bytes) < bytes.size())
        return Status::failure(
            archiveReadMessage(path, "its directory of " + std::to_string(bytes.size()) +
                                         " bytes is longer than the file (" +
                                         std::to_string(file.size()) + " bytes)"));

    directory.assign(blockCount, bytes);
    return Status::success();
}

} // namespace dm
