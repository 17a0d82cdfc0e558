#pragma once
// The one door through which every edit of the level in memory passes. An edit names its kind
// and brings the change; the door runs it, records the undo step under the kind's name and tells
// the window what shows the level and must be drawn again. Forms see the level only read-only
// (level()), so an edit that would skip its undo step has no way to write.

#include "edit_history.h"
#include "edit_kind.h"
#include "level/current_level.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace dm {

// What shows the level and must follow an edit. The side panel's object boxes are read again
// after every edit but one typed into a box, which must not overwrite what is being typed.
struct Redraws {
    bool map = true;
    bool strip = false;
    bool objectBoxes = true;
};

struct EditOptions {
    std::optional<MergeKey> merge; // consecutive edits with the same key are one step
    Redraws redraws;
};

class LevelEditDoor {
  public:
    using Listener = std::function<void(EditKind kind, const Redraws& redraws)>;

    LevelEditDoor(CurrentLevel& level, EditHistory& history) : level_(level), history_(history) {}

    const CurrentLevel& level() const { return level_; }

    // Told after every edit, whether or not it changed a byte.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Runs change(CurrentLevel&) and returns what it returns. A change that stops with an
    // exception is recorded as far as it went, and the exception goes on.
    template <typename Change> decltype(auto) edit(EditKind kind, Change&& change,
                                                   const EditOptions& options = {}) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Change, CurrentLevel&>>) {
                change(level_);
                finish(kind, options);
            } else {
                auto result = change(level_);
                finish(kind, options);
                return result;
            }
        } catch (...) {
            finish(kind, options);
            throw;
        }
    }

  private:
    void finish(EditKind kind, const EditOptions& options) {
        history_.record(level_, options.merge, editLabel(kind));
        if (listener_)
            listener_(kind, options.redraws);
    }

    CurrentLevel& level_;
    EditHistory& history_;
    Listener listener_;
};

} // namespace dm
