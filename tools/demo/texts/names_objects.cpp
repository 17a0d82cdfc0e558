/*
 * Builds the table of 512 object names, indexed by item id, by appending twenty-three fixed name
 * arrays in id order. On entry, each array is checked to start at the id written beside it in
 * objectNames. The finished vector must then hold exactly 512 names. So an array that gains or
 * loses a name makes the call throw std::logic_error, rather than shifting every later name onto
 * the wrong id. The arrays hold only string literals, and each is copied into a std::string, so
 * the returned vector owns its text.
 */
#include "texts/demo_names.h"

#include <iterator>
#include <stdexcept>

namespace dm::demo {

namespace {

// Appends a range of names and checks that it ends where the item id table says it should.
template <std::size_t N>
void appendRange(std::vector<std::string>& names, std::size_t firstId,
                 const char* const (&range)[N]) {
    // The test runs before the insert, so it catches a previous array that was too long or too
    // short. After kRemains' 7 names the size is 192 + 7 = 199, which matches the next firstId of
    // 199. With one name dropped it would be 198, and the throw would report item id 199. The last
    // array's length is caught only by the size check at the end of objectNames.
    if (names.size() != firstId)
        throw std::logic_error("object names out of step at item id " + std::to_string(firstId));
    // N is deduced from the array reference, so the whole array is always appended. Adding a name
    // to an array changes no count here; it only shifts the firstId values that every later call
    // must state.
    names.insert(names.end(), std::begin(range), std::end(range));
}

// Ids 0 to 15: sixteen names, so kHafted starts at 16.
constexpr const char* kBlades[] = {
    "dagger",         "skinning knife", "short sword", "long sword",    "broadsword",
    "sabre",          "rapier",         "falchion",    "scimitar",      "greatsword",
    "bone knife",     "glass dagger",   "rune blade",  "notched sword", "hand-and-a-half sword",
    "tarnished blade"};

// Ids 16 to 31: sixteen names.
constexpr const char* kHafted[] = {"hand axe", "battle axe",   "war hammer", "mace",
                                   "flail",    "club",         "cudgel",     "spear",
                                   "pike",     "quarterstaff", "sling",      "short bow",
                                   "long bow", "crossbow",     "arrow",      "crossbow bolt"};

// Ids 32 to 63: thirty-two names.
constexpr const char* kArmour[] = {
    "leather cap",      "iron helm",       "great helm",     "mail coif",     "leather jerkin",
    "padded coat",      "mail shirt",      "scale hauberk",  "plate cuirass", "leather gloves",
    "mail gauntlets",   "plate gauntlets", "leather boots",  "riding boots",  "greaves",
    "iron sabatons",    "buckler",         "round shield",   "kite shield",   "tower shield",
    "leather leggings", "mail leggings",   "plate leggings", "hooded cloak",  "fur mantle",
    "silk robe",        "pointed hat",     "silver circlet", "iron collar",   "bracers",
    "studded belt",     "travelling cape"};

// Ids 64 to 127: sixty-four names, as many as kOddments and more than any other array.
constexpr const char* kCreatureKinds[] = {
    "wanderer",       "cave rat",       "giant bat",     "marsh toad",    "grey wolf",
    "cave bear",      "cellar spider",  "bone crawler",  "mud slug",      "ash beetle",
    "glow worm",      "tunnel snake",   "goblin",        "goblin archer", "goblin chief",
    "hobgoblin",      "kobold",         "troll",         "bog troll",     "stone troll",
    "ogre",           "gnoll",          "lizardfolk",    "fishfolk",      "mole digger",
    "skeleton",       "skeleton guard", "zombie",        "ghoul",         "wraith",
    "shade",          "banshee",        "lich",          "imp",           "fire sprite",
    "water sprite",   "earth sprite",   "wind sprite",   "will-o-wisp",   "slime",
    "green ooze",     "grey jelly",     "fungus man",    "myconid elder", "stone golem",
    "iron golem",     "clay golem",     "gargoyle",      "basilisk",      "cockatrice",
    "manticore",      "wyvern",         "young dragon",  "hill giant",    "frost giant",
    "mountain dwarf", "deep gnome",     "wood elf",      "human guard",   "human merchant",
    "human hermit",   "robed mage",     "temple warden", "wandering bard"};

// Ids 128 to 143: sixteen names.
constexpr const char* kContainers[] = {
    "sack",   "leather pouch", "backpack", "wooden chest", "iron-bound chest", "small box",
    "barrel", "clay urn",      "basket",   "crate",        "coffer",           "quiver",
    "bundle", "satchel",       "casket",   "reliquary"};

// Ids 144 to 159: sixteen names.
constexpr const char* kTools[] = {"torch",        "lantern",   "candle",   "flask of oil",
                                  "coil of rope", "pickaxe",   "shovel",   "crowbar",
                                  "tinderbox",    "lockpick",  "hammer",   "fishing pole",
                                  "spyglass",     "whetstone", "oil lamp", "stick of chalk"};

// Ids 160 to 175: sixteen names.
constexpr const char* kTreasure[] = {
    "gold coin",      "silver coin",  "copper coin",    "ruby",
    "sapphire",       "emerald",      "topaz",          "pearl",
    "amethyst",       "opal",         "gold nugget",    "silver ingot",
    "jewelled crown", "gold chalice", "ivory figurine", "cluster of gems"};

// Ids 176 to 191: sixteen names.
constexpr const char* kFood[] = {"loaf of bread",
                                 "wedge of cheese",
                                 "apple",
                                 "smoked fish",
                                 "strip of dried meat",
                                 "mushroom",
                                 "honeycomb",
                                 "onion",
                                 "turnip",
                                 "bottle of wine",
                                 "jug of ale",
                                 "water skin",
                                 "handful of berries",
                                 "nut cake",
                                 "salted pork",
                                 "carrot"};

// Ids 192 to 198: only seven names. kJunk's twenty-five names then fill 199 to 223, so the two
// together still end on the 16-aligned id 224.
constexpr const char* kRemains[] = {"pile of ashes", "broken bottle", "skull",   "cracked skull",
                                    "bone",          "pile of bones", "rib cage"};

// Ids 199 to 223: twenty-five names.
constexpr const char* kJunk[] = {
    "broken sword",  "rusty nail",   "torn cloth",    "bent spoon",   "cracked plate",
    "empty bottle",  "old boot",     "snapped arrow", "lump of coal", "rock",
    "pebble",        "twig",         "feather",       "string",       "scrap of leather",
    "wax stub",      "chipped mug",  "rotten plank",  "mouldy bread", "fish bones",
    "dented helmet", "split shield", "tangled net",   "cracked lens", "rusted chain"};

// Ids 224 to 255: thirty-two names. The potions take the first sixteen, and "oak wand", the
// seventeenth, is id 240.
constexpr const char* kPotionsAndWands[] = {
    "red potion",    "blue potion",  "green potion",  "yellow potion",   "violet potion",
    "black potion",  "white potion", "amber potion",  "smoking vial",    "bubbling vial",
    "murky flask",   "clear flask",  "silver phial",  "stoppered gourd", "tiny vial",
    "large flask",   "oak wand",     "ash wand",      "bone wand",       "crystal wand",
    "iron rod",      "silver rod",   "twisted staff", "gnarled staff",   "rune staff",
    "crooked staff", "glass orb",    "smoky orb",     "bundle of herbs", "pouch of powder",
    "vial of dust",  "jar of salve"};

// Ids 256 and 257. Together with kKeys' fourteen names they fill 256 to 271.
constexpr const char* kRunes[] = {"rune stone", "rune bag"};

// Ids 258 to 271. "lock", the fourteenth name, is id 271.
constexpr const char* kKeys[] = {
    "iron key",  "brass key", "silver key",   "gold key", "bone key",  "crystal key", "copper key",
    "rusty key", "tiny key",  "skeleton key", "cell key", "vault key", "tower key",   "lock"};

// Ids 272 to 287: sixteen names.
constexpr const char* kJewellery[] = {
    "copper ring",  "silver ring", "gold ring",   "iron ring",     "jade ring",   "signet ring",
    "ring of bone", "opal ring",   "bone amulet", "silver amulet", "gold amulet", "jade pendant",
    "holy symbol",  "lucky charm", "talisman",    "medallion"};

// Ids 288 to 303. "spell" is id 288.
constexpr const char* kSpellAndTrinkets[] = {"spell",        "glowing orb",
                                             "crystal ball", "hand bell",
                                             "horn",         "lute",
                                             "flute",        "drum",
                                             "map",          "compass",
                                             "hourglass",    "mirror",
                                             "pair of dice", "carved game piece",
                                             "goose quill",  "ink pot"};

// Ids 304 to 319: sixteen names.
constexpr const char* kWritings[] = {
    "book",         "tome",      "journal",         "spellbook",   "scroll",
    "note",         "letter",    "parchment",       "key ring",    "bag of marbles",
    "wooden doll",  "music box", "sealed envelope", "broken seal", "wax tablet",
    "chalk drawing"};

// Ids 320 to 335. The eight closed doors come first, and each open form follows eight ids later in
// the same order, e.g. "wooden door" is 320 and "open wooden door" is 328.
constexpr const char* kDoors[] = {
    "wooden door",      "iron door",        "portcullis",        "secret door",
    "cell door",        "double door",      "barred gate",       "heavy door",
    "open wooden door", "open iron door",   "raised portcullis", "open secret door",
    "open cell door",   "open double door", "open barred gate",  "open heavy door"};

// Ids 336 to 361: twenty-six names. With kScenery's six they end at 367, so kEffects starts on
// 368.
constexpr const char* kFurniture[] = {
    "lever",      "switch",       "pull chain",    "button",   "table",   "chair",   "bench",
    "bed",        "shelf",        "cupboard",      "fountain", "altar",   "shrine",  "statue",
    "pillar",     "anvil",        "forge",         "well",     "lectern", "brazier", "cauldron",
    "gravestone", "some writing", "pool of blood", "campfire", "bookcase"};

// Ids 362 to 367: six names.
constexpr const char* kScenery[] = {"moving platform", "rope bridge",   "ladder",
                                    "rope ladder",     "texture panel", "solid texture panel"};

// Ids 368 to 383: sixteen names.
constexpr const char* kEffects[] = {"sparkle",     "puff of smoke", "fireball",    "lightning",
                                    "frost burst", "acid splash",   "dust cloud",  "splash",
                                    "blood spray", "magic glow",    "shadow mist", "falling rocks",
                                    "steam vent",  "ember shower",  "sound echo",  "light beam"};

// Ids 384 to 415: thirty-two names.
constexpr const char* kTraps[] = {"damage trap",      "teleport trap", "summoning trap",
                                  "arrow trap",       "effect trap",   "terrain trap",
                                  "pit trap",         "sound trap",    "light trap",
                                  "null trap",        "alarm trap",    "move object trap",
                                  "make item trap",   "variable trap", "check variable trap",
                                  "combination trap", "message trap",  "slide trap",
                                  "push trap",        "darkness trap", "door trap",
                                  "lock trap",        "flood trap",    "raise floor trap",
                                  "wall trap",        "collapse trap", "gas trap",
                                  "fire trap",        "ice trap",      "quake trap",
                                  "silence trap",     "end game trap"};

// Ids 416 to 447: thirty-two names.
constexpr const char* kTriggers[] = {
    "step trigger",    "use trigger",   "look trigger",   "open trigger",     "close trigger",
    "unlock trigger",  "enter trigger", "leave trigger",  "timer trigger",    "kill trigger",
    "pick up trigger", "drop trigger",  "talk trigger",   "attack trigger",   "cast trigger",
    "sleep trigger",   "wake trigger",  "level trigger",  "pressure trigger", "lever trigger",
    "switch trigger",  "chain trigger", "button trigger", "light trigger",    "dark trigger",
    "random trigger",  "count trigger", "item trigger",   "creature trigger", "start trigger",
    "return trigger",  "final trigger"};

// Ids 448 to 511: sixty-four names, the last array. No later appendRange follows, so its length is
// checked only by the final count of 512.
constexpr const char* kOddments[] = {"cobweb",         "patch of moss",   "puddle",
                                     "rubble",         "stalagmite",      "stalactite",
                                     "mushroom ring",  "tree stump",      "boulder",
                                     "crystal spike",  "bone pile",       "rusted cage",
                                     "hanging chain",  "wall sconce",     "iron spikes",
                                     "broken cart",    "hay bale",        "woodpile",
                                     "rack of spears", "weapon rack",     "training dummy",
                                     "target",         "tapestry",        "rug",
                                     "banner",         "painting",        "mirror frame",
                                     "wash basin",     "chamber pot",     "chest of drawers",
                                     "wardrobe",       "stool",           "wine rack",
                                     "beer keg",       "grindstone",      "loom",
                                     "spinning wheel", "potter's wheel",  "kiln",
                                     "smelter",        "bellows",         "workbench",
                                     "birdcage",       "dog kennel",      "stable door",
                                     "trough",         "scarecrow",       "signpost",
                                     "milestone",      "boundary stone",  "standing stone",
                                     "stone circle",   "obelisk",         "sundial",
                                     "wind chime",     "prayer wheel",    "offering bowl",
                                     "incense burner", "reliquary niche", "crypt lid",
                                     "sarcophagus",    "bone throne",     "iron maiden",
                                     "stocks"};

} // namespace

// Builds a fresh vector on every call. It throws std::logic_error at the first array whose start
// id does not match the names already appended.
std::vector<std::string> objectNames() {
    // Starts empty, so the first check, with firstId 0, compares against size 0.
    std::vector<std::string> names;
    appendRange(names, 0, kBlades);
    appendRange(names, 16, kHafted);
    appendRange(names, 32, kArmour);
    appendRange(names, 64, kCreatureKinds);
    appendRange(names, 128, kContainers);
    appendRange(names, 144, kTools);
    appendRange(names, 160, kTreasure);
    appendRange(names, 176, kFood);
    appendRange(names, 192, kRemains);
    // The firstId is 199 rather than a multiple of 16 because kRemains holds seven names.
    appendRange(names, 199, kJunk);
    appendRange(names, 224, kPotionsAndWands);
    appendRange(names, 256, kRunes);
    // The firstId is 258 because kRunes holds only two names.
    appendRange(names, 258, kKeys);
    appendRange(names, 272, kJewellery);
    appendRange(names, 288, kSpellAndTrinkets);
    appendRange(names, 304, kWritings);
    appendRange(names, 320, kDoors);
    appendRange(names, 336, kFurniture);
    // The firstId is 362 because kFurniture holds twenty-six names.
    appendRange(names, 362, kScenery);
    appendRange(names, 368, kEffects);
    appendRange(names, 384, kTraps);
    appendRange(names, 416, kTriggers);
    appendRange(names, 448, kOddments);
    // Catches a change in kOddments' length, which no later appendRange would see. One name fewer
    // gives 511 and the message "511 instead of 512".
    if (names.size() != 512)
        throw std::logic_error("object names: " + std::to_string(names.size()) + " instead of 512");
    return names;
}

} // namespace dm::demo
