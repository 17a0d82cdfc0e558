/*
 * Checks that dm::DetachedLauncher::startDetached hands each argument to the program unparsed, and
 * returns false for a program that cannot be started. The started program runs on its own, so
 * appearsWithin polls every 20 ms until the file shows up or the limit passes.
 */
#include "ui/detached_launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

bool appearsWithin(const std::filesystem::path& path, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(DetachedLauncher, PassesEachArgumentAsItIsWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / "dm_ui_launcher";
    // Emptying the directory first keeps files left from an earlier run from satisfying the
    // checks.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // If a shell parsed this name, the semicolon would run a second touch creating "injected",
    // which the last two checks look for.
    const auto odd = dir / "a b;touch injected";

    dm::DetachedLauncher launcher;
    ASSERT_TRUE(launcher.startDetached("/usr/bin/touch", {odd.string()}));
    EXPECT_TRUE(appearsWithin(odd, std::chrono::seconds(20)));
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(DetachedLauncher, ReportsAProgramThatCannotBeStarted) {
    dm::DetachedLauncher launcher;
    EXPECT_FALSE(launcher.startDetached("/nonexistent/lexipak", {"x"}));
}

} // namespace
