#include "trap_misc_dialog_host.h"

#include "archive/read_archive_directory.h"
#include "levels/demo_levels.h"
#include "texts/demo_names.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace dm::test {

TrapMiscDialogHost::TrapMiscDialogHost()
    : level(std::make_unique<LevelBlock>(demo::showcaseLevel().level)) {
    const std::vector<std::string> objectNames = demo::objectNames();
    std::copy(objectNames.begin(), objectNames.end(), names.ObjectNames.begin());
    mainWindow.resize(640, 480);
    form9 = new TForm9(names, prompts, mainWindow);
    form12 = new TForm12(names, prompts, mainWindow);
    mainWindow.show();
}

std::uint32_t TrapMiscDialogHost::id(std::string_view name) const {
    return demo::itemId(name);
}

ObjectIndex TrapMiscDialogHost::objectOn(int x, int y, std::string_view name) const {
    auto index = static_cast<ObjectIndex>(level->tile(x, y, TileWord::FirstObject));
    for (int step = 0; index != 0 && step < kObjectCount; ++step) {
        if (level->object(index, ObjectRecord::ItemId) == demo::itemId(name))
            return index;
        index = static_cast<ObjectIndex>(level->object(index, ObjectRecord::Next));
    }
    throw std::runtime_error("no " + std::string(name) + " on the tile");
}

std::string overlappingControls(const QWidget& dialog) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&dialog))
            shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                return std::string(shown[i]->metaObject()->className()) + " and " +
                       shown[j]->metaObject()->className();
    return {};
}

} // namespace dm::test
