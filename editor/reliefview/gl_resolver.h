#pragma once
// How the relief view finds the graphics library's functions: by name, through whichever context
// is current (the window's through the toolkit, the headless command's through EGL).

#include <functional>
#include <string>

namespace dm {

using GlProcedure = void (*)();
// The address of a function of the current context, by name; null when it has none.
using GlResolver = std::function<GlProcedure(const char* name)>;

// The words every refusal for want of a usable graphics library begins with, in the window and in
// the headless command alike.
std::string noOpenGlMessage(const std::string& reason);

} // namespace dm
