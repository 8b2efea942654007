/*
 * Turns the toolkit's pictures into one another: a mask becomes a grey canvas, a canvas is flipped
 * left to right, and a canvas is packed into 8-bit RGB bytes for output.
 */
#include "paint_canvas.h"

#include <algorithm>
#include <cmath>

Canvas canvasFromMask(const Mask& mask) {
    Canvas canvas(mask.width, mask.height);
    for (size_t i = 0; i < mask.values.size(); ++i) {
        canvas.pixels[i] = grey(mask.values[i]);
    }
    return canvas;
}

Canvas mirrored(const Canvas& canvas) {
    Canvas out(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // Column x reads column width - 1 - x, so in a 4-wide picture columns 0 and 3 swap.
            out.at(x, y) = canvas.at(canvas.width - 1 - x, y);
        }
    }
    return out;
}

std::vector<uint8_t> canvasBytes(const Canvas& canvas) {
    std::vector<uint8_t> bytes(canvas.pixels.size() * 3);
    auto quantise = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        bytes[3 * i] = quantise(canvas.pixels[i].r);
        bytes[3 * i + 1] = quantise(canvas.pixels[i].g);
        bytes[3 * i + 2] = quantise(canvas.pixels[i].b);
    }
    return bytes;
}
