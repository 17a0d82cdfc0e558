/*
 * Keeps an undo history as whole-level snapshots in a deque, with a position marking the present
 * one. record compares the level with the present snapshot and then adds a step, merges into the
 * last one or does nothing. undo and redo first record any pending edit, then move the position
 * and restore that snapshot. Until restart is called, record does nothing and modified is false.
 */
#include "edit_history.h"

namespace dm {

void EditHistory::restart(const CurrentLevel& level) {
    // A single unlabeled state, the opened level, with nothing to undo.
    states_.assign(1, State{snapshotOf(level), {}});
    position_ = 0;
    saved_ = states_.front().bytes;
    lastKey_.reset();
}

bool EditHistory::record(const CurrentLevel& level, const std::optional<MergeKey>& key,
                         std::string_view label) {
    if (states_.empty())
        return false;
    LevelSnapshot now = snapshotOf(level);
    if (now == states_[position_].bytes)
        return false;
    // The steps that could be redone are dropped before a step is added or merged.
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, states_.end());

    // Merging needs an earlier state. lastKey_ is set only right after a push, which leaves
    // position_ at 1 or more, and it is reset by restart, undo, redo and markSaved.
    if (key && key == lastKey_) {
        states_[position_].bytes = std::move(now);
        // Typed back to what the box held before: the step changes nothing, so it goes.
        if (states_[position_].bytes == states_[position_ - 1].bytes) {
            states_.pop_back();
            --position_;
            lastKey_.reset();
        }
        return true;
    }
    states_.push_back({std::move(now), std::string(label)});
    ++position_;
    lastKey_ = key;
    dropOldestBeyondLimit();
    return true;
}

bool EditHistory::undo(CurrentLevel& level) {
    // A pending edit is recorded first, so undo takes it back instead of losing it.
    record(level);
    if (!canUndo())
        return false;
    --position_;
    restoreSnapshot(level, states_[position_].bytes);
    lastKey_.reset();
    return true;
}

bool EditHistory::redo(CurrentLevel& level) {
    record(level);
    if (!canRedo())
        return false;
    ++position_;
    restoreSnapshot(level, states_[position_].bytes);
    lastKey_.reset();
    return true;
}

std::string EditHistory::undoLabel() const {
    return canUndo() ? states_[position_].label : std::string();
}

std::string EditHistory::redoLabel() const {
    return canRedo() ? states_[position_ + 1].label : std::string();
}

void EditHistory::markSaved(const CurrentLevel& level) {
    saved_ = snapshotOf(level);
    lastKey_.reset();
}

bool EditHistory::modified(const CurrentLevel& level) const {
    // False before any restart or save, when there are no saved bytes to compare with.
    return saved_ && !(snapshotOf(level) == *saved_);
}

void EditHistory::dropOldestBeyondLimit() {
    // With the default limit of 200, at most 201 states are kept, and position_ moves back with
    // each state dropped from the front.
    while (states_.size() > stepLimit_ + 1) {
        states_.pop_front();
        --position_;
    }
}

} // namespace dm
