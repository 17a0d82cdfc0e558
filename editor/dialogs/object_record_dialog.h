#pragma once
// What the object property dialogs share: each is created once, hidden, and opened on one object
// record of the level, which it reads at every opening and edits at OK through the level's edit
// door, as one step of the dialog's kind; the main window takes no input while it is shown. Each
// lays out its rows above OK and Cancel.

#include "common/prompts.h"
#include "history/edit_kind.h"
#include "level/level_block.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLayout;

namespace dm {

class LevelEditDoor;

class ObjectRecordDialog : public QDialog {
  public:
    // The menu command: shows the dialog on record `index` of the level, the object selected in
    // the tile object tree. An index beyond the records shows nothing.
    void openFor(ObjectIndex index);

    virtual void FormActivate() = 0;

  protected:
    // OK records its change as a step of `kind`.
    ObjectRecordDialog(const QString& caption, LevelEditDoor& door, EditKind kind, Prompts& prompts,
                       QWidget& mainWindow);

    void showEvent(QShowEvent* event) override;

    bool hasRecord() const { return opened_; }
    const LevelBlock& level() const;
    ObjectIndex objectIndex() const { return index_; }
    std::span<const std::uint8_t> record() const { return level().objectRecord(index_); }

    // The object names of the OK and Cancel buttons, and their handlers.
    struct Buttons {
        const char* okName;
        std::function<void()> ok;
        const char* cancelName;
        std::function<void()> cancel;
    };
    // Lays out `rows` above OK and Cancel, in the platform's order. OK is the default button, so
    // Enter presses it; Escape and the close box cancel.
    void layOut(QLayout* rows, const Buttons& buttons);

    // What OK writes into the opened record of the level: nothing and a message when a value is
    // refused, else none.
    using RecordWrite = std::function<std::optional<std::string>(LevelBlock&, ObjectIndex)>;
    // OK: the one place where the dialog changes the level, through the door. A refusal changes
    // nothing, is reported and the dialog stays open; otherwise it closes.
    void writeAndClose(const RecordWrite& write);

    // The selected line of a list; none when no line is selected.
    static std::optional<int> chosenLine(const QComboBox& list);
    // Fills the list with `lines` (game texts) and selects line `value`; none when the value has
    // no line.
    static void showLines(QComboBox& list, const std::vector<std::string>& lines, int value);

  private:
    LevelEditDoor& door_;
    EditKind kind_;
    Prompts& prompts_;
    bool opened_ = false;
    ObjectIndex index_ = 0;
};

} // namespace dm
