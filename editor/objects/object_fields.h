#pragma once
// The side panel's three number boxes of the selected object: owner, quantity-or-link and next
// link. Each change of a box's text writes the value, cut to the field's width; empty text writes
// nothing. Text that is not a whole number throws InvalidWholeNumber before anything is written.

#include "level/level_block.h"

#include <optional>
#include <string>

namespace dm {

// The item of the owner list that shows an owner value: 0 is the empty first item, k is
// OwnerNames[k − 1]; nothing for a value outside the list.
std::optional<int> ownerListItem(std::int32_t owner);

// Owner := v modulo 64, and the owner list item to select for v itself (none outside the list).
// Nothing for empty text: nothing is written and the list keeps its selection.
struct OwnerEdit {
    std::optional<int> listItem;
};
std::optional<OwnerEdit> editOwner(LevelBlock& level, ObjectIndex index, const std::string& text);

// QuantityOrLink := v modulo 1024.
void editQuantityOrLink(LevelBlock& level, ObjectIndex index, const std::string& text);

// Next := v modulo 1024.
void editNext(LevelBlock& level, ObjectIndex index, const std::string& text);

// The texts the three boxes show for an object: Owner, QuantityOrLink and Next in decimal.
struct ObjectFieldTexts {
    std::string owner;
    std::string quantityOrLink;
    std::string next;
};
ObjectFieldTexts objectFieldTexts(const LevelBlock& level, ObjectIndex index);

} // namespace dm
