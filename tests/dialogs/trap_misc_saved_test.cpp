// What the dialogs store reaches the archive: the demo level opened from an archive, edited by
// both dialogs, written back and read again.

#include "fixtures/level/stored_level.h"
#include "trap_misc_dialog_host.h"

#include "archive/archive_writer.h"
#include "archive/level_blocks_io.h"
#include "fixtures/files/scratch_directory.h"
#include "levels/demo_levels.h"

#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using namespace dm::test;

// The dialogs edit the level read back from a freshly written archive, not `host.level`. Object
// indexes found in the host's copy are valid here because both levels come from `showcaseLevel()`.
TEST(TrapMiscSaved, EditsReachTheArchive) {
    dm::test::TrapMiscDialogHost host;
    const std::string path =
        (dm::fixtures::freshTestDirectory("trap_misc_saved") / "lev.ark").string();
    const dm::demo::DemoLevel demo = dm::demo::showcaseLevel();
    dm::ArchiveWriter(320).setLevel(0, demo.level.bytes(), demo.textureMap.bytes()).writeTo(path);
    auto current = dm::fixtures::readStoredLevel(path, 0);
    dm::LevelBlock& level = current->levelBlock;

    // `objectOn` searches `host.level`, and the index it returns is then used on `level`. This
    // relies on both levels holding the same objects at the same indexes.
    const dm::ObjectIndex trigger = host.objectOn(33, 8, "step trigger");
    host.records.open(*host.form9, level, trigger);
    // Kind 35 becomes item id 384 + 35. Changing to kind 35 sets flags byte 0xFF, as the flags
    // table in trap_values_test also gives.
    comboBox(*host.form9, "ComboBox1").setCurrentIndex(35);
    edit(*host.form9, "Edit1").setText("70");
    edit(*host.form9, "Edit2").setText("9");
    button(*host.form9, "Button1").click();

    const dm::ObjectIndex book = host.objectOn(11, 29, "book");
    host.records.open(*host.form12, level, book);
    edit(*host.form12, "Edit1").setText("88");
    button(*host.form12, "Button1").click();
    // An empty prompt list means neither OK was refused, so both stores reached `level`.
    ASSERT_TRUE(host.prompts.messages().empty());
    ASSERT_TRUE(dm::writeLevelBlocks(path, 0, current->directory, current->buffers()).ok());

    const auto saved = dm::fixtures::readStoredLevel(path, 0);
    EXPECT_EQ(saved->levelBlock, level);
    EXPECT_EQ(saved->levelBlock.object(trigger, ObjectRecord::ItemId), 384u + 35u);
    EXPECT_EQ(saved->levelBlock.objectRecord(trigger)[1], 0xFF);
    EXPECT_EQ(saved->levelBlock.object(trigger, ObjectRecord::Quality), 6u);
    EXPECT_EQ(saved->levelBlock.object(trigger, ObjectRecord::Owner), 9u);
    // The 88 typed in the Misc. Objects dialog is stored as 600, which is 512 more. Likewise the
    // window test expects 519 for a typed 7.
    EXPECT_EQ(saved->levelBlock.object(book, ObjectRecord::QuantityOrLink), 600u);
    // Next of both, and the trigger's link to its trap, are as they were.
    for (dm::ObjectIndex index : {trigger, book})
        EXPECT_EQ(saved->levelBlock.object(index, ObjectRecord::Next),
                  demo.level.object(index, ObjectRecord::Next));
    // Quality and Owner change, but the trigger's QuantityOrLink survives the store and the save
    // round trip.
    EXPECT_EQ(saved->levelBlock.object(trigger, ObjectRecord::QuantityOrLink),
              demo.level.object(trigger, ObjectRecord::QuantityOrLink));
}

} // namespace
