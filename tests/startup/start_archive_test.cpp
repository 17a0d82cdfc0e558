#include "startup/start_archive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::parseStartArguments;
using dm::StartArchive;

TEST(StartArguments, NameAnArchiveAndPerhapsALevel) {
    EXPECT_FALSE(parseStartArguments({}).archive);
    EXPECT_FALSE(parseStartArguments({}).usageError);

    const std::string here = std::filesystem::current_path().string();
    const auto archiveOnly = parseStartArguments({"demo/../lev.ark"});
    EXPECT_FALSE(archiveOnly.usageError);
    EXPECT_EQ(archiveOnly.archive, (StartArchive{here + "/lev.ark", std::nullopt}));

    const auto withLevel = parseStartArguments({"/data/lev.ark", "x7"});
    EXPECT_EQ(withLevel.archive, (StartArchive{"/data/lev.ark", "x7"})); // read when opened
}

TEST(StartArguments, MoreArgumentsOrAnUnknownOptionAreAUsageError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"a.ark", "1", "2"}, {"--help"}, {"--render", "a.ark"}}) {
        const auto parsed = parseStartArguments(args);
        EXPECT_TRUE(parsed.usageError) << args[0];
        EXPECT_FALSE(parsed.archive);
    }
}

} // namespace
