/*
 * Turns findings into report text rows, maps a finding back to its object and tile for going
 * there, and joins a row into one tab-separated line.
 */
#include "report_rows.h"

namespace dm {

std::vector<ReportRow> reportRows(const std::vector<ObjectError>& errors, const LevelBlock& level,
                                  const NameLists& names, const ErrorTexts& texts) {
    std::vector<ReportRow> rows;
    rows.reserve(errors.size());
    for (const ObjectError& error : errors) {
        const std::uint32_t itemId = level.object(error.object, ObjectRecord::ItemId);
        // A missing tile or link is written as the text "-1", because std::to_string keeps the
        // sign.
        rows.push_back({std::to_string(error.x), std::to_string(error.y),
                        std::to_string(error.object) + "  " + names.ObjectNames[itemId],
                        std::to_string(error.linkFrom),
                        std::to_string(error.code) + ":  " + texts.text(error.code)});
    }
    return rows;
}

std::optional<ObjectOnTile> reportedObjectOnTile(const ObjectError& error) {
    if (!isTileOnMap(error.x, error.y))
        return std::nullopt;
    return ObjectOnTile{{error.x, error.y}, error.object};
}

std::string reportLine(const ReportRow& row) {
    std::string line = row[0];
    // Five columns give four tabs, for example "3\t4\t12  name\t-1\t2:  text".
    for (std::size_t column = 1; column < row.size(); ++column)
        line += '\t' + row[column];
    return line;
}

} // namespace dm
