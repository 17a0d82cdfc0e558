#pragma once
// What the object property dialogs share: each is created once, hidden, and opened on one object
// record of the level, which it reads at every opening and edits at OK; the main window takes no
// input while it is shown.

#include "common/prompts.h"
#include "level/level_block.h"

#include <QDialog>

#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;

namespace dm {

class ObjectRecordDialog : public QDialog {
  public:
    // The menu command: shows the dialog on record `index` of `level`, the object selected in the
    // tile object tree. An index beyond the records shows nothing.
    void openFor(LevelBlock& level, ObjectIndex index);

    virtual void FormActivate() = 0;

  protected:
    ObjectRecordDialog(const QString& caption, Prompts& prompts, QWidget& mainWindow);

    void showEvent(QShowEvent* event) override;

    bool hasRecord() const { return level_ != nullptr; }
    LevelBlock& level() { return *level_; }
    ObjectIndex objectIndex() const { return index_; }
    std::span<std::uint8_t> record() { return level_->objectRecord(index_); }

    // OK after a store: a text that was refused is reported and the dialog stays open;
    // otherwise it closes.
    void closeUnlessRefused(const std::optional<std::string>& refusedText);
    void showMessage(const std::string& message) { prompts_.showMessage(message); }

    // The selected line of a list; none when no line is selected.
    static std::optional<int> chosenLine(const QComboBox& list);
    // Fills the list with `lines` (game texts) and selects line `value`; none when the value has
    // no line.
    static void showLines(QComboBox& list, const std::vector<std::string>& lines, int value);

  private:
    Prompts& prompts_;
    LevelBlock* level_ = nullptr;
    ObjectIndex index_ = 0;
};

} // namespace dm
