/*
 * Builds 512 spell names indexed by id. Every slot first gets a generated two-syllable invocation.
 * Fixed blocks of ids are then overwritten with names composed from the small word tables, so ids
 * outside those blocks keep their invocation names. Inside each block, division and remainder on
 * the position pick the words to combine.
 */
#include "texts/demo_names.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace dm::demo {

namespace {

// Qualities an enchanted weapon or garment can have, each in four strengths.
constexpr std::array<std::string_view, 16> kQualities = {
    "Keenness", "Swiftness", "Sturdiness", "Warmth",  "Lightness", "Balance", "Reach",  "Biting",
    "Guarding", "Stealth",   "Endurance",  "Clarity", "Courage",   "Thrift",  "Vigour", "Silence"};
// The empty second strength gives the plain quality name, so ids 16 to 31 read just "Keenness" to
// "Silence". For example, i = 37 gives kStrengths[2] and kQualities[5], "Greater Balance".
constexpr std::array<std::string_view, 4> kStrengths = {"Lesser ", "", "Greater ", "Grand "};

constexpr std::array<std::string_view, 8> kElements = {"Ember",  "Frost", "Storm", "Stone",
                                                       "Shadow", "Dawn",  "Venom", "Thorn"};
constexpr std::array<std::string_view, 8> kWorkings = {"Bolt",  "Ward", "Veil", "Mending",
                                                       "Sight", "Step", "Bind", "Chorus"};

// Used twice, for the protections at 64 and the wards at 208, so both blocks list the same sixteen
// dangers in the same order.
constexpr std::array<std::string_view, 16> kDangers = {
    "Fire",   "Cold",   "Lightning", "Poison", "Falling", "Drowning", "Sleep",  "Fear",
    "Curses", "Blades", "Arrows",    "Beasts", "Spirits", "Hunger",   "Plague", "Madness"};

constexpr std::array<std::string_view, 16> kWeaponGifts = {
    "Sundering", "Quickness", "Thirst",    "Returning", "Echoes",   "Embers",
    "Rime",      "Sparks",    "Mercy",     "Hunting",   "Cleaving", "Piercing",
    "Stunning",  "Binding",   "Banishing", "the Vigil"};
constexpr std::array<std::string_view, 16> kArmourGifts = {
    "Shelter",   "the Tortoise", "the Hare",  "the Owl",     "the Badger", "the Stag",
    "the Heron", "the Bear",     "Stillness", "Deflection",  "Mirrors",    "Thorns",
    "Resolve",   "the Hearth",   "the Tide",  "the Mountain"};

constexpr std::array<std::string_view, 16> kRuneSyllables = {
    "Ash", "Bel", "Cor", "Dun", "Eld", "Fen", "Gar", "Hol",
    "Isk", "Jor", "Kel", "Lum", "Mor", "Nar", "Orn", "Pel"};

// Combines twelve effects with four measures: i / 12 picks the measure and i % 12 the effect, so i
// must stay below 48. For example, i = 30 gives "Potent Calm", and i = 14 gives the bare "Night
// Eyes".
std::string potionName(std::size_t i) {
    static constexpr std::array<std::string_view, 12> kPotionEffects = {
        "Healing", "Strength", "Night Eyes", "Water Walking", "Slow Fall",   "Restoration",
        "Calm",    "Haste",    "Clear Mind", "Free Action",   "Deep Breath", "Recall"};
    static constexpr std::array<std::string_view, 4> kMeasures = {"Minor ", "", "Potent ",
                                                                  "Perfect "};
    return std::string(kMeasures[i / kPotionEffects.size()]) +
           std::string(kPotionEffects[i % kPotionEffects.size()]);
}

// A name for any entry that none of the dialog's blocks use: an invocation of two rune words.
std::string invocation(std::size_t i) {
    // i % 16 picks the first syllable and (i / 16 + i) % 16 the second, so the second is shifted
    // by the block of sixteen. For example, i = 100 gives "Eld" and (6 + 100) % 16 = 10, "Kel",
    // making "Eld-Kel Invocation".
    return std::string(kRuneSyllables[i % 16]) + "-" +
           std::string(kRuneSyllables[(i / 16 + i) % 16]) + " Invocation";
}

} // namespace

std::vector<std::string> spellNames() {
    // Sized to 512 up front so that the loops below can assign by id.
    std::vector<std::string> names(512);
    // Every id gets an invocation first. The blocks below overwrite only their own ranges.
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = invocation(i);
    // 0 … 63: "Enchanted" — qualities in four strengths.
    for (std::size_t i = 0; i < 64; ++i)
        names[i] = std::string(kStrengths[i / 16]) + std::string(kQualities[i % 16]);
    // 64 … 79: "Magic6" — protections.
    for (std::size_t i = 0; i < 16; ++i)
        names[64 + i] = "Protection from " + std::string(kDangers[i]);
    // 112: "Magic2" — a single working.
    names[112] = "Everburning Light";
    // 144 … 191: "Magic4" — potion effects.
    for (std::size_t i = 0; i < 48; ++i)
        names[144 + i] = potionName(i);
    // 208 … 223: "Special2" — shield wards.
    for (std::size_t i = 0; i < 16; ++i)
        names[208 + i] = "Ward against " + std::string(kDangers[i]);
    // 256 … 319: "Magic1" — the spells, element by working.
    for (std::size_t i = 0; i < 64; ++i)
        names[256 + i] = std::string(kElements[i / 8]) + " " + std::string(kWorkings[i % 8]);
    // 320 … 351: "Magic3" — charges of a wand.
    for (std::size_t i = 0; i < 32; ++i)
        names[320 + i] = std::string(kElements[i % 8]) + " Charge" +
                         (i >= 8 ? " " + std::to_string(i / 8 + 1) : "");
    // 384 … 415: "Magic5" — boons of rings and amulets.
    for (std::size_t i = 0; i < 32; ++i)
        names[384 + i] = (i < 16 ? "Boon of " : "Gift of ") + std::string(kQualities[i % 16]);
    // 448 … 463 and 464 … 479: "Special1" — gifts of weapons and of other things.
    for (std::size_t i = 0; i < 16; ++i) {
        // For example, i = 15 puts "the Vigil" at 463 and "the Mountain" at 479.
        names[448 + i] = std::string(kWeaponGifts[i]);
        names[464 + i] = std::string(kArmourGifts[i]);
    }
    // Ids 80 to 111, 113 to 143, 192 to 207, 224 to 255, 352 to 383, 416 to 447 and 480 to 511 are
    // never overwritten, so they return as invocations.
    return names;
}

} // namespace dm::demo
