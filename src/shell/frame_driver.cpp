// Stand-in for the show's frame driver: it makes the off-screen surface and
// checks the card as the real initialisation starts, then only clears the
// window every frame. The frame driver replaces this file.
#include "shell/frame_driver.h"

#include <GL/gl.h>

#include "shell/capability_checks.h"
#include "shell/shell.h"

bool initialiseDemo(Shell& shell) {
    createOffscreenBuffer(shell);
    checkGraphicsCard(shell.platform.messages);
    shell.captureLog.clear();
    return true;
}

void runFrame(Shell&) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

double currentDemoTime(const Shell&) {
    return 0.0;
}

CaptureValues currentCaptureValues(const Shell&) {
    return CaptureValues{};
}
