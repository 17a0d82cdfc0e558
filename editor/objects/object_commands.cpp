#include "object_commands.h"

#include "object_allocation.h"
#include "object_names.h"

#include <algorithm>

namespace dm {
namespace {

constexpr std::size_t kCommonPartSize = ObjectRecord::StaticSize;
constexpr std::uint8_t kQualityBits = 0x3F;

// A free record of the kind for a new node that becomes the first child of `parent` (none: a
// top-level node), or the reason it cannot be had. Everything is checked before anything is
// taken: the object the new one goes into must hold a link, not a quantity; a mobile also needs a
// place in ActiveMobiles.
ObjectIndex takeForNewObject(LevelBlock& level, const ObjectTree& tree,
                             std::optional<std::size_t> parent, ObjectKind kind,
                             CommandOutcome& outcome) {
    if (parent) {
        const ObjectIndex holder = tree.objectAt(*parent);
        if (!level.holdsLink(holder)) {
            outcome.refusal = holdsQuantityMessage(holder, parent == tree.selected());
            return 0;
        }
    }
    if (kind == ObjectKind::Mobile && activeMobileCount(level) >= kActiveMobilesCapacity) {
        outcome.refusal = activeMobilesFullMessage();
        return 0;
    }
    const ObjectIndex index = takeFreeObject(level, kind);
    if (index == 0)
        outcome.refusal = freeObjectCount(level, kind) == 0 ? noFreeObjectMessage(kind)
                                                            : damagedFreeListMessage(kind);
    return index;
}

// The field that leads to the node at `position` as the tree shows it: the tile's FirstObject at
// position 0, else the previous sibling's Next or the parent's QuantityOrLink.
struct LinkToNode {
    enum Kind { Tile, Next, Contents } kind;
    ObjectIndex holder = 0; // the object the field belongs to, unless the tile's

    BitField field() const {
        return kind == Tile ? TileWord::FirstObject
                            : (kind == Next ? ObjectRecord::Next : ObjectRecord::QuantityOrLink);
    }
};

LinkToNode linkToNode(const ObjectTree& tree, std::size_t position) {
    if (position == 0)
        return {LinkToNode::Tile};
    if (const auto sibling = tree.previousSibling(position))
        return {LinkToNode::Next, tree.objectAt(*sibling)};
    return {LinkToNode::Contents, tree.objectAt(*tree.parentOf(position))};
}

// Whether the level still links the node's object the way the tree shows: the tree is not rebuilt
// when a link box changes a Next or a QuantityOrLink, nor when a container becomes a stack.
bool linkHolds(const LevelBlock& level, const LinkToNode& link, ObjectIndex index, Point tile) {
    if (link.kind == LinkToNode::Tile)
        return level.tile(tile.x, tile.y, link.field()) == index;
    return level.object(link.holder, link.field()) == index &&
           (link.kind == LinkToNode::Next || level.holdsLink(link.holder));
}

// Points whatever led to the node's object at `next` instead; below the top level, also every
// tile that starts with the object.
void unlinkNode(LevelBlock& level, const LinkToNode& link, ObjectIndex removed, ObjectIndex next,
                Point tile) {
    if (link.kind == LinkToNode::Tile) {
        level.setTile(tile.x, tile.y, link.field(), next);
        return;
    }
    level.setObject(link.holder, link.field(), next);
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            if (level.tile(x, y, TileWord::FirstObject) == removed)
                level.setTile(x, y, TileWord::FirstObject, 0);
}

void copyPastedFields(LevelBlock& level, ObjectIndex index, const CopyBuffer& buffer, Point tile) {
    const std::span<std::uint8_t> record = level.objectRecord(index);
    std::copy_n(buffer.bytes.begin(), 4, record.begin());
    record[4] =
        static_cast<std::uint8_t>((record[4] & ~kQualityBits) | (buffer.bytes[4] & kQualityBits));
    record[6] = buffer.bytes[6];
    record[7] = buffer.bytes[7];
    if (!isMobile(index))
        return;
    std::copy(buffer.bytes.begin() + kCommonPartSize, buffer.bytes.end(),
              record.begin() + kCommonPartSize);
    setMobileHome(level, index, tile);
}

} // namespace

std::string noFreeObjectMessage(ObjectKind kind) {
    return "No free " + kindName(kind) + " object is left: the " + kindName(kind) +
           " object list of this level is full.";
}

std::string damagedFreeListMessage(ObjectKind kind) {
    return "The free list of " + kindName(kind) + " objects is damaged: its top names no free " +
           kindName(kind) + " object.";
}

std::string holdsQuantityMessage(ObjectIndex holder, bool holderSelected) {
    const std::string object =
        holderSelected ? "The selected object " + std::to_string(holder)
                       : "Object " + std::to_string(holder) + ", which holds the selected object,";
    return object + " holds a quantity, not contents: no object can be put into it.";
}

std::string activeMobilesFullMessage() {
    return "The list of active mobile objects is full: no mobile object can be added.";
}

std::string staleTreeMessage(ObjectIndex index) {
    return "Object " + std::to_string(index) +
           " is no longer linked as the tree shows: click the tile again to see its links.";
}

std::string freeListFullMessage(ObjectIndex index) {
    return "The free list of " + kindName(kindOf(index)) + " objects is full: object " +
           std::to_string(index) + " cannot be deleted.";
}

CommandOutcome newObject(LevelBlock& level, ObjectTree& tree, ObjectKind kind, bool spLinked) {
    CommandOutcome outcome;
    const auto tile = tree.tile();
    if (!tile)
        return outcome;
    const auto selected = tree.selected();
    const auto parent = spLinked || !selected ? selected : tree.parentOf(*selected);
    const ObjectIndex index = takeForNewObject(level, tree, parent, kind, outcome);
    if (index == 0)
        return outcome;
    const std::string label =
        std::to_string(index) +
        (kind == ObjectKind::Mobile ? kNewMobileObjectLabel : kNewObjectLabel);
    const std::size_t position = tree.insertFirstChild(parent, label);
    linkNewObject(level, tree, position, index, spLinked ? LinkMode::Content : LinkMode::Sibling,
                  *tile);
    outcome.changed = true;
    return outcome;
}

CommandOutcome deleteObject(LevelBlock& level, ObjectTree& tree) {
    CommandOutcome outcome;
    const auto position = tree.selected();
    const auto tile = tree.tile();
    if (!position || !tile)
        return outcome;
    const ObjectIndex index = tree.objectAt(*position);
    const LinkToNode link = linkToNode(tree, *position);
    if (!linkHolds(level, link, index, *tile)) {
        outcome.refusal = staleTreeMessage(index);
        return outcome;
    }
    if (!freeListHasRoom(level, kindOf(index))) {
        outcome.refusal = freeListFullMessage(index);
        return outcome;
    }
    const auto next = static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
    unlinkNode(level, link, index, next, *tile);
    const std::span<std::uint8_t> record = level.objectRecord(index);
    std::fill_n(record.begin(), kCommonPartSize, std::uint8_t{0});
    returnFreeObject(level, index);
    tree.erase(*position);
    outcome.changed = true;
    return outcome;
}

bool copyObject(const LevelBlock& level, const ObjectTree& tree, CopyBuffer& buffer) {
    const auto index = tree.selectedObjectIndex();
    if (!index)
        return false;
    const std::span<const std::uint8_t> record = level.objectRecord(*index);
    buffer.bytes.fill(0);
    std::copy(record.begin(), record.end(), buffer.bytes.begin());
    buffer.kind = isMobile(*index) ? CopyBuffer::Mobile : CopyBuffer::Static;
    writeField(buffer.bytes, 0, ObjectRecord::Next, 0);
    return true;
}

CommandOutcome pasteObject(LevelBlock& level, ObjectTree& tree, const CopyBuffer& buffer) {
    CommandOutcome outcome;
    const auto tile = tree.tile();
    if (!buffer.holdsObject() || !tile)
        return outcome;
    const ObjectKind kind =
        buffer.kind == CopyBuffer::Static ? ObjectKind::Static : ObjectKind::Mobile;
    const ObjectIndex index = takeForNewObject(level, tree, tree.selected(), kind, outcome);
    if (index == 0)
        return outcome;
    const std::size_t position =
        tree.insertFirstChild(tree.selected(), std::to_string(index) + kPasteObjectLabel);
    linkNewObject(level, tree, position, index, LinkMode::Sibling, *tile);
    copyPastedFields(level, index, buffer, *tile);
    outcome.changed = true;
    return outcome;
}

} // namespace dm
