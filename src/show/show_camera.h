#pragma once

#include "base/random.h"
#include "render/camera.h"
#include "render/render_context.h"

// Stores nine values as the context camera's eye, centre and up (ordinary vectors).
void setCamera(RenderContext& context, double ex, double ey, double ez, double cx, double cy,
               double cz, double ux, double uy, double uz);

// result = a + (b - a) t for eye, centre and up; result may alias a or b.
void blendCamera(Camera& result, double t, const Camera& a, const Camera& b);

// gluLookAt through the context camera.
void lookThroughCamera(const RenderContext& context);

// The show's camera at show time t: the climb up the first world, the turn
// into the second along +x, and the final climb with its ringing shakes. The
// shakes reseed `generator` and take their draws from it.
Camera showCameraAt(double t, RandomGenerator& generator);

// The light looks from the camera's eye moved 8 units toward -x, pulled in to
// a distance of 23 along that direction.
Camera lightCameraFor(const Camera& camera);

// Degrees the field of view widens for a picture narrower than 16:9.
double fovOffsetFor(int viewWidth, int viewHeight);
