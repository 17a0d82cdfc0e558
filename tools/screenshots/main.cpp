// delvemark-screenshots INSTALLATION ARCHIVE OUTDIR
// Takes the README's screenshots from the editor's real main window: it starts on INSTALLATION (a
// demo installation as scripts/run.sh lays it out), opens level 0 of ARCHIVE and saves, in
// OUTDIR, terrain.png (the Terrain mode with a tile selected), objects.png (the Objects mode with
// markers on and the fullest tile's object tree), textures.png (the Textures mode's strip),
// object_dialog.png (the Mobile Object Extra Info dialog on a creature), the working surface at
// 1920 x 1080: surface_fit.png (Fit Level), surface_48.png (48 pixels a tile, a Shift rectangle
// being dragged) and status_bar.png (the read-out of the tile under the pointer), the 3D View dock
// beside the map on level 0 and on the cavern level 1 (relief_level0.png, relief_level1.png), and
// the main window and three dialogs at twice the font size
// (large_font_dialogs.h). Run it on a display of at least 1920 x 1080 (scripts/screenshots.sh uses
// Xvfb). The pictures are stored with a palette of at most 256 colours, so they stay small.

#include "app/main_window.h"
#include "common/scripted_prompts.h"
#include "dialogs/mobile_info_dialog.h"
#include "find_child.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "large_font_dialogs.h"
#include "level/level_fields.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "reliefview/relief_dock.h"
#include "reliefview/relief_widget.h"
#include "viewforms/map_area.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

constexpr int kVisibleTiles = 32;

void settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

// The 256 most frequent colours: the flat areas of the window keep their exact colours, and the
// few pixels of smoothed text edges take the nearest of them.
QList<QRgb> frequentColours(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts)
        byCount.emplace_back(count, colour);
    std::sort(byCount.rbegin(), byCount.rend());
    QList<QRgb> table;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        table.push_back(byCount[i].second);
    return table;
}

bool save(QWidget& window, const QString& path) {
    settle();
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shot = grabbed.convertToFormat(QImage::Format_Indexed8, frequentColours(grabbed),
                                                Qt::ThresholdDither);
    if (shot.save(path, "PNG", 9))
        return true;
    std::cerr << "Cannot write " << path.toStdString() << '\n';
    return false;
}

// A click in the middle of tile (x, y), which the view shows.
void clickTile(dm::TForm1& window, int x, int y) {
    const dm::MapView& view = window.session().View;
    const int size = view.TileSize;
    const int row = dm::kMapSize - 1 - y;
    window.sidePanel().FormMouseDown(view.MapOrigin.x + (x - view.ScrollColumn) * size + size / 2,
                                     view.MapOrigin.y + (row - view.ScrollRow) * size + size / 2);
}

// The visible tiles that hold objects, column by column.
std::vector<dm::Point> tilesWithObjects(dm::TForm1& window) {
    const dm::LevelBlock& level = window.session().Level->levelBlock;
    const dm::MapView& view = window.session().View;
    std::vector<dm::Point> tiles;
    for (int x = view.ScrollColumn; x < view.ScrollColumn + kVisibleTiles; ++x)
        for (int row = view.ScrollRow; row < view.ScrollRow + kVisibleTiles; ++row) {
            const int y = dm::kMapSize - 1 - row;
            if (level.tile(x, y, dm::TileWord::FirstObject) != 0)
                tiles.push_back({x, y});
        }
    return tiles;
}

// The visible tile with the largest object tree and the tree's size; size 0 when none holds
// objects.
std::pair<dm::Point, std::size_t> fullestVisibleTile(dm::TForm1& window) {
    std::pair<dm::Point, std::size_t> fullest{{-1, -1}, 0};
    for (const dm::Point tile : tilesWithObjects(window)) {
        clickTile(window, tile.x, tile.y);
        if (window.objectPanel().tree().size() > fullest.second)
            fullest = {tile, window.objectPanel().tree().size()};
    }
    return fullest;
}

// Scrolls the map to the quarter of the level that holds the largest object tree and shows that
// tree with its first node selected.
void showFullestTree(dm::TForm1& window) {
    const int half = dm::kMapSize / 2;
    std::pair<dm::Point, std::size_t> fullest{{-1, -1}, 0};
    dm::Point scroll{0, 0};
    for (const dm::Point quarter : {dm::Point{0, 0}, {half, 0}, {0, half}, {half, half}}) {
        dm::test::child<QScrollBar>(window.mapArea(), "ScrollBar2").setValue(quarter.x);
        dm::test::child<QScrollBar>(window.mapArea(), "ScrollBar1").setValue(quarter.y);
        const auto found = fullestVisibleTile(window);
        if (found.second > fullest.second) {
            fullest = found;
            scroll = quarter;
        }
    }
    dm::test::child<QScrollBar>(window.mapArea(), "ScrollBar2").setValue(scroll.x);
    dm::test::child<QScrollBar>(window.mapArea(), "ScrollBar1").setValue(scroll.y);
    if (fullest.second == 0)
        return;
    clickTile(window, fullest.first.x, fullest.first.y);
    dm::ObjectTreeView& tree = window.objectPanel().TreeView1();
    tree.setCurrentItem(tree.topLevelItem(0));
}

// Selects the first visible creature (a mobile object first on its tile) and opens the Mobile
// Object Extra Info dialog on it through the Edit menu. Nothing when no creature is in view.
QWidget* openCreatureDialog(dm::TForm1& window) {
    const dm::LevelBlock& level = window.session().Level->levelBlock;
    for (const dm::Point tile : tilesWithObjects(window)) {
        if (level.tile(tile.x, tile.y, dm::TileWord::FirstObject) >= dm::kMobileCount)
            continue;
        clickTile(window, tile.x, tile.y);
        dm::ObjectTreeView& tree = window.objectPanel().TreeView1();
        tree.setCurrentItem(tree.topLevelItem(0));
        for (QAction* action : window.findChildren<QAction*>())
            if (action->text() == "Mobile Object Extra Info" && action->isEnabled()) {
                action->trigger();
                return &window.Form4();
            }
    }
    return nullptr;
}

// A mouse event on the map picture at the middle of tile (x, y) as the view shows it now.
void mouseOnTile(dm::TForm1& window, QEvent::Type type, int x, int y, Qt::MouseButtons held,
                 Qt::KeyboardModifiers modifiers) {
    const dm::MapView& view = window.session().View;
    const int size = view.TileSize;
    const QPointF at((x - view.ScrollColumn) * size + size / 2,
                     (dm::kMapSize - 1 - y - view.ScrollRow) * size + size / 2);
    QWidget& picture = window.mapArea().picture();
    QMouseEvent event(type, at, picture.mapToGlobal(at), Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(&picture, &event);
}

// The window at 1920 x 1080: the whole level at Fit Level; at 48 pixels a tile, a rectangle being
// dragged with Shift in the Terrain mode; the status bar reading out the tile under the pointer.
bool saveSurfaceShots(dm::TForm1& window, const QString& out) {
    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Terrain));
    dm::test::panelChild<QCheckBox>(window, "CheckBox1").setChecked(true);
    window.resize(1920, 1080);
    settle();
    dm::MapArea& map = window.mapArea();
    map.fitLevel();
    if (!save(window, out + "surface_fit.png"))
        return false;
    map.zoomTo(48);
    map.showTile({26, 52});
    map.showTile({14, 40});
    mouseOnTile(window, QEvent::MouseButtonPress, 15, 50, Qt::LeftButton, Qt::ShiftModifier);
    mouseOnTile(window, QEvent::MouseMove, 22, 44, Qt::LeftButton, Qt::ShiftModifier);
    if (!save(window, out + "surface_48.png"))
        return false;
    // Escape leaves the level as it was: the picture shows the outline only.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&map.picture(), &escape);
    mouseOnTile(window, QEvent::MouseMove, 20, 48, Qt::NoButton, Qt::NoModifier);
    auto* status = window.findChild<QStatusBar*>();
    return status && save(*status, out + "status_bar.png");
}

// The open tile nearest to `around`.
dm::Point nearestOpenTile(const dm::LevelBlock& level, dm::Point around) {
    dm::Point nearest = around;
    int best = 1 << 30;
    for (int y = 0; y < dm::kMapSize; ++y)
        for (int x = 0; x < dm::kMapSize; ++x) {
            const int distance = (x - around.x) * (x - around.x) + (y - around.y) * (y - around.y);
            if (level.tile(x, y, dm::TileWord::TileType) == 1 && distance < best) {
                best = distance;
                nearest = {x, y};
            }
        }
    return nearest;
}

// The 3D View beside the map, orbiting the selected tile seen from the south-west, on level 0 and
// on level 1.
bool saveReliefShots(dm::TForm1& window, dm::fixtures::ScriptedLevelChooser& chooser,
                     const QString& out) {
    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Terrain));
    window.resize(1800, 1000);
    window.mapArea().actualSize();
    auto* dock = window.findChild<dm::ReliefDock*>(QStringLiteral("ReliefDock"));
    dock->toggleViewAction()->trigger();
    window.resizeDocks({dock}, {1000}, Qt::Horizontal);
    settle();
    const auto shoot = [&](dm::Point tile, const QString& name) {
        window.mapArea().showTile(tile);
        window.sidePanel().clickTile(tile);
        auto* view = dock->findChild<dm::ReliefWidget*>(QStringLiteral("ReliefView"));
        if (view == nullptr || !view->isVisible()) {
            std::cerr << "The 3D view has no OpenGL here\n";
            return false;
        }
        // A drag to the right and up turns the view about the tile to look from the south-west.
        const QPointF from(view->width() / 2.0, view->height() / 2.0);
        const QPointF to = from + QPointF(-80, -20);
        for (const auto& [type, at, held] :
             {std::tuple{QEvent::MouseButtonPress, from, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseMove, to, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, to, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
        view->grabFramebuffer();
        return save(window, out + name);
    };
    if (!shoot({22, 49}, "relief_level0.png"))
        return false;
    chooser.answer(dm::fixtures::ScriptedLevelChooser::chosen(1));
    window.ChangeLevel1Click();
    settle();
    return shoot(nearestOpenTile(window.session().Level->levelBlock, {32, 32}),
                 "relief_level1.png");
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::cerr << "Usage: delvemark-screenshots INSTALLATION ARCHIVE OUTDIR\n";
        return 2;
    }
    const std::string installation = std::string(argv[1]) + "/";
    const QString out = QString::fromLocal8Bit(argv[3]) + "/";

    dm::ScriptedPrompts prompts;
    dm::fixtures::ScriptedLevelChooser chooser;
    dm::TForm1 window(dm::EditorDirectories(installation), {&prompts, nullptr, &chooser});
    window.show();
    window.openArchiveAtStart({argv[2], "0"});
    if (!prompts.messages().empty() || window.session().Level->levelNumber != 0) {
        for (const std::string& message : prompts.messages())
            std::cerr << message << '\n';
        std::cerr << "The demo installation did not open level 0 silently\n";
        return 1;
    }
    clickTile(window, 22, 49); // in the first room, where its floor is marked
    if (!save(window, out + "terrain.png"))
        return 1;

    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Objects));
    dm::test::panelChild<QCheckBox>(window, "CheckBox1").setChecked(true);
    showFullestTree(window);
    if (!save(window, out + "objects.png"))
        return 1;
    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Textures));
    if (!save(window, out + "textures.png"))
        return 1;
    dm::test::child<QComboBox>(window.sidePanel().column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(dm::EditingMode::Objects));

    QWidget* dialog = openCreatureDialog(window);
    if (!dialog) {
        std::cerr << "No creature in view for the dialog's picture\n";
        return 1;
    }
    if (!save(*dialog, out + "object_dialog.png"))
        return 1;
    dialog->close();
    if (!saveSurfaceShots(window, out))
        return 1;
    if (!saveReliefShots(window, chooser, out))
        return 1;

    const auto saveNamed = [&out](QWidget& shown, const QString& name) {
        return save(shown, out + name);
    };
    return dm::screenshots::saveLargeFontDialogs(window, saveNamed) ? 0 : 1;
}
