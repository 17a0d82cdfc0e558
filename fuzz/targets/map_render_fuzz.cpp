// The map renderer and the picture strip over arbitrary level bytes (support/fuzzed_level.h) and
// view states. After the level the input picks: the tile size (one of the zoom steps, 4 to 48
// pixels), the scroll column and row (−8 … 72, past both ends), the image's width and height (1 …
// 128 pixels), the selected tile (−2 … 65), the wall colour, the object markers, the strip's
// position before a mode change (0 … 255), the mode (through changeMode, as the mode box), the
// strip's position within its bar's range, the picked texture and door slots, and a pixel of the
// map image to click. Checked besides the sanitizers,
// pixel by pixel where it draws:
// - a pixel outside every tile's square keeps what it held;
// - in a tile's square: red on the marker (markers on, objects on the tile, a third of the square
//   free on every side, left out when that margin is no wider than the ring) and on the ring of
//   the selected tile (a twelfth of the square wide, at least one pixel), the tile's colour inside
//   the ring, and elsewhere the tile's colour; a diagonal
//   tile its colour on its open half's corner, the wall colour on the opposite corner and one of
//   the two between; a tile without colour keeps what it held;
// - the strip shows each slot's picture from the strip's scroll position on in the Textures and
//   Doors modes, framed when its slot is the picked one, and is left alone in the other modes;
// - a mode change moves the strip's position into its scroll bar's range;
// - a click on a pixel of the map selects the tile whose square holds that pixel.

#include "support/fuzzed_level.h"
#include "support/pictures.h"
#include "surface/zoom.h"
#include "view/map_renderer.h"
#include "view/panel_modes.h"
#include "view/picture_strip.h"
#include "view/tile_colour.h"
#include "view/window_click.h"
#include "view/window_paint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

using dm::Rgb;
using dm::RgbSurface;

constexpr int kScrollReach = 8; // tiles past either end of the scroll bars' widest range
constexpr int kMaxImageSide = 128;
constexpr Rgb kUntouched{7, 7, 7}; // no tile has this colour
constexpr Rgb kRed{255, 0, 0};

// A pixel as the image's words hold it (RgbSurface::words).
std::uint32_t wordOf(Rgb colour) {
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           colour.blue;
}

// What the pixels of one tile's square may show.
struct TileLook {
    int size;
    std::uint32_t type;
    std::optional<std::uint32_t> colour;
    std::uint32_t wall;
    bool marker;
    bool selected;

    TileLook(const dm::LevelBlock& level, const dm::MapView& view, int x, int y)
        : size(view.TileSize), type(level.tile(x, y, dm::TileWord::TileType)),
          wall(wordOf(view.WallColour)),
          marker(view.ObjectMarkers && level.tile(x, y, dm::TileWord::FirstObject) > 0),
          selected(x == view.SelectedTile.x && y == view.SelectedTile.y) {
        if (const auto rgb =
                dm::tileColour(type, level.tile(x, y, dm::TileWord::FloorHeight), view.WallColour))
            colour = wordOf(*rgb);
    }

    // Whether the pixel at (u, v) of the square may show `shown`.
    bool fits(int u, int v, std::uint32_t shown) const {
        const int ring = std::max(1, size / 12);
        const int margin = size / 3;
        const bool onMarker = marker && margin > ring && u >= margin && u <= size - margin - 1 &&
                              v >= margin && v <= size - margin - 1;
        const bool onRing = selected && std::min({u, v, size - 1 - u, size - 1 - v}) < ring;
        if (onMarker || onRing)
            return shown == wordOf(kRed);
        if (!colour)
            return shown == wordOf(kUntouched);
        if (selected || type < 2 || type > 5)
            return shown == *colour;
        // Types 2 … 5 leave the north-west, north-east, south-west and south-east corner closed.
        const int closedU = type == 2 || type == 4 ? 0 : size - 1;
        const int closedV = type == 2 || type == 3 ? 0 : size - 1;
        if (u == closedU && v == closedV)
            return shown == wall;
        if (u == size - 1 - closedU && v == size - 1 - closedV)
            return shown == *colour;
        return shown == *colour || shown == wall;
    }
};

// Square by square over the image: each tile's pixels, and untouched ones off the map.
void checkMap(const dm::LevelBlock& level, const dm::MapView& view, const RgbSurface& image) {
    const int size = view.TileSize;
    const std::span<const std::uint32_t> words = image.words();
    for (int top = 0; top < image.height(); top += size) {
        const int y = dm::kMapSize - 1 - (top / size + view.ScrollRow);
        for (int left = 0; left < image.width(); left += size) {
            const int x = left / size + view.ScrollColumn;
            const std::optional<TileLook> look =
                dm::isTileOnMap(x, y) ? std::optional(TileLook(level, view, x, y)) : std::nullopt;
            for (int v = 0; v < size && top + v < image.height(); ++v)
                for (int u = 0; u < size && left + u < image.width(); ++u) {
                    const std::uint32_t shown =
                        words[static_cast<std::size_t>((top + v) * image.width() + left + u)];
                    if (look ? !look->fits(u, v, shown) : shown != wordOf(kUntouched))
                        std::abort();
                }
        }
    }
}

// Each place of the strip shows its slot's picture, seen at the middle of its place, and the red
// frame on its left edge exactly when its slot is the picked one.
void checkStrip(const dm::fuzz::FuzzPictures& data, const dm::TextureMapBlock& slots,
                const dm::MapView& view, const RgbSurface& strip) {
    const bool textures = view.EditMode == dm::EditingMode::Textures;
    const int places = textures ? dm::kTexturesShown : dm::kDoorsShown;
    const int placeHeight = textures ? dm::kTexturePlaceHeight : dm::kDoorPlaceHeight;
    const int picked = textures ? view.SelectedTextureSlot : view.SelectedDoorSlot;
    // A picture's pixel in column x of the middle row of its place.
    const auto shownPixel = [&](int slot, int x) {
        const std::uint8_t index =
            textures ? data.textures->pixel(slots.textureSlot(slot), x, dm::TextureImages::Side / 2)
                     : data.doors->pixel(slots.doorSlot(slot), x / dm::kDoorScale,
                                         dm::DoorImages::Height / 2);
        return dm::paletteColour(data.palette, index);
    };
    for (int place = 0; place < places; ++place) {
        const int slot = view.StripScroll + place;
        const int middle = placeHeight * place + placeHeight / 2;
        if (strip.pixel(dm::kStripWidth / 2, middle) != shownPixel(slot, dm::kStripWidth / 2))
            std::abort();
        if (strip.pixel(0, middle) != (slot == picked ? kRed : shownPixel(slot, 0)))
            std::abort();
    }
}

void checkClick(const dm::MapView& view, const RgbSurface& image, dm::fuzz::InputReader& input) {
    const int px = input.below(image.width());
    const int py = input.below(image.height());
    const dm::Point tile{px / view.TileSize + view.ScrollColumn,
                         dm::kMapSize - 1 - (py / view.TileSize + view.ScrollRow)};
    if (!dm::isTileOnMap(tile.x, tile.y))
        return;
    const dm::Point clicked = dm::tileAtClick({view.MapOrigin.x + px, view.MapOrigin.y + py}, view);
    if (clicked.x != tile.x || clicked.y != tile.y)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const dm::fuzz::FuzzPictures& pictures = dm::fuzz::fuzzPictures();
    dm::fuzz::InputReader input({data, size});
    const dm::LevelSnapshot fuzzed = dm::fuzz::readFuzzedLevel(input);

    dm::MapView view;
    view.TileSize = dm::kTileSizes[static_cast<std::size_t>(input.below(dm::kTileSizes.size()))];
    const int scrollRange = dm::kMapSize + 2 * kScrollReach;
    view.ScrollColumn = input.below(scrollRange) - kScrollReach;
    view.ScrollRow = input.below(scrollRange) - kScrollReach;
    const int width = 1 + input.below(kMaxImageSide);
    RgbSurface image(width, 1 + input.below(kMaxImageSide), kUntouched);
    view.SelectedTile = {input.below(dm::kMapSize + 4) - 2, input.below(dm::kMapSize + 4) - 2};
    view.WallColour = dm::wallColourFor(input.flag());
    view.ObjectMarkers = input.flag();
    view.StripScroll = input.byte();
    const auto mode = static_cast<dm::EditingMode>(input.below(4));
    dm::changeMode(view, mode);
    if (dm::modeShowsStrip(mode)) {
        if (view.StripScroll < 0 || view.StripScroll > dm::stripLastPosition(mode))
            std::abort(); // the mode change left the strip beyond its scroll bar's range
        view.StripScroll = input.below(dm::stripLastPosition(mode) + 1);
    }
    view.SelectedTextureSlot = input.below(dm::kTextureSlotCount + 1) - 1;
    view.SelectedDoorSlot = input.below(dm::kDoorSlotCount + 1) - 1;

    dm::renderMap(fuzzed.levelBlock, view, image);
    checkMap(fuzzed.levelBlock, view, image);

    // The window's strip image; in the other modes a row of it is enough to show a drawing.
    const bool stripShown = dm::modeShowsStrip(mode);
    RgbSurface strip(dm::kStripWidth, stripShown ? dm::kStripHeight : 1, kUntouched);
    const dm::StripPictures stripPictures{fuzzed.textureMap, pictures.palette, *pictures.textures,
                                          *pictures.doors};
    if (dm::renderStripOfMode(stripPictures, view, strip) != stripShown)
        std::abort();
    if (stripShown)
        checkStrip(pictures, fuzzed.textureMap, view, strip);
    else if (!std::ranges::all_of(strip.words(),
                                  [](std::uint32_t shown) { return shown == wordOf(kUntouched); }))
        std::abort(); // the Terrain and Objects modes drew on the strip

    checkClick(view, image, input);
    return 0;
}
