#pragma once

#include "gl1/opengl.h"

#include <optional>

// Draws display list `list` flat at (x, y, z), turned by angle degrees about z
// and scaled by (sx, sy); the current matrix is restored.
void drawShape(GLuint list, double x, double y, double z, double angle, double sx, double sy);

// An axis-aligned quad from (x0, y0) to (x1, y1) at z = 0, without texture
// coordinates, in the current colour.
void drawFlatRect(double x0, double y0, double x1, double y1);

// The blend modes the scenes and effects use, named by what they do to the
// picture below.
enum class Blend {
    darken,    // (GL_ZERO, GL_ONE_MINUS_SRC_COLOR)
    multiply,  // (GL_DST_COLOR, GL_ZERO)
    tint,      // (GL_ZERO, GL_SRC_COLOR)
    add,       // (GL_ONE, GL_ONE)
    alpha,     // (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)
    brighten,  // (GL_DST_COLOR, GL_ONE)
    shadow,    // (GL_ZERO, GL_ONE_MINUS_SRC_ALPHA): darkens by the source's alpha
};

// Turns blending on with the mode's factors.
void enableBlending(Blend mode);
// Sets the mode's factors and leaves blending on or off as it is.
void setBlendFactors(Blend mode);

// Several fixed-function switches set at once; a switch left at `keep` is not
// touched.
enum class Toggle { keep, off, on };
struct DrawState {
    Toggle texturing = Toggle::keep;  // GL_TEXTURE_2D
    Toggle blending = Toggle::keep;
    std::optional<Blend> blend = std::nullopt;  // when given, blending goes on with these factors
    Toggle depthTest = Toggle::keep;
    Toggle culling = Toggle::keep;
};
void setDrawState(const DrawState& state);
