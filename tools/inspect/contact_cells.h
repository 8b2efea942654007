#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "contact_sources.h"

// What the contact sheet's cells are drawn with.

// A label in the sheet's small font, lines split at '\n'.
void label(Canvas& sheet, int x, int y, const std::string& text);

// Draws the source rectangle of the picture (all of it by default) into a
// box of the sheet, keeping the display aspect `aspect` (width / height),
// rows flipped when asked; alpha over a checkerboard.
void drawPicture(Canvas& sheet, const Picture& p, int boxX, int boxY, int boxW, int boxH,
                 float aspect, bool flipRows = false, int srcX = 0, int srcY = 0, int srcW = -1,
                 int srcH = -1);

// Fills triangles (x, y, z triples in world units) into a square box centred
// on (cx, cy), 4 x 4 samples a pixel; overlapping triangles count once.
void fillTriangles(Canvas& sheet, const std::vector<float>& triangles, float cx, float cy,
                   float scale, int boxX, int boxY, int boxSize);

// Lays a cut-out over a square box as the scenes draw a turned quad: the
// picture covers the box, turned by `degrees` anticlockwise about its centre.
void overlayTurned(Canvas& sheet, const Picture& p, float degrees, int boxX, int boxY, int boxSize);

// The checkerboard cut-outs are seen over.
void fillChecker(Canvas& sheet, int boxX, int boxY, int boxSize);
