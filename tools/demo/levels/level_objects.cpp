/*
 * Sets up the demo's starting level and places objects in it with the record values the editor's
 * dialogs would write. emptyDemoLevel stacks the mobile records onto their free list. ObjectPlacer
 * wraps a LevelBuilder: each placing call asks the builder for a record, then writes the flags and
 * the quantity-or-link field. Objects placed on a tile and creatures also get a position inside
 * the tile and a heading from the placer's shared Random, so each such placement draws three
 * values from it. Contents placed with inside are not scattered.
 */
#include "levels/level_objects.h"

#include <algorithm>
#include <array>

namespace dm::demo {

namespace {

// Bytes 8 … 21 of a newly made mobile record, as the editor writes them.
constexpr std::array<std::uint8_t, 14> kNewMobileBytes = {7, 0, 0, 0x18, 0, 0,    0x40,
                                                          0, 0, 0, 0,    0, 0x86, 0};

} // namespace

fixtures::LevelBuilder emptyDemoLevel() {
    fixtures::LevelBuilder builder;
    LevelBlock& level = builder.level();
    // The mobile free list is marked empty first; pushing 255 first and 2 last then leaves 2 on
    // top, and record 1 is never pushed.
    level.setCounter(LevelCounters::MobileFreeTop, kEmptyFreeTop);
    for (ObjectIndex index = 255; index >= 2; --index)
        pushFreeObject(level, index);
    return builder;
}

ObjectIndex ObjectPlacer::item(int x, int y, std::uint32_t itemId, std::uint8_t flags,
                               std::uint32_t quantityOrLink) {
    // The builder picks the record and links it; flags, quantity and scatter are written into that
    // record only afterwards.
    const ObjectIndex index = builder_.addObject(x, y, itemId);
    setFlags(index, flags);
    setQuantityOrLink(index, quantityOrLink);
    scatter(index);
    return index;
}

ObjectIndex ObjectPlacer::inside(ObjectIndex container, std::uint32_t itemId, std::uint8_t flags,
                                 std::uint32_t quantityOrLink) {
    const ObjectIndex index = builder_.addContent(container, itemId);
    setFlags(index, flags);
    setQuantityOrLink(index, quantityOrLink);
    return index;
}

ObjectIndex ObjectPlacer::creature(int x, int y, const Creature& creature) {
    // Passing ObjectKind::Mobile makes the builder take the record from the mobile list rather
    // than the static one.
    const ObjectIndex index = builder_.addObject(x, y, creature.kind, ObjectKind::Mobile);
    std::span<std::uint8_t> record = level().objectRecord(index);
    // The editor's bytes are copied before the NPC fields are set, so any named field that
    // overlaps bytes 8 … 21 ends up with the creature's value; a negative homeX or homeY falls
    // back to the tile, e.g. homeX −1 at x 20 stores 20.
    std::copy(kNewMobileBytes.begin(), kNewMobileBytes.end(), record.begin() + 8);
    set(index, ObjectRecord::NpcHomeX,
        static_cast<std::uint32_t>(creature.homeX < 0 ? x : creature.homeX));
    set(index, ObjectRecord::NpcHomeY,
        static_cast<std::uint32_t>(creature.homeY < 0 ? y : creature.homeY));
    set(index, ObjectRecord::NpcWhoAmI, creature.whoAmI);
    set(index, ObjectRecord::NpcAttitude, static_cast<std::uint32_t>(creature.attitude));
    set(index, ObjectRecord::NpcGoal, creature.goal);
    set(index, ObjectRecord::NpcLevel, creature.level);
    scatter(index);
    return index;
}

void ObjectPlacer::setFlags(ObjectIndex index, std::uint8_t flags) {
    std::uint8_t& byte = level().objectRecord(index)[1];
    // Bit 0 is bit 8 of the item id, so it is kept from the record and only bits 1 … 7 come from
    // flags; a byte of 0x01 with flags 0x80 becomes 0x81.
    byte = static_cast<std::uint8_t>((byte & 0x01) | (flags & 0xFE));
}

void ObjectPlacer::enchant(ObjectIndex index, EnchantmentClass enchantment,
                           std::uint32_t position) {
    // 0x67 keeps the item id bit, Unk1, Unk2, DoorDirection and Invisible, and clears Special,
    // Enchanted and Quantity for the class to supply. Enchantment::Enchanted at position 20 adds
    // 0x90 and stores 512 + 20 = 532.
    const std::uint8_t kept = level().objectRecord(index)[1] & 0x67;
    setFlags(index, static_cast<std::uint8_t>(kept | enchantment.flags));
    setQuantityOrLink(index, enchantment.fieldOffset + position);
}

void ObjectPlacer::setTextNumber(ObjectIndex index, std::uint32_t number) {
    // Only the low nine bits of the number survive, so 9 stores 521 and 513 stores 513 as well.
    setQuantityOrLink(index, 512 | (number & 511));
}

// Overwrites PosX, PosY and Heading; callers that want fixed values must set them after the
// placing call returns.
void ObjectPlacer::scatter(ObjectIndex index) {
    set(index, ObjectRecord::PosX, static_cast<std::uint32_t>(random_.between(1, 6)));
    set(index, ObjectRecord::PosY, static_cast<std::uint32_t>(random_.between(1, 6)));
    set(index, ObjectRecord::Heading, static_cast<std::uint32_t>(random_.between(0, 7)));
}

void ObjectPlacer::setQuantityOrLink(ObjectIndex index, std::uint32_t value) {
    set(index, ObjectRecord::QuantityOrLink, value);
}

} // namespace dm::demo
