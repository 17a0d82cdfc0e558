/*
 * Sets up a surfaceless EGL context with a framebuffer object, for the headless picture command.
 * create makes the object and runs start, which goes step by step: platform display,
 * initialisation, binding OpenGL, a 3.3 core context without a config, making it current without a
 * surface, loading the function table, and attaching colour and depth renderbuffers of the asked
 * size. Start stops at the first failing step with a message naming it. The destructor undoes only
 * what those steps reached, and read copies the framebuffer's colours into a picture.
 */
#include "offscreen_context.h"

#include "gl_api.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <sstream>
#include <vector>

namespace dm {

// Keeps EGL's handle types out of the header. Both handles start at their "none" values, so the
// destructor can tell what was made.
struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// Writes the step that failed and eglGetError's code in hex, so each message names both.
std::string eglError(const char* step) {
    std::ostringstream text;
    text << step << " failed (EGL error 0x" << std::hex << eglGetError() << ")";
    return text.str();
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height,
                                                           std::string& error) {
    std::unique_ptr<OffscreenContext> context(new OffscreenContext());
    // On failure the partly started object is destroyed here, and its destructor releases whatever
    // start had made.
    if (Status started = context->start(width, height); !started.ok()) {
        error = started.message();
        return nullptr;
    }
    return context;
}

Status OffscreenContext::start(int width, int height) {
    // egl_ is made first, because the destructor reads egl_->display without checking egl_.
    egl_ = std::make_unique<Egl>();
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return Status::failure("EGL offers no platform displays");
    // eglGetPlatformDisplayEXT is an extension, so it is looked up by name. The surfaceless Mesa
    // platform needs no window system.
    egl_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl_->display == EGL_NO_DISPLAY)
        return Status::failure(eglError("opening an EGL display without a window system"));
    if (!eglInitialize(egl_->display, nullptr, nullptr)) {
        // Reset, so that the destructor does not call eglMakeCurrent on a display that never
        // started.
        egl_->display = EGL_NO_DISPLAY;
        return Status::failure(eglError("starting EGL"));
    }
    if (!eglBindAPI(EGL_OPENGL_API))
        return Status::failure(eglError("choosing OpenGL"));
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // Neither a config nor a surface is given, here or in eglMakeCurrent below. The context draws
    // only into the framebuffer object made further on.
    egl_->context = eglCreateContext(egl_->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (egl_->context == EGL_NO_CONTEXT)
        return Status::failure(eglError("making an OpenGL 3.3 core context"));
    if (!eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context))
        return Status::failure(eglError("making the context current"));

    resolver_ = [](const char* name) { return eglGetProcAddress(name); };
    gl_ = std::make_unique<GlApi>();
    // This must follow eglMakeCurrent: the resolver finds functions for whichever context is
    // current, and loadGlApi queries that context's version.
    if (Status loaded = loadGlApi(resolver_, *gl_); !loaded.ok())
        return loaded;
    const GlApi& gl = *gl_;
    width_ = width;
    height_ = height;
    // The framebuffer is still bound when start returns, so drawing and read use it; a surfaceless
    // context has no default framebuffer.
    gl.glGenFramebuffers(1, &framebuffer_);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl.glGenRenderbuffers(2, renderbuffers_);
    // Colour is 8-bit RGBA, the form read asks for. Depth is 24 bits.
    const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    for (int i = 0; i < 2; ++i) {
        gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[i]);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, formats[i], width, height);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER,
                                     renderbuffers_[i]);
    }
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return Status::failure("a framebuffer of " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels cannot be made");
    return Status::success();
}

OffscreenContext::~OffscreenContext() {
    // Runs only once the table exists and its delete function resolved. OpenGL ignores a name of
    // 0, which is what the members hold if start stopped before generating them.
    if (gl_ && gl_->glDeleteFramebuffers) {
        gl_->glDeleteFramebuffers(1, &framebuffer_);
        gl_->glDeleteRenderbuffers(2, renderbuffers_);
    }
    if (egl_->display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (egl_->context != EGL_NO_CONTEXT)
        eglDestroyContext(egl_->display, egl_->context);
    // The display stays initialised: EGL hands the same one to every later context of the
    // process, and terminating it unloads the driver, whose tear-down loses a little memory.
    eglReleaseThread();
}

RgbSurface OffscreenContext::read() const {
    const GlApi& gl = *gl_;
    // Four bytes per pixel. width_ is widened before the multiply, so 8192 × 8192 × 4 is computed
    // in size_t rather than int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    // Waits until every queued drawing command has finished before reading.
    gl.glFinish();
    // An alignment of 1 keeps rows tightly packed, so each row starts width_ * 4 bytes after the
    // last, as the loop below assumes.
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    RgbSurface picture(width_, height_);
    for (int y = 0; y < height_; ++y) {
        // The framebuffer's first row is the picture's bottom one.
        const std::uint8_t* row =
            pixels.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x)
            picture.setPixel(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
    }
    return picture;
}

} // namespace dm
