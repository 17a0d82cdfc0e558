/*
 * Tests how the trap kind table reads and stores object records: readKind turns a record's bytes
 * into shown values and toggles, and storeKind writes an entry back or returns the text it
 * refuses. The test records are 8-byte `Record` values whose item id picks the kind, with kind k
 * at id 384 + k. `store` passes the record's own id as the opening id, so storing the same kind is
 * an edit, while storing another kind is a change of kind that rewrites the flags byte. The checks
 * cover four things: round trips with every bit set, the flags set on a change of kind, each
 * kind's fields and read-back, and refusals that leave the record untouched.
 */
#include "dialogs/kind_values.h"
#include "dialogs/trap_kinds.h"
#include "trap_misc_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dm::KindEntry;
using dm::ObjectRecord;
using dm::test::Record;
namespace Rec = dm::RecordBits;

// There is no bounds check: `kind` must be below the table's kind count.
const dm::DialogKind& trapKind(int kind) {
    return dm::trapKinds().kinds[static_cast<std::size_t>(kind)];
}

// The entry a user leaves when confirming a kind as shown: each edit with its number, each list
// on its line (none when the value has no line).
KindEntry unchangedEntry(int kind, const Record& record) {
    // Rebuilds what the dialog would show: readKind's values go into the text boxes. A list row
    // gets a selected line only when its value is below the list's line count; otherwise the line
    // stays unset, as in a list with no line selected.
    const dm::DialogKind& rule = trapKind(kind);
    const dm::KindShown shown = dm::readKind(rule, record.bytes);
    KindEntry entry;
    dm::NameLists names;
    for (std::size_t row = 0; row < rule.rows.size(); ++row) {
        entry.texts[row] = std::to_string(shown.values[row]);
        const dm::ListLines lines = rule.rows[row].lines;
        if (lines && shown.values[row] < static_cast<int>(lines(names).size()))
            entry.lines[row] = shown.values[row];
    }
    entry.toggles = shown.toggles;
    return entry;
}

// Stores `entry` for `kind` into `record` opened with its own id; fails the test on a refusal.
Record store(Record record, int kind, const KindEntry& entry) {
    // Taking the opening id from the record means that storing the record's own kind is not a
    // change of kind.
    const std::uint32_t openingId = record[ObjectRecord::ItemId];
    // storeKind returns nullopt when it stores. Otherwise it returns the refused text, as the
    // refusal test checks.
    EXPECT_EQ(dm::storeKind(dm::trapKinds(), record.span(), kind, openingId, entry), std::nullopt);
    return record;
}

// Entry with the given texts in rows 1, 2, …; lists take their line from `lines`.
KindEntry typed(std::vector<std::string> texts, std::vector<int> lines = {}) {
    KindEntry entry;
    for (std::size_t i = 0; i < texts.size(); ++i)
        entry.texts[i] = texts[i];
    for (std::size_t i = 0; i < lines.size(); ++i)
        entry.lines[i] = lines[i];
    return entry;
}

// Confirming a kind as shown, on a record with every bit set, changes only the bits its store
// drops; every other kind leaves the record as it was.
TEST(TrapValues, ConfirmingAsShownKeepsTheRecordButForTheBitsAKindDrops) {
    // These are the fields a kind rewrites even when it is confirmed unchanged. The expected
    // record is the all-ones record with each of these fields overwritten by its value.
    struct Dropped {
        int kind;
        dm::BitField field;
        std::uint32_t value;
    };
    const std::vector<Dropped> dropped = {
        {0, ObjectRecord::Owner, 1},  // "Poison" stores 1
        {2, ObjectRecord::Owner, 31}, // bit 5 of the object's owner part
        {2, ObjectRecord::Quality, 15},
        {5, ObjectRecord::Height, 120}, // the height keeps only bits 3–6
        {16, ObjectRecord::Owner, 31},
        {16, ObjectRecord::Quality, 15},
        {24, ObjectRecord::Heading, 6},
    };
    for (int kind = 0; kind < dm::kTrapKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // Opening with id 384 + kind and storing that same kind keeps the store from counting as a
        // change of kind.
        const Record opened = Record::allOnes(384 + kind);
        Record expected = opened;
        for (const Dropped& drop : dropped)
            if (drop.kind == kind)
                expected.with(drop.field, drop.value);
        EXPECT_EQ(store(opened, kind, unchangedEntry(kind, opened)), expected);
    }
}

TEST(TrapValues, AChangeOfKindSetsTheNewKindsDefaultFlagsAndAChangeBackKeepsThem) {
    struct Change {
        int kind;
        std::uint8_t flagsByte; // byte 1 after the change, from an opening byte of 0x5B
    };
    // Every id from 384 to 447 has bit 8 set, and that bit sits in bit 0 of byte 1. This is why
    // every expected flags byte here is odd, and why 0x01 is still possible for kind 31.
    const std::vector<Change> changes = {{0, 0x63},  {2, 0x65},  {3, 0xE1},  {12, 0xE3}, {16, 0x61},
                                         {27, 0x5B}, {31, 0x01}, {32, 0xED}, {35, 0xFF}, {40, 0xFD},
                                         {44, 0xEF}, {46, 0x5B}, {63, 0x5B}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.kind);
        // Opened as kind 9 (id 393) with flags 0x5A; bit 0 is the id's bit 8.
        Record record = Record{}.with(ObjectRecord::ItemId, 393);
        record.bytes[1] = 0x5B;
        // Six texts give every kind enough rows for the store to pass. The flags checked depend
        // only on the new kind.
        const Record changed = store(record, change.kind, typed({"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(changed[ObjectRecord::ItemId], 384u + static_cast<unsigned>(change.kind));
        EXPECT_EQ(changed.flagsByte(), change.flagsByte);
    }
    // Opening with id 400 and storing kind 16 is no change of kind, so 0x5B stays, whereas
    // changing into 16 from kind 9 gives 0x61.
    Record record = Record{}.with(ObjectRecord::ItemId, 400);
    record.bytes[1] = 0x5B;
    EXPECT_EQ(store(record, 16, typed({"7"})).flagsByte(), 0x5B); // kind 16 is id 400
}

TEST(TrapValues, KindsStoreTheirValuesIntoTheirFields) {
    struct Case {
        const char* what;
        int kind;
        KindEntry entry;
        std::vector<std::pair<dm::BitField, std::uint32_t>> stored;
        std::vector<std::int32_t> shownAgain; // rows 1, 2, … read back
    };
    const std::vector<Case> cases = {
        {"poison",
         0,
         [] {
             auto e = typed({"70"});
             e.toggles[0] = true;
             return e;
         }(),
         {{ObjectRecord::Quality, 6}, {ObjectRecord::Owner, 1}},
         {6}},
        {"object index 511",
         2,
         typed({"", "", "100", "9", "2"}, {3, 511}),
         {{ObjectRecord::Heading, 3},
          {ObjectRecord::Owner, 31},
          {ObjectRecord::Quality, 15},
          {ObjectRecord::Height, 100},
          {ObjectRecord::PosX, 1},
          {ObjectRecord::PosY, 2}},
         {3, 511, 100, 1, 2}},
        {"tile type 7, height 9",
         5,
         typed({"", "31", "40", "9", "3", "4"}, {7}),
         {{ObjectRecord::Heading, 3},
          {Rec::QualityBit0, 1},
          {Rec::QualityBits1to5, 31},
          {ObjectRecord::Owner, 40},
          {ObjectRecord::Height, 72},
          {ObjectRecord::PosX, 3},
          {ObjectRecord::PosY, 4}},
         {7, 31, 40, 9, 3, 4}},
        {"item id 2047",
         12,
         typed({"2047"}),
         {{ObjectRecord::Quality, 63}, {ObjectRecord::Owner, 63}, {Rec::HeightBit0, 1}},
         {2047}},
        {"value 32767",
         13,
         typed({"", "32767", "5", "6"}, {6}),
         {{ObjectRecord::Heading, 6},
          {ObjectRecord::Quality, 63},
          {ObjectRecord::Owner, 63},
          {ObjectRecord::PosY, 7},
          {ObjectRecord::Height, 5},
          {ObjectRecord::PosX, 6}},
         {6, 32767, 5, 6}},
        {"value 32768",
         13,
         typed({"", "32768", "5", "6"}, {0}),
         {{ObjectRecord::Quality, 0}, {ObjectRecord::Owner, 0}, {ObjectRecord::PosY, 0}},
         {0, 0, 5, 6}},
        {"variables",
         14,
         typed({"1234", "99", "12", "10"}),
         {{ObjectRecord::Height, 99}, {ObjectRecord::Heading, 4}, {ObjectRecord::PosX, 2}},
         {1234, 99, 4, 2}},
        {"string 600",
         16,
         typed({"600"}),
         {{ObjectRecord::Owner, 24}, {ObjectRecord::Quality, 2}},
         {88}},
        {"height 63",
         23,
         typed({"63", "17"}),
         {{ObjectRecord::PosX, 7}, {ObjectRecord::PosY, 7}, {ObjectRecord::Owner, 17}},
         {63, 17}},
        {"west",
         24,
         typed({"", "20", "30", "25"}, {3}),
         {{ObjectRecord::Heading, 6},
          {ObjectRecord::Quality, 20},
          {ObjectRecord::Height, 30},
          {ObjectRecord::Owner, 25}},
         {3, 20, 30, 25}},
        {"target 70, -1",
         40,
         typed({"70", "-1"}),
         {{ObjectRecord::Quality, 6}, {ObjectRecord::Owner, 63}},
         {6, 63}},
    };
    // More values: for kind 14, 12 and 10 come back as 4 and 2. For kind 13, 32767 fills Quality,
    // Owner and PosY (63, 63, 7), while 32768 leaves all three 0. For kind 40, -1 is stored as
    // Owner 63 and is shown as 63.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Heading 5 and every bit of Next and QuantityOrLink set, opened as the kind itself.
        Record record = Record{}
                            .with(ObjectRecord::ItemId, 384 + static_cast<unsigned>(c.kind))
                            .with(ObjectRecord::Heading, 5)
                            .with(ObjectRecord::Next, 1023)
                            .with(ObjectRecord::QuantityOrLink, 1023);
        // Bit 0 already holds bit 8 of the id, so OR-ing 0x6A gives 0x6B. There is no change of
        // kind, so the flags must come through the store unchanged.
        record.bytes[1] |= 0x6A;
        const Record stored = store(record, c.kind, c.entry);
        for (const auto& [field, value] : c.stored)
            EXPECT_EQ(stored[field], value);
        // Whichever kind is stored, Next and QuantityOrLink keep their all-ones value of 1023.
        EXPECT_EQ(stored[ObjectRecord::Next], 1023u);
        EXPECT_EQ(stored[ObjectRecord::QuantityOrLink], 1023u);
        EXPECT_EQ(stored.flagsByte(), 0x6B);
        const dm::KindShown again = dm::readKind(trapKind(c.kind), stored.bytes);
        for (std::size_t row = 0; row < c.shownAgain.size(); ++row)
            EXPECT_EQ(again.values[row], c.shownAgain[row]) << "row " << row + 1;
    }
}

TEST(TrapValues, Kind23KeepsHeadingBitsOneAndTwo) {
    const Record record = Record{}.with(ObjectRecord::ItemId, 407).with(ObjectRecord::Heading, 6);
    // Heading 6 has only bits 1 and 2 set, and storing height 63 and owner 0 for kind 23 leaves
    // them as they were.
    EXPECT_EQ(store(record, 23, typed({"63", "0"}))[ObjectRecord::Heading], 6u);
}

TEST(TrapValues, PoisonShowsCheckedForAnyOwner) {
    const Record record = Record{}.with(ObjectRecord::ItemId, 384).with(ObjectRecord::Owner, 5);
    // Any nonzero Owner shows the poison box as checked; Owner 0 shows it unchecked.
    EXPECT_TRUE(dm::readKind(trapKind(0), record.bytes).toggles[0]);
    EXPECT_FALSE(
        dm::readKind(trapKind(0), Record{}.with(ObjectRecord::ItemId, 384).bytes).toggles[0]);
}

TEST(TrapValues, KindsWithoutFieldsShowNoRowAndStoreOnlyIdAndFlags) {
    for (int kind : {9, 10, 15, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31}) {
        SCOPED_TRACE(kind);
        for (const dm::KindRow& row : trapKind(kind).rows)
            EXPECT_EQ(row.caption, nullptr);
        Record record = Record::allOnes(384 + kind);
        // Because these kinds have no rows, the typed text is never parsed. The all-ones record
        // keeps its id and flags, since the opening id is the kind's own.
        const Record stored = store(record, kind, typed({"not read"}));
        EXPECT_EQ(stored, record);
    }
}

TEST(TrapValues, AListWithoutASelectedLineStoresTheValueItShowed) {
    // Operation 7 has no line in the seven-line list.
    const Record record = Record{}.with(ObjectRecord::ItemId, 397).with(ObjectRecord::Heading, 7);
    // Row 1 is the list, and its empty line leaves Heading at 7 even though its text is "". Only
    // the other rows' "0" texts are stored.
    EXPECT_EQ(store(record, 13, typed({"", "0", "0", "0"}))[ObjectRecord::Heading], 7u);
}

TEST(TrapValues, AnIdOutsideTheKindsChoosesNoKindAndOkWithoutOneStoresNothing) {
    Record record = Record::allOnes(100);
    EXPECT_EQ(dm::kindOfId(dm::trapKinds(), 100), std::nullopt);
    // With no kind chosen, storeKind neither refuses nor writes: the all-ones record with id 100
    // comes back unchanged.
    EXPECT_EQ(dm::storeKind(dm::trapKinds(), record.span(), std::nullopt, 100, typed({"1"})),
              std::nullopt);
    EXPECT_EQ(record, Record::allOnes(100));
    // Choosing a kind for it is a change of kind.
    EXPECT_EQ(store(record, 4, typed({"1"})).flagsByte(), 0x65);
}

TEST(TrapValues, ATextThatIsNotANumberStoresNothingAtAll) {
    struct Refusal {
        int kind;
        KindEntry entry;
        std::string refused;
    };
    // The entries refused are an empty text, a trailing space, a decimal, a leading letter, and a
    // number too large for int.
    const std::vector<Refusal> refusals = {
        {5, typed({"", "3", "4", "x9", "5", "6"}), "x9"}, // after fields that would store
        {1, typed({"1", "", "3"}), ""},
        {32, typed({"4 ", "5"}), "4 "},
        {2, typed({"", "", "1", "2", "3.5"}), "3.5"},
        {14, typed({"99999999999", "1", "1", "1"}), "99999999999"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.refused);
        // The opening id 400 is kind 16, which differs from every kind here. So a refusal must
        // also leave the id and the flags byte as they were.
        Record record = Record::allOnes(400);
        const Record opened = record;
        EXPECT_EQ(dm::storeKind(dm::trapKinds(), record.span(), refusal.kind, 400, refusal.entry),
                  refusal.refused);
        EXPECT_EQ(record, opened);
    }
}

TEST(TrapValues, KindListAndListLines) {
    dm::NameLists names;
    for (std::size_t i = 0; i < names.ObjectNames.size(); ++i)
        names.ObjectNames[i] = "name " + std::to_string(i);
    const auto kinds = dm::kindLines(dm::trapKinds(), names);
    // There is one line per kind, each naming the object at 384 + kind, from "name 384" to "name
    // 447".
    ASSERT_EQ(kinds.size(), 64u);
    EXPECT_EQ(kinds.front(), "name 384");
    EXPECT_EQ(kinds.back(), "name 447");
    EXPECT_EQ(trapKind(2).rows[1].lines(names).size(), 512u);        // object names
    EXPECT_EQ(trapKind(2).rows[0].lines(names).at(7), "North West"); // directions
    EXPECT_EQ(trapKind(5).rows[0].lines(names).at(9), "Sloping up to the west");
    EXPECT_EQ(trapKind(13).rows[0].lines(names).at(6), "Shl");
    EXPECT_EQ(trapKind(24).rows[0].lines(names).at(1), "East"); // sides
    EXPECT_EQ(trapKind(2).rows[2].caption, std::string("Heigth:"));
}

} // namespace
