// The whole table of the ten Misc. Objects kinds, as the dialog shows and stores them: each kind's
// line, the ids it recognises, the default id and flags a change to it sets and whether that
// resets the quantity field, its rows (captions and controls) and its lists. The table below is
// written as the kinds are documented, so any drift between the dialog and that documentation
// shows here.

#include "dialogs/misc_kinds.h"
#include "trap_misc_dialog_host.h"

#include <gtest/gtest.h>

namespace {

using dm::ObjectRecord;
using namespace dm::test;

using Lines = std::vector<std::string>;

struct MiscKindLine {
    const char* line;
    std::uint32_t firstId;
    std::uint32_t lastId;
    std::uint32_t defaultId;
    std::uint8_t defaultFlags; // byte 1 less bit 0
    bool resetsQuantity;
    Lines rows;
};

const std::vector<MiscKindLine> kKinds{
    {"Skull", 194, 195, 194, 0x80, true, {R"("Skull of:" → ComboBox2)"}},
    {"Bone/Bones", 196, 198, 196, 0x80, true, {R"("Bone(s) of:" → ComboBox2)"}},
    {"Key", 258, 270, 258, 0x00, true, {R"("Key ID (1-63):" → Edit1)"}},
    {"Lock",
     271,
     271,
     271,
     0xC0,
     false,
     {R"("Lock ID (0-63):" → Edit1, CheckBox1 "Locked")",
      R"("Lock Quality (0-127):" → Edit2, CheckBox2 "Use Once")"}},
    {"Spell", 288, 288, 288, 0x10, false, {R"("Nr Of Charges:" → Edit1)"}},
    {"Book", 304, 307, 304, 0x80, false, {R"("Book Nr:" → Edit1)"}},
    {"Scroll", 308, 311, 308, 0x80, false, {R"("Scroll Nr:" → Edit1)"}},
    {"Gravestone",
     357,
     357,
     357,
     0x80,
     false,
     {R"("Gravestone Nr:" → Edit1, RadioButton1 "Gravestone")", R"(RadioButton2 "Tombstone")"}},
    {"Some writing",
     358,
     358,
     358,
     0x80,
     false,
     {R"("Type:" → ComboBox2)", R"("Writing Nr:" → Edit2)"}},
    {"Special Tmap Object",
     366,
     367,
     366,
     0x00,
     true,
     {R"("Texture:" → Edit1, CheckBox1 "Collision Detection")"}},
};

const Lines kWritingTypes{
    "Plaque",  "Plaque",  "Ancient Rune", "Ancient Rune", "Sign",    "Sign",  "Sign",  "Sign",
    "Writing", "Writing", "Ancient Rune", "Ancient Rune", "Writing", "Runes", "Runes", "Writing"};

TEST(MiscKindsTable, EveryKindShowsItsRowsAndSetsItsDefaults) {
    TrapMiscDialogHost host;
    dm::TForm12& dialog = *host.form12;
    // An empty line, then the object names of ids 65 … 127.
    Lines creatures{""};
    creatures.insert(creatures.end(), host.names.ObjectNames.begin() + 65,
                     host.names.ObjectNames.begin() + 128);
    const std::vector<std::vector<Lines>> lists{{creatures}, {creatures},     {}, {}, {}, {}, {},
                                                {},          {kWritingTypes}, {}};

    constexpr dm::ObjectIndex kObject = 300;
    ASSERT_EQ(kKinds.size(), 10u);
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        const MiscKindLine& kind = kKinds[k];
        SCOPED_TRACE(kind.line);
        const auto line = static_cast<int>(k);
        dm::LevelBlock level;
        for (std::uint32_t id : {kind.firstId, kind.lastId}) {
            level.setObject(kObject, ObjectRecord::ItemId, id);
            comboBox(dialog, "ComboBox1").setCurrentIndex(-1); // else an unknown id keeps the line
            host.records.open(dialog, level, kObject);
            EXPECT_EQ(comboBox(dialog, "ComboBox1").currentIndex(), line) << id;
            EXPECT_EQ(comboBox(dialog, "ComboBox1").currentText().toStdString(), kind.line);
            button(dialog, "Button2").click();
        }
        for (std::uint32_t id : {kind.firstId - 1, kind.lastId + 1})
            EXPECT_NE(dm::kindOfId(dm::miscKinds(), id), line) << id;

        // An object of another kind, with flags 0x20 and 0x40 and quantity field 300.
        level.setObject(kObject, ObjectRecord::ItemId, 100);
        level.objectRecord(kObject)[1] = 0x60;
        level.setObject(kObject, ObjectRecord::QuantityOrLink, 300);
        host.records.open(dialog, level, kObject);
        comboBox(dialog, "ComboBox1").setCurrentIndex(line);
        EXPECT_EQ(shownRows(dialog), kind.rows);
        EXPECT_EQ(shownLists(dialog), lists[k]);
        button(dialog, "Button1").click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(level.object(kObject, ObjectRecord::ItemId), kind.defaultId);
        EXPECT_EQ(level.objectRecord(kObject)[1], kind.defaultFlags | (kind.defaultId >> 8));
        // The number in the field's low nine bits is kept as shown unless the change resets it.
        EXPECT_EQ(level.object(kObject, ObjectRecord::QuantityOrLink) & 511,
                  kind.resetsQuantity ? 0u : 300u);
    }
}

} // namespace
