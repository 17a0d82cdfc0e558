/*
 * Checks safefile::replaceFileContents and safefile::FileReplacement against real files in scratch
 * directories. A replacement returns an empty string on success, or a message of the form Cannot
 * write "path": reason. The tests check that permission bits are kept, that symbolic links are
 * followed to the file they name, and that a failed write or rename leaves the old file with
 * nothing beside it. They also check that a process killed mid-save leaves either the old bytes or
 * the new ones. namesIn sorts a directory's entries, so an expected list of one name shows no
 * temporary file was left behind.
 */
#include "safefile/safe_file.h"

#include "fixtures/files/scratch_directory.h"
#include "fixtures/files/write_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using dm::fixtures::readFileBytes;
using dm::fixtures::writeFileBytes;
using Bytes = std::vector<std::uint8_t>;

const Bytes kOld = {'o', 'l', 'd', ' ', 'b', 'y', 't', 'e', 's'};
const Bytes kNew = {'n', 'e', 'w'};

std::string replace(const fs::path& path, const Bytes& bytes) {
    return safefile::replaceFileContents(path.string(), bytes);
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // Keeps the setuid, setgid and sticky bits along with the permission bits, so a mode such as
    // 02640 is compared whole.
    return info.st_mode & 07777;
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST(SafeFile, ReplacesTheContentsAndKeepsThePermissionBits) {
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_modes");
    const fs::path file = dir / "data.bin";
    for (const unsigned mode : {0600u, 0751u, 02640u}) {
        writeFileBytes(file, kOld);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_EQ(replace(file, kNew), "");
        EXPECT_EQ(readFileBytes(file), kNew);
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"data.bin"});
    }
}

TEST(SafeFile, GivesANewFileTheBitsTheUmaskAllows) {
    const fs::path file = dm::fixtures::freshTestDirectory("safefile_umask") / "new.bin";
    // Umask 027 clears group write and every bit for others, so a new file is expected at 0640.
    // The old umask is restored right after the call so the rest of the process keeps it.
    const mode_t previous = ::umask(027);
    const std::string failure = replace(file, kNew);
    ::umask(previous);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(readFileBytes(file), kNew);
    EXPECT_EQ(modeOf(file), 0640u);
}

// Links as users keep their files elsewhere: the link stays, the file it names gets the contents
// and keeps its bits, and the temporary file lay beside that file.
TEST(SafeFile, WritesThroughSymbolicLinks) {
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_links");
    fs::create_directories(dir / "links");
    fs::create_directories(dir / "real");
    const fs::path real = dir / "real" / "file.bin";
    // The relative target is resolved from the link's own directory, links/, so it names
    // real/file.bin.
    fs::create_symlink("../real/file.bin", dir / "links" / "relative");
    // A link to a link, which must be followed all the way to the file.
    fs::create_symlink(dir / "links" / "relative", dir / "links" / "chained");
    // Names a file that does not exist yet. The replacement must create missing.bin and keep the
    // link.
    fs::create_symlink("../real/missing.bin", dir / "links" / "dangling");

    for (const char* link : {"relative", "chained"}) {
        writeFileBytes(real, kOld);
        ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
        EXPECT_EQ(replace(dir / "links" / link, kNew), "") << link;
        EXPECT_TRUE(fs::is_symlink(dir / "links" / link)) << link;
        EXPECT_EQ(readFileBytes(real), kNew) << link;
        EXPECT_EQ(modeOf(real), 0604u) << link;
    }
    EXPECT_EQ(replace(dir / "links" / "dangling", kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "dangling"));
    EXPECT_EQ(readFileBytes(dir / "real" / "missing.bin"), kNew);
    EXPECT_EQ(namesIn(dir / "real"), (std::vector<std::string>{"file.bin", "missing.bin"}));
    EXPECT_EQ(namesIn(dir / "links"),
              (std::vector<std::string>{"chained", "dangling", "relative"}));

    // A link naming itself never resolves, so the replacement has to fail.
    fs::create_symlink("loop", dir / "loop");
    EXPECT_EQ(replace(dir / "loop", kNew), "Cannot write \"" + (dir / "loop").string() +
                                               "\": Too many levels of symbolic links");
}

TEST(SafeFile, AFailedWriteLeavesTheFileAsItWasAndNothingBeside) {
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_write");
    const fs::path file = dir / "data.bin";
    writeFileBytes(file, kOld);
    const Bytes large(4096, 0x5A);
    std::string failure;
    {
        // Caps the file size at 1024 bytes only inside this block. The 4096-byte write fails, and
        // the checks below run without the cap.
        const dm::fixtures::FileSizeLimit limit(1024);
        failure = replace(file, large);
    }
    EXPECT_EQ(failure, "Cannot write \"" + file.string() + "\": File too large");
    EXPECT_EQ(readFileBytes(file), kOld);
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"data.bin"});

    const fs::path missing = dir / "missing" / "data.bin";
    EXPECT_EQ(replace(missing, kNew),
              "Cannot write \"" + missing.string() + "\": No such file or directory");
    // An empty path fails the same way a missing directory does.
    EXPECT_EQ(safefile::replaceFileContents("", kNew),
              "Cannot write \"\": No such file or directory");
}

// The name is taken by a directory holding a file: the rename fails, and the directory and its
// file stay as they were.
TEST(SafeFile, AFailedRenameLeavesEverythingAsItWas) {
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_rename");
    fs::create_directories(dir / "taken");
    writeFileBytes(dir / "taken" / "inside.bin", kOld);
    EXPECT_EQ(replace(dir / "taken", kNew),
              "Cannot write \"" + (dir / "taken").string() + "\": Is a directory");
    EXPECT_EQ(readFileBytes(dir / "taken" / "inside.bin"), kOld);
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"taken"});
}

// A save killed on its way leaves the old file or the new one, byte for byte, never a mix of the
// two and never none.
TEST(SafeFile, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    // The fast style forks the test process without re-running it. The child then kills itself at
    // the moment set by killProcessAt, while the parent reads the file afterwards.
    GTEST_FLAG_SET(death_test_style, "fast");
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_kill");
    const fs::path file = dir / "data.bin";
    const Bytes newBytes(1 << 20, 0xA5); // larger than a write of one piece could promise
    const struct {
        safefile::Moment moment;
        const Bytes& left;
    } cases[] = {
        {safefile::Moment::temporaryComplete, kOld},
        {safefile::Moment::renamed, newBytes},
    };
    // Each case restores the old file and lets a child be killed at the given moment. Killed once
    // the temporary file is complete but not yet renamed, kOld must remain; killed after the
    // rename, all of newBytes must be there.
    for (const auto& c : cases) {
        writeFileBytes(file, kOld);
        EXPECT_EXIT(
            {
                dm::fixtures::killProcessAt(c.moment);
                (void)replace(file, newBytes);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(readFileBytes(file), c.left) << static_cast<int>(c.moment);
    }
}

TEST(SafeFile, AReplacementInPiecesCanStartWithTheOldContents) {
    const fs::path dir = dm::fixtures::freshTestDirectory("safefile_pieces");
    const fs::path file = dir / "list.txt";
    const auto appendLine = [&](std::string_view line) {
        // withOldContents starts the new contents as a copy of the file, so each write lands after
        // what is already there.
        safefile::FileReplacement replacement(file.string(),
                                              safefile::FileReplacement::Start::withOldContents);
        replacement.write(line);
        replacement.write(std::string_view("\r\n"));
        // Only commit puts the new contents in place, and it returns an empty string on success.
        return replacement.commit();
    };
    EXPECT_EQ(appendLine("first"), "");
    EXPECT_EQ(appendLine("second"), "");
    EXPECT_EQ(readFileBytes(file), (Bytes{'f', 'i', 'r', 's', 't', '\r', '\n', 's', 'e', 'c', 'o',
                                          'n', 'd', '\r', '\n'}));
    {
        // Never committed: leaving scope must keep list.txt at its 15 bytes (5 + 2 + 6 + 2) and
        // leave no other file.
        safefile::FileReplacement dropped(file.string());
        dropped.write(std::string_view("never committed"));
    }
    EXPECT_EQ(readFileBytes(file).size(), 15u);
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"list.txt"});
}

// Pieces written at their places, out of order and with a gap between them (zero bytes); a piece
// larger than the pieces the library writes in comes out whole.
TEST(SafeFile, PiecesWrittenAtTheirPlacesMakeTheNewContents) {
    const fs::path path = dm::fixtures::freshTestDirectory("safefile_at") / "file";
    writeFileBytes(path, kOld);
    // Three mebibytes and five bytes, holding i times 7 cut to eight bits so that a misplaced
    // piece shows.
    Bytes large(3 * (std::size_t{1} << 20) + 5);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 7);
    safefile::FileReplacement file(path.string());
    // Starts at byte 8 while kNew covers only bytes 0 to 2, which leaves bytes 3 to 7 as the zero
    // gap.
    file.writeAt(8, large);
    file.writeAt(0, kNew);
    ASSERT_EQ(file.commit(), "");
    Bytes expected = kNew;
    // kNew padded with zeros up to byte 8, followed by the large piece.
    expected.resize(8, 0);
    expected.insert(expected.end(), large.begin(), large.end());
    EXPECT_EQ(readFileBytes(path), expected);
}

} // namespace
