#pragma once
// The main window on the demo's showcase level: an archive with the showcase as level 0 and the
// cavern as level 1, level 0 opened through Load File, the window shown, in the Objects mode.

#include "archive/archive_writer.h"
#include "find_child.h"
#include "levels/demo_levels.h"
#include "viewforms/side_panel.h"
#include "window_shell.h"

#include <QComboBox>

#include <string>

namespace dm::test {

// Returns the archive's path (beside the installation's program directory).
inline std::string openShowcaseInObjectsMode(Shell& shell, const Installation& installation,
                                             const std::string& archiveName) {
    const std::string archive =
        (installation.programDirectory.parent_path() / archiveName).string();
    const demo::DemoLevel showcase = demo::showcaseLevel();
    const demo::DemoLevel cavern = demo::cavernLevel();
    ArchiveWriter(320)
        .setLevel(0, showcase.level.bytes(), showcase.textureMap.bytes())
        .setLevel(1, cavern.level.bytes(), cavern.textureMap.bytes())
        .writeTo(archive);
    shell.openLevel(archive, 0);
    shell.window->show();
    dm::test::child<QComboBox>(shell.window->sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Objects));
    return archive;
}

} // namespace dm::test
