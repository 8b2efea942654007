#pragma once

#include <cstdio>
#include <string>

// Says why the capture cannot go on, after the tool's name; false, for the
// caller to pass on.
inline bool fail(const std::string& message) {
    std::fprintf(stderr, "quillastra-capture: %s\n", message.c_str());
    return false;
}
