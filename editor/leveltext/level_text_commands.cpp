/*
 * Adds the two level-text items to the File menu and connects them to the export and import
 * actions. The items are enabled only while a level is open, checked once at construction and
 * again each time the menu is about to show. An import runs inside the edit door as an
 * EditKind::ImportLevel edit, and `levelReplaced_` runs only when that edit yields true.
 */
#include "level_text_commands.h"

#include "level_text_actions.h"

#include <QAction>
#include <QMenu>

namespace dm {

LevelTextCommands::LevelTextCommands(QMenu& fileMenu, LevelEditDoor& door, const NameLists& names,
                                     Prompts& prompts, std::function<void()> levelReplaced)
    : QObject(&fileMenu), door_(door), names_(names), prompts_(prompts),
      levelReplaced_(std::move(levelReplaced)),
      exportLevel1_(fileMenu.addAction(QStringLiteral("Export Level as JSON..."), this,
                                       [this] { ExportLevel1Click(); })),
      importLevel1_(fileMenu.addAction(QStringLiteral("Import Level from JSON..."), this,
                                       [this] { ImportLevel1Click(); })) {
    // Both items are enabled from the same hasLevel test.
    const auto followLevel = [this] {
        for (QAction* action : {exportLevel1_, importLevel1_})
            action->setEnabled(door_.level().hasLevel());
    };
    // The state is refreshed on each opening of the menu rather than on each change of level.
    connect(&fileMenu, &QMenu::aboutToShow, this, followLevel);
    followLevel();
}

void LevelTextCommands::ExportLevel1Click() {
    exportLevelAsText(door_.level(), names_, prompts_);
}

void LevelTextCommands::ImportLevel1Click() {
    // The import action changes the level only through the door, never through `door_.level()`
    // directly.
    const bool imported = door_.edit(EditKind::ImportLevel, [this](CurrentLevel& level) {
        return importLevelFromText(level, prompts_);
    });
    if (imported)
        levelReplaced_();
}

} // namespace dm
