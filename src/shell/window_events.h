#pragma once

#include "platform/window_system.h"

struct Demo;
struct Shell;

// What the window's events do to the shell: minimising clears `active` and
// anything that shows the window again sets it, a size change sets the
// projection, keys go into the key table, the middle button appends a
// capture of the demo's current values, the wheel is ignored. The close
// request is the main loop's. With --rehearse, its keys act at once.
void handleWindowEvent(Shell& shell, Demo& demo, const WindowEvent& event);
