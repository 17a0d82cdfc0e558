#pragma once
// The object list check written out step by step, walk by walk, the slow way: the reference the
// check's faster tables are compared with. Walks end at 0 or at an object they met before.

#include "checks/object_check.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dm::test {

bool plainIsObjectFree(const LevelBlock& level, ObjectIndex index);
std::array<std::int32_t, kObjectCount> plainTileLocations(const LevelBlock& level);
std::vector<std::vector<ObjectIndex>> plainSubChains(const LevelBlock& level);
bool plainLinkReaches(const LevelBlock& level, ObjectIndex target, ObjectIndex start,
                      bool transitive);
std::vector<ObjectError> plainCheckObjectList(const LevelBlock& level,
                                              std::vector<int>* progress = nullptr);

} // namespace dm::test
