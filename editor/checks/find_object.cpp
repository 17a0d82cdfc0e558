#include "find_object.h"

#include "chain_tables.h"
#include "free_objects.h"

namespace dm {

std::vector<std::string> findObjectMessages(const LevelBlock& level, std::int32_t number) {
    if (number < 0 || number >= kObjectCount)
        return {kObjectNumberRangeMessage};
    const auto wanted = static_cast<ObjectIndex>(number);
    const ObjectSet free = freeObjects(level);
    if (free[wanted])
        return {kObjectNotInUseMessage};
    const NextGraph graph(level);
    const TileLocations locations = buildTileLocations(level, graph);
    const SubChains chains = buildSubChains(level, graph);
    std::vector<std::string> messages;
    if (const int tile = tileOfObject(locations, wanted); wanted != 0 && tile >= 0)
        messages.push_back("Object Found at X: " + std::to_string(tile % kMapSize) +
                           ",  Y: " + std::to_string(tile / kMapSize));
    for (ObjectIndex holder = 0; holder < kObjectCount; ++holder)
        if (!free[holder] && holder != wanted && positionInSubChain(chains, holder, wanted) >= 0)
            messages.push_back("Object Contained by Object Nr: " + std::to_string(holder));
    if (messages.empty())
        messages.push_back(kObjectNotFoundMessage);
    return messages;
}

void findObject(const CurrentLevel& current, Prompts& prompts, ObjectNumberAsker& asker) {
    if (!current.hasLevel()) {
        prompts.showMessage(kNoLevelLoadedMessage);
        return;
    }
    const std::optional<std::int32_t> number = asker.askObjectNumber();
    if (!number)
        return;
    for (const std::string& message : findObjectMessages(current.levelBlock, *number))
        prompts.showMessage(message);
}

} // namespace dm
