#pragma once

enum class MessageIcon { information, exclamation, stop };

// Message boxes. Every message is also written to standard error as
// "caption: text", so that it is seen where no box can be shown.
struct MessageBoxes {
    void* self = nullptr;
    void (*showMessage)(void* self, const char* text, const char* caption,
                        MessageIcon icon) = nullptr;
    bool (*askYesNo)(void* self, const char* text, const char* caption, MessageIcon icon) = nullptr;
};

inline void showMessage(MessageBoxes& messages, const char* text, const char* caption,
                        MessageIcon icon) {
    messages.showMessage(messages.self, text, caption, icon);
}

// Yes and No; true for Yes. A box that cannot be shown answers No.
inline bool askYesNo(MessageBoxes& messages, const char* text, const char* caption,
                     MessageIcon icon) {
    return messages.askYesNo(messages.self, text, caption, icon);
}
