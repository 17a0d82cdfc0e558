/*
 * Builds the text blocks of the demo game's string pack from fixed tables. Most blocks are plain
 * lists, one function each. Block 0 is assembled by generalMessages from several word tables, the
 * object names and the owner names, and is padded so the owner names start exactly at string
 * kFirstOwnerString. gameTextBlocks puts the eight lists in order with ids 1 to 8 and checks the
 * length of block 0. A string's position in its block is its number, so inserting or removing an
 * entry renumbers everything after it.
 */
#include "texts/game_texts.h"

#include "texts/demo_names.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace dm::demo {

namespace {

// The 70 fixed messages open block 0 at strings 0 to 69. Each entry added here moves all later
// strings and shrinks the depth padding by one.
constexpr const char* kMessages[] = {
    "Welcome to the Deep Warrens.",
    "You cannot carry any more.",
    "That is too heavy to lift.",
    "There is nothing here to take.",
    "The door is locked.",
    "The door is stuck fast.",
    "You unlock the door.",
    "You lock the door.",
    "This key does not fit.",
    "You have no key for this lock.",
    "The lock breaks.",
    "Your lockpick snaps.",
    "You are too tired to go on.",
    "You feel rested.",
    "You are hungry.",
    "You are very hungry.",
    "You are starving!",
    "You drink deeply.",
    "You eat the food.",
    "That is not edible.",
    "It is too dark to see.",
    "Your torch gutters and goes out.",
    "You light the torch.",
    "The lantern is out of oil.",
    "You hear footsteps.",
    "You hear dripping water.",
    "You hear distant chanting.",
    "Something scurries past.",
    "A cold draught blows from the east.",
    "You feel you are being watched.",
    "The floor gives way beneath you!",
    "You fall and hurt yourself.",
    "You cannot swim in armour.",
    "You are drowning!",
    "You climb out of the water.",
    "The lava burns you!",
    "You are poisoned.",
    "The poison fades.",
    "You feel stronger.",
    "You feel weaker.",
    "Your wounds close.",
    "You have gained a level!",
    "Your spell fizzles.",
    "You do not know that spell.",
    "You lack the runes for that.",
    "Magic does not work here.",
    "The scroll crumbles to dust.",
    "The book is written in a script you cannot read.",
    "You save your progress.",
    "Your progress has been restored.",
    "Do you really wish to leave the game?",
    "Yes",
    "No",
    "Ok",
    "Cancel",
    "Take",
    "Drop",
    "Use",
    "Look",
    "Talk",
    "Fight",
    "Cast",
    "Rest",
    "Map",
    "Inventory",
    "Options",
    "Quit",
    "You are carrying:",
    "You see:",
    "nothing at all",
};

// Each word lands at string 70 plus its value, so "zero" is string 70 and "nineteen" is string 89.
constexpr std::array<std::string_view, 20> kNumbers = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

// Each skill gives two strings, its name and then its improvement message, so skill i sits at 90 +
// 2i and its message at 91 + 2i; "Healing" (i = 11) takes 112 and 113.
constexpr std::array<std::string_view, 12> kSkills = {
    "Blades",    "Axes",     "Maces",    "Bows",     "Stealth", "Lore",
    "Lockcraft", "Swimming", "Climbing", "Haggling", "Runes",   "Healing"};

constexpr std::array<std::string_view, 12> kMonths = {
    "Thawmoon", "Seedmoon", "Rainmoon", "Bloommoon", "Sunmoon",  "Hearthmoon",
    "Reapmoon", "Leafmoon", "Mistmoon", "Frostmoon", "Darkmoon", "Yearsend"};

constexpr std::array<std::string_view, 8> kDirections = {
    "north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west"};

// Places and hoards are combined in every pairing, giving 10 × 10 = 100 rumours at strings 150 to
// 249.
constexpr std::array<std::string_view, 10> kPlaces = {
    "flooded crypt",  "old mine", "goblin warren",   "sunken chapel", "troll bridge",
    "glowing grotto", "dry well", "collapsed tower", "fungus garden", "smugglers' cellar"};
constexpr std::array<std::string_view, 10> kHoards = {
    "a silver crown",     "a chest of old coins", "a talking skull", "a sleeping dragon",
    "a forgotten shrine", "a map to the surface", "a cursed blade",  "a spring of clean water",
    "the lost patrol",    "a door with no key"};

constexpr std::array<std::string_view, 16> kSounds = {
    "a door slamming", "rocks falling",   "a distant scream", "laughter",
    "a bell tolling",  "wings flapping",  "metal on stone",   "a low growl",
    "whispering",      "water rushing",   "a flute playing",  "digging",
    "snoring",         "chains rattling", "a dog barking",    "someone singing"};

// Appends the tables in a fixed order, so each string's number follows from the sizes of
// everything before it: 313 strings come before the padding, the owners take 371 to 398, and the
// two closing lines take 399 and 400.
std::vector<std::string> generalMessages() {
    std::vector<std::string> texts(std::begin(kMessages), std::end(kMessages));
    for (const auto number : kNumbers)
        texts.emplace_back(number);
    for (const auto skill : kSkills) {
        texts.emplace_back(skill);
        texts.push_back("Your skill in " + std::string(skill) + " improves.");
    }
    for (const auto month : kMonths)
        texts.emplace_back(month);
    // The eight directions fill strings 126 to 133, after the months at 114 to 125, and sounds
    // follow at 134 to 149.
    for (const auto direction : kDirections)
        texts.push_back("to the " + std::string(direction));
    for (const auto sound : kSounds)
        texts.push_back("You hear " + std::string(sound) + ".");
    // Place-major order: place p with hoard h is string 150 + 10p + h, so "old mine" (1) with "a
    // cursed blade" (6) is 150 + 10 + 6 = 166.
    for (const auto place : kPlaces)
        for (const auto hoard : kHoards)
            texts.push_back("They say the " + std::string(place) + " hides " + std::string(hoard) +
                            ".");
    // Object ids 65 through 127 give 63 slaying messages at strings 250 to 312.
    const std::vector<std::string> items = objectNames();
    for (std::size_t kind = 65; kind < 128; ++kind)
        texts.push_back("You have slain the " + items[kind] + ".");
    // Pads with depth messages until exactly kFirstOwnerString strings exist. Starting from 313,
    // it adds 58 of them, "depth 1" at 313 up to "depth 58" at 370. If the earlier tables already
    // reached 371, it adds none.
    for (int level = 1; texts.size() < kFirstOwnerString; ++level)
        texts.push_back("You have reached depth " + std::to_string(level) + ".");
    // Appended directly after the padding, so the owners occupy 371 to 398 in ownerNames order.
    for (const std::string& owner : ownerNames())
        texts.push_back(owner);
    // These closing lines come after the owners and do not shift them; the second holds a line
    // feed between its two sentences.
    texts.push_back("Thank you for playing.");
    texts.push_back("The warrens fall silent.\nYour tale is told.");
    return texts;
}

// Block 1. Replies and short choice labels share one list; the labels "Trade" to "Offer a gift"
// are entries 20 to 26.
std::vector<std::string> conversations() {
    return {
        "Hello, stranger.",
        "Well met, traveller.",
        "Go away.",
        "What do you want?",
        "I have nothing to say to you.",
        "Leave me in peace.",
        "Have you come to trade?",
        "Bring me three mushrooms and I will tell you a secret.",
        "The goblins took my lantern.\nIf you find it, I would be grateful.",
        "Mind the third step.\nIt is not a step at all.",
        "They say the old king sleeps below the chapel.\nI say the old king snores.",
        "The key? Ask the miner.\nHe never loses anything.\nExcept his temper.",
        "I used to be a guard.\nThen I took a wrong turn.\nThat was twelve years ago.",
        "Buy something or get out.",
        "My prices are fair. My scales are honest.\nMostly.",
        "You look hungry. Here, take this bread.",
        "Shhh! The troll is sleeping.",
        "Do not drink from the green pool.",
        "Farewell.",
        "Come back soon.",
        "Trade",
        "Ask about the warrens",
        "Ask about the lost patrol",
        "Ask for directions",
        "Say goodbye",
        "Threaten",
        "Offer a gift",
        "The way up is the way down,\nif you walk it backwards.",
        "I counted the steps once.\nThere were four hundred and twelve.\nI came back and there "
        "were four hundred and eleven.",
        "The wardens lock their doors at dusk.",
    };
}

// Block 2. Each text is a whole book or scroll, and most begin with a title followed by an empty
// line.
std::vector<std::string> booksAndScrolls() {
    return {
        "A Short History of the Warrens\n\nThe first tunnels were dug by salt miners.\nThe second "
        "by those who came to rob them.\nThe third by those who came to rescue the second.",
        "On the Keeping of Torches\n\nA torch burns for an hour.\nA careless torch burns for a "
        "lifetime.",
        "Recipe for Nut Cake\n\nTwo handfuls of nuts, one of honey,\nflour as needed. Bake until "
        "golden.\nDo not share with goblins.",
        "Journal, day 14\n\nThe water is rising.\nWe have moved the stores to the upper hall.\nThe "
        "wardens say nothing.",
        "Journal, day 21\n\nThe upper hall is dry.\nThe lower hall is a lake.\nSomething swims in "
        "it.",
        "Notes on Runes\n\nEvery spell is a sentence.\nEvery rune is a word.\nMispronounce at your "
        "peril.",
        "The Song of the Lost Patrol\n\nSix went down with lamp and rope,\nfive came back with "
        "little hope,\nfour were singing, three were sad,\ntwo were sure the map was bad.",
        "To whoever finds this:\nthe vault key is with the miner.\nThe miner is with the trolls.",
        "Scroll of Passage\n\nSpeak the words at the sealed door\nand it will know you as a "
        "friend.",
        "Bill of Sale\n\nOne barrel of salted pork,\none barrel of something else.\nNo refunds.",
        "A Warning\n\nDo not trust the statue that smiles.",
        "Map Fragment\n\nNorth of the well, past the bones,\nturn left at the second door.",
        "Letter\n\nDear sister, the work is hard but the pay is good.\nI have found a ring.\nIt "
        "whispers at night.",
        "The Tortoise and the Troll\n\nA fable for children, with the ending torn out.",
        "Census of the Warrens\n\nGoblins: too many.\nTrolls: enough.\nDwarves: one, and he is "
        "leaving.",
        "Blank pages, save for a drawing of a door.",
    };
}

// Block 4: nine area names at 0 to 8, then three descriptions at 9 to 11.
std::vector<std::string> places() {
    return {
        "The Entrance Halls",
        "The Flooded Crypts",
        "The Old Mine",
        "The Goblin Warren",
        "The Sunken Chapel",
        "The Glowing Grotto",
        "The Fungus Gardens",
        "The Vaults",
        "The Deepest Dark",
        "A damp and echoing place.\nWater drips from every ceiling.",
        "The air is warm and smells of sulphur.",
        "Someone has swept the floor recently.",
    };
}

std::vector<std::string> gravestonesAndWritings() {
    return {
        "Here lies Brannoc.\nHe found the trap.",
        "Rest well, Ilse,\nwho never once got lost.",
        "Gone below.\nNot coming back.",
        "Here lies a goblin.\nWe did not ask his name.",
        "In memory of the lost patrol.\nWe are still looking.",
        "Dig no further.",
        "Turn back.",
        "The way is shut to the impatient.",
        "North: the chapel.\nSouth: the mine.\nDown: regret.",
        "Wipe your feet.",
        "Property of the Iron Moles.\nKeep out.",
        "Pull the left lever.\nNo, the other left.",
        "Fresh water below.\nBoil it first.",
        "This door opens for those who knock twice.",
        "Beware of the floor.",
        "Welcome, weary traveller.",
    };
}

} // namespace

// Vector index and block id differ by one: blocks[0] has id 1, and kOwnerNamesBlock indexes the
// vector, not the id.
std::vector<TextBlock> gameTextBlocks() {
    std::vector<TextBlock> blocks = {
        {1, generalMessages()}, {2, conversations()},
        {3, booksAndScrolls()}, {4, objectNames()},
        {5, places()},          {6, spellNames()},
        {7, creatureNames()},   {8, gravestonesAndWritings()},
    };
    // Throws std::logic_error when block 0 holds fewer than 371 + 28 = 399 strings; as built, it
    // holds 401.
    if (blocks[kOwnerNamesBlock].texts.size() < kFirstOwnerString + ownerNames().size())
        throw std::logic_error("the general messages leave no room for the owner names");
    return blocks;
}

} // namespace dm::demo
