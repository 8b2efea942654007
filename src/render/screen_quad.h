#pragma once

// A textured unit square in the current frame: scaled by (|sx|, sy, 0) after
// being turned by angle degrees about z. sx <= 0 mirrors the texture left to
// right while keeping the winding. Changes the current matrix; callers push
// and pop around it. Sets no colour, texture or blend state.
void drawQuad(double angle, double sx, double sy);

// The square from (-1, -1) to (1, 1) at z = 0, its corners carrying the
// texture window from (u0, v0) to (u1, v1), counter-clockwise.
void drawUnitSquare(double u0, double v0, double u1, double v1);
