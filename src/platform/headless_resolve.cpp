#include "platform/headless_resolve.h"

#include <EGL/egl.h>

#include "platform/framebuffer_calls.h"

namespace {

bool findEglFramebufferCalls(FramebufferCalls& f) {
    return findFramebufferCalls(
        f, [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); });
}

}  // namespace

bool openResolveTarget(HeadlessGl& gl) {
    if (gl.samples == 0) {
        return true;
    }
    FramebufferCalls f;
    if (!findEglFramebufferCalls(f)) {
        return false;
    }
    GLuint framebuffer = 0;
    GLuint renderbuffer = 0;
    f.genFramebuffers(1, &framebuffer);
    f.genRenderbuffers(1, &renderbuffer);
    f.bindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // The pbuffer's own format: a resolving blit in OpenGL ES copies only
    // between equal formats.
    f.renderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_RGBA8, gl.width, gl.height);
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
    if ((gl.resolveFramebuffer == 0 && gl.resolveRenderbuffer == 0) ||
        !findEglFramebufferCalls(f)) {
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
    if (gl.resolveFramebuffer == 0 || !findEglFramebufferCalls(f)) {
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
    if (gl.resolveFramebuffer == 0 || !findEglFramebufferCalls(f)) {
        return;
    }
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
