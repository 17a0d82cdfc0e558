// Find Object over arbitrary level bytes (support/fuzzed_level.h): the messages for an object
// number that the input picks from −2 … 1025, so numbers outside the records are asked too.
// Checked besides the sanitizers, against plain walks of the level, message for message: the
// range message outside 0 … 1023, "Object Not in Use!" for a free record, else the first tile
// whose chain meets the object (never for object 0), then every other object in use whose link
// leads to it in ascending order, or "Object Not Found" when there is neither.

#include "checks/find_object.h"
#include "checks/free_objects.h"
#include "support/fuzzed_level.h"
#include "support/object_reach.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using dm::ObjectIndex;

constexpr int kLowestAsked = -2;
constexpr int kHighestAsked = dm::kObjectCount + 1;

std::vector<std::string> expectedMessages(const dm::LevelBlock& level, const dm::ObjectSet& free,
                                          const dm::PerObject<int>& tiles, int number) {
    if (number < 0 || number >= dm::kObjectCount)
        return {dm::kObjectNumberRangeMessage};
    const auto wanted = static_cast<ObjectIndex>(number);
    if (free[wanted])
        return {dm::kObjectNotInUseMessage};
    std::vector<std::string> messages;
    if (wanted != 0 && tiles[wanted] >= 0)
        messages.push_back("Object Found at X: " + std::to_string(tiles[wanted] % dm::kMapSize) +
                           ",  Y: " + std::to_string(tiles[wanted] / dm::kMapSize));
    for (ObjectIndex holder = 0; holder < dm::kObjectCount; ++holder)
        if (!free[holder] && holder != wanted && level.hasSubChain(holder) &&
            dm::fuzz::chainMeets(
                level,
                static_cast<ObjectIndex>(level.object(holder, dm::ObjectRecord::QuantityOrLink)),
                wanted))
            messages.push_back("Object Contained by Object Nr: " + std::to_string(holder));
    if (messages.empty())
        messages.push_back(dm::kObjectNotFoundMessage);
    return messages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dm::fuzz::InputReader input({data, size});
    const dm::LevelSnapshot fuzzed = dm::fuzz::readFuzzedLevel(input);
    const dm::LevelBlock& level = fuzzed.levelBlock;
    const int number = kLowestAsked + input.below(kHighestAsked - kLowestAsked + 1);
    if (dm::findObjectAnswer(level, number).messages !=
        expectedMessages(level, dm::freeObjects(level), dm::fuzz::firstTiles(level), number))
        std::abort();
    return 0;
}
