/*
 * Checks the OpenGL driver for what the show needs and sets up its off-screen drawing.
 * hasExtension matches whole names in a space-separated list, and the renderer check warns through
 * a message box. createOffscreenBuffer needs the window's context current and records it in the
 * shell's surface record. Where it can make one, it also records a shared off-screen context and
 * framebuffer. It then returns to the window's context with its state reset by resetWindowState.
 */
#include "shell/capability_checks.h"

#include <GL/gl.h>

#include <cstring>

#include "platform/message_boxes.h"
#include "shell/shell.h"

bool hasExtension(const char* extensions, const char* name) {
    if (extensions == nullptr || name == nullptr || name[0] == '\0') {
        return false;
    }
    const size_t length = std::strlen(name);
    // Each hit is tested for a space or the string's bounds on both sides, and the search goes on
    // one character later. For name GL_A in "GL_AB GL_A", the first hit fails the end test and the
    // second matches.
    for (const char* p = std::strstr(extensions, name); p != nullptr;
         p = std::strstr(p + 1, name)) {
        const bool starts = p == extensions || p[-1] == ' ';
        const bool ends = p[length] == '\0' || p[length] == ' ';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

bool isSlowRenderer(const char* renderer) {
    return renderer != nullptr &&
           (std::strstr(renderer, "5200") != nullptr || std::strstr(renderer, "6200") != nullptr);
}

void warnAboutSlowCard(const char* renderer, MessageBoxes& messages) {
    if (isSlowRenderer(renderer)) {
        showMessage(
            messages,
            "Slow graphics card present. \n \n The demo will NOT play properly \n Proceed at your "
            "own risk.",
            "  = Vantrel. TRN 2006 = ", MessageIcon::information);
    }
}

void checkGraphicsCard(MessageBoxes& messages) {
    // Needs a current context; a null renderer string gives no warning.
    warnAboutSlowCard(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), messages);
}

bool createOffscreenBuffer(Shell& shell) {
    WindowSystem& windows = shell.platform.windows;
    void* window = currentWindow(windows);
    void* windowContext = currentContext(windows);
    // Returns false before touching the surface record.
    if (window == nullptr || windowContext == nullptr || !hasFramebufferObjects(windows)) {
        return false;
    }
    SurfaceRecord& surfaces = shell.surfaces;
    surfaces.onscreenDC = window;
    surfaces.onscreenRC = windowContext;
    // The show draws only into the window, so without a second context it
    // carries on without the off-screen surface.
    void* offscreenContext = createSharedContext(windows, window);
    if (offscreenContext != nullptr && makeCurrent(windows, window, offscreenContext)) {
        const int width = shell.settings.viewWidth;
        const int height = shell.settings.viewHeight;
        // Four samples are tried first. If that target is incomplete, a message is shown and a
        // single-sample target is recorded instead, whatever it yields.
        OffscreenTarget target = createFramebuffer(windows, width, height, 4);
        if (!target.complete) {
            showMessage(
                shell.platform.messages,
                "Graphics card does not support FSAA. \n I'll try to disable FSAA and let you "
                "watch the demo. \n Proceed at your own risk.",
                "  = Quillastra TRN 2008 = ", MessageIcon::information);
            target = createFramebuffer(windows, width, height, 0);
        }
        surfaces.offscreenDC = window;
        surfaces.offscreenRC = offscreenContext;
        surfaces.pbuffer = target.framebuffer;
        surfaces.pbufferSamples = target.samples;
    }
    // Reached whether or not the second context was made, so the window's context is current again
    // on return.
    makeCurrent(windows, window, windowContext);
    resetWindowState();
    return true;
}

void resetWindowState() {
    const GLenum capabilities[] = {GL_ALPHA_TEST, GL_BLEND,     GL_DEPTH_TEST, GL_DITHER,
                                   GL_FOG,        GL_LIGHTING,  GL_LOGIC_OP,   GL_STENCIL_TEST,
                                   GL_TEXTURE_1D, GL_TEXTURE_2D};
    for (GLenum capability : capabilities) {
        glDisable(capability);
    }
    glPixelTransferi(GL_MAP_COLOR, 0);
    // Pixel transfer goes back to unit scale and zero bias for every channel.
    glPixelTransferi(GL_RED_SCALE, 1);
    glPixelTransferi(GL_RED_BIAS, 0);
    glPixelTransferi(GL_GREEN_SCALE, 1);
    glPixelTransferi(GL_GREEN_BIAS, 0);
    glPixelTransferi(GL_BLUE_SCALE, 1);
    glPixelTransferi(GL_BLUE_BIAS, 0);
    glPixelTransferi(GL_ALPHA_SCALE, 1);
    glPixelTransferi(GL_ALPHA_BIAS, 0);
    // Pack alignment 4 and zero row length and skips are the OpenGL defaults, so pixel reads see
    // the usual layout.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
}
