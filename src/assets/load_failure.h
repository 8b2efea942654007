#pragma once

#include <string>
#include <vector>

// Why loading stopped: the message box text (a file name) and its caption.
// The caller shows it and ends the program. Problems loading goes on past (a
// damaged picture drawn as far as it decoded) leave a line each in
// `warnings`, for the caller to print whether loading ends well or not.
struct LoadFailure {
    std::string text;
    std::string caption;
    std::vector<std::string> warnings;
};
