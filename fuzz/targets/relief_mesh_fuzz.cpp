// The relief mesh over arbitrary level bytes (support/fuzzed_level.h), then one tile edited. The
// mesh of each base level is built whole once, and must be closed with every vertex finite. An
// input's mesh starts as its base's and is rebuilt by rebuildReliefTiles around the tiles the
// patches changed (a changed word, or a chain that meets a changed object record); then the tile
// the input names next gets the word of the tile after it, and the mesh is rebuilt around that
// tile alone. So an input costs the chunks near its changes, not the 4096 of a whole build.
// Checked besides the sanitizers, on the mesh after each of the two rebuilds:
// - closed, every vertex finite, no face with two corners on one grid point: meshClosure over the
//   rebuilt region's faces together with the base's faces of that region turned over. The chunks
//   outside the region are the base's, and the base's mesh is closed, so each edge is met as often
//   one way as the other in the whole mesh exactly when the region's faces meet it as the base's
//   region did;
// and after the edit:
// - each chunk within two tiles of a changed or edited tile (one ring beyond those a change
//   reaches) equals the chunk built from nothing for the edited level, faces and markers: the
//   rebuilds give what a whole build gives.

#include "relief/mesh_closure.h"
#include "relief/relief_mesh.h"
#include "support/fuzzed_level.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace {

using dm::Point;
using dm::ReliefMesh;

constexpr int kTileCount = dm::kMapSize * dm::kMapSize;
// How far from a changed tile a chunk may change (a tile's shape reaches its neighbours' walls and
// corners), and how far the comparison with a build from nothing reaches.
constexpr int kReach = 1;
constexpr int kComparedReach = 2;

int indexOf(Point tile) {
    return tile.y * dm::kMapSize + tile.x;
}

// A set of tiles, in the order they joined it.
class Region {
  public:
    void add(Point tile) {
        if (!holds_[static_cast<std::size_t>(indexOf(tile))]) {
            holds_.set(static_cast<std::size_t>(indexOf(tile)));
            tiles_.push_back(tile);
        }
    }
    const std::vector<Point>& tiles() const { return tiles_; }

    // The tiles within `reach` of one of the region's.
    Region around(int reach) const {
        Region near;
        for (const Point tile : tiles_)
            for (int y = tile.y - reach; y <= tile.y + reach; ++y)
                for (int x = tile.x - reach; x <= tile.x + reach; ++x)
                    if (dm::isTileOnMap(x, y))
                        near.add({x, y});
        return near;
    }

  private:
    std::bitset<kTileCount> holds_;
    std::vector<Point> tiles_;
};

// A base level's whole mesh, checked once, and a working copy that each input changes and puts
// back.
struct BaseMesh {
    ReliefMesh whole;
    ReliefMesh working;
};

BaseMesh& baseMesh(std::size_t base) {
    static std::map<std::size_t, BaseMesh> meshes;
    auto found = meshes.find(base);
    if (found == meshes.end()) {
        ReliefMesh whole = dm::buildReliefMesh(dm::fuzz::baseLevel(base).levelBlock);
        const dm::MeshClosure closure = dm::meshClosure(whole);
        if (closure.nonFiniteVertices > 0 || closure.openEdges > 0 || closure.degenerateFaces > 0)
            std::abort(); // a base level's own mesh is not closed
        ReliefMesh working = whole;
        found = meshes.emplace(base, BaseMesh{std::move(whole), std::move(working)}).first;
    }
    return found->second;
}

// The tiles whose word differs from the base's, or whose chain meets an object whose record does.
Region changedTiles(const dm::LevelBlock& base, const dm::LevelBlock& level) {
    const auto word = [](const dm::LevelBlock& block, std::size_t offset) {
        std::uint32_t value = 0;
        std::memcpy(&value, block.bytes().data() + offset, sizeof value);
        return value;
    };
    Region changed;
    for (int y = 0; y < dm::kMapSize; ++y)
        for (int x = 0; x < dm::kMapSize; ++x)
            if (word(base, dm::tileOffset(x, y)) != word(level, dm::tileOffset(x, y)))
                changed.add({x, y});
    const auto records = [](const dm::LevelBlock& block) {
        return std::span(block.bytes())
            .subspan(dm::kMobileObjectsOffset,
                     dm::kMobileFreeListOffset - dm::kMobileObjectsOffset);
    };
    if (std::ranges::equal(records(base), records(level)))
        return changed;
    std::bitset<dm::kObjectCount> changedObjects;
    for (dm::ObjectIndex object = 1; object < dm::kObjectCount; ++object)
        changedObjects[object] = !std::equal(
            base.bytes().begin() + static_cast<std::ptrdiff_t>(dm::objectOffset(object)),
            base.bytes().begin() + static_cast<std::ptrdiff_t>(dm::objectOffset(object) +
                                                               dm::objectRecordSize(object)),
            level.bytes().begin() + static_cast<std::ptrdiff_t>(dm::objectOffset(object)));
    // The chains of both levels run alike up to the first changed record they meet.
    for (int y = 0; y < dm::kMapSize; ++y)
        for (int x = 0; x < dm::kMapSize; ++x) {
            std::bitset<dm::kObjectCount> met;
            for (auto object =
                     static_cast<dm::ObjectIndex>(level.tile(x, y, dm::TileWord::FirstObject));
                 object > 0 && !met[object]; object = static_cast<dm::ObjectIndex>(
                                                 level.object(object, dm::ObjectRecord::Next))) {
                met.set(object);
                if (changedObjects[object]) {
                    changed.add({x, y});
                    break;
                }
            }
        }
    return changed;
}

// Whether the mesh, equal to the base's outside `region`, is closed with every vertex finite.
bool closedLikeBase(const ReliefMesh& mesh, const ReliefMesh& base, const Region& region) {
    ReliefMesh faces;
    faces.options = mesh.options;
    faces.faces.emplace_back();
    for (const Point tile : region.tiles()) {
        const auto index = static_cast<std::size_t>(indexOf(tile));
        if (mesh.faces[index] == base.faces[index])
            continue; // its faces and the base's turned over meet every edge alike both ways
        auto& chunk = faces.faces.front();
        chunk.insert(chunk.end(), mesh.faces[index].begin(), mesh.faces[index].end());
        for (dm::ReliefFace face : base.faces[index]) {
            std::swap(face.corners[1], face.corners[2]);
            chunk.push_back(face);
        }
    }
    const dm::MeshClosure closure = dm::meshClosure(faces);
    return closure.nonFiniteVertices == 0 && closure.openEdges == 0 && closure.degenerateFaces == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t base =
        dm::fuzz::InputReader({data, size}).byte() % dm::fuzz::baseLevelCount();
    dm::fuzz::InputReader input({data, size});
    dm::LevelBlock level = dm::fuzz::readFuzzedLevel(input).levelBlock;
    BaseMesh& meshes = baseMesh(base);
    ReliefMesh& mesh = meshes.working;

    Region changed = changedTiles(dm::fuzz::baseLevel(base).levelBlock, level);
    dm::rebuildReliefTiles(mesh, level, changed.tiles());

    const Point edited{input.below(dm::kMapSize), input.below(dm::kMapSize)};
    const Point source{input.below(dm::kMapSize), input.below(dm::kMapSize)};
    std::copy_n(
        level.bytes().begin() + static_cast<std::ptrdiff_t>(dm::tileOffset(source.x, source.y)), 4,
        level.bytes().begin() + static_cast<std::ptrdiff_t>(dm::tileOffset(edited.x, edited.y)));
    dm::rebuildReliefTiles(mesh, level, {edited});
    changed.add(edited);
    const Region rebuilt = changed.around(kReach);
    if (!closedLikeBase(mesh, meshes.whole, rebuilt))
        std::abort();

    // The compared chunks built from nothing: a mesh of empty chunks rebuilt around the rebuilt
    // ones (markers only for the tiles named), and emptied again afterwards.
    static ReliefMesh fresh = [] {
        ReliefMesh empty;
        empty.faces.resize(kTileCount);
        empty.markers.resize(kTileCount);
        return empty;
    }();
    dm::rebuildReliefTiles(fresh, level, rebuilt.tiles());
    const Region compared = changed.around(kComparedReach);
    for (const Point tile : compared.tiles())
        if (mesh.faces[static_cast<std::size_t>(indexOf(tile))] !=
            fresh.faces[static_cast<std::size_t>(indexOf(tile))])
            std::abort(); // the rebuilds give other faces than a build from nothing
    for (const Point tile : rebuilt.tiles())
        if (mesh.markers[static_cast<std::size_t>(indexOf(tile))] !=
            fresh.markers[static_cast<std::size_t>(indexOf(tile))])
            std::abort(); // or other markers

    for (const Point tile : rebuilt.tiles()) { // the working mesh goes back to the base's
        const auto index = static_cast<std::size_t>(indexOf(tile));
        mesh.faces[index] = meshes.whole.faces[index];
        mesh.markers[index] = meshes.whole.markers[index];
    }
    for (const Point tile : compared.tiles()) {
        const auto index = static_cast<std::size_t>(indexOf(tile));
        fresh.faces[index].clear();
        fresh.markers[index].clear();
    }
    return 0;
}
