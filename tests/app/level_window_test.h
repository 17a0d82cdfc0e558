#pragma once
// A window test's own window on an archive of its own, opened as the user opens it.

#include "archive/archive_writer.h"
#include "fixtures/level/level_builder.h"
#include "window_shell.h"

#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace dm::test {

// A test's own window on an archive of its own: `level` in each of `slots`, level 2 opened through
// Load File, the window shown and active (shortcuts reach only the active window).
class LevelWindowTest : public ::testing::Test {
  protected:
    void openWindowOn(const std::string& prefix, const LevelBlock& level,
                      std::initializer_list<int> slots = {2}) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        installation = installationWithPictures(prefix + "_" + name);
        archive = (installation.programDirectory.parent_path() / (prefix + ".ark")).string();
        ArchiveWriter writer(320);
        for (const int slot : slots)
            writer.setLevel(slot, level.bytes(), fixtures::textureMapInOrder().bytes());
        writer.writeTo(archive);
        shell = std::make_unique<Shell>(installation);
        shell->openLevel(archive, 2);
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    TForm1& window() { return *shell->window; }

    Installation installation;
    std::string archive;
    std::unique_ptr<Shell> shell;
};

} // namespace dm::test
