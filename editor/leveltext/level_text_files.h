#pragma once
// The files of levels' text forms: read whole, with a limit far above any level's text, and
// written through a temporary copy that replaces the file only when complete.

#include "common/status.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace dm {

inline constexpr const char* kLevelTextFilter = "JSON Files|*.json|All files|*.*";
inline constexpr std::size_t kLargestLevelText = std::size_t{64} << 20;

Status readLevelTextFile(const std::string& path, std::string& text);
// All of `in` (standard input), called `name` in messages.
Status readLevelTextStream(std::istream& in, const std::string& name, std::string& text);
Status writeLevelTextFile(const std::string& path, std::string_view text);

} // namespace dm
