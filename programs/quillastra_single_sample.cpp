// quillastra-single-sample: the show in its earlier configuration, in an
// ordinary single-sample window.
#include "demo/demo.h"
#include "shell/shell.h"

int main() {
    Shell shell{.variant = singleSampleVariant, .platform = systemPlatform()};
    // Outlives every way out: the process either ends inside runShell, at
    // once, or after the music has been closed.
    Demo demo;
    return runShell(shell, demo);
}
