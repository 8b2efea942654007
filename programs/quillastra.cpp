// quillastra: the show, in a multisampled window.
#include "demo/demo.h"
#include "shell/shell.h"

int main() {
    Shell shell{.variant = multisampleVariant, .platform = systemPlatform()};
    // Outlives every way out: the process either ends inside runShell, at
    // once, or after the music has been closed.
    Demo demo;
    return runShell(shell, demo);
}
