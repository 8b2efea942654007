#include "platform/headless_resolve.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// The framebuffer-object calls of OpenGL 3 and OpenGL ES 3 (the same names,
// enums and signatures in both), from the current context's driver.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
};

template <typename Function>
bool find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(eglGetProcAddress(name));
    return function != nullptr;
}

bool findFramebufferCalls(FramebufferCalls& f) {
    return find(f.genFramebuffers, "glGenFramebuffers") &&
           find(f.deleteFramebuffers, "glDeleteFramebuffers") &&
           find(f.bindFramebuffer, "glBindFramebuffer") &&
           find(f.genRenderbuffers, "glGenRenderbuffers") &&
           find(f.deleteRenderbuffers, "glDeleteRenderbuffers") &&
           find(f.bindRenderbuffer, "glBindRenderbuffer") &&
           find(f.renderbufferStorage, "glRenderbufferStorage") &&
           find(f.framebufferRenderbuffer, "glFramebufferRenderbuffer") &&
           find(f.checkFramebufferStatus, "glCheckFramebufferStatus") &&
           find(f.blitFramebuffer, "glBlitFramebuffer");
}

}  // namespace

bool openResolveTarget(HeadlessGl& gl) {
    if (gl.samples == 0) {
        return true;
    }
    FramebufferCalls f;
    if (!findFramebufferCalls(f)) {
        return false;
    }
    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;
    f.genFramebuffers(1, &framebuffer);
    f.genRenderbuffers(1, &renderbuffer);
    f.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // The pbuffer's own format: a resolving blit in OpenGL ES copies only
    // between equal formats.
    f.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, gl.width, gl.height);
    f.bindRenderbuffer(GL_RENDERBUFFER, 0);
    f.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    const bool complete = f.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    f.bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.resolveFramebuffer = framebuffer;
    gl.resolveRenderbuffer = renderbuffer;
    if (!complete) {
        closeResolveTarget(gl);
    }
    return complete;
}

void closeResolveTarget(HeadlessGl& gl) {
    FramebufferCalls f;
    if ((gl.resolveFramebuffer == 0 && gl.resolveRenderbuffer == 0) || !findFramebufferCalls(f)) {
        return;
    }
    const GLuint framebuffer = gl.resolveFramebuffer;
    const GLuint renderbuffer = gl.resolveRenderbuffer;
    f.deleteFramebuffers(1, &framebuffer);
    f.deleteRenderbuffers(1, &renderbuffer);
    gl.resolveFramebuffer = 0;
    gl.resolveRenderbuffer = 0;
}

void bindResolvedFrame(const HeadlessGl& gl) {
    FramebufferCalls f;
    if (gl.resolveFramebuffer == 0 || !findFramebufferCalls(f)) {
        return;
    }
    // A blit is cut by the scissor box, as drawing is.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    f.bindFramebuffer(GL_DRAW_FRAMEBUFFER, gl.resolveFramebuffer);
    f.blitFramebuffer(0, 0, gl.width, gl.height, 0, 0, gl.width, gl.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    f.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, gl.resolveFramebuffer);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

void unbindResolvedFrame(const HeadlessGl& gl) {
    FramebufferCalls f;
    if (gl.resolveFramebuffer == 0 || !findFramebufferCalls(f)) {
        return;
    }
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
