/*
 * Builds level 1, a cavern, from fixed seeds: random rock is smoothed into caves, every pocket but
 * the largest cave is filled, and each tile is painted, rock as solid or diagonal corners, with a
 * noise height and texture slots picked by 8- and 16-tile blocks. Creatures, items, a filled
 * coffer and light sources are then put on randomly chosen open tiles. The texture and door slots
 * are filled by name, and the extra blocks come from the same rock grid and light positions. The
 * rock grid is indexed [y][x], and every helper treats tiles off the map as rock.
 */
#include "levels/demo_levels.h"
#include "levels/level_objects.h"
#include "levels/level_painting.h"
#include "pictures/noise.h"

#include <array>
#include <cmath>
#include <string_view>

namespace dm::demo {

namespace {

constexpr int kSize = kMapSize;
using RockGrid = std::array<std::array<bool, kSize>, kSize>;

// Floor names for slots 0 … 15.
constexpr std::array<std::string_view, 16> kFloorTextures = {
    "packed earth",  "mud",           "sand",  "grey gravel", "moss",         "dark moss",
    "roots",         "bones",         "water", "swamp water", "cooling lava", "ice",
    "river pebbles", "fallen leaves", "straw", "dry grass"};
// Wall names, reused by slot % 8 for every slot from 16 on.
constexpr std::array<std::string_view, 8> kWallTextures = {
    "grey cave rock",  "brown cave rock", "dark cave rock", "layered rock",
    "violet crystals", "blue crystals",   "roots",          "volcanic glass"};

bool rockAt(const RockGrid& rock, int x, int y) {
    // Off-map checks come first and short-circuit, so neighbour lookups at the edge never index
    // outside the grid.
    return !isTileOnMap(x, y) || rock[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

// Random rock smoothed by the usual cave rule: a cell becomes or stays rock when enough of its
// eight neighbours are rock.
RockGrid carveCaves(Random& random) {
    RockGrid rock{};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            rock[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2 || random.chance(0.47);
    for (int pass = 0; pass < 5; ++pass) {
        // Each pass reads only the old grid and writes into a copy, so a cell's change cannot
        // affect its neighbours in the same pass.
        RockGrid next = rock;
        // Only inner cells change, so the outermost ring keeps the rock it was given.
        for (int y = 1; y < kSize - 1; ++y) {
            for (int x = 1; x < kSize - 1; ++x) {
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        neighbours += (dx != 0 || dy != 0) && rockAt(rock, x + dx, y + dy);
                // Five or more rock neighbours make rock; four keep the cell as it was; three or
                // fewer open it.
                next[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                    neighbours >= 5 || (rockAt(rock, x, y) && neighbours >= 4);
            }
        }
        rock = next;
    }
    return rock;
}

// Fills every open pocket that the largest cave does not reach.
void keepLargestCave(RockGrid& rock) {
    // Cave labels start at 1; 0 means rock or not yet reached.
    std::array<std::array<int, kSize>, kSize> cave{};
    int best = 0;
    int bestSize = 0;
    int caves = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (rockAt(rock, x, y) ||
                cave[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != 0)
                continue;
            ++caves;
            int size = 0;
            std::vector<std::pair<int, int>> stack = {{x, y}};
            // A cell is labelled when it is pushed, not when it is popped, so no cell enters the
            // stack twice.
            cave[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = caves;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                ++size;
                // Four-way steps only, so caves touching at a corner count as separate.
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = cx + dx;
                    const int ny = cy + dy;
                    if (rockAt(rock, nx, ny) ||
                        cave[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)] != 0)
                        continue;
                    cave[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)] = caves;
                    stack.push_back({nx, ny});
                }
            }
            // Strict >, so on a tie the cave found first in row order is kept.
            if (size > bestSize) {
                bestSize = size;
                best = caves;
            }
        }
    }
    // Every cell not labelled with the best cave becomes rock; if there is no open cell at all,
    // best stays 0 and only rock cells match the test.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (cave[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != best)
                rock[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
}

// A rock tile open on exactly two sides that meet at a corner becomes a diagonal wall.
TileType cornerShape(const RockGrid& rock, int x, int y) {
    // North is y + 1, the direction in which map y grows.
    const bool north = !rockAt(rock, x, y + 1);
    const bool south = !rockAt(rock, x, y - 1);
    const bool east = !rockAt(rock, x + 1, y);
    const bool west = !rockAt(rock, x - 1, y);
    // Open on two opposite sides (north and south, or east and west) passes this check but matches
    // no corner below, and stays Solid.
    if (north + south + east + west != 2)
        return Solid;
    if (north && east)
        return OpenNorthEast;
    if (north && west)
        return OpenNorthWest;
    if (south && east)
        return OpenSouthEast;
    if (south && west)
        return OpenSouthWest;
    return Solid;
}

std::uint32_t floorHeightAt(int x, int y) {
    // The noise value times 8, truncated toward zero.
    return static_cast<std::uint32_t>(fractalNoise(x, y, kSize, 4, 2, 0xCA7E) * 8);
}

std::pair<int, int> openTile(const RockGrid& rock, Random& random) {
    // Retries random tiles until one is open, so it needs at least one open tile to return; the
    // same tile can be picked more than once.
    for (;;) {
        const int x = random.between(0, kSize - 1);
        const int y = random.between(0, kSize - 1);
        if (!rockAt(rock, x, y))
            return {x, y};
    }
}

// The explored-map bits the demo game keeps in extra block A: one bit per open tile.
std::vector<std::uint8_t> explorationBits(const RockGrid& rock) {
    std::vector<std::uint8_t> bits(kSize * kSize / 8, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (!rockAt(rock, x, y))
                bits[static_cast<std::size_t>((y * kSize + x) / 8)] |=
                    static_cast<std::uint8_t>(1 << (x % 8));
    return bits;
}

// The light levels the demo game keeps in extra block B: one byte per tile, 0 … 15, brightest
// at the glowing places.
std::vector<std::uint8_t> lightLevels(const std::vector<std::pair<int, int>>& lights) {
    std::vector<std::uint8_t> levels(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int brightest = 0;
            for (const auto& [lx, ly] : lights) {
                const int distance = std::abs(lx - x) + std::abs(ly - y);
                // Brightness falls by one per step of Manhattan distance and is floored at 0 by
                // the starting value; overlapping lights take the brighter, not the sum. A tile
                // three steps from the nearest light gets 12.
                brightest = std::max(brightest, 15 - distance);
            }
            levels[static_cast<std::size_t>(y * kSize + x)] = static_cast<std::uint8_t>(brightest);
        }
    }
    return levels;
}

} // namespace

DemoLevel cavernLevel() {
    // This one generator drives the rock and every object position in order, so the level comes
    // out the same on every run.
    Random random(0xCA7E);
    RockGrid rock = carveCaves(random);
    keepLargestCave(rock);

    fixtures::LevelBuilder builder = emptyDemoLevel();
    LevelPainter painter(builder.level());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint32_t height = floorHeightAt(x, y);
            // Floor slot (x/8 + y/8) % 16 and wall slot 16 + (x/16 + y/16) % 8: tile (20, 40) gets
            // floor 7 and wall 19, which the slot loop below maps to "layered rock".
            const Surface surface{height, static_cast<std::uint32_t>((x / 8 + y / 8) % 16),
                                  16 + static_cast<std::uint32_t>((x / 16 + y / 16) % 8)};
            painter.tile(x, y, rockAt(rock, x, y) ? cornerShape(rock, x, y) : Open, surface);
        }
    }

    // The placer gets a seed of its own, one above the cave seed.
    ObjectPlacer place(builder, 0xCA7E + 1);
    static constexpr std::string_view kDwellers[] = {"giant bat", "cave rat",  "cellar spider",
                                                     "slime",     "glow worm", "mole digger"};
    for (int i = 0; i < 14; ++i) {
        const auto [x, y] = openTile(rock, random);
        // The creatures cycle through the six dwellers; i % 5 == 4 makes two of the fourteen, at i
        // 4 and 9, peaceful.
        place.creature(x, y,
                       {itemId(kDwellers[i % 6]), 0,
                        i % 5 == 4 ? Attitude::Peaceful : Attitude::Hostile, -1, -1,
                        static_cast<std::uint32_t>(random.between(0, 15)),
                        static_cast<std::uint32_t>(random.between(1, 6))});
    }
    for (int i = 0; i < 12; ++i) {
        const auto [x, y] = openTile(rock, random);
        // Every third item, at i 0, 3, 6 and 9, is a pile of bones and the rest are mushrooms,
        // each with a quantity of 1 … 5.
        place.item(x, y, itemId(i % 3 == 0 ? "pile of bones" : "mushroom"), Flag::Quantity,
                   static_cast<std::uint32_t>(random.between(1, 5)));
    }
    std::vector<std::pair<int, int>> lights;
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = openTile(rock, random);
        place.item(x, y, itemId("crystal spike"));
        // Each crystal spike is also a light, and the lantern adds a seventh.
        lights.push_back({x, y});
    }
    const auto [hoardX, hoardY] = openTile(rock, random);
    const ObjectIndex hoard = place.item(hoardX, hoardY, itemId("coffer"));
    // The coffer's contents are placed inside it, not on a tile.
    place.inside(hoard, itemId("gold coin"), Flag::Quantity, 120);
    place.inside(hoard, itemId("amethyst"));
    place.inside(hoard, itemId("map"));
    const auto [lanternX, lanternY] = openTile(rock, random);
    place.item(lanternX, lanternY, itemId("lantern"));
    lights.push_back({lanternX, lanternY});

    DemoLevel demo;
    // Copied only after every object is placed, so the level holds them all.
    demo.level = builder.level();
    for (int slot = 0; slot < kTextureSlotCount; ++slot) {
        // Slots below 16 take the floor names in order; the rest take a wall name by slot % 8.
        const std::string_view name = slot < 16 ? kFloorTextures[static_cast<std::size_t>(slot)]
                                                : kWallTextures[static_cast<std::size_t>(slot % 8)];
        demo.textureMap.setTextureSlot(slot, textureNumber(name));
    }
    static constexpr std::string_view kDoors[] = {"open doorway",      "iron gate",  "broken door",
                                                  "hidden stone door", "portcullis", "curtain"};
    for (int slot = 0; slot < kDoorSlotCount; ++slot)
        demo.textureMap.setDoorSlot(slot, doorNumber(kDoors[slot]));
    // Both extra blocks come from the final grid, after the pockets are filled, and from every
    // recorded light.
    demo.extraA = explorationBits(rock);
    demo.extraB = lightLevels(lights);
    return demo;
}

} // namespace dm::demo
