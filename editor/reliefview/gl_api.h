/*
 * Declares the function table as an X-macro. DM_GL_FUNCTIONS lists each entry point once, as its
 * pointer type and its name, and both the GlApi struct here and the loop in loadGlApi expand that
 * list. The members and their lookups are therefore made from the same list. Every member starts
 * null and is set only by loadGlApi, so no member may be called before that has succeeded. The
 * offscreen context, for one, keeps its own table, filled through EGL's resolver.
 */
#pragma once
// The graphics library's functions the relief view calls, looked up through the context that is
// current: the window's (through the toolkit) or the offscreen one of the headless command (through
// EGL). One table serves both, so the renderer is written once.

#include "common/status.h"
#include "gl_resolver.h"

#include <GL/glcorearb.h>

namespace dm {

// Every function below, as its type and its name.
#define DM_GL_FUNCTIONS(F)                                                                         \
    F(PFNGLGETSTRINGPROC, glGetString)                                                             \
    F(PFNGLGETINTEGERVPROC, glGetIntegerv)                                                         \
    F(PFNGLVIEWPORTPROC, glViewport)                                                               \
    F(PFNGLCLEARCOLORPROC, glClearColor)                                                           \
    F(PFNGLCLEARPROC, glClear)                                                                     \
    F(PFNGLENABLEPROC, glEnable)                                                                   \
    F(PFNGLDISABLEPROC, glDisable)                                                                 \
    F(PFNGLCREATESHADERPROC, glCreateShader)                                                       \
    F(PFNGLSHADERSOURCEPROC, glShaderSource)                                                       \
    F(PFNGLCOMPILESHADERPROC, glCompileShader)                                                     \
    F(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                         \
    F(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                               \
    F(PFNGLDELETESHADERPROC, glDeleteShader)                                                       \
    F(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                     \
    F(PFNGLATTACHSHADERPROC, glAttachShader)                                                       \
    F(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                         \
    F(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                       \
    F(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                             \
    F(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                     \
    F(PFNGLUSEPROGRAMPROC, glUseProgram)                                                           \
    F(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                           \
    F(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                               \
    F(PFNGLUNIFORM1IPROC, glUniform1i)                                                             \
    F(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                                 \
    F(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                                 \
    F(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                           \
    F(PFNGLGENBUFFERSPROC, glGenBuffers)                                                           \
    F(PFNGLBINDBUFFERPROC, glBindBuffer)                                                           \
    F(PFNGLBUFFERDATAPROC, glBufferData)                                                           \
    F(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                     \
    F(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                                         \
    F(PFNGLVERTEXATTRIBIPOINTERPROC, glVertexAttribIPointer)                                       \
    F(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                                 \
    F(PFNGLDRAWARRAYSPROC, glDrawArrays)                                                           \
    F(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                                 \
    F(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                                 \
    F(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                                           \
    F(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)                                 \
    F(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                                   \
    F(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                                               \
    F(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                                               \
    F(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)                                         \
    F(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                                         \
    F(PFNGLPIXELSTOREIPROC, glPixelStorei)                                                         \
    F(PFNGLREADPIXELSPROC, glReadPixels)                                                           \
    F(PFNGLFINISHPROC, glFinish)

// One pointer per entry of DM_GL_FUNCTIONS, named as the library's function. Calls therefore read
// as gl.glClear(...), as with the plain API. A null member means its lookup found nothing.
struct GlApi {
// Expands, for instance, to "PFNGLCLEARPROC glClear = nullptr;". Starting null is what lets
// loadGlApi spot a failed lookup, and lets OffscreenContext's destructor test whether
// glDeleteFramebuffers was resolved before it calls it.
#define DM_GL_MEMBER(type, name) type name = nullptr;
    // To add a function, add one F(type, name) line to the list; the member and its lookup both
    // follow from it. The type must be the glcorearb.h pointer type that belongs to the name,
    // because loadGlApi casts the resolved address to it with reinterpret_cast and no check.
    DM_GL_FUNCTIONS(DM_GL_MEMBER)
#undef DM_GL_MEMBER
};

// Every function of the table, and a context of version 3.3 or later; a failure names what is
// missing.
Status loadGlApi(const GlResolver& resolve, GlApi& api);

} // namespace dm
