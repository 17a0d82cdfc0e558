#pragma once
// The undo history of the level in memory: the level's bytes after each edit, a position in them,
// and the bytes last saved. It belongs to one level: opening a level starts it anew.

#include "level_snapshot.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace dm {

// Consecutive edits with the same key become one step: the changes of one side-panel box (named
// by `box`) on one object, typed one character at a time.
struct MergeKey {
    std::string box;
    int object = 0;

    bool operator==(const MergeKey&) const = default;
};

class EditHistory {
  public:
    static constexpr std::size_t kDefaultStepLimit = 200;

    // At least one step is kept.
    explicit EditHistory(std::size_t stepLimit = kDefaultStepLimit)
        : stepLimit_(stepLimit > 0 ? stepLimit : 1) {}

    // A level was opened: its bytes as they are now are the saved state; no steps.
    void restart(const CurrentLevel& level);

    // After an edit: a new step named `label` when the level's bytes differ from the present
    // state, merged into the last step when both carry the same key (a merged step that comes back
    // to the state before it goes). Drops the steps that could be redone. False when nothing was
    // recorded (no level, or no byte changed).
    bool record(const CurrentLevel& level, const std::optional<MergeKey>& key = std::nullopt,
                std::string_view label = {});

    // Put the level's bytes back one step or forward one step; false when there is none. An edit
    // that was never recorded counts as the last step.
    bool undo(CurrentLevel& level);
    bool redo(CurrentLevel& level);

    // The level's bytes as they are now were written to the archive.
    void markSaved(const CurrentLevel& level);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    // The names of the step Undo would take back and of the step Redo would do again; empty when
    // there is none.
    std::string undoLabel() const;
    std::string redoLabel() const;
    // The level's bytes differ from those last saved (or opened).
    bool modified(const CurrentLevel& level) const;

  private:
    void dropOldestBeyondLimit();

    std::size_t stepLimit_;
    // The level after each step, and the step's name; states_[0] is before the oldest step kept.
    struct State {
        LevelSnapshot bytes;
        std::string label;
    };
    std::deque<State> states_;
    std::size_t position_ = 0;         // the present state
    std::optional<LevelSnapshot> saved_;
    std::optional<MergeKey> lastKey_; // the key of the step that ends at the present state
};

} // namespace dm
