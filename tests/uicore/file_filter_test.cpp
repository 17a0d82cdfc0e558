/*
 * Checks the translation of "description|patterns|…" filter strings into toolkit name filters.
 * Each letter of a pattern becomes a bracket of both cases, ";"-separated patterns become
 * space-separated with no empty one from a trailing ";", "*.*" becomes "*", and a description with
 * no patterns, or an empty string, gives no filters.
 */
#include "uicore/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, TranslatesEntriesToCaseInsensitiveToolkitFilters) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"ARK Files|*.ark|All files|*.*", {"ARK Files (*.[aA][rR][kK])", "All files (*)"}},
        {"ARK Files|*.ARK", {"ARK Files (*.[aA][rR][kK])"}},
        // The description may hold parentheses; the toolkit reads the last pair as the patterns.
        {"Nethra2 Texture File: (T64.TR)|t64.tr",
         {"Nethra2 Texture File: (T64.TR) ([tT]64.[tT][rR])"}},
        {"Pictures|*.bmp;*.png;", {"Pictures (*.[bB][mM][pP] *.[pP][nN][gG])"}},
        {"Lonely description", {}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(dm::toolkitNameFilters(filter), expected) << filter;
}

} // namespace
