// The whole table of the 64 trap and trigger kinds, as the Triggers/Traps dialog shows and stores
// them: each kind's rows (captions and controls), its lists, the id it recognises and the default
// flags a change to it sets. The tables below are written as the kinds are documented, kinds that
// share a line named together, so any drift between the dialog and that documentation shows here.

#include "trap_misc_dialog_host.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using dm::ObjectRecord;
using namespace dm::test;

using Lines = std::vector<std::string>;

const Lines kDirections{"North", "North East", "East", "South East",
                        "South", "South West", "West", "North West"};
const Lines kTileTypes{"Solid",
                       "Open",
                       "Diagonal, open SE",
                       "Diagonal, open SW",
                       "Diagonal, open NE",
                       "Diagonal, open NW",
                       "Sloping up to the north",
                       "Sloping up to the south",
                       "Sloping up to the east",
                       "Sloping up to the west"};
const Lines kOperations{"Add", "Sub", "Set", "And", "Or", "Xor", "Shl"};
const Lines kSides{"North", "East", "South", "West"};
const Lines kObjectNames{}; // stands for all 512 object names

struct KindFields {
    const char* kinds;
    Lines rows;
    std::vector<Lines> lists;
};

const std::vector<KindFields> kFields{
    {"0", {R"("Hit Points (0-63):" → Edit1, CheckBox1 "Poison")"}, {}},
    {"1", {R"("Level:" → Edit1)", R"("X-pos:" → Edit2)", R"("Y-pos:" → Edit3)"}, {}},
    {"2",
     {R"("Direction:" → ComboBox2)", R"("Object:" → ComboBox3)", R"("Heigth:" → Edit3)",
      R"("X-pos:" → Edit4)", R"("Y-pos:" → Edit5)"},
     {kDirections, kObjectNames}},
    {"3", {R"("Value 1:" → Edit1)", R"("Value 2:" → Edit2)"}, {}},
    {"4", {R"("Effect Nr (0-63):" → Edit1)"}, {}},
    {"5",
     {R"("TileType:" → ComboBox2)", R"("Floor Texture:" → Edit2)", R"("Wall Texture:" → Edit3)",
      R"("Height:" → Edit4)", R"("X-Size:" → Edit5)", R"("Y-Size:" → Edit6)"},
     {kTileTypes}},
    {"6", {R"("Value1 (0-63):" → Edit1)", R"("Value2 (0-63):" → Edit2)"}, {}},
    {"7", {R"("Value:" → Edit1)"}, {}},
    {"8", {R"("Value:" → Edit1)"}, {}},
    {"11", {R"("Object X-pos:" → Edit1)", R"("Object Y-pos:" → Edit2)"}, {}},
    {"12", {R"("Item Id:" → Edit1)"}, {}},
    {"13",
     {R"("Operation:" → ComboBox2)", R"("Value:" → Edit2)", R"("Variable:" → Edit3)",
      R"("Mode:" → Edit4)"},
     {kOperations}},
    {"14",
     {R"("Value:" → Edit1)", R"("Start Variable:" → Edit2)", R"("Nr of Variables:" → Edit3)",
      R"("Mode:" → Edit4)"},
     {}},
    {"16", {R"("String Nr (0-511):" → Edit1)"}, {}},
    {"17", {R"("Value 1:" → Edit1)", R"("Value 2:" → Edit2)"}, {}},
    {"18", {R"("Velocity:" → Edit1)"}, {}},
    {"23", {R"("Height:" → Edit1)", R"("Floor Texture:" → Edit2)"}, {}},
    {"24",
     {R"("Direction:" → ComboBox2)", R"("Length:" → Edit2)", R"("Height:" → Edit3)",
      R"("Texture (16-31):" → Edit4)"},
     {kSides}},
    {"9, 10, 15, 19–22, 25–31", {}, {}},
    {"32–63", {R"("Target X-pos:" → Edit1)", R"("Target Y-pos:" → Edit2)"}, {}},
};

// Byte 1 less bit 0; none: unchanged.
const std::vector<std::pair<const char*, std::optional<std::uint8_t>>> kDefaultFlags{
    {"0, 1, 5–10, 13–15, 17–19, 22–24", 0x62},
    {"2, 4", 0x64},
    {"3", 0xE0},
    {"11, 12, 21", 0xE2},
    {"16, 20", 0x60},
    {"25–29", std::nullopt},
    {"30, 31", 0x00},
    {"32–34, 38, 39, 42, 48–50, 54, 55, 58", 0xEC},
    {"35–37, 41, 51–53, 57", 0xFE},
    {"40, 43, 56, 59", 0xFC},
    {"44, 60", 0xEE},
    {"45–47, 61–63", std::nullopt},
};

TEST(TrapKindsTable, EveryKindShowsItsRowsAndSetsItsIdAndDefaultFlags) {
    std::map<int, const KindFields*> fields;
    for (const KindFields& line : kFields)
        for (int kind : kindsIn(line.kinds))
            EXPECT_TRUE(fields.emplace(kind, &line).second) << "kind " << kind << " twice";
    std::map<int, std::optional<std::uint8_t>> defaultFlags;
    for (const auto& [kinds, flags] : kDefaultFlags)
        for (int kind : kindsIn(kinds))
            EXPECT_TRUE(defaultFlags.emplace(kind, flags).second) << "kind " << kind << " twice";
    ASSERT_EQ(fields.size(), 64u);
    ASSERT_EQ(defaultFlags.size(), 64u);

    TrapMiscDialogHost host;
    dm::TForm9& dialog = *host.form9;
    const Lines objectNames(host.names.ObjectNames.begin(), host.names.ObjectNames.end());
    constexpr dm::ObjectIndex kObject = 300;
    for (int kind = 0; kind < 64; ++kind) {
        SCOPED_TRACE(kind);
        const auto id = static_cast<std::uint32_t>(384 + kind);
        dm::LevelBlock level;
        // An object of the kind's id opens on the kind's line, the object name of the id.
        level.setObject(kObject, ObjectRecord::ItemId, id);
        host.records.open(dialog, level, kObject);
        EXPECT_EQ(comboBox(dialog, "ComboBox1").currentIndex(), kind);
        EXPECT_EQ(comboBox(dialog, "ComboBox1").currentText().toStdString(),
                  host.names.ObjectNames[id]);
        button(dialog, "Button2").click();

        // An object of another kind shows the kind's rows when it is chosen, and OK turns it into
        // the kind with the kind's default flags.
        level.setObject(kObject, ObjectRecord::ItemId, 100);
        level.objectRecord(kObject)[1] = 0x5A;
        host.records.open(dialog, level, kObject);
        comboBox(dialog, "ComboBox1").setCurrentIndex(kind);
        EXPECT_EQ(shownRows(dialog), fields[kind]->rows);
        std::vector<Lines> lists = fields[kind]->lists;
        for (Lines& lines : lists)
            if (lines.empty())
                lines = objectNames;
        EXPECT_EQ(shownLists(dialog), lists);
        button(dialog, "Button1").click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(level.object(kObject, ObjectRecord::ItemId), id);
        EXPECT_EQ(level.objectRecord(kObject)[1], defaultFlags[kind].value_or(0x5A) | 0x01);
    }
}

} // namespace
