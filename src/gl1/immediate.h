#pragma once

// Immediate mode inside the layer: what glBegin, glVertex, glEnd, glColor and
// glTexCoord do once they are past display-list recording (lists replay
// through the same functions).

#include "gl1/layer.h"

void beginPrimitive(GlLayer& layer, GLenum mode);
void emitVertex(GlLayer& layer, float x, float y, float z);
void endPrimitive(GlLayer& layer);
void setCurrentColour(GlLayer& layer, float r, float g, float b, float a);
void setCurrentTexCoord(GlLayer& layer, float s, float t);

// The state a triangle drawn now would be drawn with.
DrawKey currentDrawKey(const GlLayer& layer);
