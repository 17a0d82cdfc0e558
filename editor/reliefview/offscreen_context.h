#pragma once
// A graphics context without a window or a display: EGL on Mesa's surfaceless platform, with an
// OpenGL 3.3 core profile, drawing into a framebuffer object of its own. The headless picture
// command draws through it.

#include "common/status.h"
#include "gl_resolver.h"
#include "uicore/rgb_surface.h"

#include <memory>

namespace dm {

struct GlApi;

class OffscreenContext {
  public:
    // A current context with a width × height framebuffer bound; nothing after writing why there
    // is none into `error`.
    static std::unique_ptr<OffscreenContext> create(int width, int height, std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    const GlResolver& resolver() const { return resolver_; }
    // What the framebuffer holds, top row first.
    RgbSurface read() const;

  private:
    OffscreenContext() = default;
    Status start(int width, int height);

    struct Egl;
    std::unique_ptr<Egl> egl_;
    std::unique_ptr<GlApi> gl_;
    GlResolver resolver_;
    int width_ = 0;
    int height_ = 0;
    unsigned framebuffer_ = 0;
    unsigned renderbuffers_[2] = {0, 0};
};

} // namespace dm
