/*
 * Runs the handler inside a try block and turns only InvalidWholeNumber into a message box; any
 * other exception passes on to the caller.
 */
#include "error_guard.h"

#include "whole_number.h"

namespace dm {

bool runGuarded(Prompts& prompts, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const InvalidWholeNumber& refused) {
        prompts.showMessage(refused.what());
        return false;
    }
}

} // namespace dm
