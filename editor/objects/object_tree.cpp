/*
 * Keeps the tile object tree as a flat, depth-first list and reads object indices back out of node
 * labels. Insertions and erasures shift the stored selection so that it stays on the same node.
 * subtreeEnd finds where a node's descendants stop. tile_ records which tile the list belongs to,
 * even while the list is empty.
 */
#include "object_tree.h"

#include "uicore/whole_number.h"

namespace dm {

ObjectIndex labelObjectIndex(const std::string& label) {
    // For example, "  12   Sword" gives the head "  12", which trims to "12" and reads as 12. A
    // head of blanks only trims to empty text.
    std::string head = label.substr(0, 4);
    const auto first = head.find_first_not_of(' ');
    head = first == std::string::npos ? std::string() : head.substr(first);
    // When nothing but blanks remains, npos + 1 wraps to 0 and the string is cleared.
    head.erase(head.find_last_not_of(' ') + 1);
    const std::int32_t value = toWholeNumber(head);
    // Labels are the editor's own, so the number is always an index; cut it like a stored one.
    return static_cast<ObjectIndex>(value & (kObjectCount - 1));
}

ObjectIndex ObjectTree::objectAt(std::size_t position) const {
    return labelObjectIndex(nodes_.at(position).label);
}

std::optional<std::size_t> ObjectTree::positionOf(ObjectIndex object) const {
    for (std::size_t position = 0; position < nodes_.size(); ++position) {
        // Nodes whose label names no number, such as "    New Object", are skipped instead of
        // stopping the search.
        try {
            if (objectAt(position) == object)
                return position;
        } catch (const InvalidWholeNumber&) {
        }
    }
    return std::nullopt;
}

void ObjectTree::clear() {
    nodes_.clear();
    selected_.reset();
    tile_.reset();
}

void ObjectTree::startFor(Point tile) {
    clear();
    tile_ = tile;
}

std::size_t ObjectTree::subtreeEnd(std::size_t position) const {
    std::size_t end = position + 1;
    // For example, depths [0, 1, 2, 1, 0] give subtreeEnd(1) = 3, since only position 2 is deeper
    // than position 1.
    while (end < nodes_.size() && nodes_[end].depth > nodes_[position].depth)
        ++end;
    return end;
}

std::size_t ObjectTree::appendChild(std::optional<std::size_t> parent, std::string label) {
    // A last child goes after the parent's whole subtree; with depths [0, 1, 2] and parent 0, it
    // lands at 3 with depth 1.
    const std::size_t at = parent ? subtreeEnd(*parent) : nodes_.size();
    const int depth = parent ? nodes_[*parent].depth + 1 : 0;
    nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(label), depth});
    // A selection at or after the insertion point moves down one, so it stays on its node.
    if (selected_ && *selected_ >= at)
        ++*selected_;
    return at;
}

std::size_t ObjectTree::insertFirstChild(std::optional<std::size_t> parent, std::string label) {
    const std::size_t at = parent ? *parent + 1 : 0;
    const int depth = parent ? nodes_[*parent].depth + 1 : 0;
    nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(label), depth});
    if (selected_ && *selected_ >= at)
        ++*selected_;
    return at;
}

std::optional<std::size_t> ObjectTree::parentOf(std::size_t position) const {
    const int depth = nodes_.at(position).depth;
    for (std::size_t p = position; p-- > 0;)
        if (nodes_[p].depth < depth)
            return p;
    return std::nullopt;
}

std::optional<std::size_t> ObjectTree::previousSibling(std::size_t position) const {
    const int depth = nodes_.at(position).depth;
    for (std::size_t p = position; p-- > 0;) {
        if (nodes_[p].depth == depth)
            return p;
        // Reaching a shallower node means the parent has been passed, so there is no earlier
        // sibling.
        if (nodes_[p].depth < depth)
            break;
    }
    return std::nullopt;
}

void ObjectTree::erase(std::size_t position) {
    const std::size_t end = subtreeEnd(position);
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(position),
                 nodes_.begin() + static_cast<std::ptrdiff_t>(end));
    if (!selected_ || *selected_ < position)
        return;
    // For example, erasing position 1 with end 3 drops a selection at 2 and moves a selection at 4
    // to 2.
    if (*selected_ < end)
        selected_.reset();
    else
        *selected_ -= end - position;
}

void ObjectTree::select(std::optional<std::size_t> position) {
    selected_ = position && *position < nodes_.size() ? position : std::nullopt;
}

std::optional<ObjectIndex> ObjectTree::selectedObjectIndex() const {
    if (!selected_)
        return std::nullopt;
    return objectAt(*selected_);
}

} // namespace dm
