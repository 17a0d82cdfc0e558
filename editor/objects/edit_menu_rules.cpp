/*
 * Builds the refusal shown when a property command runs for a selected object outside its scope.
 */
#include "edit_menu_rules.h"

#include "level/object_lists.h"

namespace dm {

std::string wrongKindMessage(std::string_view command, ObjectScope scope, ObjectIndex selected) {
    if (scopeIncludes(scope, selected))
        return {};
    const ObjectKind kind = kindOf(selected);
    // Outside its scope means the command wants the other of the two kinds.
    const ObjectKind other = kind == ObjectKind::Mobile ? ObjectKind::Static : ObjectKind::Mobile;
    return std::string(command) + " works on " + kindName(other) +
           " objects only: the selected object " + std::to_string(selected) + " is a " +
           kindName(kind) + " object.";
}

} // namespace dm
