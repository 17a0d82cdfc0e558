#pragma once
// Runs an event handler the way the editor's window toolkit always did: a number the user typed
// that is not a whole number ends the handler at that point, and its message is shown in a plain
// message box. Whatever the handler changed before that stays changed.

#include "common/prompts.h"

#include <functional>

namespace dm {

// True when the handler ran to its end, false when a refused number stopped it.
bool runGuarded(Prompts& prompts, const std::function<void()>& handler);

} // namespace dm
