#pragma once
// The rows of the "Errors in Object List" report, as texts: X, Y, the object (its number, two
// blanks and its name), the object it is linked from, and the error (code, ":  ", text).

#include "error_texts.h"
#include "object_check.h"
#include "object_on_tile.h"
#include "resources/name_lists.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dm {

using ReportRow = std::array<std::string, 5>;

struct ReportColumn {
    const char* title;
    int width;
};
inline constexpr std::array<ReportColumn, 5> kReportColumns{
    {{"X", 30}, {"Y", 30}, {"Object", 150}, {"Link From", 70}, {"Error", 250}}};

// One row per finding, in order. The name is that of the record's ItemId in the object names.
std::vector<ReportRow> reportRows(const std::vector<ObjectError>& errors, const LevelBlock& level,
                                  const NameLists& names, const ErrorTexts& texts);

// The row's object on the tile its X and Y name; nothing when they name no map tile (an object
// that lies nowhere is reported at −1, −1).
std::optional<ObjectOnTile> reportedObjectOnTile(const ObjectError& error);

// The row's columns separated by one tab each.
std::string reportLine(const ReportRow& row);

} // namespace dm
