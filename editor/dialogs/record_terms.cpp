/*
 * Applies the data rules to an object record. Reading ORs masked, shifted fields into one number,
 * storing spreads a number back over the fields, and check rules map a field to a check-box state
 * and back.
 */
#include "record_terms.h"

namespace dm {
namespace {

constexpr std::uint32_t shifted(std::uint32_t value, int shift) {
    // A negative shift moves right: shifted(0x1E0, -5) gives 0xF.
    return shift >= 0 ? value << shift : value >> -shift;
}

constexpr bool isUsed(BitField field) {
    return field.bitCount > 0;
}

} // namespace

std::int32_t readValue(const ReadRule& rule, std::span<const std::uint8_t> record) {
    std::uint32_t value = 0;
    for (const ReadTerm& term : rule)
        if (isUsed(term.field))
            value |= shifted(readField(record, 0, term.field) & term.mask, term.shift);
    return static_cast<std::int32_t>(value);
}

void storeValue(const StoreRule& rule, std::span<std::uint8_t> record, std::int32_t value) {
    // Masks work on the two's complement bits of the typed number, negative ones included.
    const auto bits = static_cast<std::uint32_t>(value);
    for (const StoreTerm& term : rule)
        if (isUsed(term.field))
            writeField(record, 0, term.field, shifted(bits & term.mask, term.shift) | term.fixed);
}

bool isChecked(const CheckRule& rule, std::span<const std::uint8_t> record) {
    const std::uint32_t value = readField(record, 0, rule.read);
    return rule.checkedUnlessUnchecked ? value != rule.uncheckedValue : value == rule.checkedValue;
}

void storeCheck(const CheckRule& rule, std::span<std::uint8_t> record, bool checked) {
    writeField(record, 0, rule.store, checked ? rule.checkedValue : rule.uncheckedValue);
}

void setFlagsByte(std::span<std::uint8_t> record, std::uint8_t flags) {
    // The Flags field starts at bit 1, so the flags byte is shifted right once; bit 0 of the
    // argument is dropped.
    writeField(record, 0, RecordBits::Flags, flags >> 1);
}

} // namespace dm
