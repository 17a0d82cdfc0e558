/*
 * Answers Find Object from tables built afresh for each question: the free set, the tile locations
 * and the sub-chains, the last two from one NextGraph. findObject wraps findObjectAnswer with the
 * loaded-level test, the asker and one message box per message.
 */
#include "find_object.h"

#include "chain_tables.h"
#include "free_objects.h"

namespace dm {

FindObjectAnswer findObjectAnswer(const LevelBlock& level, std::int32_t number) {
    // findObject passes whatever whole number was typed, so the range is tested here as well.
    if (number < 0 || number >= kObjectCount)
        return {{kObjectNumberRangeMessage}, std::nullopt};
    const auto wanted = static_cast<ObjectIndex>(number);
    const ObjectSet free = freeObjects(level);
    if (free[wanted])
        return {{kObjectNotInUseMessage}, std::nullopt};
    const NextGraph graph(level);
    const TileLocations locations = buildTileLocations(level, graph);
    const SubChains chains = buildSubChains(level, graph);
    FindObjectAnswer answer;
    if (const int tile = tileOfObject(locations, wanted); wanted != 0 && tile >= 0) {
        // With tile index y·64 + x, index 130 gives X 2 and Y 2.
        answer.found = ObjectOnTile{{tile % kMapSize, tile / kMapSize}, wanted};
        answer.messages.push_back("Object Found at X: " + std::to_string(answer.found->tile.x) +
                                  ",  Y: " + std::to_string(answer.found->tile.y));
    }
    for (ObjectIndex holder = 0; holder < kObjectCount; ++holder)
        if (!free[holder] && holder != wanted && positionInSubChain(chains, holder, wanted) >= 0)
            answer.messages.push_back("Object Contained by Object Nr: " + std::to_string(holder));
    if (answer.messages.empty())
        answer.messages.push_back(kObjectNotFoundMessage);
    return answer;
}

std::optional<ObjectOnTile> findObject(const CurrentLevel& current, Prompts& prompts,
                                       ObjectNumberAsker& asker) {
    if (!current.hasLevel()) {
        prompts.showMessage(kNoLevelLoadedMessage);
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = asker.askObjectNumber();
    if (!number)
        return std::nullopt;
    const FindObjectAnswer answer = findObjectAnswer(current.levelBlock, *number);
    for (const std::string& message : answer.messages)
        prompts.showMessage(message);
    return answer.found;
}

} // namespace dm
