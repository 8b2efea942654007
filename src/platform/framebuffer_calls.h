#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

// The framebuffer-object calls of OpenGL 3 (or ARB_framebuffer_object) and
// OpenGL ES 3, which share their names, enums and signatures, looked up in
// the current context's driver.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    // Zero samples makes a plain single-sample renderbuffer.
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC renderbufferStorageMultisample = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

// The window system's or EGL's lookup of a GL entry point by name.
using GlProcLookup = void* (*)(const char* name);

// Fills every call; false when the driver lacks one.
bool findFramebufferCalls(FramebufferCalls& calls, GlProcLookup lookup);
