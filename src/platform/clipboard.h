#pragma once

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts plain text on the system clipboard so that it outlives the process.
    virtual bool setText(const char* text) = 0;
};
