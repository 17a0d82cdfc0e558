#pragma once
// The tile object tree as a plain list of nodes in depth-first order (a node, then all its
// descendants, then its next sibling), each with its label and depth; a node's position is its
// place in that list. Every label begins with the node's object index, and the index is read back
// from the label whenever it is needed. The window only shows this list.

#include "level/level_block.h"
#include "uicore/rgb_surface.h"

#include <optional>
#include <string>
#include <vector>

namespace dm {

struct TreeNode {
    std::string label;
    int depth = 0; // 0 for the tile's own chain
    bool operator==(const TreeNode&) const = default;
};

// The object index a label names: its first four characters, blanks trimmed, as a decimal number.
// Throws InvalidWholeNumber when they are not one.
ObjectIndex labelObjectIndex(const std::string& label);

class ObjectTree {
  public:
    const std::vector<TreeNode>& nodes() const { return nodes_; }
    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    ObjectIndex objectAt(std::size_t position) const;
    // The first node that shows `object` (a node whose label names no number shows none).
    std::optional<std::size_t> positionOf(ObjectIndex object) const;

    // The tile whose objects the tree shows; nothing while it is empty and belongs to no tile.
    std::optional<Point> tile() const { return tile_; }

    void clear();
    void startFor(Point tile);

    // Appends a node as the last child of the node at `parent`, or as the last top-level node.
    // Returns the new node's position.
    std::size_t appendChild(std::optional<std::size_t> parent, std::string label);
    // Inserts a node as the first child of the node at `parent`, or as the first top-level node.
    std::size_t insertFirstChild(std::optional<std::size_t> parent, std::string label);
    // The parent of the node at `position`; nothing for a top-level node.
    std::optional<std::size_t> parentOf(std::size_t position) const;
    // Whether the node at `position` has a sibling before it.
    std::optional<std::size_t> previousSibling(std::size_t position) const;
    // Removes the node at `position` with all its descendants.
    void erase(std::size_t position);

    // The selected node, kept on the same node across insertions and deletions elsewhere.
    std::optional<std::size_t> selected() const { return selected_; }
    void select(std::optional<std::size_t> position);
    // selectedObjectIndex: the selected node's object, read from its label; nothing when no node
    // is selected. Throws InvalidWholeNumber for a label that does not start with a number.
    std::optional<ObjectIndex> selectedObjectIndex() const;

  private:
    std::size_t subtreeEnd(std::size_t position) const;

    std::vector<TreeNode> nodes_;
    std::optional<std::size_t> selected_;
    std::optional<Point> tile_;
};

} // namespace dm
