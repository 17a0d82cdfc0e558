/*
 * Checks the misc kind table without a dialog. kindOfId maps an item id to a kind's position in
 * miscKinds(). readKind turns record bytes into the values and toggles the rows show. storeKind
 * writes a KindEntry (texts, toggles and list lines) into a record span and returns the refused
 * text, or std::nullopt when nothing is refused. Each store works on a copied Record, so the
 * original stays available for comparison. The worked cases cover the defaults in byte 1, numbers
 * cut to their fields, and refusals that leave the record whole.
 */
#include "dialogs/kind_values.h"
#include "dialogs/misc_kinds.h"
#include "trap_misc_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dm::KindEntry;
using dm::ObjectRecord;
using dm::test::Record;

// The order must match miscKinds().kinds, because miscKind and storeKind use the enumerator as the
// kind's index.
enum Kind { Skull, Bones, Key, Lock, Spell, Book, Scroll, Gravestone, Writing, Tmap };

const dm::DialogKind& miscKind(Kind kind) {
    return dm::miscKinds().kinds[static_cast<std::size_t>(kind)];
}

// Texts are the two edit boxes, toggles the check or radio states, and lines the list selections,
// with -1 for none.
KindEntry typed(std::string first, std::string second = "", std::array<bool, 2> toggles = {},
                std::array<int, 2> lines = {-1, -1}) {
    KindEntry entry;
    entry.texts[0] = std::move(first);
    entry.texts[1] = std::move(second);
    std::copy(toggles.begin(), toggles.end(), entry.toggles.begin());
    std::copy(lines.begin(), lines.end(), entry.lines.begin());
    return entry;
}

// What the two rows show; the rows a misc kind lacks show nothing.
std::array<std::int32_t, dm::kMaxKindRows> shownValues(std::int32_t first, std::int32_t second) {
    return {first, second};
}
std::array<bool, dm::kMaxKindRows> shownToggles(bool first, bool second) {
    return {first, second};
}

// Stores `entry` for `kind` into `record` opened with its own id; fails the test on a refusal.
Record store(Record record, Kind kind, const KindEntry& entry) {
    // Giving the record's own id as the id at opening lets an object already of the kind keep its
    // id and flags, while stranger's id 100 draws the kind's defaults.
    const std::uint32_t openingId = record[ObjectRecord::ItemId];
    EXPECT_EQ(dm::storeKind(dm::miscKinds(), record.span(), kind, openingId, entry), std::nullopt);
    return record;
}

// A record of another kind: every flag set, a quantity field of 300 and owner 9.
Record stranger() {
    // Flags 0x7F sets every bit of byte 1 but bit 0, so any old flag that survives a store shows
    // in flagsByte.
    return Record{}
        .with(ObjectRecord::ItemId, 100)
        .with(dm::RecordBits::Flags, 0x7F)
        .with(ObjectRecord::QuantityOrLink, 300)
        .with(ObjectRecord::Owner, 9);
}

TEST(MiscValues, EachKindRecognisesItsIds) {
    // 193, 199 and 368 lie just outside the ranges and belong to no kind.
    const std::vector<std::pair<std::uint32_t, std::optional<int>>> ids = {
        {193, std::nullopt}, {194, Skull}, {195, Skull},  {196, Bones},       {198, Bones},
        {199, std::nullopt}, {258, Key},   {270, Key},    {271, Lock},        {288, Spell},
        {304, Book},         {307, Book},  {308, Scroll}, {311, Scroll},      {357, Gravestone},
        {358, Writing},      {366, Tmap},  {367, Tmap},   {368, std::nullopt}};
    for (const auto& [id, kind] : ids)
        EXPECT_EQ(dm::kindOfId(dm::miscKinds(), id), kind) << id;
}

TEST(MiscValues, AnObjectOfTheKindKeepsItsIdAndFlags) {
    const Record key = Record{}.with(ObjectRecord::ItemId, 262).with(dm::RecordBits::Flags, 0x15);
    const Record kept = store(key, Key, typed("12"));
    EXPECT_EQ(kept[ObjectRecord::ItemId], 262u);
    EXPECT_EQ(kept[dm::RecordBits::Flags], 0x15u);
    EXPECT_EQ(kept[ObjectRecord::Owner], 12u);
}

// Choosing a kind for an object of another kind: default id and flags, and for some kinds a
// cleared quantity field.
TEST(MiscValues, ChoosingAKindForAnotherObjectSetsItsDefaults) {
    struct Change {
        Kind kind;
        KindEntry entry;
        std::uint32_t id;
        std::uint8_t flagsByte;
        std::uint32_t field;
    };
    const std::vector<Change> changes = {
        {Skull, typed("", "", {}, {5, -1}), 194, 0x80, 0},
        {Bones, typed(""), 196, 0x80, 0},
        {Key, typed("7"), 258, 0x01, 0},
        {Lock, typed("300", "40", {true, true}), 271, 0xC3, 300},
        {Spell, typed("3"), 288, 0x11, 300},
        {Book, typed("88"), 304, 0x81, 600},
        {Scroll, typed("1"), 308, 0x81, 513},
        {Gravestone, typed("2", "", {false, true}), 357, 0x83, 514},
        {Writing, typed("", "5", {}, {13, -1}), 358, 0x9B, 517},
        {Tmap, typed("20", "", {true, false}), 367, 0x01, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.kind);
        const Record changed = store(stranger(), change.kind, change.entry);
        EXPECT_EQ(changed[ObjectRecord::ItemId], change.id);
        EXPECT_EQ(changed.flagsByte(), change.flagsByte);
        EXPECT_EQ(changed[ObjectRecord::QuantityOrLink], change.field);
    }
}

// Unk1Flag 1 shows Locked checked, but Unk2Flag 1 shows Use Once unchecked. Storing cuts 1500 to
// 1500 & 1023 = 476 and the height 200 to 72, and a checked Use Once writes Unk2Flag 0.
TEST(MiscValues, LockShowsItsWholeFieldAndUseOnceIsTheInverseOfItsFlag) {
    Record lock = Record{}
                      .with(ObjectRecord::ItemId, 271)
                      .with(ObjectRecord::QuantityOrLink, 1023)
                      .with(ObjectRecord::Height, 90)
                      .with(ObjectRecord::Unk1Flag, 1)
                      .with(ObjectRecord::Unk2Flag, 1);
    const dm::KindShown shown = dm::readKind(miscKind(Lock), lock.bytes);
    EXPECT_EQ(shown.values, shownValues(1023, 90));
    EXPECT_EQ(shown.toggles, shownToggles(true, false));

    const Record stored = store(lock, Lock, typed("1500", "200", {false, true}));
    EXPECT_EQ(stored[ObjectRecord::QuantityOrLink], 1500u & 1023u);
    EXPECT_EQ(stored[ObjectRecord::Height], 200u & 127u);
    EXPECT_EQ(stored[ObjectRecord::Unk1Flag], 0u);
    EXPECT_EQ(stored[ObjectRecord::Unk2Flag], 0u);
}

TEST(MiscValues, TextNumbersKeepBitNineOfTheField) {
    const Record book =
        Record{}.with(ObjectRecord::ItemId, 305).with(ObjectRecord::QuantityOrLink, 600);
    // 600 is 512 + 88, and the box shows only the low nine bits. Storing 1100 keeps bit 9 and
    // takes 1100 & 511 = 76, giving 588.
    EXPECT_EQ(dm::readKind(miscKind(Book), book.bytes).values[0], 88);
    EXPECT_EQ(store(book, Book, typed("88"))[ObjectRecord::QuantityOrLink], 600u);
    EXPECT_EQ(store(book, Book, typed("700"))[ObjectRecord::QuantityOrLink], 700u);
    EXPECT_EQ(store(book, Book, typed("1100"))[ObjectRecord::QuantityOrLink], 588u);
}

TEST(MiscValues, GravestoneClearsFlagsOneToSixAndKeepsTheQuantityFlag) {
    for (std::uint32_t quantityFlag : {0u, 1u}) {
        // Flags holds byte 1 without bit 0, so quantityFlag << 6 there is bit 7 of the byte,
        // matching quantityBit. Flags one to six are all set, and a store clears all of them
        // except the Tombstone bit.
        const Record stone = Record{}
                                 .with(ObjectRecord::ItemId, 357)
                                 .with(dm::RecordBits::Flags, 0x3F | (quantityFlag << 6))
                                 .with(ObjectRecord::QuantityOrLink, 520);
        EXPECT_EQ(dm::readKind(miscKind(Gravestone), stone.bytes).toggles,
                  shownToggles(false, true));
        const std::uint8_t quantityBit = static_cast<std::uint8_t>(quantityFlag << 7);
        EXPECT_EQ(store(stone, Gravestone, typed("8", "", {true, false})).flagsByte(),
                  0x01 | quantityBit);
        EXPECT_EQ(store(stone, Gravestone, typed("8", "", {false, true})).flagsByte(),
                  0x03 | quantityBit);
    }
}

TEST(MiscValues, WritingTypeLiesInFlagBitsOneToFour) {
    Record writing = Record{}.with(ObjectRecord::ItemId, 358);
    writing.bytes[1] = 0xFF;
    writing.with(ObjectRecord::QuantityOrLink, 530);
    // Byte 0xFF holds type 15 in bits 1–4, and 530 & 511 = 18 is the writing number.
    EXPECT_EQ(dm::readKind(miscKind(Writing), writing.bytes).values, shownValues(15, 18));
    const Record stored = store(writing, Writing, typed("", "18", {}, {13, -1}));
    // Only bits 0 and 7 of the old byte survive; type 13 goes in as 13 << 1 = 26.
    EXPECT_EQ(stored.flagsByte(), (0xFF & 0x81) + 26);
    EXPECT_EQ(miscKind(Writing).rows[0].lines({}).at(13), "Runes");
}

TEST(MiscValues, CollisionDetectionChoosesTheTextureObjectsId) {
    const Record panel = Record{}.with(ObjectRecord::ItemId, 367).with(ObjectRecord::Owner, 4);
    // Id 367 shows Collision Detection checked and id 366 shows it unchecked; Owner carries the
    // texture number.
    EXPECT_EQ(dm::readKind(miscKind(Tmap), panel.bytes).toggles[0], true);
    EXPECT_EQ(dm::readKind(miscKind(Tmap), panel.bytes).values[0], 4);
    const Record plain = store(panel, Tmap, typed("33", "", {false, false}));
    EXPECT_EQ(plain[ObjectRecord::ItemId], 366u);
    EXPECT_EQ(plain[ObjectRecord::Owner], 33u);
    EXPECT_EQ(store(plain, Tmap, typed("33", "", {true, false}))[ObjectRecord::ItemId], 367u);
    // An id outside the kind reads as unchecked.
    EXPECT_FALSE(dm::readKind(miscKind(Tmap), stranger().bytes).toggles[0]);
}

TEST(MiscValues, SkullOfNoneIsTheEmptyFirstLine) {
    const Record skull = Record{}.with(ObjectRecord::ItemId, 195).with(ObjectRecord::Owner, 12);
    EXPECT_EQ(store(skull, Skull, typed("", "", {}, {0, -1}))[ObjectRecord::Owner], 0u);
    EXPECT_EQ(
        dm::readKind(miscKind(Skull), Record{}.with(ObjectRecord::ItemId, 195).bytes).values[0], 0);

    dm::NameLists names;
    names.ObjectNames[65] = "first creature";
    names.ObjectNames[127] = "last creature";
    const auto lines = miscKind(Skull).rows[0].lines(names);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "first creature");
    EXPECT_EQ(lines[63], "last creature");
}

TEST(MiscValues, OkWithoutAKindChangesNothing) {
    Record record = stranger();
    // With no kind nothing is stored, so even a text that is not a number is not refused.
    EXPECT_EQ(dm::storeKind(dm::miscKinds(), record.span(), std::nullopt, 100, typed("x")),
              std::nullopt);
    EXPECT_EQ(record, stranger());
}

TEST(MiscValues, ATextThatIsNotANumberStoresNothingNotEvenTheKindChange) {
    struct Refusal {
        Kind kind;
        KindEntry entry;
        std::string refused;
    };
    // Each case returns the failing text as the refusal, and afterwards the record must still
    // equal a fresh stranger, with no default kind change applied.
    const std::vector<Refusal> refusals = {
        {Key, typed("seven"), "seven"},
        {Lock, typed("5", "high", {true, true}), "high"},
        {Lock, typed("", "5"), ""},
        {Writing, typed("", "1x", {}, {2, -1}), "1x"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.refused);
        Record record = stranger();
        EXPECT_EQ(dm::storeKind(dm::miscKinds(), record.span(), refusal.kind, 100, refusal.entry),
                  refusal.refused);
        EXPECT_EQ(record, stranger());
    }
}

} // namespace
