// Seeds of the targets over a level in memory (support/fuzzed_level.h): the base levels, and
// levels changed the ways damaged data and the object commands go wrong, each followed by what
// its target reads after the level.

#include "seeds/seeds.h"

#include "dialogs/trap_kinds.h"
#include "fixtures/level/worst_case_level.h"
#include "level/object_lists.h"
#include "random.h"
#include "support/edit_steps.h"
#include "support/fuzzed_level.h"
#include "view/window_paint.h"

#include <array>
#include <functional>
#include <string>

namespace dm::fuzz {
namespace {

constexpr std::string_view kTreeTarget = "fuzz_object_tree";
constexpr std::string_view kCheckTarget = "fuzz_check_object_list";
constexpr std::string_view kFindTarget = "fuzz_find_object";
constexpr std::string_view kRenderTarget = "fuzz_map_render";
constexpr std::string_view kEditTarget = "fuzz_edit_sequence";
constexpr std::string_view kTemplateTarget = "fuzz_new_level_template";
constexpr std::string_view kReliefTarget = "fuzz_relief_mesh";

// Base levels (support/fuzzed_level.h).
constexpr std::size_t kZeroBase = 0;
constexpr std::size_t kNewLevelBase = 1;
constexpr std::size_t kShowcaseBase = 2;
constexpr std::size_t kSmallBase = 5;
// The tile of the small level that holds a chest with two things in it and a mobile.
constexpr Point kChestTile{4, 4};

using Bytes = std::vector<std::uint8_t>;

struct SeedLevel {
    std::string name;
    std::size_t base;
    LevelSnapshot level;
    Point tile; // the tile of interest
};

ObjectIndex nextOf(const LevelBlock& level, ObjectIndex index) {
    return static_cast<ObjectIndex>(level.object(index, ObjectRecord::Next));
}

// The small level with one change; its chest, the chest's first content and the mobile after the
// chest on its tile are found in the level itself.
SeedLevel smallLevelWith(std::string name,
                         const std::function<void(LevelBlock&, ObjectIndex chest)>& change) {
    LevelSnapshot level = baseLevel(kSmallBase);
    const auto chest = static_cast<ObjectIndex>(
        level.levelBlock.tile(kChestTile.x, kChestTile.y, TileWord::FirstObject));
    change(level.levelBlock, chest);
    return {std::move(name), kSmallBase, level, kChestTile};
}

ObjectIndex firstContent(const LevelBlock& level, ObjectIndex container) {
    return static_cast<ObjectIndex>(level.object(container, ObjectRecord::QuantityOrLink));
}

void setFreeTops(LevelBlock& level, std::uint32_t mobileTop, std::uint32_t staticTop) {
    level.setCounter(LevelCounters::MobileFreeTop, mobileTop);
    level.setCounter(LevelCounters::StaticFreeTop, staticTop);
}

// The entry at the top of the kind's free list: what the next New of the kind takes.
void setTopEntry(LevelBlock& level, ObjectKind kind, ObjectIndex index) {
    const std::size_t list =
        kind == ObjectKind::Mobile ? kMobileFreeListOffset : kStaticFreeListOffset;
    const auto top = static_cast<std::size_t>(freeListTop(level, kind));
    writeField(level.bytes(), list + 2 * top, BitField{0, 2, 0, 16}, index);
}

// Random links and flags over the records of objects 1 … 40 and 256 … 300 and random first
// objects on the tiles of the top row, from a fixed generator: chains that share tails, circles,
// links anywhere.
SeedLevel randomObjects() {
    LevelSnapshot level = baseLevel(kZeroBase);
    demo::Random random(22);
    auto& bytes = level.levelBlock.bytes();
    for (const auto& [first, last] : {std::pair<ObjectIndex, ObjectIndex>{1, 40}, {256, 300}})
        for (ObjectIndex index = first; index <= last; ++index) {
            level.levelBlock.setObject(index, ObjectRecord::Next,
                                       static_cast<std::uint32_t>(random.between(0, 300)));
            level.levelBlock.setObject(index, ObjectRecord::QuantityOrLink,
                                       static_cast<std::uint32_t>(random.between(0, 300)));
            bytes[objectOffset(index) + 1] = static_cast<std::uint8_t>(random.next());
        }
    for (int x = 0; x < kMapSize; ++x)
        level.levelBlock.setTile(x, kMapSize - 1, TileWord::FirstObject,
                                 static_cast<std::uint32_t>(random.between(0, 40)));
    setFreeTops(level.levelBlock, 3, 5);
    return {"random-objects", kZeroBase, level, {0, kMapSize - 1}};
}

// Four tile types side by side at three floor heights, on the showcase level: with the four
// seeds, every type next to others, each in a patch short enough for the relief target's inputs.
SeedLevel terrainVariety(std::uint32_t firstType) {
    LevelSnapshot level = baseLevel(kShowcaseBase);
    const Point corner{20, 20};
    const std::array<std::uint32_t, 3> heights{0, 7, 15};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const Point tile{corner.x + column, corner.y + row};
            level.levelBlock.setTile(tile.x, tile.y, TileWord::TileType,
                                     firstType + static_cast<std::uint32_t>(column));
            level.levelBlock.setTile(tile.x, tile.y, TileWord::FloorHeight,
                                     heights[static_cast<std::size_t>((row + column) % 3)]);
        }
    return {"terrain-types-" + std::to_string(firstType), kShowcaseBase, level, corner};
}

std::vector<SeedLevel> seedLevels() {
    std::vector<SeedLevel> levels;
    for (std::size_t base = 0; base < baseLevelCount(); ++base)
        levels.push_back({"base-" + std::to_string(base), base, baseLevel(base), kChestTile});
    levels.push_back(
        smallLevelWith("contents-in-a-circle", [](LevelBlock& level, ObjectIndex chest) {
            const ObjectIndex first = firstContent(level, chest);
            level.setObject(nextOf(level, first), ObjectRecord::Next, first);
        }));
    levels.push_back(smallLevelWith("self-linked-next", [](LevelBlock& level, ObjectIndex chest) {
        level.setObject(firstContent(level, chest), ObjectRecord::Next, firstContent(level, chest));
    }));
    levels.push_back(smallLevelWith("chest-holds-itself", [](LevelBlock& level, ObjectIndex chest) {
        level.setObject(chest, ObjectRecord::QuantityOrLink, chest);
    }));
    levels.push_back(smallLevelWith("tile-chain-circle", [](LevelBlock& level, ObjectIndex chest) {
        level.setObject(nextOf(level, chest), ObjectRecord::Next, chest);
    }));
    levels.push_back(
        smallLevelWith("chest-holds-a-quantity", [](LevelBlock& level, ObjectIndex chest) {
            level.setObject(chest, ObjectRecord::QuantityFlag, 1);
        }));
    levels.push_back(smallLevelWith("free-lists-exhausted", [](LevelBlock& level, ObjectIndex) {
        setFreeTops(level, kEmptyFreeTop, kEmptyFreeTop);
    }));
    levels.push_back(smallLevelWith("free-list-entries-zero", [](LevelBlock& level, ObjectIndex) {
        setTopEntry(level, ObjectKind::Mobile, 0);
        setTopEntry(level, ObjectKind::Static, 0);
    }));
    levels.push_back(smallLevelWith("free-tops-beyond-lists", [](LevelBlock& level, ObjectIndex) {
        setFreeTops(level, 300, 800);
    }));
    levels.push_back(smallLevelWith(
        "free-lists-full", [](LevelBlock& level, ObjectIndex) { setFreeTops(level, 253, 767); }));
    levels.push_back(smallLevelWith("active-mobiles-full", [](LevelBlock& level, ObjectIndex) {
        level.setCounter(LevelCounters::ActiveMobileCount, kActiveMobilesCapacity);
    }));
    levels.push_back(
        smallLevelWith("free-list-names-the-chest", [](LevelBlock& level, ObjectIndex chest) {
            setTopEntry(level, ObjectKind::Static, chest);
        }));
    levels.push_back(randomObjects());
    for (std::uint32_t firstType = 0; firstType < 16; firstType += 4)
        levels.push_back(terrainVariety(firstType));
    return levels;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The steps of an edit script (support/edit_steps.h).
class EditScript {
  public:
    EditScript& clickTile(Point tile) {
        step(EditStep::ClickMap);
        bytes_.insert(bytes_.end(), {0, byteOf(tile.x + 2), byteOf(tile.y + 2), 5, 5, 0});
        bytes_.insert(bytes_.end(), 7, 0); // no terrain edit
        return text(2, 0);
    }
    // A terrain click with every edit: ramp, flags and height.
    EditScript& editTerrain(Point tile, std::uint8_t height) {
        step(EditStep::ClickMap);
        bytes_.insert(bytes_.end(),
                      {0, byteOf(tile.x + 2), byteOf(tile.y + 2), 1, 1, 2, 1, 1, 1, 0, 1, 0, 1});
        return text(2, height);
    }
    EditScript& clickStrip(std::uint8_t y) {
        step(EditStep::ClickMap);
        bytes_.insert(bytes_.end(), {1, 10, y, 0});
        bytes_.insert(bytes_.end(), 7, 0);
        return text(0, 0);
    }
    // A strip mode's strip at its first position.
    EditScript& mode(EditingMode mode) {
        step(EditStep::ChangeMode).add(static_cast<std::uint8_t>(mode));
        return modeShowsStrip(mode) ? add(0) : *this;
    }
    EditScript& select(std::uint8_t position) { return step(EditStep::SelectNode).add(position); }
    EditScript& newObject(bool mobile, bool spLinked) {
        return step(EditStep::NewObject).add(mobile).add(spLinked);
    }
    EditScript& deleteObject() { return step(EditStep::DeleteObject); }
    EditScript& copy() { return step(EditStep::CopyObject); }
    EditScript& paste() { return step(EditStep::PasteObject); }
    EditScript& type(std::uint8_t box, std::uint8_t value) {
        return step(EditStep::TypeIntoBox).add(box).text(2, value);
    }
    EditScript& typeNonNumber(std::uint8_t box) {
        return step(EditStep::TypeIntoBox).add(box).text(7, 0);
    }
    // Object Flags with every box checked.
    EditScript& allFlags() {
        step(EditStep::PropertyDialog).add(0);
        bytes_.insert(bytes_.end(), 8, 1);
        return *this;
    }
    EditScript& enchant(std::uint8_t classLine, std::uint8_t name) {
        return step(EditStep::PropertyDialog).add(2).add(classLine).add(name);
    }
    // Triggers/Traps with `kind` chosen, every text a small number and every list at its second
    // line.
    EditScript& trap(std::uint8_t kind) {
        step(EditStep::PropertyDialog).add(3).add(kind);
        const KindTable& table = trapKinds();
        for (std::size_t row = 0; row < table.rowCount; ++row) {
            text(2, 3);
            add(0); // the row's toggle
            if (table.kinds[kind].rows[row].input == RowInput::List)
                add(1);
        }
        return *this;
    }
    EditScript& selectTexture(std::uint8_t y) {
        step(EditStep::SelectTexture);
        bytes_.insert(bytes_.end(), {0, 0, 10, y});
        return *this;
    }
    EditScript& undo() { return step(EditStep::Undo); }
    EditScript& redo() { return step(EditStep::Redo); }

    const Bytes& bytes() const { return bytes_; }

  private:
    static std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value); }
    EditScript& add(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    EditScript& step(EditStep which) { return add(static_cast<std::uint8_t>(which)); }
    EditScript& text(std::uint8_t kind, std::uint8_t value) {
        add(kind);
        return kind == 2 ? add(value) : *this;
    }

    Bytes bytes_;
};

// Clicks the tile, then works on its tree: new objects of both kinds, plain and Sp-Linked, copy
// and paste, the boxes, the dialogs, a delete, and undo and redo between them.
Bytes objectScript(Point tile) {
    return EditScript()
        .clickTile(tile)
        .select(0)
        .newObject(false, true)
        .newObject(true, false)
        .select(1)
        .copy()
        .select(0)
        .paste()
        .type(2, 7)
        .typeNonNumber(1)
        .allFlags()
        .enchant(1, 3)
        .trap(5)
        .undo()
        .redo()
        .select(2)
        .deleteObject()
        .undo()
        .bytes();
}

Bytes terrainScript(Point tile) {
    return EditScript()
        .mode(EditingMode::Terrain)
        .editTerrain(tile, 9)
        .editTerrain({tile.x + 1, tile.y}, 200)
        .mode(EditingMode::Textures)
        .clickStrip(70)
        .selectTexture(130)
        .undo()
        .bytes();
}

// What the render target reads after the level: tile size 12, scrolled so that the tile is the
// third from the left and from the top of a 128 × 128 image, the tile selected, markers on, the
// mode, slot 5 and door slot 1 picked, and a click on the tile.
Bytes renderView(Point tile, EditingMode mode) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    const int scrollReach = 8;
    const std::uint8_t lastPixel = 127;
    Bytes view{3,
               byte(tile.x - 2 + scrollReach),
               byte(kMapSize - 3 - tile.y + scrollReach),
               lastPixel,
               lastPixel,
               byte(tile.x + 2),
               byte(tile.y + 2),
               0,
               1,
               0,
               byte(static_cast<int>(mode))};
    if (modeShowsStrip(mode))
        view.push_back(3);
    return view + Bytes{6, 2, 30, 30};
}

} // namespace

void writeLevelSeeds(SeedWriter& seeds) {
    for (const SeedLevel& seed : seedLevels()) {
        const Bytes level = levelInput(seed.base, seed.level);
        const auto tile = [&](Point at) {
            return Bytes{static_cast<std::uint8_t>(at.x), static_cast<std::uint8_t>(at.y)};
        };
        seeds.add(kTreeTarget, seed.name, level + tile(seed.tile));
        seeds.add(kCheckTarget, seed.name, level);
        const auto chest =
            seed.level.levelBlock.tile(seed.tile.x, seed.tile.y, TileWord::FirstObject);
        seeds.add(kFindTarget, seed.name,
                  level + Bytes{static_cast<std::uint8_t>(chest + 2),
                                static_cast<std::uint8_t>((chest + 2) >> 8)});
        seeds.add(kRenderTarget, seed.name, level + renderView(seed.tile, EditingMode::Objects));
        seeds.add(kEditTarget, seed.name + "-objects", level + objectScript(seed.tile));
        // The tile of interest takes the word of its east neighbour.
        seeds.add(kReliefTarget, seed.name,
                  level + tile(seed.tile) + tile({seed.tile.x + 1, seed.tile.y}));
    }
    const Bytes showcase = levelInput(kShowcaseBase, baseLevel(kShowcaseBase));
    seeds.add(kRenderTarget, "showcase-doors", showcase + renderView({10, 10}, EditingMode::Doors));
    seeds.add(kRenderTarget, "showcase-textures",
              showcase + renderView({10, 10}, EditingMode::Textures));
    seeds.add(kEditTarget, "showcase-terrain", showcase + terrainScript({10, 10}));

    const auto objectArea = [](const LevelSnapshot& level) {
        const auto& bytes = level.levelBlock.bytes();
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(kObjectAreaOffset), bytes.end());
    };
    const Bytes emptyArea = objectArea(baseLevel(kNewLevelBase));
    seeds.add(kTemplateTarget, "demo-template", emptyArea);
    seeds.add(kTemplateTarget, "small-level-objects", objectArea(baseLevel(kSmallBase)));
    seeds.add(kTemplateTarget, "cut-short", Bytes(emptyArea.begin(), emptyArea.begin() + 100));
    seeds.add(kTemplateTarget, "longer-than-the-template", emptyArea + Bytes(50, 0xEE));

    const LevelSnapshot worstCase{fixtures::worstCaseCheckLevel(), baseLevel(kZeroBase).textureMap};
    seeds.add(kCheckTarget, "worst-case", levelInput(kZeroBase, worstCase));
    seeds.add(kFindTarget, "worst-case", levelInput(kZeroBase, worstCase) + Bytes{0x02, 0x03});
}

} // namespace dm::fuzz
