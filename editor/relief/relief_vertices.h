#pragma once
// The relief mesh as one array of triangle corners, the form the 3D view hands to the graphics
// card in one piece: every face, and a small diamond for every object marker. Each corner carries
// its face's colour, the tile the face belongs to and what the view marks on it.

#include "relief_mesh.h"

#include <cstdint>
#include <vector>

namespace dm {

// Bits of ReliefVertex::flags; the low four are the face's TileMark bits.
enum VertexFlag : std::uint16_t {
    kVertexTop = 16,    // a floor or the top of a block: the selected tile's ring shows on it
    kVertexMarker = 32, // a corner of an object marker
    kVertexSelectedMarker = 64, // a corner of the selected object's marker
};

inline constexpr std::uint16_t kNoTile = 0xFFFF;

// The colours of the markers, and of the selected object's.
inline constexpr Rgb kCreatureMarkerColour{255, 140, 0};
inline constexpr Rgb kItemMarkerColour{250, 230, 60};
inline constexpr Rgb kTrapMarkerColour{190, 80, 255};
inline constexpr Rgb kSelectedMarkerColour{255, 255, 255};

// Half the height of a marker's diamond, in tile edges; the selected one is larger.
inline constexpr float kMarkerSize = 0.15F;
inline constexpr float kSelectedMarkerSize = 0.25F;

struct ReliefVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t unused = 0;
    std::uint16_t tile = kNoTile; // y · 64 + x
    std::uint16_t flags = 0;
};
static_assert(sizeof(ReliefVertex) == 20);

Rgb markerColour(MarkerKind kind);

// Every face of the mesh, chunk after chunk, then the markers' diamonds (eight faces each, standing
// on the marker's position). `vertices` is filled afresh, keeping its storage.
void reliefVertices(const ReliefMesh& mesh, std::vector<ReliefVertex>& vertices);

} // namespace dm
