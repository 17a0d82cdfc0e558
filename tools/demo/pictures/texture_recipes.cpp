/*
 * Assembles the catalogue of named texture recipes that textureRecipes returns. Each family helper
 * appends entries in a fixed order. An entry pairs a name with a lambda that holds its style or
 * arguments by value and calls a painter only when invoked, so building the list paints nothing.
 * Helpers such as stoneBlocks, bricks and cobbles derive a base style from a colour and a seed,
 * and single entries then override fields. Seeds are grouped by family in hundreds, 101 to 520,
 * and no two entries share one.
 */
#include "pictures/paint_features.h"
#include "pictures/paint_hangings.h"
#include "pictures/paint_masonry.h"
#include "pictures/paint_nature.h"
#include "pictures/paint_wood_metal.h"
#include "pictures/textures.h"

namespace dm::demo {

namespace {

MasonryStyle stoneBlocks(Rgb stone, std::uint32_t seed) {
    // Starts from MasonryStyle's defaults and darkens the stone to 45% for the mortar. Example:
    // grey 128 becomes about 58.
    MasonryStyle style;
    style.stone = stone;
    style.mortar = stone * 0.45;
    style.seed = seed;
    return style;
}

MasonryStyle bricks(Rgb brick, Rgb mortar, std::uint32_t seed) {
    // Keeps brickBond's layout and colours, then raises per-block tint and grain; every brick
    // entry below shares these values.
    MasonryStyle style = brickBond(brick, mortar, seed);
    style.blockTint = 0.16;
    style.grain = 0.18;
    return style;
}

void addMasonry(std::vector<PictureRecipe>& recipes) {
    // The style parameter and the lambda's capture are both by value, so later edits to a block's
    // local s cannot reach recipes already added.
    const auto add = [&](std::string name, MasonryStyle style) {
        recipes.push_back({std::move(name), [style] { return paintMasonry(style); }});
    };
    add("grey blocks", stoneBlocks(rgb255(128, 124, 118), 101));
    {
        MasonryStyle s = stoneBlocks(rgb255(120, 118, 114), 102);
        s.courses = 8;
        s.minBlock = 10;
        s.maxBlock = 22;
        s.bevel = 2;
        add("small grey blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(70, 74, 80), 103);
        s.grain = 0.35;
        s.moss = 0.25;
        s.mossColour = rgb255(50, 80, 50);
        add("wet dark blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(188, 156, 108), 104);
        s.irregularCourses = true;
        // Replaces the derived mortar, which would be about (85, 70, 49), with a lighter brown.
        s.mortar = rgb255(110, 90, 64);
        add("sandstone blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(92, 104, 124), 105);
        s.courses = 4;
        s.minBlock = 20;
        s.maxBlock = 40;
        s.grain = 0.15;
        add("slate blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(118, 120, 110), 106);
        s.moss = 0.7;
        add("mossy blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(130, 126, 120), 107);
        s.crackChance = 0.6;
        s.chipping = 1.8;
        add("cracked blocks", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(136, 130, 122), 108);
        s.irregularCourses = true;
        s.courses = 5;
        s.minBlock = 12;
        s.maxBlock = 34;
        add("grey ashlar", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(138, 120, 100), 109);
        s.irregularCourses = true;
        s.courses = 6;
        s.minBlock = 10;
        s.maxBlock = 26;
        s.blockTint = 0.2;
        add("warm rubble wall", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(206, 200, 186), 110);
        s.courses = 2;
        s.minBlock = 32;
        s.maxBlock = 32;
        s.grain = 0.12;
        add("limestone slabs", s);
    }
    {
        MasonryStyle s = stoneBlocks(rgb255(52, 50, 54), 111);
        s.grain = 0.2;
        // Overrides the derived mortar: 52 × 0.45 ≈ 23 is replaced by a near-black of its own.
        s.mortar = rgb255(20, 18, 20);
        add("basalt blocks", s);
    }
    // Brick entries use seeds 120 … 125, separate from the stone blocks' 101 … 111.
    add("red bricks", bricks(rgb255(150, 64, 44), rgb255(150, 140, 124), 120));
    add("dark bricks", bricks(rgb255(88, 40, 32), rgb255(60, 54, 50), 121));
    add("yellow bricks", bricks(rgb255(196, 160, 96), rgb255(120, 106, 90), 122));
    add("grey bricks", bricks(rgb255(112, 110, 108), rgb255(60, 58, 56), 123));
    {
        MasonryStyle s = bricks(rgb255(146, 66, 46), rgb255(120, 114, 100), 124);
        s.moss = 0.6;
        add("mossy bricks", s);
    }
    {
        MasonryStyle s = bricks(rgb255(140, 62, 44), rgb255(70, 64, 58), 125);
        s.crackChance = 0.25;
        s.chipping = 1.4;
        add("crumbling bricks", s);
    }
}

CobbleStyle cobbles(Rgb stone, int cells, std::uint32_t seed) {
    CobbleStyle style;
    style.cells = cells;
    style.stone = stone;
    // Joints are the stone at 35% brightness; grey cobbles at 124 give joints of about 43. cells
    // is passed through unchanged.
    style.joints = stone * 0.35;
    style.seed = seed;
    return style;
}

void addPaving(std::vector<PictureRecipe>& recipes) {
    // Unlike addMasonry's helper, this add takes any callable. Entries can pass a lambda directly
    // or one built by tiles or marble.
    const auto add = [&](std::string name, auto paint) {
        recipes.push_back({std::move(name), paint});
    };
    add("grey cobbles", [] { return paintCobbles(cobbles(rgb255(124, 120, 114), 6, 201)); });
    add("brown cobbles", [] { return paintCobbles(cobbles(rgb255(130, 104, 80), 7, 202)); });
    add("mossy cobbles", [] {
        CobbleStyle s = cobbles(rgb255(116, 118, 108), 6, 203);
        s.moss = 0.6;
        return paintCobbles(s);
    });
    add("river pebbles", [] {
        CobbleStyle s = cobbles(rgb255(140, 132, 120), 12, 204);
        s.dome = 2;
        s.joint = 1;
        s.stoneTint = 0.3;
        return paintCobbles(s);
    });
    add("grey flagstones", [] {
        CobbleStyle s = cobbles(rgb255(120, 120, 122), 3, 205);
        s.dome = 1.5;
        s.stoneTint = 0.1;
        s.jitter = 0.7;
        return paintCobbles(s);
    });
    add("warm flagstones", [] {
        CobbleStyle s = cobbles(rgb255(160, 128, 96), 3, 206);
        s.dome = 1.5;
        s.stoneTint = 0.1;
        s.jitter = 0.8;
        return paintCobbles(s);
    });
    // Returns a painting lambda rather than a Material, so each tile entry stays deferred. Fields
    // not set here keep TileStyle's defaults.
    const auto tiles = [](TilePattern pattern, int count, Rgb first, Rgb second, Rgb grout,
                          double gloss, std::uint32_t seed) {
        TileStyle style;
        style.pattern = pattern;
        style.tiles = count;
        style.first = first;
        style.second = second;
        style.grout = grout;
        style.gloss = gloss;
        style.seed = seed;
        return [style] { return paintTiles(style); };
    };
    add("black and white tiles", tiles(TilePattern::Checker, 4, rgb255(220, 216, 206),
                                       rgb255(40, 40, 44), rgb255(90, 88, 84), 0.35, 210));
    add("red and ochre tiles", tiles(TilePattern::Checker, 4, rgb255(160, 60, 40),
                                     rgb255(200, 150, 70), rgb255(80, 70, 60), 0.2, 211));
    // Plain entries still fill both first and second. Blue glazed, large stone and terracotta pass
    // the same colour twice.
    add("blue glazed tiles", tiles(TilePattern::Plain, 8, rgb255(50, 90, 170), rgb255(50, 90, 170),
                                   rgb255(200, 200, 190), 0.5, 212));
    add("green glazed tiles", tiles(TilePattern::Checker, 8, rgb255(50, 120, 80),
                                    rgb255(40, 96, 66), rgb255(180, 176, 160), 0.5, 213));
    add("diamond tiles", tiles(TilePattern::Diamond, 4, rgb255(196, 186, 160), rgb255(120, 50, 40),
                               rgb255(70, 66, 60), 0.2, 214));
    add("bordered floor tiles", tiles(TilePattern::Border, 4, rgb255(170, 160, 140),
                                      rgb255(90, 84, 76), rgb255(60, 56, 52), 0.1, 215));
    add("large stone tiles", tiles(TilePattern::Plain, 2, rgb255(130, 126, 120),
                                   rgb255(130, 126, 120), rgb255(60, 58, 56), 0.05, 216));
    add("worn terracotta", tiles(TilePattern::Plain, 4, rgb255(170, 90, 60), rgb255(170, 90, 60),
                                 rgb255(90, 70, 60), 0.05, 217));
    add("temple mosaic", [] {
        return paintMosaic(rgb255(190, 170, 130), rgb255(40, 80, 150), rgb255(140, 40, 30), 218);
    });
    add("sea mosaic", [] {
        return paintMosaic(rgb255(50, 110, 130), rgb255(220, 200, 120), rgb255(30, 50, 80), 219);
    });
    // Builds its deferred painter the same way tiles does, fixing base, vein, slab count and seed.
    const auto marble = [](Rgb base, Rgb vein, int slabs, std::uint32_t seed) {
        MarbleStyle style;
        style.base = base;
        style.vein = vein;
        style.slabs = slabs;
        style.seed = seed;
        return [style] { return paintMarble(style); };
    };
    add("white marble", marble(rgb255(226, 222, 214), rgb255(120, 120, 130), 2, 230));
    add("green marble", marble(rgb255(60, 110, 80), rgb255(200, 220, 200), 2, 231));
    add("red marble", marble(rgb255(150, 50, 44), rgb255(230, 200, 180), 1, 232));
    add("black marble", marble(rgb255(36, 34, 38), rgb255(200, 190, 170), 2, 233));
    add("rose marble", marble(rgb255(214, 170, 160), rgb255(150, 90, 90), 4, 234));
}

void addNature(std::vector<PictureRecipe>& recipes) {
    // The same generic add as in addPaving, repeated in each family helper.
    const auto add = [&](std::string name, auto paint) {
        recipes.push_back({std::move(name), paint});
    };
    add("packed earth", [] { return paintSoil(rgb255(110, 82, 54), 0.5, 0, 301); });
    add("mud", [] { return paintSoil(rgb255(82, 64, 44), 0.1, 0.8, 302); });
    add("sand", [] { return paintSand(rgb255(210, 180, 120), 303); });
    // Gravel reuses the cobble painter with 16 cells and its own dome, joint and tint settings.
    add("grey gravel", [] {
        CobbleStyle s = cobbles(rgb255(130, 128, 124), 16, 304);
        s.dome = 1.5;
        s.joint = 0.8;
        s.stoneTint = 0.35;
        return paintCobbles(s);
    });
    add("grass", [] { return paintGrass(rgb255(90, 140, 50), 900, 305); });
    add("dry grass", [] { return paintGrass(rgb255(170, 150, 70), 700, 306); });
    add("moss", [] { return paintMoss(rgb255(80, 130, 50), 307); });
    add("dark moss", [] { return paintMoss(rgb255(50, 90, 56), 308); });
    add("fallen leaves", [] { return paintLeaves(309); });
    add("straw", [] { return paintStraw(310); });
    add("roots", [] { return paintRoots(311); });
    add("bones", [] { return paintBones(312); });
    add("grey cave rock",
        [] { return paintRock(rgb255(110, 108, 104), rgb255(80, 78, 76), 0, 320); });
    add("brown cave rock",
        [] { return paintRock(rgb255(120, 94, 70), rgb255(90, 70, 56), 0, 321); });
    add("dark cave rock", [] { return paintRock(rgb255(60, 60, 66), rgb255(40, 40, 46), 0, 322); });
    add("layered rock",
        [] { return paintRock(rgb255(170, 130, 90), rgb255(120, 86, 70), 5, 323); });
    add("violet crystals",
        [] { return paintCrystals(rgb255(70, 64, 72), rgb255(170, 110, 230), 324); });
    add("blue crystals",
        [] { return paintCrystals(rgb255(60, 66, 76), rgb255(90, 190, 230), 325); });
    // Ice and volcanic glass share paintIce and differ in colour, the boolean flag and the seed.
    add("ice", [] { return paintIce(rgb255(170, 210, 230), false, 326); });
    add("volcanic glass", [] { return paintIce(rgb255(40, 34, 48), true, 327); });
    add("water", [] { return paintWater(rgb255(30, 70, 150), rgb255(120, 190, 240), 0, 330); });
    add("deep water", [] { return paintWater(rgb255(16, 40, 96), rgb255(60, 120, 190), 0, 331); });
    add("swamp water",
        [] { return paintWater(rgb255(40, 70, 50), rgb255(110, 140, 80), 0.7, 332); });
    add("lava", [] { return paintLava(0.2, rgb255(255, 140, 20), 333); });
    add("cooling lava", [] { return paintLava(0.85, rgb255(255, 100, 10), 334); });
    // The acid pool reuses the lava painter with a green colour in place of orange.
    add("acid pool", [] { return paintLava(0.3, rgb255(120, 255, 60), 335); });
}

void addCarpentryAndIron(std::vector<PictureRecipe>& recipes) {
    const auto add = [&](std::string name, auto paint) {
        recipes.push_back({std::move(name), paint});
    };
    // Sets only direction, width, colour, wear and seed. Every plank entry therefore keeps
    // PlankStyle's boardTint of 0.15 and its nails.
    const auto planks = [](bool vertical, int width, Rgb wood, double wear, std::uint32_t seed) {
        PlankStyle style;
        style.vertical = vertical;
        style.boardWidth = width;
        style.wood = wood;
        style.wear = wear;
        style.seed = seed;
        return [style] { return paintPlanks(style); };
    };
    // Horizontal entries pass false and upright ones true; board widths are 16 or 8 pixels.
    add("light planks", planks(false, 16, rgb255(180, 130, 80), 0, 401));
    add("dark planks", planks(false, 16, rgb255(96, 60, 36), 0, 402));
    add("upright planks", planks(true, 16, rgb255(160, 110, 66), 0, 403));
    add("narrow dark boards", planks(true, 8, rgb255(90, 56, 34), 0, 404));
    add("weathered planks", planks(false, 16, rgb255(140, 110, 80), 0.8, 405));
    add("pale floorboards", planks(false, 8, rgb255(200, 160, 110), 0, 406));
    // Parquet, logs, panelling and the door take plain colours and a seed rather than a style
    // struct, so they are wrapped in lambdas directly.
    add("parquet", [] { return paintParquet(rgb255(170, 116, 66), rgb255(130, 84, 46), 407); });
    add("log wall", [] { return paintLogs(rgb255(110, 80, 54), 408); });
    add("oak panelling", [] { return paintPanelling(rgb255(140, 92, 52), 409); });
    add("plank door", [] { return paintDoorLeaf(rgb255(130, 86, 48), rgb255(70, 70, 76), 410); });
    // Metal entries start from MetalStyle's defaults: two plates across, rivets on and rust 0.
    // Only rusty plates changes rust, to 0.8.
    add("steel plates", [] {
        MetalStyle s;
        s.metal = rgb255(130, 136, 146);
        s.seed = 420;
        return paintMetalPlate(s);
    });
    add("rusty plates", [] {
        MetalStyle s;
        s.metal = rgb255(120, 120, 124);
        s.rust = 0.8;
        s.seed = 421;
        return paintMetalPlate(s);
    });
    add("bronze plates", [] {
        MetalStyle s;
        s.metal = rgb255(176, 124, 60);
        s.seed = 422;
        return paintMetalPlate(s);
    });
    add("tread plate", [] { return paintTreadPlate(rgb255(120, 124, 130), 423); });
    // Spacing is in pixels between bars: 16 for the floor grate and 8 for the fine one. Both
    // divide the 64-pixel picture evenly.
    add("floor grate", [] { return paintGrate(rgb255(90, 92, 98), 16, 424); });
    add("fine grate", [] { return paintGrate(rgb255(110, 90, 70), 8, 425); });
    add("portcullis", [] { return paintPortcullis(rgb255(80, 80, 86), 426); });
    add("copper pipes", [] { return paintPipes(rgb255(180, 110, 60), 427); });
}

void addFeatures(std::vector<PictureRecipe>& recipes) {
    const auto add = [&](std::string name, auto paint) {
        recipes.push_back({std::move(name), paint});
    };
    add("bookshelf", [] { return paintBookshelf(rgb255(110, 70, 40), 501); });
    add("red tapestry",
        [] { return paintTapestry(rgb255(140, 30, 30), rgb255(210, 170, 70), 502); });
    add("blue tapestry",
        [] { return paintTapestry(rgb255(40, 56, 120), rgb255(200, 190, 150), 503); });
    add("red banner", [] {
        return paintBanner(rgb255(120, 118, 112), rgb255(150, 30, 30), rgb255(220, 180, 70), 504);
    });
    add("green banner", [] {
        return paintBanner(rgb255(150, 130, 100), rgb255(40, 100, 50), rgb255(230, 220, 190), 505);
    });
    add("stained glass", [] { return paintStainedGlass(506); });
    // Carved runes pass a default-constructed Rgb, all components zero, where glowing runes pass a
    // bright blue.
    add("carved runes", [] { return paintRunes(rgb255(120, 118, 112), Rgb{}, 507); });
    add("glowing runes", [] { return paintRunes(rgb255(70, 74, 84), rgb255(60, 160, 255), 508); });
    add("stone pillar", [] { return paintPillar(rgb255(150, 144, 134), false, 509); });
    add("marble pillar", [] { return paintPillar(rgb255(226, 222, 214), true, 510); });
    add("barred window", [] { return paintWindow(rgb255(124, 120, 114), 511); });
    add("torch on blocks", [] { return paintTorchWall(rgb255(110, 106, 100), false, 512); });
    add("torch on bricks", [] { return paintTorchWall(rgb255(140, 64, 44), true, 513); });
    add("cobwebbed wall", [] { return paintCobwebWall(rgb255(90, 88, 84), 514); });
    add("ivy wall", [] { return paintIvyWall(rgb255(140, 134, 124), 515); });
    add("carved relief", [] { return paintRelief(rgb255(170, 150, 120), 516); });
    add("red rug", [] {
        return paintRug(rgb255(140, 30, 30), rgb255(30, 40, 90), rgb255(210, 170, 70), 517);
    });
    add("blue rug", [] {
        return paintRug(rgb255(40, 60, 120), rgb255(120, 40, 30), rgb255(220, 210, 170), 518);
    });
    add("stone stairs", [] { return paintStairs(rgb255(130, 126, 120), 519); });
    add("drain", [] { return paintDrain(rgb255(110, 108, 104), rgb255(70, 70, 74), 520); });
}

} // namespace

// Families are appended as masonry, paving, nature, carpentry and iron, then features. A recipe's
// position in the list follows that order and then the order of its add call.
std::vector<PictureRecipe> textureRecipes() {
    std::vector<PictureRecipe> recipes;
    addMasonry(recipes);
    addPaving(recipes);
    addNature(recipes);
    addCarpentryAndIron(recipes);
    addFeatures(recipes);
    return recipes;
}

} // namespace dm::demo
