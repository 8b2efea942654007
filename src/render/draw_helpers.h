#pragma once

#include <GL/gl.h>

// Draws display list `list` flat at (x, y, z), turned by angle degrees about z
// and scaled by (sx, sy); the current matrix is restored.
void drawShape(GLuint list, double x, double y, double z, double angle, double sx, double sy);

// The blend functions the scenes and effects name (blending itself is
// switched on by the caller).
void blendDarken();
void blendMultiply();
void blendTint();
void blendAdd();
void blendAlpha();
