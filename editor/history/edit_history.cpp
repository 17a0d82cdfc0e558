#include "edit_history.h"

namespace dm {

void EditHistory::restart(const CurrentLevel& level) {
    states_.assign(1, snapshotOf(level));
    position_ = 0;
    saved_ = states_.front();
    lastKey_.reset();
}

bool EditHistory::record(const CurrentLevel& level, const std::optional<MergeKey>& key) {
    if (states_.empty())
        return false;
    LevelSnapshot now = snapshotOf(level);
    if (now == states_[position_])
        return false;
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, states_.end());

    if (key && key == lastKey_) {
        states_[position_] = std::move(now);
        // Typed back to what the box held before: the step changes nothing, so it goes.
        if (states_[position_] == states_[position_ - 1]) {
            states_.pop_back();
            --position_;
            lastKey_.reset();
        }
        return true;
    }
    states_.push_back(std::move(now));
    ++position_;
    lastKey_ = key;
    dropOldestBeyondLimit();
    return true;
}

bool EditHistory::undo(CurrentLevel& level) {
    record(level);
    if (!canUndo())
        return false;
    --position_;
    restoreSnapshot(level, states_[position_]);
    lastKey_.reset();
    return true;
}

bool EditHistory::redo(CurrentLevel& level) {
    record(level);
    if (!canRedo())
        return false;
    ++position_;
    restoreSnapshot(level, states_[position_]);
    lastKey_.reset();
    return true;
}

void EditHistory::markSaved(const CurrentLevel& level) {
    saved_ = snapshotOf(level);
    lastKey_.reset();
}

bool EditHistory::modified(const CurrentLevel& level) const {
    return saved_ && !(snapshotOf(level) == *saved_);
}

void EditHistory::dropOldestBeyondLimit() {
    while (states_.size() > stepLimit_ + 1) {
        states_.pop_front();
        --position_;
    }
}

} // namespace dm
