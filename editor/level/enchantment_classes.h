#pragma once
// Enchantments of static objects. An enchanted object has QuantityFlag set and a QuantityOrLink of
// 512 or more; the value's range together with SpecialObjectFlag and EnchantedFlag selects a class,
// and the position inside the range indexes a block of SpellNames. The object tree names the
// enchantment with this table, and the Object Special dialog reads and writes it.

#include "level_block.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dm {

struct EnchantmentClass {
    std::string_view name;
    bool special;         // SpecialObjectFlag set with EnchantedFlag (flags 0x98), else 0x90
    int fieldOffset;      // first QuantityOrLink value of the class
    int count;            // number of names in the class
    int spellBase;        // first SpellNames entry of the class
    int spellBaseHighIds; // first entry for item ids from 16 on (differs only for "Special1")
};

// In the order of the dialog's class list.
inline constexpr std::array<EnchantmentClass, 9> EnchantmentClasses{{
    {"Special1", false, 704, 16, 448, 464},
    {"Magic1", true, 512, 64, 256, 256},
    {"Enchanted", false, 512, 64, 0, 0},
    {"Special2", true, 576, 16, 208, 208},
    {"Magic2", true, 832, 1, 112, 112},
    {"Magic3", false, 832, 32, 320, 320},
    {"Magic4", false, 656, 48, 144, 144},
    {"Magic5", false, 896, 32, 384, 384},
    {"Magic6", false, 576, 16, 64, 64},
}};

// The first SpellNames entry that a class lists for an object of the given item id.
int enchantmentSpellBase(const EnchantmentClass& enchantmentClass, int itemId);

struct EnchantmentChoice {
    int classLine; // index into EnchantmentClasses
    int index;     // position inside the class's range
};

// The flag bits of an object record that take part in the encoding.
struct EnchantmentBits {
    int itemId;
    bool quantityFlag;
    bool specialFlag;
    bool enchantedFlag;
    int field; // QuantityOrLink
};

// The encoding's bits of an object record.
EnchantmentBits enchantmentBitsOf(const LevelBlock& level, ObjectIndex index);

// The class and name position an object carries, as the dialog recognises it on opening.
std::optional<EnchantmentChoice> decodeEnchantment(const EnchantmentBits& bits);

// The SpellNames entry to append to an object's name with " of ", if any. Wider than the
// dialog's decoding in one place: "Special1" values are named whatever SpecialObjectFlag says.
std::optional<int> enchantmentSpellIndex(const EnchantmentBits& bits);

} // namespace dm
