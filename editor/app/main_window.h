#pragma once
// The main window. Creating it runs the editor's start-up; closing it writes the configuration.
// It is a shell: its handlers call the workflows and apply what they report.

#include "checks/find_object.h"
#include "common/prompts.h"
#include "history/level_edit_door.h"
#include "level/level_chooser.h"
#include "level/level_workflows.h"
#include "startup/editor_session.h"
#include "startup/start_archive.h"
#include "ui/on_demand.h"
#include "uicore/program_launcher.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QStatusBar;

namespace dm {

class HistoryCommands;
class LevelChecks;
class MapArea;
class RecentMenu;
class ReliefDock;
class TerrainPainting;
class WindowSettings;
class ObjectPanel;
class SidePanel;
class ChooseLevelOnFirstUse;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm12;

// Who the window asks and what it starts. Each left null is the real one: dialogs, a process the
// window waits for, the Choose Level dialog. Tests put in scripted stand-ins.
struct ShellServices {
    Prompts* prompts = nullptr;
    ProgramLauncher* launcher = nullptr;
    LevelChooser* chooser = nullptr;
    ObjectNumberAsker* objectNumberAsker = nullptr; // the Find Object dialog
};

class TForm1 : public QMainWindow {
  public:
    // The outer frame of the window's design, and its assumed window frame (borders and caption);
    // the rest is the window itself, menu bar included. The window opens at this
    // size the first time and at the size the user left it after that.
    static constexpr int DesignFrameWidth = 646;
    static constexpr int DesignFrameHeight = 486;
    static constexpr int FrameBorder = 4;
    static constexpr int FrameCaption = 26;

    // A plain directory gives a copy that keeps everything beside the program.
    TForm1(const EditorDirectories& directories, ShellServices services = {});
    ~TForm1() override;

    void Load1Click();
    void Reload1Click();
    void Save1Click();
    void SaveAs1Click();
    void UpdateStrings1Click();
    void Settings1Click();
    void Exit1Click();
    void ChangeLevel1Click();
    void Info1Click();
    void CheckObjectList1Click();
    void FindObject1Click();
    void About1Click();
    void CheckBox1Click(); // "Objects": the object markers
    void CheckBox9Click(); // "Wall Color"

    // Opens the archive named on the command line, as Load File does with a confirmed file.
    void openArchiveAtStart(const StartArchive& start);
    // File > Open Recent: Load File with this archive, after the unsaved-changes question.
    void openRecent(const std::string& path);

    EditorSession& session() { return *session_; }
    QWidget& clientArea() { return *clientArea_; }
    TForm3& Form3() { return *form3_; }    // Flags
    TForm4& Form4() { return *form4_; }    // Mobile Extra Info
    TForm5& Form5() { return *form5_; }    // Object Special
    TForm9& Form9() { return *form9_; }    // Triggers/Traps
    TForm12& Form12() { return *form12_; } // Misc. Objects
    // The mode box, the terrain controls, the map scroll bars and the picture strip.
    SidePanel& sidePanel() { return *sidePanel_; }
    // The map with its scroll bars, zoom and pointer.
    MapArea& mapArea() { return *mapArea_; }
    // The Objects mode's controls and the Edit menu's object commands. A property dialog plugs in
    // with objectPanel().addPropertyCommand(caption, scope, handler) in the constructor: the
    // handler gets the level and selectedObjectIndex, the menu enables it by its scope.
    ObjectPanel& objectPanel() { return *objectPanel_; }
    QMenu& EditMenu() { return *editMenu_; }
    // Undo and Redo, the title, the unsaved-changes question, and the door of every edit.
    HistoryCommands& history() { return *history_; }
    // Check Object List and Find Object: their menu items, progress panel, report and dialog.
    LevelChecks& levelChecks() { return *levelChecks_; }

  protected:
    void closeEvent(QCloseEvent* event) override; // FormCloseQuery

  private:
    RgbSurface startPicture(const std::string& path, int width, int height);
    void createMenus();
    void createViewMenu();
    void createMapArea();
    void layOutClientArea();
    void paintTerrain();
    void showHoverText(std::optional<Point> client);
    void goToObject(Point tile, ObjectIndex object);
    void createViewCheckBoxes();
    void createObjectPanel();
    void createPropertyDialogs();
    void fillOwnerBox();
    void applyLoadFile(const WorkflowResult& result);
    void applyWorkflow(const WorkflowResult& result);
    void levelReplaced();
    void levelEdited(const Redraws& redraws);

    std::unique_ptr<EditorSession> session_;
    std::unique_ptr<Prompts> ownPrompts_;
    std::unique_ptr<ProgramLauncher> ownLauncher_;
    Prompts& prompts_;
    ProgramLauncher& launcher_;
    std::unique_ptr<ChooseLevelOnFirstUse> ownChooser_;
    LevelChooser& chooser_;
    QWidget* clientArea_;
    QComboBox* comboBox2_;
    QMenu* editMenu_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QCheckBox* checkBox9_ = nullptr;
    QAction* reload1_ = nullptr;
    QAction* save1_ = nullptr;
    QAction* saveAs1_ = nullptr;
    // The dialogs are made on their first use: the window starts sooner without them.
    OnDemand<TForm3> form3_;
    OnDemand<TForm4> form4_;
    OnDemand<TForm5> form5_;
    OnDemand<TForm6> form6_;
    OnDemand<TForm7> form7_;
    OnDemand<TForm8> form8_;
    OnDemand<TForm9> form9_;
    OnDemand<TForm12> form12_;
    SidePanel* sidePanel_ = nullptr;
    MapArea* mapArea_ = nullptr;
    std::unique_ptr<TerrainPainting> painting_;
    std::unique_ptr<WindowSettings> windowSettings_;
    RecentMenu* recentMenu_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* hoverStatus_ = nullptr;
    ObjectPanel* objectPanel_ = nullptr;
    HistoryCommands* history_ = nullptr;
    std::unique_ptr<LevelChecks> levelChecks_;
    QMenu* viewMenu_ = nullptr;
    ReliefDock* reliefDock_ = nullptr;
};

} // namespace dm
