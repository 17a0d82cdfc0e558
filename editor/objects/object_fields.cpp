/*
 * Turns the object boxes' texts into writes of one object's Owner, QuantityOrLink and Next fields,
 * and turns those fields back into decimal texts. Each edit parses with boxValue and writes
 * through LevelBlock::setObject only when there is text. editOwner also reports which owner list
 * item matches the typed value.
 */
#include "object_fields.h"

#include "resources/name_lists.h"
#include "uicore/whole_number.h"

namespace dm {
namespace {

// The value of a box's text; nothing for empty text.
std::optional<std::uint32_t> boxValue(const std::string& text) {
    // Empty text is the only case without a value, so toWholeNumber never sees it and clearing a
    // box writes nothing.
    if (text.empty())
        return std::nullopt;
    // Two's complement: the low bits of a negative number, as the field's width cuts it.
    return static_cast<std::uint32_t>(toWholeNumber(text));
}

void editField(LevelBlock& level, ObjectIndex index, BitField field, const std::string& text) {
    if (const auto value = boxValue(text))
        level.setObject(index, field, *value);
}

} // namespace

std::optional<int> ownerListItem(std::int32_t owner) {
    // The upper bound is inclusive because item 0 is the empty entry before the names, so values 0
    // through OwnerCount all have an item.
    if (owner < 0 || owner > static_cast<std::int32_t>(NameLists::OwnerCount))
        return std::nullopt;
    return owner;
}

std::optional<OwnerEdit> editOwner(LevelBlock& level, ObjectIndex index, const std::string& text) {
    const auto value = boxValue(text);
    if (!value)
        return std::nullopt;
    level.setObject(index, ObjectRecord::Owner, *value);
    // The item follows the typed value, not the stored one: a negative text casts to a large
    // unsigned value and back to the same negative int, which finds no item.
    return OwnerEdit{ownerListItem(static_cast<std::int32_t>(*value))};
}

void editQuantityOrLink(LevelBlock& level, ObjectIndex index, const std::string& text) {
    editField(level, index, ObjectRecord::QuantityOrLink, text);
}

void editNext(LevelBlock& level, ObjectIndex index, const std::string& text) {
    editField(level, index, ObjectRecord::Next, text);
}

ObjectFieldTexts objectFieldTexts(const LevelBlock& level, ObjectIndex index) {
    const auto text = [&](BitField field) { return std::to_string(level.object(index, field)); };
    return {text(ObjectRecord::Owner), text(ObjectRecord::QuantityOrLink),
            text(ObjectRecord::Next)};
}

} // namespace dm
