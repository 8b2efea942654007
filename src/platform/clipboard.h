#pragma once

// The system clipboard.
struct Clipboard {
    void* self = nullptr;
    bool (*setText)(void* self, const char* text) = nullptr;
};

// Puts plain text on the system clipboard so that it outlives the process.
inline bool setClipboardText(Clipboard& clipboard, const char* text) {
    return clipboard.setText(clipboard.self, text);
}
