#pragma once

#include <cstdint>
#include <string>

// Writes 8-bit pixels (channels 1 to 4 per pixel) as a PNG file, rows top
// first. When bottomUp is set the rows are taken last to first, as OpenGL
// reads them back. Returns false when the file cannot be written whole.
bool writePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels,
              bool bottomUp);
