#include "main_window.h"

#include "about_dialog.h"
#include "choose_level_dialog.h"
#include "settings_dialog.h"
#include "ui/detached_launcher.h"
#include "ui/qt_prompts.h"
#include "ui/surface_image.h"
#include "ui/text_conversion.h"
#include "update_strings.h"
#include "view/map_renderer.h"
#include "view/window_paint.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QPainter>

namespace dm {
namespace {

// The client area below the menu bar (FormPaint): the map picture at the map origin as it is, and
// in the Textures and Doors modes the picture strip, drawn afresh.
class ClientArea : public QWidget {
  public:
    ClientArea(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Point origin = session_.View.MapOrigin;
        painter.drawImage(origin.x, origin.y, surfaceImage(session_.MapImage));
        const StripPictures pictures{session_.Level->textureMap, session_.Colours,
                                     *session_.Textures, session_.Doors};
        if (renderStripOfMode(pictures, session_.View, session_.StripImage))
            painter.drawImage(kStripPosition.x, kStripPosition.y,
                              surfaceImage(session_.StripImage));
    }

  private:
    EditorSession& session_;
};

template <typename Service, typename Own>
std::unique_ptr<Service> ownUnless(Service* given, auto&&... arguments) {
    if (given)
        return nullptr;
    return std::make_unique<Own>(arguments...);
}

} // namespace

TForm1::TForm1(const std::string& programDirectory, ShellServices services)
    : session_(std::make_unique<EditorSession>()),
      ownPrompts_(ownUnless<Prompts, QtPrompts>(services.prompts, this)),
      ownLauncher_(ownUnless<ProgramLauncher, DetachedLauncher>(services.launcher)),
      prompts_(services.prompts ? *services.prompts : *ownPrompts_),
      launcher_(services.launcher ? *services.launcher : *ownLauncher_),
      chooser_(services.chooser ? *services.chooser : *new TForm2(this)),
      clientArea_(new ClientArea(*session_, this)), comboBox2_(new QComboBox(clientArea_)) {
    setWindowTitle(QStringLiteral("Delvemark"));
    setCentralWidget(clientArea_);
    createMenus();
    resize(DesignFrameWidth - 2 * FrameBorder, DesignFrameHeight - FrameCaption - 2 * FrameBorder);

    // Start-up: the start pictures, the state's start values (the session's own), the name lists,
    // the configuration and template, the game's graphics, then the owner drop-down.
    EditorSession& session = *session_;
    session.ProgramDirectory = programDirectory;
    session.MapImage =
        loadStartPicture(programDirectory + MapPictureFileName, MapImageSide, MapImageSide);
    session.StripImage = loadStartPicture(programDirectory + StripPictureFileName, StripImageWidth,
                                          StripImageHeight);
    startSession(session, prompts_);
    fillOwnerBox();

    form6_ = new TForm6(session, prompts_, *this);
    form7_ = new TForm7(*this);
    connect(form6_, &QDialog::accepted, clientArea_, qOverload<>(&QWidget::update));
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
    file->addSeparator();
    file->addAction(QStringLiteral("Update Strings"), this, [this] { UpdateStrings1Click(); });
    file->addAction(QStringLiteral("Settings"), this, [this] { Settings1Click(); });
    file->addAction(QStringLiteral("Exit"), this, [this] { Exit1Click(); });
    for (QAction* laterOn : {reload1_, save1_, saveAs1_})
        laterOn->setEnabled(false);

    QMenu* level = menuBar()->addMenu(QStringLiteral("Level"));
    level->addAction(QStringLiteral("Change Level"), QKeySequence(Qt::Key_F2), this,
                     [this] { ChangeLevel1Click(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), this, [this] { About1Click(); });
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
    if (result.renderMap)
        renderMap(session_->Level->levelBlock, session_->View, session_->MapImage);
    clientArea_->update();
}

void TForm1::Load1Click() {
    const WorkflowResult result =
        loadFile(*session_->Level, prompts_, chooser_, openDialogDirectory(*session_));
    if (!result.confirmedFile.empty())
        session_->LastOpenedArchive = result.confirmedFile;
    applyWorkflow(result);
}

void TForm1::Reload1Click() {
    applyWorkflow(reloadLevel(*session_->Level, prompts_));
}

void TForm1::Save1Click() {
    saveLevel(*session_->Level, prompts_);
}

void TForm1::SaveAs1Click() {
    saveLevelAs(*session_->Level, prompts_, saveDialogDirectory(*session_));
}

void TForm1::UpdateStrings1Click() {
    updateStrings(session_->Data.StringPackPath, session_->ProgramDirectory, prompts_, launcher_);
}

void TForm1::Settings1Click() {
    form6_->show();
    form6_->raise();
    form6_->activateWindow();
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::ChangeLevel1Click() {
    applyWorkflow(changeLevel(*session_->Level, prompts_, chooser_));
}

void TForm1::About1Click() {
    form7_->show();
    form7_->raise();
    form7_->activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing is never refused; a configuration that cannot be written is reported.
    if (Status saved = saveConfiguration(*session_); !saved.ok())
        prompts_.showMessage(saved.message());
    event->accept();
}

} // namespace dm
