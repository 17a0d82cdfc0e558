#include "main_window.h"

#include "about_dialog.h"
#include "checks/level_checks.h"
#include "choose_level_dialog.h"
#include "dialogs/enchantment_dialog.h"
#include "dialogs/flags_dialog.h"
#include "dialogs/misc_dialog.h"
#include "dialogs/mobile_info_dialog.h"
#include "dialogs/trap_dialog.h"
#include "history/history_commands.h"
#include "level_info_dialog.h"
#include "leveltext/level_text_commands.h"
#include "objects/hover_text.h"
#include "objects/object_panel.h"
#include "recent_menu.h"
#include "reliefview/relief_dock.h"
#include "settings_dialog.h"
#include "startup/update_strings.h"
#include "ui/dialog_layout.h"
#include "ui/qt_prompts.h"
#include "ui/show_in_front.h"
#include "ui/surface_image.h"
#include "ui/text_conversion.h"
#include "ui/waiting_launcher.h"
#include "uicore/whole_number.h"
#include "view/strip_renderer.h"
#include "view/window_click.h"
#include "view/window_paint.h"
#include "viewforms/map_area.h"
#include "viewforms/side_panel.h"
#include "viewforms/terrain_painting.h"
#include "window_settings.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace dm {
namespace {

StripPictures stripPictures(const EditorSession& session) {
    return {session.Level->textureMap, session.Colours, session.Textures, session.Doors};
}

// The client area below the menu bar: the side panel's column and the map area beside it. Mouse
// presses on no control go to the side panel.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {
        // A click on the map takes the keyboard from the side panel's boxes, so Ctrl+Z after a
        // click undoes the level's edit rather than the text of a box.
        setFocusPolicy(Qt::ClickFocus);
    }

    SidePanel* panel = nullptr;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (panel)
            panel->backgroundPress({at.x(), at.y()});
    }
};

template <typename Service, typename Own>
std::unique_ptr<Service> ownUnless(Service* given, auto&&... arguments) {
    if (given)
        return nullptr;
    return std::make_unique<Own>(arguments...);
}

} // namespace

TForm1::TForm1(const EditorDirectories& directories, ShellServices services)
    : session_(std::make_unique<EditorSession>()),
      ownPrompts_(ownUnless<Prompts, QtPrompts>(services.prompts, this)),
      ownLauncher_(ownUnless<ProgramLauncher, WaitingLauncher>(services.launcher)),
      prompts_(services.prompts ? *services.prompts : *ownPrompts_),
      launcher_(services.launcher ? *services.launcher : *ownLauncher_),
      ownChooser_(services.chooser ? nullptr : std::make_unique<ChooseLevelOnFirstUse>(this)),
      chooser_(services.chooser ? *services.chooser : *ownChooser_),
      clientArea_(new ClientArea(this)), comboBox2_(new QComboBox(clientArea_)),
      form3_([this] { return new TForm3(history_->door(), prompts_, *this); }),
      form4_([this] { return new TForm4(history_->door(), session_->Names, prompts_, *this); }),
      form5_([this] { return new TForm5(history_->door(), session_->Names, prompts_, *this); }),
      form6_([this] {
          auto* dialog = new TForm6(*session_, prompts_, *this);
          connect(dialog, &QDialog::accepted, clientArea_, qOverload<>(&QWidget::update));
          return dialog;
      }),
      form7_([this] { return new TForm7(*this); }),
      form8_([this] { return new TForm8(*session_->Level, *this); }),
      form9_([this] { return new TForm9(history_->door(), session_->Names, prompts_, *this); }),
      form12_([this] { return new TForm12(history_->door(), session_->Names, prompts_, *this); }) {
    setCentralWidget(clientArea_);
    history_ = new HistoryCommands(
        *session_->Level, prompts_, *this, [this] { levelReplaced(); },
        [this](EditKind, const Redraws& redraws) { levelEdited(redraws); });
    levelChecks_ = std::make_unique<LevelChecks>(
        LevelChecksContext{*session_->Level, session_->Names, prompts_, *this, *clientArea_,
                           services.objectNumberAsker});
    levelChecks_->onGoToObject(
        [this](Point tile, ObjectIndex object) { goToObject(tile, object); });
    createMenus();
    createViewCheckBoxes();
    resize(DesignFrameWidth - 2 * FrameBorder, DesignFrameHeight - FrameCaption - 2 * FrameBorder);
    windowSettings_->restoreGeometry(*this);

    // Start-up: the start pictures, the state's start values (the session's own), the name lists,
    // the configuration and template, the game's graphics, then the owner drop-down.
    EditorSession& session = *session_;
    session.Directories = directories;
    const std::string& companions = directories.companions;
    session.MapImage = startPicture(companions + MapPictureFileName, MapImageSide, MapImageSide);
    session.StripImage =
        startPicture(companions + StripPictureFileName, StripImageWidth, StripImageHeight);
    startSession(session, prompts_);
    fillOwnerBox();
    createMapArea();

    // Select Texture starts with the strip's start picture too, read once for both.
    sidePanel_ = new SidePanel({*session.Level,
                                history_->door(),
                                session.View,
                                *mapArea_,
                                session.StripImage,
                                {session.Colours, session.Textures, session.Doors}},
                               prompts_, *clientArea_, *this, RgbSurface(session.StripImage));
    createObjectPanel();
    reliefDock_ = new ReliefDock({*session.Level, session.View, *sidePanel_, *objectPanel_}, *this,
                                 *viewMenu_);
    static_cast<ClientArea*>(clientArea_)->panel = sidePanel_;
    layOutClientArea();
    paintTerrain();
}

void TForm1::createMapArea() {
    EditorSession& session = *session_;
    mapArea_ = new MapArea(session.View, session.MapImage, *session.Level, clientArea_);
    statusBar_ = new QStatusBar(clientArea_);
    statusBar_->setSizeGripEnabled(false);
    hoverStatus_ = new QLabel(statusBar_);
    hoverStatus_->setObjectName(QStringLiteral("HoverStatus"));
    statusBar_->addWidget(hoverStatus_, 1);
}

// The side panel's column on the left, as wide as its controls need at the window's font and at
// least as wide as the design leaves left of the map origin; the map area right of it, below the
// map origin, with the status bar under it. The margins on the right and at the bottom are what
// the design leaves there: at the design size and font the map shows exactly 32 x 32 tiles; the
// area grows and shrinks with the window from there.
void TForm1::layOutClientArea() {
    sidePanel_->addFooterControl(*checkBox1_);
    sidePanel_->addFooterControl(*checkBox9_);
    QWidget& column = sidePanel_->column();
    const Point origin = session_->View.MapOrigin;
    column.setMinimumWidth(origin.x);
    const int clientWidth = DesignFrameWidth - 2 * FrameBorder;
    const int clientHeight =
        DesignFrameHeight - FrameCaption - 2 * FrameBorder - menuBar()->sizeHint().height();
    const int areaSide = MapImageSide + mapArea_->Panel3().width();
    auto* map = new QGridLayout;
    map->setSpacing(0);
    map->setContentsMargins(
        0, origin.y, std::max(0, clientWidth - origin.x - areaSide),
        std::max(0, clientHeight - origin.y - areaSide - statusBar_->sizeHint().height()));
    map->addWidget(mapArea_, 0, 0);
    map->addWidget(statusBar_, 1, 0);
    map->setRowStretch(0, 1);
    auto* columns = new QHBoxLayout(clientArea_);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(&column);
    columns->addLayout(map, 1);
}

// Presses, drags and the pointer over the map: painting in the Terrain mode, clicks elsewhere,
// and the read-out of the tile under the pointer in the status bar.
void TForm1::paintTerrain() {
    painting_ =
        std::make_unique<TerrainPainting>(*sidePanel_, *mapArea_, history_->door(), session_->View);
    TerrainPainting& painting = *painting_;
    mapArea_->setPointerEvents({[&painting](Point at, bool shift) { painting.pressed(at, shift); },
                                [&painting](Point at) { painting.dragged(at); },
                                [&painting](Point at) { painting.released(at); },
                                [&painting] { painting.escaped(); },
                                [this](std::optional<Point> at) { showHoverText(at); }});
}

// A row of the check report or a Find Object answer names an object on a tile: the Objects mode
// shows that tile's tree with the object selected (when the tree holds it), scrolled into view.
void TForm1::goToObject(Point tile, ObjectIndex object) {
    sidePanel_->showMode(EditingMode::Objects);
    mapArea_->showTile(tile);
    if (sidePanel_->clickTile(tile))
        objectPanel_->selectObject(object);
    activateWindow();
}

void TForm1::showHoverText(std::optional<Point> client) {
    const EditorSession& session = *session_;
    if (!session.Level->hasLevel()) {
        hoverStatus_->clear();
        return;
    }
    Point tile = client ? tileAtClick(*client, session.View) : session.View.SelectedTile;
    if (!isTileOnMap(tile.x, tile.y))
        tile = session.View.SelectedTile;
    hoverStatus_->setText(fromGameText(hoverText(session.Level->levelBlock, session.Names, tile)));
}

// A start picture that cannot be shown is reported; the start-up goes on with a black surface.
RgbSurface TForm1::startPicture(const std::string& path, int width, int height) {
    StartPicture picture = loadStartPicture(path, width, height);
    if (!picture.problem.ok())
        prompts_.showMessage(picture.problem.message());
    return std::move(picture.surface);
}

// The Objects mode and the Edit menu's object commands. A property command is added here with
// objectPanel_->addPropertyCommand(caption, scope, handler): the scope (any object, mobile only,
// static only) is its enabling rule, the handler gets selectedObjectIndex.
void TForm1::createObjectPanel() {
    EditorSession& session = *session_;
    objectPanel_ = new ObjectPanel({*session.Level, history_->door(), session.View, session.Names},
                                   prompts_, *sidePanel_, *clientArea_, *comboBox2_, *editMenu_);
    comboBox2_->setParent(&sidePanel_->column());
    sidePanel_->objectRows().addWidget(comboBox2_);
    sidePanel_->addObjectControl(*comboBox2_);
    createPropertyDialogs();
}

// The object property dialogs, each with its Edit menu command.
void TForm1::createPropertyDialogs() {
    objectPanel_->addPropertyCommand(QStringLiteral("Object Flags"), ObjectScope::AnyObject,
                                     [this](ObjectIndex selected) {
                                         form3_->openFor(selected); // ObjectFlags1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Mobile Object Extra Info"),
                                     ObjectScope::MobileOnly, [this](ObjectIndex selected) {
                                         form4_->openFor(selected); // MobileInfo1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Object Special (Enchantments)"),
                                     ObjectScope::StaticOnly, [this](ObjectIndex selected) {
                                         form5_->openFor(selected); // ObjectSpecial1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Triggers/Traps"), ObjectScope::StaticOnly,
                                     [this](ObjectIndex selected) {
                                         form9_->openFor(selected); // TriggersTraps1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Misc. Objects (Lock/Key/Book etc.)"),
                                     ObjectScope::StaticOnly, [this](ObjectIndex selected) {
                                         // DoorsLockKeysetc1Click
                                         form12_->openFor(selected);
                                     });
}

TForm1::~TForm1() = default;

void TForm1::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Load File"), this, [this] { Load1Click(); });
    windowSettings_ = std::make_unique<WindowSettings>();
    recentMenu_ = new RecentMenu(*file, *windowSettings_, prompts_,
                                 [this](const std::string& path) { openRecent(path); });
    reload1_ = file->addAction(QStringLiteral("Reload"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                               [this] { Reload1Click(); });
    save1_ = file->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F4), this,
                             [this] { Save1Click(); });
    saveAs1_ = file->addAction(QStringLiteral("Save As"), this, [this] { SaveAs1Click(); });
    // An import is one step of the edit history.
    new LevelTextCommands(*file, history_->door(), session_->Names, prompts_,
                          [this] { levelReplaced(); });
    file->addSeparator();
    file->addAction(QStringLiteral("Update Strings"), this, [this] { UpdateStrings1Click(); });
    file->addAction(QStringLiteral("Settings"), this, [this] { Settings1Click(); });
    file->addAction(QStringLiteral("Exit"), this, [this] { Exit1Click(); });
    reload1_->setObjectName(QStringLiteral("Reload1"));
    save1_->setObjectName(QStringLiteral("Save1"));
    saveAs1_->setObjectName(QStringLiteral("SaveAs1"));
    for (QAction* laterOn : {reload1_, save1_, saveAs1_})
        laterOn->setEnabled(false);

    // The object commands and the property commands: see createObjectPanel.
    editMenu_ = menuBar()->addMenu(QStringLiteral("Edit"));
    history_->addTo(*editMenu_);
    editMenu_->addSeparator();

    createViewMenu();

    QMenu* level = menuBar()->addMenu(QStringLiteral("Level"));
    levelChecks_->addMenuItems(*level);
    level->addAction(QStringLiteral("Change Level"), QKeySequence(Qt::Key_F2), this,
                     [this] { ChangeLevel1Click(); });
    level->addAction(QStringLiteral("Info"), this, [this] { Info1Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), this, [this] { About1Click(); });
}

void TForm1::createViewMenu() {
    QMenu* view = viewMenu_ = menuBar()->addMenu(QStringLiteral("View"));
    QAction* zoomIn =
        view->addAction(QStringLiteral("Zoom In"), this, [this] { mapArea_->zoomIn(); });
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    view->addAction(QStringLiteral("Zoom Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus), this,
                    [this] { mapArea_->zoomOut(); });
    view->addAction(QStringLiteral("Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                    [this] { mapArea_->actualSize(); });
    view->addAction(QStringLiteral("Fit Level"), this, [this] { mapArea_->fitLevel(); });
}

// At the foot of the side panel, in every mode.
void TForm1::createViewCheckBoxes() {
    checkBox1_ = named(new QCheckBox(QStringLiteral("Objects"), clientArea_), "CheckBox1");
    checkBox9_ = named(new QCheckBox(QStringLiteral("Wall Color"), clientArea_), "CheckBox9");
    connect(checkBox1_, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(checkBox9_, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
}

void TForm1::fillOwnerBox() {
    // Shown with the Objects mode; item 0 is "no owner".
    comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    comboBox2_->hide();
    comboBox2_->addItem(QString());
    for (const std::string& owner : session_->Names.OwnerNames)
        comboBox2_->addItem(fromGameText(owner));
}

void TForm1::applyWorkflow(const WorkflowResult& result) {
    if (result.enable.reload)
        reload1_->setEnabled(true);
    if (result.enable.save)
        save1_->setEnabled(true);
    if (result.enable.saveAs)
        saveAs1_->setEnabled(true);
    if (result.enable.checkObjectList)
        levelChecks_->enableCheckObjectList();
    if (result.renderMap)
        mapArea_->redraw();
    if (result.renderTextureStrip)
        renderTextureStrip(stripPictures(*session_), session_->View, session_->StripImage);
    objectPanel_->levelChanged(result.clearObjectTree, result.disableObjectCommands);
    history_->workflowDone(result.levelOpened);
    clientArea_->update();
    reliefDock_->levelChanged();
}

void TForm1::applyLoadFile(const WorkflowResult& result) {
    if (!result.confirmedFile.empty())
        session_->LastOpenedArchive = result.confirmedFile;
    if (result.levelOpened && !result.confirmedFile.empty())
        recentMenu_->opened(result.confirmedFile);
    applyWorkflow(result);
}

// After every edit through the door: what it asks to be drawn again.
void TForm1::levelEdited(const Redraws& redraws) {
    if (redraws.map)
        mapArea_->redraw();
    if (redraws.strip)
        clientArea_->update();
    if (redraws.objectBoxes)
        objectPanel_->showSelectedFields();
    reliefDock_->levelChanged();
}

void TForm1::levelReplaced() {
    mapArea_->redraw();
    objectPanel_->levelReplaced();
    clientArea_->update(); // the strip is drawn afresh by the paint
    reliefDock_->levelChanged();
}

void TForm1::Load1Click() {
    if (!history_->mayDropLevel())
        return;
    applyLoadFile(loadFile(*session_->Level, prompts_, chooser_, openDialogDirectory(*session_)));
}

void TForm1::openArchiveAtStart(const StartArchive& start) {
    applyLoadFile(openStartArchive(*session_->Level, prompts_, chooser_, start));
}

void TForm1::openRecent(const std::string& path) {
    if (!history_->mayDropLevel())
        return;
    applyLoadFile(openStartArchive(*session_->Level, prompts_, chooser_, {path, std::nullopt}));
}

void TForm1::Reload1Click() {
    if (!history_->mayDropLevel())
        return;
    applyWorkflow(reloadLevel(*session_->Level, prompts_));
}

void TForm1::Save1Click() {
    if (saveLevel(*session_->Level, prompts_))
        history_->levelSaved();
}

void TForm1::SaveAs1Click() {
    if (saveLevelAs(*session_->Level, prompts_, saveDialogDirectory(*session_)))
        history_->levelSaved(); // and the title names the target
}

void TForm1::UpdateStrings1Click() {
    updateStrings(session_->Data.StringPackPath, session_->Directories, prompts_, launcher_);
}

void TForm1::Settings1Click() {
    showInFront(*form6_);
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::ChangeLevel1Click() {
    if (!history_->mayDropLevel())
        return;
    applyWorkflow(changeLevel(*session_->Level, prompts_, chooser_));
}

void TForm1::Info1Click() {
    if (!session_->Level->hasLevel())
        return;
    showInFront(*form8_);
}

void TForm1::CheckObjectList1Click() {
    levelChecks_->CheckObjectList1Click();
}

void TForm1::FindObject1Click() {
    levelChecks_->FindObject1Click();
}

void TForm1::CheckBox1Click() {
    session_->View.ObjectMarkers = checkBox1_->isChecked();
    mapArea_->redraw();
}

void TForm1::CheckBox9Click() {
    session_->View.WallColour = wallColourFor(checkBox9_->isChecked());
    mapArea_->redraw();
}

void TForm1::About1Click() {
    showInFront(*form7_);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Refused only by Cancel (or a failed Save) in the unsaved-changes question; a configuration
    // that cannot be written is reported.
    if (!history_->mayDropLevel()) {
        event->ignore();
        return;
    }
    if (Status saved = saveConfiguration(*session_); !saved.ok())
        prompts_.showMessage(saved.message());
    windowSettings_->saveGeometry(*this);
    event->accept();
}

} // namespace dm
