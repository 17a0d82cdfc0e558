/*
 * Tests how the editor's start arguments are parsed: which words name the archive and the level,
 * which of the toolkit's own options are skipped along with their values, when the result is a
 * usage error, and the text printed for one.
 */
#include "startup/start_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using dm::parseStartArguments;
using dm::StartArchive;
using Words = std::vector<std::string>;

TEST(StartArguments, NameAnArchiveAndPerhapsALevel) {
    EXPECT_FALSE(parseStartArguments({}).archive);
    EXPECT_FALSE(parseStartArguments({}).usageError);

    const std::string here = std::filesystem::current_path().string();
    // A relative path is made absolute against the working directory, with its ".." removed.
    const auto archiveOnly = parseStartArguments(Words{"demo/../lev.ark"});
    EXPECT_FALSE(archiveOnly.usageError);
    EXPECT_EQ(archiveOnly.archive, (StartArchive{here + "/lev.ark", std::nullopt}));

    const auto withLevel = parseStartArguments(Words{"/data/lev.ark", "x7"});
    EXPECT_EQ(withLevel.archive, (StartArchive{"/data/lev.ark", "x7"})); // read when opened
}

TEST(StartArguments, PassOverTheToolkitsOwnOptionsAndTheirValues) {
    const auto parsed =
        parseStartArguments(Words{"-platform", "offscreen", "/data/lev.ark", "--style=fusion",
                                  "-reverse", "--qwindowtitle", "-x", "3", "-display", ":0"});
    EXPECT_FALSE(parsed.usageError) << parsed.unknownOption;
    // -x would otherwise be an unknown option, so it is taken as the value of --qwindowtitle,
    // which leaves "3" as the level. Toolkit options are recognised with one dash or two.
    EXPECT_EQ(parsed.archive, (StartArchive{"/data/lev.ark", "3"}));

    EXPECT_FALSE(parseStartArguments(Words{"-platform"}).usageError); // the toolkit's to judge
    // A lone "-" counts as a path, not an option.
    EXPECT_EQ(parseStartArguments(Words{"-"}).archive->archive,
              (std::filesystem::current_path() / "-").string());
}

TEST(StartArguments, MoreArgumentsOrAnUnknownOptionAreAUsageError) {
    // Three positional words are an error with no option to name, so unknownOption stays empty. A
    // toolkit option given a value it cannot take, or one whose name only starts like a toolkit
    // option, counts as unknown.
    const std::pair<Words, std::string> cases[] = {
        {{"a.ark", "1", "2"}, ""},
        {{"-platform", "offscreen", "a.ark", "1", "2"}, ""},
        {{"--bogus"}, "--bogus"},
        {{"--help"}, "--help"}, // a command only as the first word of its own form
        {{"a.ark", "--render", "a.ark"}, "--render"},
        {{"-platform", "offscreen", "-bogus", "a.ark"}, "-bogus"},
        {{"-reverse=1"}, "-reverse=1"}, // no value to take
        {{"-platformx", "offscreen"}, "-platformx"},
    };
    for (const auto& [args, unknown] : cases) {
        const auto parsed = parseStartArguments(args);
        EXPECT_TRUE(parsed.usageError) << args[0];
        EXPECT_FALSE(parsed.archive) << args[0];
        EXPECT_EQ(parsed.unknownOption, unknown);
    }
}

TEST(StartArguments, AUsageErrorNamesTheUnknownOption) {
    std::ostringstream err;
    dm::printStartUsageError(err, parseStartArguments(Words{"a.ark", "--bogus"}));
    EXPECT_EQ(err.str(), "Unknown option: --bogus (see delvemark --help)\n"
                         "Usage: delvemark [ARCHIVE [LEVEL]]\n");
    // Without an unknown option only the usage line is printed.
    err.str("");
    dm::printStartUsageError(err, parseStartArguments(Words{"a.ark", "1", "2"}));
    EXPECT_EQ(err.str(), "Usage: delvemark [ARCHIVE [LEVEL]]\n");
}

} // namespace
