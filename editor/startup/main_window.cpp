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
#include "objects/object_panel.h"
#include "settings_dialog.h"
#include "ui/detached_launcher.h"
#include "ui/qt_prompts.h"
#include "ui/show_in_front.h"
#include "ui/surface_image.h"
#include "ui/text_conversion.h"
#include "ui/whole_number.h"
#include "update_strings.h"
#include "view/map_renderer.h"
#include "view/side_panel.h"
#include "view/strip_renderer.h"
#include "view/window_paint.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace dm {
namespace {

StripPictures stripPictures(const EditorSession& session) {
    return {session.Level->textureMap, session.Colours, session.Textures, session.Doors};
}

// The client area below the menu bar (FormPaint): the map picture at the map origin as it is, and
// in the Textures and Doors modes the picture strip, drawn afresh. Mouse presses outside the
// controls go to the side panel (FormMouseDown).
class ClientArea : public QWidget {
  public:
    ClientArea(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
        // A click on the map takes the keyboard from the side panel's boxes, so Ctrl+Z after a
        // click undoes the level's edit rather than the text of a box.
        setFocusPolicy(Qt::ClickFocus);
    }

    SidePanel* panel = nullptr;
    HistoryCommands* history = nullptr;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Point origin = session_.View.MapOrigin;
        painter.drawImage(origin.x, origin.y, surfaceImage(session_.MapImage));
        if (renderStripOfMode(stripPictures(session_), session_.View, session_.StripImage))
            painter.drawImage(kStripPosition.x, kStripPosition.y,
                              surfaceImage(session_.StripImage));
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (panel)
            panel->FormMouseDown(at.x(), at.y());
        if (history)
            history->levelEdited(); // a click that edited the map is one step, whatever it changed
    }

  private:
    EditorSession& session_;
};

// Typing into a box of the selected object merges into one step per box and object. Without a
// readable selected object (the box's own handler reported it) nothing merges.
std::optional<MergeKey> boxKey(const ObjectTree& tree, const std::string& box) {
    try {
        if (const auto selected = tree.selectedObjectIndex())
            return MergeKey{box, *selected};
    } catch (const InvalidWholeNumber&) {
    }
    return std::nullopt;
}

template <typename Service, typename Own>
std::unique_ptr<Service> ownUnless(Service* given, auto&&... arguments) {
    if (given)
        return nullptr;
    return std::make_unique<Own>(arguments...);
}

// A dialog that writes on OK, reporting each acceptance to the history as an edit.
template <class Dialog> Dialog* recordingAccepts(HistoryCommands* history, Dialog* dialog) {
    QObject::connect(dialog, &QDialog::accepted, history, [history] { history->levelEdited(); });
    return dialog;
}

} // namespace

TForm1::TForm1(const EditorDirectories& directories, ShellServices services)
    : session_(std::make_unique<EditorSession>()),
      ownPrompts_(ownUnless<Prompts, QtPrompts>(services.prompts, this)),
      ownLauncher_(ownUnless<ProgramLauncher, DetachedLauncher>(services.launcher)),
      prompts_(services.prompts ? *services.prompts : *ownPrompts_),
      launcher_(services.launcher ? *services.launcher : *ownLauncher_),
      ownChooser_(services.chooser ? nullptr : std::make_unique<ChooseLevelOnFirstUse>(this)),
      chooser_(services.chooser ? *services.chooser : *ownChooser_),
      clientArea_(new ClientArea(*session_, this)), comboBox2_(new QComboBox(clientArea_)),
      form3_([this] { return recordingAccepts(history_, new TForm3(prompts_, *this)); }),
      form4_([this] {
          return recordingAccepts(history_, new TForm4(session_->Names, prompts_, *this));
      }),
      form5_([this] {
          return recordingAccepts(history_, new TForm5(session_->Names, prompts_, *this));
      }),
      form6_([this] {
          auto* dialog = new TForm6(*session_, prompts_, *this);
          connect(dialog, &QDialog::accepted, clientArea_, qOverload<>(&QWidget::update));
          return dialog;
      }),
      form7_([this] { return new TForm7(*this); }),
      form8_([this] { return new TForm8(*session_->Level, *this); }), form9_([this] {
          return recordingAccepts(history_, new TForm9(session_->Names, prompts_, *this));
      }),
      form12_([this] {
          return recordingAccepts(history_, new TForm12(session_->Names, prompts_, *this));
      }) {
    setCentralWidget(clientArea_);
    history_ = new HistoryCommands(*session_->Level, prompts_, *this, [this] { levelReplaced(); });
    levelChecks_ = std::make_unique<LevelChecks>(
        LevelChecksContext{*session_->Level, session_->Names, prompts_, *this, *clientArea_,
                           services.objectNumberAsker});
    createMenus();
    createViewCheckBoxes();
    resize(DesignFrameWidth - 2 * FrameBorder, DesignFrameHeight - FrameCaption - 2 * FrameBorder);

    // Start-up: the start pictures, the state's start values (the session's own), the name lists,
    // the configuration and template, the game's graphics, then the owner drop-down.
    EditorSession& session = *session_;
    session.Directories = directories;
    const std::string& companions = directories.companions;
    session.MapImage =
        loadStartPicture(companions + MapPictureFileName, MapImageSide, MapImageSide);
    session.StripImage =
        loadStartPicture(companions + StripPictureFileName, StripImageWidth, StripImageHeight);
    startSession(session, prompts_);
    fillOwnerBox();

    // Select Texture starts with the strip's start picture too, read once for both.
    sidePanel_ = new SidePanel({*session.Level,
                                session.View,
                                session.MapImage,
                                session.StripImage,
                                {session.Colours, session.Textures, session.Doors}},
                               prompts_, *clientArea_, *this, RgbSurface(session.StripImage));
    createObjectPanel();
    static_cast<ClientArea*>(clientArea_)->panel = sidePanel_;
    recordEdits();
}

TForm2& TForm1::Form2() {
    return ownChooser_->dialog();
}

// Every handler that may edit the level reports to the history afterwards (its connection comes
// after the handler's own); one that changed no byte adds no step. A map click is one step.
void TForm1::recordEdits() {
    static_cast<ClientArea*>(clientArea_)->history = history_;
    const auto step = [this] { history_->levelEdited(); };
    // Select Texture and the property dialogs (as each is made) write on OK, before they are
    // accepted.
    recordingAccepts(history_, &sidePanel_->Form10());
    ObjectPanel& objects = *objectPanel_;
    for (QPushButton* button : {&objects.Button2(), &objects.Button4()})
        connect(button, &QPushButton::clicked, history_, step);
    for (QAction* command : {&objects.DeleteObject1(), &objects.PasteObject1()})
        connect(command, &QAction::triggered, history_, step);
    const std::array<std::pair<QLineEdit*, const char*>, 3> boxes{
        {{&objects.Edit4(), "owner"}, {&objects.Edit5(), "quantity"}, {&objects.Edit6(), "link"}}};
    for (const auto& [box, name] : boxes)
        connect(box, &QLineEdit::textChanged, history_, [this, name = std::string(name)] {
            history_->levelEdited(boxKey(objectPanel_->tree(), name));
        });
}

// The Objects mode and the Edit menu's object commands. A property command is added here with
// objectPanel_->addPropertyCommand(caption, scope, handler): the scope (any object, mobile only,
// static only) is its enabling rule, the handler gets the level and selectedObjectIndex.
void TForm1::createObjectPanel() {
    comboBox2_->setGeometry(8, 370, 184, 24);
    sidePanel_->addObjectControl(*comboBox2_);
    EditorSession& session = *session_;
    objectPanel_ = new ObjectPanel({*session.Level, session.View, session.Names,
                                    [this] {
                                        renderMapImage();
                                        presentMap();
                                    }},
                                   prompts_, *sidePanel_, *clientArea_, *comboBox2_, *editMenu_);
    createPropertyDialogs();
}

// The object property dialogs, each with its Edit menu command.
void TForm1::createPropertyDialogs() {
    objectPanel_->addPropertyCommand(QStringLiteral("Object Flags"), ObjectScope::AnyObject,
                                     [this](LevelBlock& level, ObjectIndex selected) {
                                         form3_->openFor(level, selected); // ObjectFlags1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Mobile Object Extra Info"),
                                     ObjectScope::MobileOnly,
                                     [this](LevelBlock& level, ObjectIndex selected) {
                                         form4_->openFor(level, selected); // MobileInfo1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Object Special (Enchantments)"),
                                     ObjectScope::StaticOnly,
                                     [this](LevelBlock& level, ObjectIndex selected) {
                                         form5_->openFor(level, selected); // ObjectSpecial1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Triggers/Traps"), ObjectScope::StaticOnly,
                                     [this](LevelBlock& level, ObjectIndex selected) {
                                         form9_->openFor(level, selected); // TriggersTraps1Click
                                     });
    objectPanel_->addPropertyCommand(QStringLiteral("Misc. Objects (Lock/Key/Book etc.)"),
                                     ObjectScope::StaticOnly,
                                     [this](LevelBlock& level, ObjectIndex selected) {
                                         // DoorsLockKeysetc1Click
                                         form12_->openFor(level, selected);
                                     });
}

TForm1::~TForm1() = default;

void TForm1::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Load File"), this, [this] { Load1Click(); });
    reload1_ = file->addAction(QStringLiteral("Reload"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                               [this] { Reload1Click(); });
    save1_ = file->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F4), this,
                             [this] { Save1Click(); });
    saveAs1_ = file->addAction(QStringLiteral("Save As"), this, [this] { SaveAs1Click(); });
    // An import is one step of the edit history.
    new LevelTextCommands(*file, *session_->Level, session_->Names, prompts_, [this] {
        history_->levelEdited();
        levelReplaced();
    });
    file->addSeparator();
    file->addAction(QStringLiteral("Update Strings"), this, [this] { UpdateStrings1Click(); });
    file->addAction(QStringLiteral("Settings"), this, [this] { Settings1Click(); });
    file->addAction(QStringLiteral("Exit"), this, [this] { Exit1Click(); });
    for (QAction* laterOn : {reload1_, save1_, saveAs1_})
        laterOn->setEnabled(false);

    // The object commands and the property commands: see createObjectPanel.
    editMenu_ = menuBar()->addMenu(QStringLiteral("Edit"));
    history_->addTo(*editMenu_);
    editMenu_->addSeparator();

    QMenu* level = menuBar()->addMenu(QStringLiteral("Level"));
    levelChecks_->addMenuItems(*level);
    level->addAction(QStringLiteral("Change Level"), QKeySequence(Qt::Key_F2), this,
                     [this] { ChangeLevel1Click(); });
    level->addAction(QStringLiteral("Info"), this, [this] { Info1Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), this, [this] { About1Click(); });
}

void TForm1::createViewCheckBoxes() {
    // Below the picture strip, at the foot of the side panel.
    checkBox1_ = new QCheckBox(QStringLiteral("Objects"), clientArea_);
    checkBox1_->setGeometry(8, 402, 84, 20);
    checkBox9_ = new QCheckBox(QStringLiteral("Wall Color"), clientArea_);
    checkBox9_->setGeometry(96, 402, 100, 20);
    connect(checkBox1_, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(checkBox9_, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
}

void TForm1::fillOwnerBox() {
    // Shown with the Objects mode; item 0 is "no owner".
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
        renderMapImage();
    if (result.renderTextureStrip)
        renderTextureStrip(stripPictures(*session_), session_->View, session_->StripImage);
    objectPanel_->levelChanged(result.clearObjectTree, result.disableObjectCommands);
    history_->workflowDone(result.levelOpened);
    clientArea_->update();
}

void TForm1::applyLoadFile(const WorkflowResult& result) {
    if (!result.confirmedFile.empty())
        session_->LastOpenedArchive = result.confirmedFile;
    applyWorkflow(result);
}

void TForm1::renderMapImage() {
    renderMap(session_->Level->levelBlock, session_->View, session_->MapImage);
}

void TForm1::levelReplaced() {
    renderMapImage();
    objectPanel_->levelReplaced();
    clientArea_->update(); // the strip is drawn afresh by the paint
}

void TForm1::presentMap() {
    const Point origin = session_->View.MapOrigin;
    clientArea_->update(origin.x, origin.y, session_->MapImage.width(),
                        session_->MapImage.height());
}

void TForm1::Load1Click() {
    if (!history_->mayDropLevel())
        return;
    applyLoadFile(loadFile(*session_->Level, prompts_, chooser_, openDialogDirectory(*session_)));
}

void TForm1::openArchiveAtStart(const StartArchive& start) {
    applyLoadFile(openStartArchive(*session_->Level, prompts_, chooser_, start));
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
    renderMapImage();
    presentMap();
}

void TForm1::CheckBox9Click() {
    session_->View.WallColour = wallColourFor(checkBox9_->isChecked());
    renderMapImage();
    clientArea_->update();
}

void TForm1::About1Click() {
    showInFront(*form7_);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (sidePanel_)
        sidePanel_->FormResize(width() + 2 * FrameBorder,
                               height() + FrameCaption + 2 * FrameBorder);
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
    event->accept();
}

} // namespace dm
