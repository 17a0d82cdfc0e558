#pragma once
// File dialog filters are written as "ARK Files|*.ark|All files|*.*": description and pattern
// alternate, and one entry may hold several patterns separated by ';'. This turns them into the
// window toolkit's name filters, "ARK Files (*.[aA][rR][kK])", whose patterns match letters in
// either case as the game's own file system did.

#include <string>
#include <vector>

namespace dm {

std::vector<std::string> toolkitNameFilters(const std::string& filter);

} // namespace dm
