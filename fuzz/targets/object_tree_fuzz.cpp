// The tile object tree over arbitrary level bytes: buildObjectTree for a tile of a fuzzed level
// (support/fuzzed_level.h; two more bytes pick the tile), whose chains may run in circles, link
// to themselves, into free records or into objects that hold a quantity. Then node after node is
// labelled as the side panel does, a few picked by the input are selected and asked for their
// parent, and one subtree is erased. Checked besides the
// sanitizers, against plain walks of the level:
// - the top level is the tile's chain along Next, cut where it comes back to an object;
// - a node has children only if its object's QuantityOrLink is a link, and then they are the
//   chain from that link; no object is expanded twice, at most kMaxTreePasses are visited, and
//   when the tree holds no more objects than that, every object with a link is expanded;
// - a node's parent is the nearest node above it with a smaller depth; erasing a node removes it
// with
//   its descendants and keeps the selection on its node;
// - the name of an enchantment stays inside the spell list.

#include "level/enchantment_classes.h"
#include "objects/object_names.h"
#include "objects/tree_building.h"
#include "support/fuzzed_level.h"
#include "support/names.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using dm::ObjectIndex;
using dm::ObjectRecord;

// Nodes whose parent and selection are asked, picked by the input.
constexpr std::size_t kAskedNodes = 4;

std::vector<ObjectIndex> plainChain(const dm::LevelBlock& level, ObjectIndex first) {
    std::vector<ObjectIndex> chain;
    std::vector<bool> met(dm::kObjectCount);
    for (ObjectIndex at = first; at != 0 && !met[at];
         at = static_cast<ObjectIndex>(level.object(at, ObjectRecord::Next))) {
        met[at] = true;
        chain.push_back(at);
    }
    return chain;
}

// The objects of the nodes that are children of the node at `parent` (top level: none), in order.
std::vector<ObjectIndex> childrenOf(const dm::ObjectTree& tree, std::optional<std::size_t> parent) {
    std::vector<ObjectIndex> children;
    const int depth = parent ? tree.nodes()[*parent].depth + 1 : 0;
    for (std::size_t at = parent ? *parent + 1 : 0; at < tree.size(); ++at) {
        if (tree.nodes()[at].depth < depth)
            break;
        if (tree.nodes()[at].depth == depth)
            children.push_back(tree.objectAt(at));
    }
    return children;
}

void checkShape(const dm::ObjectTree& tree, const dm::LevelBlock& level, ObjectIndex first) {
    if (childrenOf(tree, std::nullopt) != plainChain(level, first))
        std::abort(); // the top level is not the tile's chain
    std::vector<bool> inTree(dm::kObjectCount);
    std::vector<bool> expanded(dm::kObjectCount);
    std::size_t expansions = 0;
    for (std::size_t at = 0; at < tree.size(); ++at) {
        const int depth = tree.nodes()[at].depth;
        if (depth < 0 || (at == 0 ? depth != 0 : depth > tree.nodes()[at - 1].depth + 1))
            std::abort(); // a node deeper than a child of the node above it
        const ObjectIndex object = tree.objectAt(at);
        if (object == 0)
            std::abort(); // 0 ends chains; it is never a node
        inTree[object] = true;
        const bool hasChildren = at + 1 < tree.size() && tree.nodes()[at + 1].depth > depth;
        if (!hasChildren)
            continue;
        if (!level.hasSubChain(object) || expanded[object])
            std::abort(); // children under a quantity, or an object expanded twice
        expanded[object] = true;
        ++expansions;
        const auto link =
            static_cast<ObjectIndex>(level.object(object, ObjectRecord::QuantityOrLink));
        if (childrenOf(tree, at) != plainChain(level, link))
            std::abort(); // the children are not the chain of the link
    }
    if (expansions > static_cast<std::size_t>(dm::kMaxTreePasses))
        std::abort();
    std::size_t objects = 0;
    for (ObjectIndex object = 1; object < dm::kObjectCount; ++object)
        objects += inTree[object];
    if (objects > static_cast<std::size_t>(dm::kMaxTreePasses))
        return;
    for (ObjectIndex object = 1; object < dm::kObjectCount; ++object)
        if (inTree[object] && level.hasSubChain(object) && !expanded[object])
            std::abort(); // an object with contents left unexpanded below the pass limit
}

// Labels every node as the side panel does when it is selected, and checks each node's parent
// (found in one pass with a stack of the open nodes) against parentOf for the nodes `asked`.
void checkNodes(const dm::ObjectTree& tree, const dm::LevelBlock& level,
                const std::vector<std::size_t>& asked) {
    std::vector<std::optional<std::size_t>> parents(tree.size());
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < tree.size(); ++at) {
        const auto depth = static_cast<std::size_t>(tree.nodes()[at].depth);
        open.resize(depth);
        parents[at] = open.empty() ? std::nullopt : std::optional(open.back());
        open.push_back(at);
        const auto spell =
            dm::enchantmentSpellIndex(dm::enchantmentBitsOf(level, tree.objectAt(at)));
        if (spell && (*spell < 0 || *spell >= static_cast<int>(dm::NameLists::NameCount)))
            std::abort(); // the name would be read past the spell list
        dm::objectNameLabel(level, tree.objectAt(at), dm::fuzz::fuzzNames());
    }
    dm::ObjectTree selecting = tree;
    for (const std::size_t at : asked) {
        if (tree.parentOf(at) != parents[at])
            std::abort();
        selecting.select(at);
        if (selecting.selectedObjectIndex() != tree.objectAt(at))
            std::abort();
    }
}

void checkErase(dm::ObjectTree tree, std::size_t erased, std::size_t selected) {
    const std::vector<dm::TreeNode> before = tree.nodes();
    tree.select(selected);
    std::size_t end = erased + 1;
    while (end < before.size() && before[end].depth > before[erased].depth)
        ++end;
    tree.erase(erased);
    const std::size_t removed = end - erased;
    if (tree.size() != before.size() - removed)
        std::abort();
    const bool selectionErased = selected >= erased && selected < end;
    const std::optional<std::size_t> expected =
        selectionErased ? std::nullopt
                        : std::optional(selected < erased ? selected : selected - removed);
    if (tree.selected() != expected)
        std::abort();
    if (expected && tree.nodes()[*expected] != before[selected])
        std::abort(); // the selection moved to another node
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dm::fuzz::InputReader input({data, size});
    const dm::LevelSnapshot fuzzed = dm::fuzz::readFuzzedLevel(input);
    const dm::LevelBlock& level = fuzzed.levelBlock;
    const dm::Point tile{input.below(dm::kMapSize), input.below(dm::kMapSize)};
    const auto first =
        static_cast<ObjectIndex>(level.tile(tile.x, tile.y, dm::TileWord::FirstObject));
    if (first == 0)
        return 0; // the window builds no tree for an empty tile

    dm::ObjectTree tree;
    dm::buildObjectTree(tree, level, dm::fuzz::fuzzNames(), tile, first);
    if (tree.tile()->x != tile.x || tree.tile()->y != tile.y || tree.selected())
        std::abort();
    checkShape(tree, level, first);
    const auto anyNode = [&] {
        return static_cast<std::size_t>(input.below(static_cast<int>(tree.size())));
    };
    std::vector<std::size_t> asked(kAskedNodes);
    for (std::size_t& at : asked)
        at = anyNode();
    checkNodes(tree, level, asked);
    checkErase(tree, anyNode(), anyNode());
    return 0;
}
