#pragma once
// How the kind-rows dialogs (Triggers/Traps, Misc. Objects) turn record bits into the numbers, list
// lines and check boxes they show, and back. A rule is data: a few terms, each naming a field of
// the record. All work is on the record's first 8 bytes, the part every object record shares.

#include "level/level_fields.h"

#include <array>
#include <cstdint>
#include <span>

namespace dm {

// Parts of an object record that these dialogs read or write as one piece.
namespace RecordBits {
inline constexpr BitField Flags{0, 2, 9, 7};        // the seven flags, byte 1 bits 1–7
inline constexpr BitField FlagBits1to4{0, 2, 9, 4}; // a writing's type
inline constexpr BitField FlagBits1to6{0, 2, 9, 6};
inline constexpr BitField HeightBit0{2, 2, 0, 1};
inline constexpr BitField QualityBit0{4, 2, 0, 1};
inline constexpr BitField QualityBits1to5{4, 2, 1, 5};
} // namespace RecordBits

inline constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

// One part of a shown value: (field AND mask), shifted left by `shift` (right when negative).
struct ReadTerm {
    BitField field{};
    std::uint32_t mask = kAllBits;
    int shift = 0;
};

// One write of a stored value v: field := ((v AND mask) shifted) OR fixed, cut to the field.
struct StoreTerm {
    BitField field{};
    std::uint32_t mask = kAllBits;
    int shift = 0;
    std::uint32_t fixed = 0;
};

// Terms whose field has no bits are unused. A value reads as the OR of its terms.
using ReadRule = std::array<ReadTerm, 3>;
using StoreRule = std::array<StoreTerm, 3>;

std::int32_t readValue(const ReadRule& rule, std::span<const std::uint8_t> record);
void storeValue(const StoreRule& rule, std::span<std::uint8_t> record, std::int32_t value);

// A check box over a field: stored as one of two values. It shows checked when the field holds
// the checked value or, with `checkedUnlessUnchecked`, any value but the unchecked one.
struct CheckRule {
    BitField read{};
    BitField store{};
    std::uint32_t checkedValue = 1;
    std::uint32_t uncheckedValue = 0;
    bool checkedUnlessUnchecked = false;
};

bool isChecked(const CheckRule& rule, std::span<const std::uint8_t> record);
void storeCheck(const CheckRule& rule, std::span<std::uint8_t> record, bool checked);

// Byte 1 of a record set to a kind's default flags; bit 0 there, bit 8 of the item id, stays.
void setFlagsByte(std::span<std::uint8_t> record, std::uint8_t flags);

} // namespace dm
