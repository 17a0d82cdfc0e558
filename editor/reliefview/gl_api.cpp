/*
 * Fills a GlApi by resolving every function in DM_GL_FUNCTIONS through the given resolver. Names
 * that resolve to null are gathered into one comma-separated list. Only a complete table goes on
 * to have the current context's version checked against 3.3.
 */
#include "gl_api.h"

namespace dm {
namespace {

constexpr int kMajor = 3;
constexpr int kMinor = 3;

} // namespace

Status loadGlApi(const GlResolver& resolve, GlApi& api) {
    std::string missing;
// Each expansion sets one member and appends its name if it is null, so a failure names every
// missing function, not just the first.
#define DM_GL_LOAD(type, name)                                                                     \
    api.name = reinterpret_cast<type>(resolve(#name));                                             \
    if (!api.name)                                                                                 \
        missing += missing.empty() ? #name : ", " #name;
    DM_GL_FUNCTIONS(DM_GL_LOAD)
#undef DM_GL_LOAD
    if (!missing.empty())
        return Status::failure("the graphics library lacks " + missing);
    GLint major = 0;
    GLint minor = 0;
    // Only now is it possible to call these, since they come from the table just filled.
    api.glGetIntegerv(GL_MAJOR_VERSION, &major);
    api.glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < kMajor || (major == kMajor && minor < kMinor)) {
        const auto* version = reinterpret_cast<const char*>(api.glGetString(GL_VERSION));
        return Status::failure("the graphics library offers version " +
                               std::string(version ? version : "unknown") + ", not 3.3");
    }
    return Status::success();
}

std::string noOpenGlMessage(const std::string& reason) {
    return "The 3D view needs OpenGL 3.3 (core profile), which is not available here: " + reason;
}

} // namespace dm
