/*
 * Drives the level workflows (loading an archive and picking a level, changing and reloading
 * levels, Save and Save As) through a scripted user and level chooser, against archives the
 * fixture writes to a scratch directory. Each test queues its answers before it calls a workflow,
 * because the scripted prompts and chooser hand them out in the order the dialogs open. It then
 * checks the returned WorkflowResult, the dialogs and messages shown, the current level's fields
 * and the archive bytes on disk. Tests that expect a refusal or a failure compare a Snapshot taken
 * before with one taken after, along with the file bytes.
 */
#include "archive/read_archive_directory.h"
#include "fixtures/files/write_failure.h"
#include "level/level_workflows.h"
#include "workflow_fixture.h"

#include <algorithm>

namespace {

using dm::ArchiveWriter;
using dm::BlockEntry;
using dm::MenuCommands;
using dm::fixtures::ScriptedLevelChooser;
using Kind = dm::ScriptedPrompts::Shown::Kind;

// A file name as the messages quote it. Built by appending: GCC 12 at -O2 reports a false
// -Wrestrict inside std::string for "\"" + name.
std::string quoted(const std::string& name) {
    // For example, levels.ark becomes "levels.ark" with the quotes, so expected messages can be
    // built from a path.
    std::string text(1, '"');
    text += name;
    text += '"';
    return text;
}

// Expected enable flags after a stored level opens; the flags for a level made from an empty slot
// differ only in the first and the last.
const MenuCommands kExistingLevelCommands{true, true, true, true};
const MenuCommands kNewLevelCommands{false, true, true, false};

// Each helper scripts one workflow: its answers are queued first and used in the order the
// workflow shows its dialogs, so the order of the answer calls must follow the order of the
// prompts.
class LevelWorkflows : public dm::testing::LevelWorkflowTest {
  protected:
    // Load File on `name`, answering the Choose Level dialog with `choice`.
    dm::WorkflowResult load(const std::string& name, ScriptedLevelChooser::Choice choice) {
        // The file goes to the prompts queue for the open dialog, and the level choice goes to the
        // chooser; "/start" is passed on to the open dialog, as the first test checks.
        prompts.answer(file(name));
        chooser.answer(choice);
        return dm::loadFile(*current, prompts, chooser, "/start");
    }

    // Change Level asks only the chooser, so the archive must already be open in current.
    dm::WorkflowResult change(ScriptedLevelChooser::Choice choice) {
        chooser.answer(choice);
        return dm::changeLevel(*current, prompts, chooser);
    }

    // Queues the file for the save dialog, then the text typed at the level number prompt; the
    // result is saveLevelAs's success flag.
    bool saveAs(const std::string& name, const std::string& levelText) {
        prompts.answer(file(name));
        prompts.answer(levelText);
        return dm::saveLevelAs(*current, prompts, "/saves");
    }

    // What Cancel, a refusal or a failed save must leave exactly as it was.
    struct Snapshot {
        std::string archivePath;
        dm::ArkDirectory directory;
        std::uint64_t archiveSize;
        std::int32_t levelNumber;
        dm::LevelBlock levelBlock;
        // The defaulted comparison is member by member, so a change to the path, directory, size,
        // level number or any byte of the level block makes two snapshots unequal; the texture map
        // and the extra blocks are not compared.
        bool operator==(const Snapshot&) const = default;
    };
    // Returned on the heap, which keeps the copied level block off the stack.
    std::unique_ptr<Snapshot> snapshot() const {
        return std::make_unique<Snapshot>(Snapshot{current->archivePath, current->directory,
                                                   current->archiveSize, current->levelNumber,
                                                   current->levelBlock});
    }

    // Sets floor height 15 at tile (1, 1), where the fixture levels hold 2 or 5, so a later check
    // for 15 shows whether the edit was saved or thrown away.
    void editLevel() { current->levelBlock.setTile(1, 1, dm::TileWord::FloorHeight, 15); }
};

TEST_F(LevelWorkflows, LoadFileOpensTheChosenLevel) {
    const dm::WorkflowResult result = load("levels.ark", ScriptedLevelChooser::chosen(3));

    EXPECT_EQ(result.enable, kExistingLevelCommands);
    EXPECT_TRUE(result.levelOpened && result.clearObjectTree && result.renderMap &&
                result.renderTextureStrip);
    EXPECT_FALSE(result.disableObjectCommands);
    EXPECT_EQ(result.confirmedFile, file("levels.ark"));
    EXPECT_EQ(prompts.shown()[0].kind, Kind::OpenDialog);
    EXPECT_EQ(prompts.shown()[0].text, "ARK Files|*.ark|All files|*.*");
    EXPECT_EQ(prompts.shown()[0].detail, "/start");
    ASSERT_EQ(chooser.shown().size(), 1u);
    EXPECT_EQ(chooser.shown()[0].lines.size(), 80u);
    EXPECT_EQ(chooser.shown()[0].lines[12], "12    (Compressed)");
    // No level was open before this load, so no line is preselected.
    EXPECT_EQ(chooser.shown()[0].preselectedLine, -1);

    EXPECT_EQ(current->archivePath, file("levels.ark"));
    EXPECT_EQ(current->levelNumber, 3);
    // archiveSize is the file's length in bytes as read.
    EXPECT_EQ(current->archiveSize, bytesOf("levels.ark").size());
    EXPECT_EQ(current->levelBlock, level3);
    EXPECT_EQ(current->textureMap, texture3);
    // Extra block A of level 3 holds the fixture's 300 bytes, compared over those first 300 bytes.
    EXPECT_EQ(current->extraA.dataSize, 300);
    EXPECT_TRUE(std::equal(extraA3.begin(), extraA3.end(), current->extraA.bytes.begin()));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LevelWorkflows, EmptySlotBecomesANewLevelFromTheTemplate) {
    dm::fixtures::LevelBuilder templateLevel;
    // Gives the template an object, so its copy into the new level can be told apart from zeros.
    templateLevel.addObject(0, 0, 0x11);
    current->newLevelTemplate = templateLevel.objectArea();
    load("levels.ark", ScriptedLevelChooser::chosen(3));

    const dm::WorkflowResult result = change(ScriptedLevelChooser::chosen(7));
    EXPECT_EQ(result.enable, kNewLevelCommands);
    // The chooser preselects level 3, the level open at the time.
    EXPECT_EQ(chooser.shown().back().preselectedLine, 3);

    const auto& bytes = current->levelBlock.bytes();
    // A level block is a 16384-byte tile map, all zeros in a new level, followed by the object
    // area copied from the template; 16384 + 15368 template bytes make the 31752-byte block.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 16384, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::equal(bytes.begin() + 16384, bytes.end(),
                           templateLevel.level().bytes().begin() + 16384));
    EXPECT_EQ(current->textureMap, dm::fixtures::textureMapInOrder());
    EXPECT_EQ(current->extraA.dataSize, 0);
    EXPECT_EQ(current->extraB.dataSize, 0);
    const auto end = static_cast<std::int32_t>(current->archiveSize);
    // Level n uses entries n and n + 80. Level 7's block is placed at end + 1, and its 134-byte
    // texture map, entry 87, follows directly at end + 1 + 31752 = end + 31753.
    EXPECT_EQ(current->directory.blockEntry(7), (BlockEntry{end + 1, 5, 31752, 31752}));
    EXPECT_EQ(current->directory.blockEntry(87), (BlockEntry{end + 31753, 1, 134, 134}));

    // Only the level block and the texture map are written.
    ASSERT_TRUE(dm::saveLevel(*current, prompts));
    // The file grows by the gap byte plus the two blocks: 1 + 31752 + 134 = 31887 bytes.
    EXPECT_EQ(bytesOf("levels.ark").size(), current->archiveSize + 1 + 31752 + 134);
    load("levels.ark", ScriptedLevelChooser::chosen(7));
    // Slot 7's chooser line now reads just its number, with no compressed mark, and the block
    // reads back the same.
    EXPECT_EQ(chooser.shown().back().lines[7], "7");
    EXPECT_EQ(current->levelBlock.bytes(), bytes);
}

TEST_F(LevelWorkflows, CancelAfterPickingAnotherArchiveKeepsEverything) {
    load("levels.ark", ScriptedLevelChooser::chosen(12)); // placed behind the end, not saved
    editLevel();
    // Taken after the edit, so the unsaved change is part of what has to survive.
    const auto before = snapshot();
    const auto otherBefore = bytesOf("other.ark");

    // other.ark is picked, but the chooser is cancelled: nothing is enabled and the current
    // archive and level stay as they were.
    const dm::WorkflowResult result = load("other.ark", ScriptedLevelChooser::cancelled());
    EXPECT_EQ(result.enable, MenuCommands{});
    EXPECT_FALSE(result.levelOpened || result.clearObjectTree);
    EXPECT_EQ(*snapshot(), *before);

    // Save still targets levels.ark: other.ark stays the same, and levels.ark now ends after the
    // level 12 block at end + 1 and its 134-byte texture map.
    ASSERT_TRUE(dm::saveLevel(*current, prompts));
    EXPECT_EQ(bytesOf("other.ark"), otherBefore);
    EXPECT_EQ(bytesOf("levels.ark").size(), current->archiveSize + 31753 + 134);
}

TEST_F(LevelWorkflows, ClosedDialogOpensThePreselectedLevelAsStored) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    editLevel();
    // Closing the chooser, unlike cancelling it, opens the preselected level again from the file,
    // which drops the edit.
    const dm::WorkflowResult result = change(ScriptedLevelChooser::closed());
    EXPECT_EQ(chooser.shown().back().preselectedLine, 3);
    EXPECT_EQ(result.enable, kExistingLevelCommands);
    EXPECT_EQ(current->levelBlock, level3);

    // Closed before any level was opened: the archive is chosen, no level.
    auto fresh = std::make_unique<dm::CurrentLevel>();
    current.swap(fresh);
    // With no level to reopen, nothing is enabled, yet the archive path and its 320-block
    // directory are taken and levelNumber stays -1.
    EXPECT_EQ(load("other.ark", ScriptedLevelChooser::closed()).enable, MenuCommands{});
    EXPECT_EQ(current->archivePath, file("other.ark"));
    EXPECT_EQ(current->levelNumber, -1);
    EXPECT_EQ(current->directory.blockCount(), 320);
}

TEST_F(LevelWorkflows, ChangeLevelWithoutAnArchiveSaysSo) {
    // current has no archive path, so Change Level shows a message instead of the chooser.
    const dm::WorkflowResult result = dm::changeLevel(*current, prompts, chooser);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"No File Selected!"});
    EXPECT_EQ(prompts.shown()[0].kind, Kind::Message);
    EXPECT_TRUE(chooser.shown().empty());
    EXPECT_FALSE(result.renderMap);
}

TEST_F(LevelWorkflows, RefusedArchiveOrLevelLeavesThePreviousState) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    const auto before = snapshot();

    std::vector<std::uint8_t> damaged = bytesOf("other.ark");
    damaged.resize(200); // the directory reaches past the end
    dm::fixtures::writeFileBytes(directory / "damaged.ark", damaged);
    // Only the file is answered: the damaged archive is refused before the chooser, so the chooser
    // still shows just the dialog from the first load.
    prompts.answer(file("damaged.ark"));
    dm::loadFile(*current, prompts, chooser, "/start");
    EXPECT_EQ(chooser.shown().size(), 1u);

    // Entry 85 (5 + 80) is level 5's texture map, here given offset 0; the archive opens, but
    // opening the level is refused.
    ArchiveWriter(320)
        .setLevel(5, level3.bytes(), texture3.bytes())
        .overrideEntry(85, dm::BlockTable::Offsets, 0)
        .writeTo(file("badlevel.ark"));
    load("badlevel.ark", ScriptedLevelChooser::chosen(5));

    // One Error dialog per refused file: the first quotes the path, and the second names the
    // block, the level and the offset.
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(std::count_if(prompts.shown().begin(), prompts.shown().end(),
                            [](const auto& shown) { return shown.kind == Kind::Error; }),
              2);
    EXPECT_NE(prompts.messages()[0].find(quoted(file("damaged.ark"))), std::string::npos);
    EXPECT_NE(prompts.messages()[1].find("block 85 of level 5 starts at offset 0"),
              std::string::npos);
    // Neither refusal replaced the archive or the level from the first load.
    EXPECT_EQ(*snapshot(), *before);
}

TEST_F(LevelWorkflows, ReloadReadsTheLevelAsTheFileHoldsIt) {
    EXPECT_FALSE(dm::reloadLevel(*current, prompts).renderMap); // no level yet

    load("levels.ark", ScriptedLevelChooser::chosen(12));
    // Opening level 12 placed it behind the end in the directory, and after the reload the
    // directory must still hold that placement.
    const auto placed = current->directory;
    editLevel();
    // The level block is read again from the file, which discards the edit, and the result also
    // asks for object commands to be disabled.
    const dm::WorkflowResult result = dm::reloadLevel(*current, prompts);
    EXPECT_TRUE(result.levelOpened && result.renderMap && result.clearObjectTree &&
                result.disableObjectCommands);
    EXPECT_EQ(result.enable, kExistingLevelCommands);
    EXPECT_EQ(current->levelBlock, level12);
    EXPECT_EQ(current->directory, placed);

    // A new level that was never saved comes back fresh.
    change(ScriptedLevelChooser::chosen(40));
    editLevel();
    // Slot 40 was empty and is still unsaved, so the reload gives a new level again: floor height
    // 0 at (1, 1) and the new-level commands.
    EXPECT_EQ(dm::reloadLevel(*current, prompts).enable, kNewLevelCommands);
    EXPECT_EQ(current->levelBlock.tile(1, 1, dm::TileWord::FloorHeight), 0u);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(LevelWorkflows, SaveMovesALevelThatSharesBytesWithAnotherAndSaysSo) {
    writeSharedArchive();
    load("shared.ark", ScriptedLevelChooser::chosen(2));
    // Kept so that the test can later show that moving level 3 left the bytes level 2 reads
    // untouched.
    const dm::LevelBlock level2 = current->levelBlock;
    load("shared.ark", ScriptedLevelChooser::chosen(3));
    const std::vector<std::uint8_t> original = bytesOf("shared.ark");
    const auto end = static_cast<std::int32_t>(original.size());
    editLevel();

    // Level 3's block starts 1000 bytes into level 2's, so saving in place would overwrite level
    // 2. The level is moved instead, and a Message reports it.
    ASSERT_TRUE(dm::saveLevel(*current, prompts));
    ASSERT_EQ(prompts.shown().back().kind, Kind::Message);
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Level 3 shared bytes in the file with level 2, so it was "
                                       "moved behind the end of the file."});
    const std::vector<std::uint8_t> saved = bytesOf("shared.ark");
    // The level block and the texture map (entry 83) now lie behind the old end, at end + 1 and
    // end + 1 + 31752.
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 3), (BlockEntry{end + 1, 5, 31752, 31752}));
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 83), (BlockEntry{end + 31753, 5, 134, 134}));
    const auto directoryEnd = static_cast<std::ptrdiff_t>(current->directory.byteSize());
    EXPECT_TRUE(std::equal(original.begin() + directoryEnd, original.end(),
                           saved.begin() + directoryEnd)); // nothing written before the old end

    // The level now has bytes of its own: saved again in place, without a word.
    ASSERT_TRUE(dm::saveLevel(*current, prompts));
    // Still only the one message from the first save.
    EXPECT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(bytesOf("shared.ark"), saved);

    load("shared.ark", ScriptedLevelChooser::chosen(2));
    EXPECT_EQ(current->levelBlock, level2);
    load("shared.ark", ScriptedLevelChooser::chosen(3));
    EXPECT_EQ(current->levelBlock.tile(1, 1, dm::TileWord::FloorHeight), 15u);
}

TEST_F(LevelWorkflows, SaveDoesNotUndoWhatAnotherProgramAddedToTheArchive) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    editLevel();
    const auto before = snapshot();

    // Another editor copies level 12 to the empty slot 20 of the same archive meanwhile.
    auto other = std::make_unique<dm::CurrentLevel>();
    other->archivePath = file("levels.ark");
    // The second editor reads the directory and the level directly, then saves as slot 20 with no
    // starting directory.
    ASSERT_TRUE(dm::readArchiveDirectory(other->archivePath, other->directory).ok());
    ASSERT_TRUE(dm::openLevel(*other, 12).status.ok());
    dm::ScriptedPrompts otherUser;
    otherUser.answer(file("levels.ark"));
    otherUser.answer("20");
    ASSERT_TRUE(dm::saveLevelAs(*other, otherUser, ""));
    const auto withLevel20 = bytesOf("levels.ark");

    // current still holds the directory read before the other save. Writing it back would drop
    // slot 20, so the save is refused and neither the file nor memory changes.
    EXPECT_FALSE(dm::saveLevel(*current, prompts));
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Cannot write " + quoted(file("levels.ark")) +
                                       ": another program changed its directory since the level "
                                       "was opened, and saving would undo that change."});
    EXPECT_EQ(bytesOf("levels.ark"), withLevel20);
    EXPECT_EQ(*snapshot(), *before);

    // Save As reads the directory anew, so the level can still be stored in the archive.
    ASSERT_TRUE(saveAs("levels.ark", "3"));
    load("levels.ark", ScriptedLevelChooser::chosen(20));
    EXPECT_EQ(current->levelBlock, level12);
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    EXPECT_EQ(current->levelBlock.tile(1, 1, dm::TileWord::FloorHeight), 15u);
}

TEST_F(LevelWorkflows, SaveAsIntoTheSameArchiveAppendsTheLevelUnderTheNewNumber) {
    load("levels.ark", ScriptedLevelChooser::chosen(12));
    const std::vector<std::uint8_t> original = bytesOf("levels.ark");
    const auto end = static_cast<std::int32_t>(original.size());

    // shown()[0] is the open dialog from the load; [1] is the save dialog and [2] the level number
    // prompt, which offers the current number 12.
    ASSERT_TRUE(saveAs("levels.ark", "10"));
    EXPECT_EQ(prompts.shown()[1].kind, Kind::SaveDialog);
    EXPECT_EQ(prompts.shown()[1].text, "ARK Files|*.ARK");
    EXPECT_EQ(prompts.shown()[1].detail, "/saves");
    EXPECT_EQ(prompts.shown()[2].text, "Save to Level Nr:");
    EXPECT_EQ(prompts.shown()[2].detail, "Level nr:|12");
    EXPECT_EQ(current->levelNumber, 10);
    EXPECT_EQ(current->saveAsPath, file("levels.ark"));

    const std::vector<std::uint8_t> saved = bytesOf("levels.ark");
    // Level 12's extra block B, entry 252 = 12 + 240, as stored (compressed).
    const BlockEntry storedExtraB = ArchiveWriter::entryIn(original, 252);
    // Slot 10 uses entries 10, 90, 170 and 250. The level block sits at end + 1 and the 134-byte
    // texture map at end + 31753. Extra block A is absent (offset 0, no data). Extra block B is
    // copied as stored to end + 31753 + 134 = end + 31887, with its old sizes.
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 10), (BlockEntry{end + 1, 5, 31752, 31752}));
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 90), (BlockEntry{end + 31753, 1, 134, 134}));
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 170), (BlockEntry{0, 5, 0, 0}));
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 250),
              (BlockEntry{end + 31887, 7, storedExtraB.dataSize, storedExtraB.roomSize}));
    // The file grows by exactly 31887 bytes plus the stored size of block B, and those last bytes
    // are the stored block, unchanged.
    EXPECT_EQ(saved.size(),
              original.size() + 31887 + static_cast<std::size_t>(storedExtraB.dataSize));
    EXPECT_TRUE(std::equal(saved.begin() + end + 31887, saved.end(),
                           original.begin() + storedExtraB.offset));
    // The copied level stays where it was, compressed.
    EXPECT_EQ(ArchiveWriter::entryIn(saved, 12), ArchiveWriter::entryIn(original, 12));

    load("levels.ark", ScriptedLevelChooser::chosen(10));
    EXPECT_EQ(current->levelBlock, level12);
}

TEST_F(LevelWorkflows, SaveAsIntoAnotherArchiveMakesItTheArchiveInUse) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    // Level 3, with its extra block A, goes to slot 0 of other.ark.
    ASSERT_TRUE(saveAs("other.ark", "0"));
    EXPECT_EQ(current->archivePath, file("other.ark"));

    editLevel();
    // A plain save now writes to other.ark.
    ASSERT_TRUE(dm::saveLevel(*current, prompts));
    load("other.ark", ScriptedLevelChooser::chosen(0));
    EXPECT_EQ(current->levelBlock.tile(1, 1, dm::TileWord::FloorHeight), 15u);
    // Extra block A came along and is stored uncompressed.
    EXPECT_EQ(current->extraA.dataSize, 300);
    EXPECT_FALSE(current->extraA.compressed);
}

TEST_F(LevelWorkflows, RefusedSaveAsChangesNothing) {
    // Each case answers the save dialog with target and the level prompt with levelText, and each
    // must be refused with exactly these messages.
    struct Case {
        const char* target;
        std::optional<std::string> levelText; // nothing: the prompt is cancelled
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"levels.ark", "80", {"Not enough blocks in file!"}},
        {"small.ark", "0", {"Not enough blocks in file!"}},
        {"levels.ark", "-1", {"Level numbers start at 0!"}},
        {"levels.ark", "abc", {"'abc' is not a valid integer value"}},
        {"levels.ark", std::nullopt, {}},
        {"missing.ark",
         "1",
         {"Cannot read \"" + file("missing.ark") + "\": No such file or directory."}},
    };
    load("levels.ark", ScriptedLevelChooser::chosen(12));
    const auto before = snapshot();
    const auto levels = bytesOf("levels.ark");
    const auto small = bytesOf("small.ark");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + std::string(" ") + c.levelText.value_or("cancel"));
        dm::ScriptedPrompts user;
        // A new scripted user for each case, so the messages and any unused answers belong to that
        // case alone.
        user.answer(file(c.target));
        user.answer(c.levelText);
        EXPECT_FALSE(dm::saveLevelAs(*current, user, ""));
        EXPECT_EQ(user.messages(), c.messages);
        // Both answers were used: each refusal comes after the level prompt, not before it.
        EXPECT_TRUE(user.allAnswersUsed());
        EXPECT_EQ(*snapshot(), *before);
    }
    EXPECT_EQ(bytesOf("levels.ark"), levels);
    EXPECT_EQ(bytesOf("small.ark"), small);

    // Cancelling the save dialog itself stops before the level prompt, so only one dialog is
    // shown.
    dm::ScriptedPrompts cancelled;
    cancelled.answer(std::nullopt);
    EXPECT_FALSE(dm::saveLevelAs(*current, cancelled, ""));
    EXPECT_EQ(cancelled.shown().size(), 1u);
}

TEST_F(LevelWorkflows, SaveAsThatFailsMidwayLeavesMemoryAndFileAsTheyWere) {
    load("levels.ark", ScriptedLevelChooser::chosen(3));
    const auto before = snapshot();
    const auto other = bytesOf("other.ark");
    bool saved = true;
    {
        // The limit object lives only for this block; it allows 100 bytes beyond other.ark's size,
        // far less than appending a level needs, so the write fails partway.
        dm::fixtures::FileSizeLimit limit(other.size() + 100);
        saved = saveAs("other.ark", "5");
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(prompts.messages().size(), 1u);
    // The message carries the reason the write failed.
    EXPECT_NE(prompts.messages()[0].find("File too large"), std::string::npos);
    EXPECT_EQ(*snapshot(), *before);
    EXPECT_EQ(bytesOf("other.ark"), other);
}

} // namespace
