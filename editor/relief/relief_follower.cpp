/*
 * Keeps a mesh in step with a level through seen_, a copy of the level last built from. follow
 * compares each tile's four bytes and the bytes after the tile words with that copy, then rebuilds
 * changed tiles, rereads all markers when objects changed, or builds everything on the first call
 * or on large changes.
 */
#include "relief_follower.h"

#include "object_markers.h"

#include <algorithm>
#include <cstring>

namespace dm {
namespace {

// Bytes before this offset count as tile words; sameObjects compares the rest.
constexpr std::size_t kTileBytes = kMapSize * kMapSize * 4;
// Past this many changed tiles a whole build costs less than rebuilding their neighbourhoods.
constexpr std::size_t kWholeBuildTiles = 512;

bool sameObjects(const LevelBlock& a, const LevelBlock& b) {
    return std::equal(a.bytes().begin() + kTileBytes, a.bytes().end(),
                      b.bytes().begin() + kTileBytes);
}

} // namespace

ReliefFollower::ReliefFollower(const ReliefOptions& options) {
    mesh_.options = options;
}

bool ReliefFollower::follow(const LevelBlock& level) {
    changedTiles_.clear();
    if (!seen_) {
        buildWhole(level);
        return true;
    }
    const auto& now = level.bytes();
    const auto& before = seen_->bytes();
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const std::size_t offset = tileOffset(x, y);
            if (std::memcmp(now.data() + offset, before.data() + offset, 4) != 0)
                changedTiles_.push_back({x, y});
        }
    const bool objectsChanged = !sameObjects(level, *seen_);
    if (changedTiles_.empty() && !objectsChanged)
        return false;
    // Example: 600 changed tiles exceed 512, so the whole mesh is built and changedTiles_ holds
    // all 4096.
    if (changedTiles_.size() > kWholeBuildTiles) {
        buildWhole(level);
        return true;
    }
    // This also rereads the markers around the changed tiles, so a full reread is needed only for
    // changed object records.
    rebuildReliefTiles(mesh_, level, changedTiles_);
    if (objectsChanged)
        readMarkers(level);
    *seen_ = level;
    return true;
}

void ReliefFollower::setOptions(const ReliefOptions& options, const LevelBlock& level) {
    // Only the scale and the wall colour shape the faces; before any build, even a selection
    // change builds the whole mesh.
    const bool onlySelection = options.stepsPerTileEdge == mesh_.options.stepsPerTileEdge &&
                               options.wallColour == mesh_.options.wallColour;
    mesh_.options = options;
    if (onlySelection && seen_)
        readMarkers(level);
    else
        buildWhole(level);
}

void ReliefFollower::buildWhole(const LevelBlock& level) {
    rebuildReliefMesh(mesh_, level);
    seen_ = std::make_unique<LevelBlock>(level);
    changedTiles_.clear();
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            changedTiles_.push_back({x, y});
}

void ReliefFollower::readMarkers(const LevelBlock& level) {
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            auto& markers = mesh_.markers[y * kMapSize + x];
            markers.clear();
            addTileMarkers(level, {x, y}, mesh_.options, markers);
        }
}

} // namespace dm
