#pragma once

enum class MessageIcon { information, exclamation, stop };

// Message boxes. Every message is also written to standard error as
// "caption: text", so that it is seen where no box can be shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const char* text, const char* caption, MessageIcon icon) = 0;
    // Yes and No; true for Yes. A box that cannot be shown answers No.
    virtual bool askYesNo(const char* text, const char* caption, MessageIcon icon) = 0;
};
