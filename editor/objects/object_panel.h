#pragma once
// The Objects mode of the side panel and the object commands of the Edit menu: the tile object
// tree TreeView1 with the selected object's name (Label8), owner (Edit4 with the owner list
// ComboBox2), quantity-or-link (Edit5) and next link (Edit6), "New Static Object" (Button2), "New
// Mobile Object" (Button4), "Sp-Linked" (CheckBox3), and "Delete Object", "Copy Object" and
// "Paste Object". The handlers call the object logic and show what it changed.
//
// Property commands plug into the Edit menu with addPropertyCommand: a caption, the scope of
// objects whose selection enables it, and a handler that gets the level and selectedObjectIndex
// as it is when the command runs. Nothing else is needed: enabling and disabling follow the
// menu's rules for every command, and a command run for an object outside its scope is refused
// with a message instead of reaching its handler.

#include "common/prompts.h"
#include "edit_menu_rules.h"
#include "history/level_edit_door.h"
#include "level/current_level.h"
#include "object_commands.h"
#include "object_tree.h"
#include "resources/name_lists.h"
#include "view/map_view.h"
#include "view/object_side.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace dm {

class ObjectTreeView;
class SidePanel;

// What the panel shows, and the door through which it edits.
struct ObjectData {
    const CurrentLevel& level;
    LevelEditDoor& door;
    const MapView& view;
    const NameLists& names;
};

class ObjectPanel : public QObject, public ObjectSide {
  public:
    using PropertyHandler = std::function<void(ObjectIndex selected)>;

    // The controls join `panel`'s Objects mode; `ownerBox` is the owner list the window filled;
    // the three commands are appended to `editMenu`.
    ObjectPanel(const ObjectData& data, Prompts& prompts, SidePanel& panel, QWidget& clientArea,
                QComboBox& ownerBox, QMenu& editMenu);

    // Appends a property command to the Edit menu; it starts disabled.
    QAction& addPropertyCommand(const QString& caption, ObjectScope scope, PropertyHandler handler);

    // A level was chosen, reloaded or failed to open: what the workflow asks for.
    void levelChanged(bool clearTree, bool disableCommands);
    // Undo or redo put other bytes in place: the tree of its tile is built afresh from them, with
    // no node selected, and the commands of a selected node go off.
    void levelReplaced();

    // Selects the first node that shows `object`, as a click on it does; false when the tree
    // shows no such node.
    bool selectObject(ObjectIndex object);
    // The selected object's boxes and name read again from the level, after an edit.
    void showSelectedFields();

    // ObjectSide
    void windowClicked(const WindowClick& click) override;
    void modeChanged(const ModeChange& change) override;

    void TreeView1Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void ComboBox2Change(); // the user chose an owner
    void Button2Click();
    void Button4Click();
    void DeleteObject1Click();
    void CopyObject1Click();
    void PasteObject1Click();

    const ObjectTree& tree() const { return tree_; }
    // The tile object tree, whose selection other views follow.
    ObjectTreeView& TreeView1() { return *treeView1_; }
    const CopyBuffer& copyBuffer() const { return copyBuffer_; }

  private:
    struct PropertyCommand {
        QAction* action;
        ObjectScope scope;
    };

    void createControls(SidePanel& panel);
    void createCommands(QMenu& editMenu);
    void connectHandlers();
    void apply(const EditMenuEnabling& enabling, ObjectIndex selected = 0);
    void showTree();
    void forgetSelectedObject();
    void finish(const CommandOutcome& outcome);
    void newObject(ObjectKind kind);
    // Runs `action` on the selected object, if a node is selected, with errors reported.
    void onSelected(const PropertyHandler& action);
    // Typing into a box of the selected object: one undo step per box and object.
    void editBox(EditKind kind, const char* box,
                 const std::function<void(LevelBlock&, ObjectIndex)>& edit);
    // Runs a property command on the selected object, or refuses one outside its scope.
    void runPropertyCommand(const std::string& command, ObjectScope scope,
                            const PropertyHandler& run);

    ObjectData data_;
    Prompts& prompts_;
    ObjectTree tree_;
    CopyBuffer copyBuffer_; // kept for the whole run
    std::vector<PropertyCommand> properties_;
    QMenu& editMenu_;

    ObjectTreeView* treeView1_;
    QLabel* label8_;
    QLineEdit* edit4_;
    QLineEdit* edit5_;
    QLineEdit* edit6_;
    QComboBox& comboBox2_;
    QPushButton* button2_;
    QPushButton* button4_;
    QCheckBox* checkBox3_;
    QAction* deleteObject1_ = nullptr;
    QAction* copyObject1_ = nullptr;
    QAction* pasteObject1_ = nullptr;
};

} // namespace dm
