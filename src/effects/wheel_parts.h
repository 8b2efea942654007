#pragma once

// Pieces of the round wheels. Angles are measured from +y toward +x in steps
// of one hundredth of a turn; texture coordinates are texScale * vertex + (u0, v0).

// A triangle fan of the centre (texture coordinate (u0, v0)) and rim points
// `first` .. `last` steps from `startAngle` at `radius`.
void wheelFan(double startAngle, int first, int last, double radius, double texScale, double u0,
              double v0);

// A quad strip round the full circle from `inner` to `outer`, the inner vertex
// first, 101 angle steps (the last repeats the first).
void wheelRing(double inner, double outer, double texScale, double u0, double v0);
