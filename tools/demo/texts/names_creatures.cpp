/*
 * Generates the creature list from fixed word tables with a seeded Random, and lists the owner
 * names. The 17 folk kinds come first, then one generated name for each entry from 17 to 271, then
 * the titles, for 17 + 255 + 8 = 280 entries. Because the seed and the draw order are fixed, every
 * run yields the same names.
 */
#include "texts/demo_names.h"

#include "random.h"

#include <array>
#include <string_view>

namespace dm::demo {

namespace {

constexpr std::array<std::string_view, 17> kFolk = {
    "nobody",    "townsfolk",  "guards",   "miners",  "hermits",    "goblin tribe",
    "troll kin", "the undead", "beasts",   "spirits", "golems",     "dwarves",
    "elves",     "merchants",  "pilgrims", "outlaws", "temple folk"};

// The draws below hard-code these table sizes as bounds (0–23, 0–15, 0–15, 0–23), so resizing a
// table means changing its bound too.
constexpr std::array<std::string_view, 24> kOpenings = {
    "Al", "Bri", "Cor", "Da", "El",  "Fa", "Gri", "Ha", "Ir", "Jo", "Ka", "Lo",
    "Ma", "Ne",  "Or",  "Pe", "Qui", "Ro", "Sa",  "Te", "Ul", "Va", "Wy", "Ze"};
// The empty middle lets a name be just an opening and an ending, such as "Al" + "" + "n" = "Aln".
constexpr std::array<std::string_view, 16> kMiddles = {
    "", "ra", "li", "do", "ne", "ma", "ru", "the", "go", "vi", "se", "la", "ko", "mi", "ta", "be"};
constexpr std::array<std::string_view, 16> kEndings = {"n",   "th",  "ra",  "mir", "dor", "wen",
                                                       "lin", "gar", "ric", "sa",  "bek", "nor",
                                                       "ia",  "us",  "ek",  "ol"};
constexpr std::array<std::string_view, 24> kCallings = {
    "the Tanner",      "the Miner",       "the Cook",    "the Guard",  "the Smith",   "the Hermit",
    "the Brewer",      "the Fisher",      "the Scribe",  "the Healer", "the Trapper", "the Weaver",
    "the Lamplighter", "the Digger",      "the Chanter", "the Seer",   "the Warden",  "the Trader",
    "the Bard",        "the Rat-catcher", "the Quiet",   "the Bold",   "the Old",     "the Lost"};

// Entries left without a name, so the creature list shows "(Unnamed)" for them.
constexpr std::array<std::size_t, 4> kUnnamed = {21, 100, 200, 250};

constexpr std::array<std::string_view, 8> kTitles = {
    "Chieftain", "Elder", "Keeper of Keys", "Warlord", "High Priest", "Queen", "King", "Oracle"};

} // namespace

std::vector<std::string> creatureNames() {
    std::vector<std::string> names(kFolk.begin(), kFolk.end());
    // Each name costs four draws, or five when a calling is added, so changing any draw shifts
    // every later name.
    Random random(0xC0FFEE);
    for (std::size_t entry = 17; entry <= 271; ++entry) {
        // One draw per statement, so the names do not depend on the compiler's evaluation order.
        std::string name(kOpenings[static_cast<std::size_t>(random.between(0, 23))]);
        name += kMiddles[static_cast<std::size_t>(random.between(0, 15))];
        name += kEndings[static_cast<std::size_t>(random.between(0, 15))];
        if (random.chance(0.5)) {
            name += ' ';
            name += kCallings[static_cast<std::size_t>(random.between(0, 23))];
        }
        names.push_back(name);
    }
    // Cleared after generation rather than skipped, so the draws, and with them every other
    // entry's name, stay the same; entry 21 is creature 5.
    for (const std::size_t entry : kUnnamed)
        names[entry].clear();
    // The titles take entries 272 to 279.
    names.insert(names.end(), kTitles.begin(), kTitles.end());
    return names;
}

// These 28 names fill strings 371 to 398 of block 0, in this order.
std::vector<std::string> ownerNames() {
    return {"the Ashen Guard",  "the Brine Traders",  "the Copper Vein",   "the Dusk Choir",
            "the Elm Circle",   "the Fallow Knights", "the Grey Wardens",  "the Hollow Crown",
            "the Iron Moles",   "the Jade Lantern",   "the Kiln Brothers", "the Lost Patrol",
            "the Moth Sisters", "the North Gate",     "the Old Temple",    "the Pale Hand",
            "the Quarry Folk",  "the Red Cellar",     "the Silt Goblins",  "the Tallow House",
            "the Under-Market", "the Vault Keepers",  "the Willow Watch",  "the Yellow Eye",
            "the Zinc Company", "the Cave Hermits",   "the Drowned Clan",  "the Last Garrison"};
}

} // namespace dm::demo
