// The Edit menu's rules for the property commands: which kind of selected object each one follows
// through a series of events, and the refusal of one run for an object of the wrong kind.

#include "objects/edit_menu_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using dm::Enabling;
using dm::ObjectScope;

// The scopes in a fixed order; a scope's position here is its position in PropertyStates.
constexpr std::array kScopes{ObjectScope::AnyObject, ObjectScope::MobileOnly,
                             ObjectScope::StaticOnly};

// The on/off state of one property command of each scope, in the order of kScopes.
using PropertyStates = std::array<bool, kScopes.size()>;

// Plays one menu event against the running states. For each scope it asks propertyEnabling for the
// event's property rule with the selected object. Only a result other than Keep changes that
// scope's state, so Keep carries the previous step's state forward.
void apply(const dm::EditMenuEnabling& event, dm::ObjectIndex selected, PropertyStates& states) {
    for (std::size_t i = 0; i < kScopes.size(); ++i)
        if (const Enabling e = dm::propertyEnabling(event.properties, kScopes[i], selected);
            e != Enabling::Keep)
            states[i] = e == Enabling::Enable;
}

// The steps run in order on one shared state array, so each expected row also depends on the steps
// before it. The selected indices straddle the edge between the kinds: 255 is expected to count as
// mobile, while 256 and 1023 count as static.
TEST(EditMenuRules, PropertyCommandsFollowTheKindOfTheObjectSelectedNow) {
    const struct {
        const char* event;
        dm::EditMenuEnabling enabling;
        dm::ObjectIndex selected;
        PropertyStates expected; // any, mobile only, static only
    } steps[] = {
        {"a static node", dm::onNodeSelected(), 300, {true, false, true}},
        {"a mobile node after it", dm::onNodeSelected(), 5, {true, true, false}},
        {"a click beside the map", dm::onWindowClick(false, false, true), 0, {true, true, false}},
        {"the last static object", dm::onNodeSelected(), 1023, {true, false, true}},
        {"the last mobile object", dm::onNodeSelected(), 255, {true, true, false}},
        {"a map click", dm::onWindowClick(true, true, true), 0, {false, false, false}},
        {"object 256", dm::onNodeSelected(), 256, {true, false, true}},
        {"an undo", dm::onTreeRebuilt(), 0, {false, false, false}},
        {"object 1", dm::onNodeSelected(), 1, {true, true, false}},
        {"a mode change", dm::allObjectCommandsOff(), 0, {false, false, false}},
    };
    // Value-initialised, so all three commands start off.
    PropertyStates states{};
    for (const auto& step : steps) {
        // A failing step reports its event name.
        SCOPED_TRACE(step.event);
        apply(step.enabling, step.selected, states);
        EXPECT_EQ(states, step.expected);
    }
}

// An empty expected refusal means the command may run. Scopes that match the object's kind give no
// message, and so does AnyObject, for a mobile (5) and a static (700) object alike.
TEST(EditMenuRules, ACommandRunForAnObjectOfTheWrongKindIsRefused) {
    const struct {
        const char* command;
        ObjectScope scope;
        dm::ObjectIndex selected;
        const char* refusal;
    } cases[] = {
        {"Triggers/Traps", ObjectScope::StaticOnly, 5,
         "Triggers/Traps works on static objects only: the selected object 5 is a mobile object."},
        {"Mobile Object Extra Info", ObjectScope::MobileOnly, 256,
         "Mobile Object Extra Info works on mobile objects only: the selected object 256 is a "
         "static object."},
        {"Misc. Objects (Lock/Key/Book etc.)", ObjectScope::StaticOnly, 256, ""},
        {"Mobile Object Extra Info", ObjectScope::MobileOnly, 255, ""},
        {"Object Flags", ObjectScope::AnyObject, 5, ""},
        {"Object Flags", ObjectScope::AnyObject, 700, ""},
    };
    // A failure prints the command and the selected index.
    for (const auto& c : cases)
        EXPECT_EQ(dm::wrongKindMessage(c.command, c.scope, c.selected), c.refusal)
            << c.command << " " << c.selected;
}

} // namespace
