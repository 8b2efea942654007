#pragma once

#include <cstdint>
#include <vector>

#include "base/path.h"

// Traces the logo's line pixels into contour paths. Only the red byte of each
// RGB pixel is read; traced pixels are marked (red set to 128), so the buffer
// is modified. A contour starts on a pixel whose red is exactly 255 and
// follows neighbours brighter than 200; each becomes a closed path of kind 1
// whose points are (width/2 - x, y - height/2) in whole pixels.
void extractLogoOutlines(uint8_t* rgb, int width, int height, std::vector<Path>& contours);

// Follows one contour from (x, y) into path, appending a point per pixel.
void traceOutline(uint8_t* rgb, int width, int height, int x, int y, Path& path);
