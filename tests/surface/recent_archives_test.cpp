/*
 * Checks that dm::RecentArchives keeps paths newest first, with each path listed once and at most
 * kMax of them. add puts a path at the front, or moves it there if it is already listed. remove
 * drops one path, and clear empties the list. A stored list given to the constructor keeps its own
 * order.
 */
#include "surface/recent_archives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentArchives, NewestFirstEachPathOnceAtMostEight) {
    dm::RecentArchives recent;
    EXPECT_TRUE(recent.paths().empty());
    recent.add("/a.ark");
    recent.add("/b.ark");
    recent.add("/c.ark");
    EXPECT_EQ(recent.paths(), (Paths{"/c.ark", "/b.ark", "/a.ark"}));
    recent.add("/a.ark"); // opened again: moved to the front, not listed twice
    EXPECT_EQ(recent.paths(), (Paths{"/a.ark", "/c.ark", "/b.ark"}));
    recent.add("/a.ark");
    EXPECT_EQ(recent.paths(), (Paths{"/a.ark", "/c.ark", "/b.ark"}));

    // Seven new paths on top of three make ten, so the two oldest, /b.ark and /c.ark, fall off and
    // leave 6 … 0 then /a.ark.
    for (int i = 0; i < 7; ++i)
        recent.add(std::string("/") + std::to_string(i) + ".ark");
    EXPECT_EQ(recent.paths(), (Paths{"/6.ark", "/5.ark", "/4.ark", "/3.ark", "/2.ark", "/1.ark",
                                     "/0.ark", "/a.ark"}));
    recent.add("/3.ark"); // a duplicate at the limit drops nothing else
    EXPECT_EQ(recent.paths().size(), dm::RecentArchives::kMax);
    EXPECT_EQ(recent.paths().front(), "/3.ark");
    EXPECT_EQ(recent.paths().back(), "/a.ark");
}

TEST(RecentArchives, RemoveAndClear) {
    // The constructor takes the list in the order given, not reversed as add would leave it.
    dm::RecentArchives recent({"/a.ark", "/b.ark", "/c.ark"});
    recent.remove("/b.ark"); // a missing file, dropped on use
    EXPECT_EQ(recent.paths(), (Paths{"/a.ark", "/c.ark"}));
    recent.remove("/not-listed.ark");
    EXPECT_EQ(recent.paths(), (Paths{"/a.ark", "/c.ark"}));
    recent.clear();
    EXPECT_TRUE(recent.paths().empty());
}

TEST(RecentArchives, StoredListIsTakenInOrderWithoutDuplicatesAndCut) {
    // The second "/a" is skipped and the first keeps its place, which leaves nine distinct paths;
    // cutting to eight drops "/i", the last.
    const dm::RecentArchives stored({"/a", "/b", "/a", "/c", "/d", "/e", "/f", "/g", "/h", "/i"});
    EXPECT_EQ(stored.paths(), (Paths{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

} // namespace
