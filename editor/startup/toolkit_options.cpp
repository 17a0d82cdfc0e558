#include "toolkit_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dm {
namespace {

struct ToolkitOption {
    std::string_view name;
    bool takesValue;
    bool valueAfterEquals; // -style=fusion as well as -style fusion
};

// Those of every platform, and those of X11, which the toolkit knows only once it has chosen its
// platform; an X11 option given elsewhere is passed over all the same.
constexpr std::array<ToolkitOption, 22> kToolkitOptions{{
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"testability", false, false},
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"name", true, false},
    {"icon", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
}};

} // namespace

std::size_t toolkitOptionWords(std::span<const std::string> words) {
    if (words.empty())
        return 0;
    std::string_view word = words.front();
    if (word.starts_with("--"))
        word.remove_prefix(2);
    else if (word.starts_with('-'))
        word.remove_prefix(1);
    else
        return 0;
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (option.name != name)
            continue;
        if (equals != std::string_view::npos)
            return option.valueAfterEquals ? 1 : 0;
        return option.takesValue ? std::min<std::size_t>(2, words.size()) : 1;
    }
    return 0;
}

} // namespace dm
