#pragma once

#include <string>

// Whether a file can be written at `path`, checked before a long render
// rather than after it. A file that was not there is not left behind.
bool outputWritable(const std::string& path);
