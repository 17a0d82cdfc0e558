// delvemark-screenshots INSTALLATION ARCHIVE OUTDIR
// Takes the README's screenshots from the editor's real main window: it starts on INSTALLATION (a
// demo installation as scripts/run.sh lays it out), opens level 0 of ARCHIVE and saves, in
// OUTDIR, terrain.png (the Terrain mode with a tile selected) and objects.png (the Objects mode
// with markers on and the fullest tile's object tree). Run it on a display (scripts/screenshots.sh
// uses Xvfb). The pictures are stored with a palette of at most 256 colours, so they stay small.

#include "common/scripted_prompts.h"
#include "fixtures/level/scripted_level_chooser.h"
#include "level/level_fields.h"
#include "objects/object_panel.h"
#include "objects/object_tree_view.h"
#include "startup/main_window.h"
#include "view/side_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>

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

// Clicks every visible tile that holds objects and ends on the one with the largest tree.
void clickFullestTile(dm::TForm1& window) {
    const dm::LevelBlock& level = window.session().Level->levelBlock;
    const dm::MapView& view = window.session().View;
    dm::Point fullest{-1, -1};
    std::size_t largest = 0;
    for (int x = view.ScrollColumn; x < view.ScrollColumn + kVisibleTiles; ++x)
        for (int row = view.ScrollRow; row < view.ScrollRow + kVisibleTiles; ++row) {
            const int y = dm::kMapSize - 1 - row;
            if (level.tile(x, y, dm::TileWord::FirstObject) == 0)
                continue;
            clickTile(window, x, y);
            if (window.objectPanel().tree().size() > largest) {
                largest = window.objectPanel().tree().size();
                fullest = {x, y};
            }
        }
    if (largest > 0)
        clickTile(window, fullest.x, fullest.y);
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

    window.sidePanel().ComboBox1().setCurrentIndex(static_cast<int>(dm::EditingMode::Objects));
    window.CheckBox1().setChecked(true);
    clickFullestTile(window);
    dm::ObjectTreeView& tree = window.objectPanel().TreeView1();
    if (tree.topLevelItemCount() > 0)
        tree.setCurrentItem(tree.topLevelItem(0));
    return save(window, out + "objects.png") ? 0 : 1;
}
