#pragma once

// Quads that face the viewer whatever the rotation or scale of the current
// model-view matrix: the rotation block is replaced by the identity, keeping
// the translation. Both change the model-view matrix; callers push and pop.

// Texture tiled four times across the quad.
void drawBillboardTiled(double angle, double sx, double sy);

// A square window of the texture from (uStart, vStart) of side `size`.
void drawBillboardWindow(double angle, double sx, double sy, double uStart, double vStart,
                         double size);
