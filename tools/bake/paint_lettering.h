#pragma once

#include <vector>

#include "paint_brush.h"

// Brush lettering: a few lower-case letters and the capital Q, drawn as
// pen strokes with a broad nib. Glyph units: x-height 1, baseline 0, y up.
struct Glyph {
    char letter;
    float advance;
    std::vector<std::vector<Point>> strokes;
};

const Glyph* findGlyph(char letter);

// Writes text with the nib into the mask. origin: the pixel position of the
// baseline's start; unit: pixels per glyph unit; slant: x shift per unit up.
// Returns the width written, in pixels.
float letterText(Mask& mask, const char* text, Point origin, float unit, float slant,
                 float nibLength, float nibThickness, float nibAngle);

// The width letterText would write, in pixels.
float textWidth(const char* text, float unit);

// Sweeps a broad nib (an ellipse of the given half-length and half-thickness
// at nibAngle) along a path in pixel coordinates.
void nibStroke(Mask& mask, const std::vector<Point>& path, float nibLength, float nibThickness,
               float nibAngle);
