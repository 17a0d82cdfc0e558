#pragma once
// Placing the demo levels' objects with the values the editor's object dialogs give meaning to:
// flags, quantities, links, enchantments, numbered texts, creature data, trap and trigger values.

#include "fixtures/level/level_builder.h"
#include "random.h"

#include <cstdint>

namespace dm::demo {

// Object flags as they lie in byte 1 of a record (bit 0 there is bit 8 of the item id).
namespace Flag {
inline constexpr std::uint8_t Unk1 = 0x02;
inline constexpr std::uint8_t Unk2 = 0x04;
inline constexpr std::uint8_t Special = 0x08;
inline constexpr std::uint8_t Enchanted = 0x10;
inline constexpr std::uint8_t DoorDirection = 0x20;
inline constexpr std::uint8_t Invisible = 0x40;
inline constexpr std::uint8_t Quantity = 0x80;
} // namespace Flag

// The enchantment classes of the object special dialog: their flags and field offset.
struct EnchantmentClass {
    std::uint8_t flags;
    std::uint32_t fieldOffset;
};
namespace Enchantment {
inline constexpr EnchantmentClass Special1{0x90, 704};
inline constexpr EnchantmentClass Magic1{0x98, 512};
inline constexpr EnchantmentClass Enchanted{0x90, 512};
inline constexpr EnchantmentClass Special2{0x98, 576};
inline constexpr EnchantmentClass Magic2{0x98, 832};
inline constexpr EnchantmentClass Magic3{0x90, 832};
inline constexpr EnchantmentClass Magic4{0x90, 656};
inline constexpr EnchantmentClass Magic5{0x90, 896};
inline constexpr EnchantmentClass Magic6{0x90, 576};
} // namespace Enchantment

enum class Attitude : std::uint32_t { Hostile = 0, Upset = 1, Peaceful = 2, Friendly = 3 };

struct Creature {
    std::uint32_t kind = 64;  // item id 64 … 127
    std::uint32_t whoAmI = 0; // creature name entry 16 + whoAmI
    Attitude attitude = Attitude::Hostile;
    int homeX = -1; // −1: the tile it stands on
    int homeY = -1;
    std::uint32_t goal = 0;
    std::uint32_t level = 1;
};

// The demo's free lists: mobiles 2 … 255 (2 on top) and statics 256 … 1023 (256 on top).
// Record 1 stays out of them: it is never handed out, and the object list check does not examine
// it, whereas a record missing from the lists that the check does examine would count as lost.
fixtures::LevelBuilder emptyDemoLevel();

class ObjectPlacer {
  public:
    ObjectPlacer(fixtures::LevelBuilder& builder, std::uint32_t seed)
        : builder_(builder), random_(seed) {}

    LevelBlock& level() { return builder_.level(); }

    // A static object at the end of the tile's chain, somewhere inside the tile.
    ObjectIndex item(int x, int y, std::uint32_t itemId, std::uint8_t flags = 0,
                     std::uint32_t quantityOrLink = 0);
    // A static object at the end of a container's contents.
    ObjectIndex inside(ObjectIndex container, std::uint32_t itemId, std::uint8_t flags = 0,
                       std::uint32_t quantityOrLink = 0);
    // A creature on a tile, with the record bytes the editor gives a new mobile.
    ObjectIndex creature(int x, int y, const Creature& creature);

    void setFlags(ObjectIndex index, std::uint8_t flags);
    void enchant(ObjectIndex index, EnchantmentClass enchantment, std::uint32_t position);
    // Books, scrolls, gravestones and writings keep their text number with bit 9 set.
    void setTextNumber(ObjectIndex index, std::uint32_t number);
    void set(ObjectIndex index, BitField field, std::uint32_t value) {
        level().setObject(index, field, value);
    }

  private:
    void scatter(ObjectIndex index);
    void setQuantityOrLink(ObjectIndex index, std::uint32_t value);

    fixtures::LevelBuilder& builder_;
    Random random_;
};

} // namespace dm::demo
