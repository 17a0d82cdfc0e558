/*
 * Flattens a relief mesh into one vertex list. Each face gives three vertices, chunk by chunk,
 * with the chunk index as their tile. Each object marker then gives 24 vertices for its diamond,
 * tagged kNoTile. The caller's vector is cleared first so its storage is reused.
 */
#include "relief_vertices.h"

#include <array>

namespace dm {
namespace {

ReliefVertex vertexOf(const Vec3& at, Rgb colour, std::uint16_t tile, std::uint16_t flags) {
    return {at.x, at.y, at.z, colour.red, colour.green, colour.blue, 0, tile, flags};
}

// A diamond whose lower tip stands on the marker's position: four faces up, four down, each
// counter-clockwise seen from outside.
void addDiamond(const ObjectMarker& marker, std::vector<ReliefVertex>& vertices) {
    // Size, colour and flag switch together for the selected marker: at size 0.25 its diamond
    // stands 0.5 tall, against 0.3 for the others.
    const float size = marker.selected ? kSelectedMarkerSize : kMarkerSize;
    const Rgb colour = marker.selected ? kSelectedMarkerColour : markerColour(marker.kind);
    const std::uint16_t flags =
        marker.selected ? kVertexMarker | kVertexSelectedMarker : kVertexMarker;
    const Vec3 p = marker.position;
    const Vec3 bottom{p.x, p.y, p.z};
    const Vec3 top{p.x, p.y, p.z + 2 * size};
    // The ring sits at mid height and runs east, north, west, south, counter-clockwise from above,
    // so (a, b, top) faces outward and up and (b, a, bottom) outward and down.
    const std::array<Vec3, 4> ring = {{{p.x + size, p.y, p.z + size},
                                       {p.x, p.y + size, p.z + size},
                                       {p.x - size, p.y, p.z + size},
                                       {p.x, p.y - size, p.z + size}}};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3& a = ring[i];
        const Vec3& b = ring[(i + 1) % ring.size()];
        for (const Vec3& corner : {a, b, top})
            vertices.push_back(vertexOf(corner, colour, kNoTile, flags));
        for (const Vec3& corner : {b, a, bottom})
            vertices.push_back(vertexOf(corner, colour, kNoTile, flags));
    }
}

} // namespace

Rgb markerColour(MarkerKind kind) {
    switch (kind) {
    case MarkerKind::Creature:
        return kCreatureMarkerColour;
    case MarkerKind::Trap:
        return kTrapMarkerColour;
    // Item, and any value outside the three named kinds, takes the item colour.
    default:
        return kItemMarkerColour;
    }
}

void reliefVertices(const ReliefMesh& mesh, std::vector<ReliefVertex>& vertices) {
    vertices.clear();
    for (std::size_t chunk = 0; chunk < mesh.faces.size(); ++chunk) {
        // Chunk indices run up to 64 · 64 − 1 = 4095, below kNoTile, so a face's tile never reads
        // as no tile.
        const auto tile = static_cast<std::uint16_t>(chunk);
        for (const ReliefFace& face : mesh.faces[chunk]) {
            const auto flags =
                static_cast<std::uint16_t>(face.marks | (isTop(face.kind) ? kVertexTop : 0));
            for (const Vec3& corner : face.corners)
                vertices.push_back(vertexOf(corner, face.colour, tile, flags));
        }
    }
    for (const auto& markers : mesh.markers)
        for (const ObjectMarker& marker : markers)
            addDiamond(marker, vertices);
}

} // namespace dm
