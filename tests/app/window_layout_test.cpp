// Every window of the editor laid out for its font: opened as the user opens it, at the default
// application font and at twice its point size, each is checked for cut-off texts and overlapping
// controls. CTest runs this program a second time on a screen scaled by two (QT_SCALE_FACTOR=2).

#include "archive/archive_writer.h"
#include "find_child.h"
#include "fixtures/level/level_builder.h"
#include "layout_check.h"
#include "test_mouse.h"
#include "viewforms/side_panel.h"
#include "viewforms/strip_area.h"
#include "window_shell.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dm::EditingMode;
using dm::test::expectLaidOut;

constexpr int kLevel = 47; // in the world with the longest name: the widest Choose Level label

// The level: a room with one object, and one object that lies nowhere, which the check reports.
void writeArchive(const std::string& path) {
    dm::fixtures::LevelBuilder builder;
    builder.fillTiles(1, 1, 20, 20, 1, 1);
    builder.addObject(2, 2, 0x10);
    builder.addObject(3, 3, 0x11);
    builder.level().setTile(3, 3, dm::TileWord::FirstObject, 0);
    dm::ArchiveWriter(320)
        .setLevel(kLevel, builder.level().bytes(), dm::fixtures::textureMapInOrder().bytes())
        .writeTo(path);
}

// The main window with the level open and shown; the Choose Level and Find Object dialogs are the
// window's own.
struct LayoutShell {
    dm::test::Installation installation;
    std::unique_ptr<dm::test::Shell> shell;

    explicit LayoutShell(const std::string& name)
        : installation(dm::test::installationWithPictures("layout_" + name)) {
        const std::string archive =
            (installation.programDirectory.parent_path() / "layout.ark").string();
        writeArchive(archive);
        shell = std::make_unique<dm::test::Shell>(installation, true);
        window().openArchiveAtStart({archive, std::to_string(kLevel)});
        window().show();
    }

    dm::TForm1& window() { return *shell->window; }
};

using Check = std::function<void(QWidget&)>;
using Run = std::function<void(LayoutShell&, const Check&)>;

// The dialog named `name` that `open` shows, checked while it is up and then closed. A modal one
// is checked from the event loop that `open` waits in.
Run dialogOpenedBy(const char* name, const std::function<void(dm::TForm1&)>& open) {
    return [name, open](LayoutShell& shell, const Check& check) {
        bool checked = false;
        const auto checkOnce = [&] {
            auto* dialog = shell.window().findChild<QDialog*>(name);
            if (checked || dialog == nullptr || !dialog->isVisible())
                return;
            checked = true;
            check(*dialog);
            dialog->close();
        };
        QTimer whileModal;
        whileModal.setSingleShot(true);
        QObject::connect(&whileModal, &QTimer::timeout, checkOnce);
        whileModal.start(0);
        open(shell.window());
        checkOnce();
        EXPECT_TRUE(checked) << name << " was not shown";
    };
}

// Textures mode, the first slot of the strip picked, "Change".
void openSelectTexture(dm::TForm1& window) {
    dm::SidePanel& panel = window.sidePanel();
    dm::test::child<QComboBox>(panel.column(), "ComboBox1")
        .setCurrentIndex(static_cast<int>(EditingMode::Textures));
    dm::test::leftPress(dm::test::child<QWidget>(panel.column(), "PictureStrip"), {20, 10});
    dm::test::child<QPushButton>(panel.column(), "Button12").click();
}

// The panel is checked at the start of the check, while it shows.
void checkProgressPanel(LayoutShell& shell, const Check& check) {
    auto& panel = dm::test::child<QWidget>(shell.window(), "Panel1");
    auto& bar = dm::test::child<QProgressBar>(panel, "ProgressBar1");
    bool checked = false;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&] {
        if (checked)
            return;
        checked = true;
        check(panel);
        EXPECT_GE(bar.height(), bar.sizeHint().height());
        EXPECT_TRUE(shell.window().clientArea().rect().contains(panel.geometry()));
    });
    shell.window().CheckObjectList1Click();
    EXPECT_TRUE(checked);
}

// The side panel of the main window in `mode`, after a click on the tile of the room's object (in
// the Objects mode its tree shows the object, selected).
Run sidePanelIn(EditingMode mode) {
    return [mode](LayoutShell& shell, const Check& check) {
        dm::SidePanel& panel = shell.window().sidePanel();
        dm::test::child<QComboBox>(panel.column(), "ComboBox1")
            .setCurrentIndex(static_cast<int>(mode));
        panel.clickTile({2, 2});
        check(panel.column());
    };
}

struct WindowCase {
    const char* name;
    Run run;
};

const WindowCase kWindows[] = {
    {"SidePanelTerrain", sidePanelIn(EditingMode::Terrain)},
    {"SidePanelObjects", sidePanelIn(EditingMode::Objects)},
    {"SidePanelTextures", sidePanelIn(EditingMode::Textures)},
    {"SidePanelDoors", sidePanelIn(EditingMode::Doors)},
    {"ChooseLevel", dialogOpenedBy("Form2", &dm::TForm1::ChangeLevel1Click)},
    {"Settings", dialogOpenedBy("Form6", &dm::TForm1::Settings1Click)},
    {"About", dialogOpenedBy("Form7", &dm::TForm1::About1Click)},
    {"LevelInfo", dialogOpenedBy("Form8", &dm::TForm1::Info1Click)},
    {"SelectTexture", dialogOpenedBy("Form10", openSelectTexture)},
    {"CheckReport", dialogOpenedBy("Form12b", &dm::TForm1::CheckObjectList1Click)},
    {"ProgressPanel", checkProgressPanel},
    {"FindObject", dialogOpenedBy("FindObject", &dm::TForm1::FindObject1Click)},
};

void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

// The case's window at the default application font (1) or at twice its point size (2).
class WindowLayout : public ::testing::TestWithParam<std::tuple<WindowCase, int>> {
  protected:
    void SetUp() override {
        dm::test::qtApplication();
        static const QFont defaultFont = QApplication::font();
        QFont font = defaultFont;
        font.setPointSizeF(defaultFont.pointSizeF() * std::get<1>(GetParam()));
        QApplication::setFont(font);
    }
};

TEST_P(WindowLayout, HasRoomForItsTextsAndNoOverlappingControls) {
    const WindowCase& window = std::get<0>(GetParam());
    LayoutShell shell(window.name);
    window.run(shell, [](QWidget& shown) {
        SCOPED_TRACE(shown.objectName().toStdString());
        expectLaidOut(shown);
    });
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowLayout,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<WindowLayout::ParamType>& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) == 1 ? "_DefaultFont" : "_DoubleFont");
                         });

} // namespace
