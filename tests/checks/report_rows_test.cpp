// The object and tile a row of the object list report names, from the finding behind the row.

#include "checks/report_rows.h"
#include "object_on_tile_printer.h"

#include <gtest/gtest.h>

namespace {

using dm::ObjectOnTile;

TEST(ReportRows, RowNamesItsObjectOnlyWhenXAndYAreAMapTile) {
    struct Case {
        int x;
        int y;
        bool onMap;
    };
    const Case cases[] = {{0, 0, true},    {63, 63, true},  {12, 40, true}, {-1, -1, false},
                          {-1, 5, false},  {5, -1, false},  {64, 5, false}, {5, 64, false},
                          {64, 64, false}, {4096, 0, false}};
    for (const Case& c : cases) {
        const dm::ObjectError error{700, dm::kSeveralPlaces, c.x, c.y, 33};
        const std::optional<ObjectOnTile> expected =
            c.onMap ? std::optional(ObjectOnTile{{c.x, c.y}, 700}) : std::nullopt;
        EXPECT_EQ(dm::reportedObjectOnTile(error), expected) << c.x << ", " << c.y;
    }
}

} // namespace
