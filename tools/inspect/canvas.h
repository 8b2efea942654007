#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture to draw charts into before writing it as PNG.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows top first, 3 bytes a pixel
};

struct Colour {
    uint8_t r, g, b;
};

void openCanvas(Canvas& canvas, int width, int height, Colour background);
void setPixel(Canvas& canvas, int x, int y, Colour colour);  // ignores points outside
void fillRect(Canvas& canvas, int x0, int y0, int x1, int y1,
              Colour colour);  // [x0, x1) x [y0, y1)
void verticalLine(Canvas& canvas, int x, int y0, int y1, Colour colour, int dash = 0);
// Text in a 3x5 pixel font scaled by `scale`; letters are shown as capitals.
void drawText(Canvas& canvas, int x, int y, const std::string& text, Colour colour, int scale = 2);
int textWidth(const std::string& text, int scale = 2);
