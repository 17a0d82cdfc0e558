#pragma once
// The level a property dialog edits, behind an edit door as the main window holds it. A test
// opens a dialog on a level block of its own: the block goes behind the door, and after every edit
// through the door the test's block is brought up to date, so the test reads what OK wrote.

#include "dialogs/object_record_dialog.h"
#include "history/level_edit_door.h"

#include <memory>

namespace dm::test {

class RecordDoor {
  public:
    RecordDoor() {
        current_->levelNumber = 0;
        door_.setListener([this](EditKind, const Redraws&) {
            if (shown_)
                *shown_ = current_->levelBlock;
        });
    }

    LevelEditDoor& door() { return door_; }
    const EditHistory& history() const { return history_; }

    void open(ObjectRecordDialog& dialog, LevelBlock& level, ObjectIndex index) {
        current_->levelBlock = level;
        history_.restart(*current_);
        shown_ = &level;
        dialog.openFor(index);
    }

  private:
    std::unique_ptr<CurrentLevel> current_ = std::make_unique<CurrentLevel>();
    EditHistory history_;
    LevelEditDoor door_{*current_, history_};
    LevelBlock* shown_ = nullptr;
};

} // namespace dm::test
