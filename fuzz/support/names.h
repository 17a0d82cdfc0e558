#pragma once
// Name lists for the targets that label objects: every entry a short name of its own.

#include "resources/name_lists.h"

namespace dm::fuzz {

const NameLists& fuzzNames();

} // namespace dm::fuzz
