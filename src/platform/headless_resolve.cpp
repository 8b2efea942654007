/*
 * Makes and uses the single-sample framebuffer that a multisampled pbuffer is averaged into before
 * it is read. Each call needs a current context and looks up the framebuffer-object calls through
 * EGL. When the calls cannot be found, openResolveTarget fails and the other functions do nothing.
 * Open builds the framebuffer around one renderbuffer, bind blits the pbuffer into it and leaves
 * it bound for reading, unbind points reads back at the pbuffer, and close deletes both names.
 */
#include "platform/headless_resolve.h"

#include <EGL/egl.h>

#include "platform/framebuffer_calls.h"

namespace {

// Fills f through eglGetProcAddress; false when findFramebufferCalls reports the calls missing.
bool findEglFramebufferCalls(FramebufferCalls& f) {
    return findFramebufferCalls(
        f, [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); });
}

}  // namespace

bool openResolveTarget(ResolveTarget& target, int width, int height) {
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
    f.renderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_RGBA8, width, height);
    f.bindRenderbuffer(GL_RENDERBUFFER, 0);
    f.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    const bool complete = f.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    f.bindFramebuffer(GL_FRAMEBUFFER, 0);
    // Filled even when the framebuffer is incomplete, so closeResolveTarget finds both names to
    // delete.
    target = ResolveTarget{
        .framebuffer = framebuffer, .renderbuffer = renderbuffer, .width = width, .height = height};
    if (!complete) {
        closeResolveTarget(target);
    }
    return complete;
}

void closeResolveTarget(ResolveTarget& target) {
    FramebufferCalls f;
    // A target never opened, or already closed, has both names 0 and is left alone. A close
    // empties the target, so closing twice does nothing.
    if ((target.framebuffer == 0 && target.renderbuffer == 0) || !findEglFramebufferCalls(f)) {
        return;
    }
    const GLuint framebuffer = target.framebuffer;
    const GLuint renderbuffer = target.renderbuffer;
    f.deleteFramebuffers(1, &framebuffer);
    f.deleteRenderbuffers(1, &renderbuffer);
    target = ResolveTarget{};
}

void bindResolveTarget(const ResolveTarget& target) {
    FramebufferCalls f;
    if (target.framebuffer == 0 || !findEglFramebufferCalls(f)) {
        return;
    }
    // A blit is cut by the scissor box, as drawing is.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    // Reads from the pbuffer (framebuffer 0) and draws into the target. Source and destination
    // rectangles are equal, as a multisample resolve needs, so GL_NEAREST does no scaling.
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    f.bindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    f.blitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Drawing goes back to the pbuffer, while reads such as glReadPixels now come from the
    // resolved copy.
    f.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

void unbindResolveTarget(const ResolveTarget& target) {
    FramebufferCalls f;
    if (target.framebuffer == 0 || !findEglFramebufferCalls(f)) {
        return;
    }
    f.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
