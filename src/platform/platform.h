#pragma once

#include "platform/clipboard.h"
#include "platform/counter.h"
#include "platform/message_boxes.h"
#include "platform/process_exit.h"
#include "platform/window_system.h"

// Everything the shell asks of the system, one record per concern.
struct Platform {
    WindowSystem windows;
    MessageBoxes messages;
    Clipboard clipboard;
    CounterSource counter;
    ProcessExit process;
};

// The real one: SDL2, with Dear ImGui for dialogs.
Platform& systemPlatform();
