/*
 * Computes the show's camera from show time as stages blended by eased ramps. Each stage's camera
 * is blended into the result of the stages before it, so a stage takes over fully once its weight
 * reaches one. The final stage reseeds the shared generator and adds random decaying shakes. The
 * light camera and the field-of-view widening are derived from the chosen camera and the view
 * size.
 */
#include "show/show_camera.h"

#include "gl1/opengl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/counts.h"
#include "base/curves.h"

namespace {

Vec4 point(double x, double y, double z) {
    return makeVec(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

Camera makeCamera(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                  double uy, double uz) {
    return Camera{point(ex, ey, ez), point(cx, cy, cz), point(ux, uy, uz)};
}

// The result is always tagged as a point whatever the inputs carry. For example, with t = 0.5, x
// values of 0 and 10 blend to 5.
Vec4 blend(double t, const Vec4& a, const Vec4& b) {
    const float s = static_cast<float>(t);
    return Vec4{kVecPoint, a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.z + (b.z - a.z) * s};
}

// An impulse that starts at a random moment between 204 s and 234 s; the two
// draws are taken in reading order.
double impulse(double t, double rate, RandomGenerator& g) {
    return jitterRamp([&] {
        const double spread = frand(g) + 1.0;
        const double start = 204.0 + 30.0 * frand(g);
        return spread * (t - start) * rate;
    });
}

}  // namespace

void setCamera(RenderContext& context, double ex, double ey, double ez, double cx, double cy,
               double cz, double ux, double uy, double uz) {
    context.camera = makeCamera(ex, ey, ez, cx, cy, cz, ux, uy, uz);
}

void blendCamera(Camera& result, double t, const Camera& a, const Camera& b) {
    // The result is built into a temporary first, so a result that is also a or b is not
    // overwritten halfway through.
    const Camera blended{blend(t, a.eye, b.eye), blend(t, a.centre, b.centre),
                         blend(t, a.up, b.up)};
    result = blended;
}

void lookThroughCamera(const RenderContext& context) {
    const Camera& c = context.camera;
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.centre.x, c.centre.y, c.centre.z, c.up.x, c.up.y,
              c.up.z);
}

Camera showCameraAt(double t, RandomGenerator& g) {
    auto r = [t](double a, double k) { return ramp(t, a, k); };

    // Looking straight down at the first world, climbing 8 units a second and
    // backing away between about 60 s and 137 s.
    const double backAway =
        easeCurve(clampUnit(3.0 * std::sin(std::numbers::pi * r(60, 0.013))), 1);
    const double z0 = 58.0 + 7.8 * backAway;
    // The eye sits directly above the centre, so the view looks straight down -z. At t = 0 both
    // are at y = -125; at t = 10 both are at y = -45.
    Camera camera = makeCamera(12, 8 * t - 125, z0, 12, 8 * t - 125, 0, 0, 1, 0);

    // The turn into the second world, travelling along +x.
    const double t1 = easeCurve(r(146, 0.15), 1);
    const double x1 = 8.0 * std::max(t - 146.0, 0.0);
    const double y1 = 1080.0 - 30.0 * easeCurve(r(175, 0.06), 1);
    const double z1 = 53.0 + 15.0 * easeCurve(r(163, 0.05), 1);
    const double sway =
        -0.05 * (1.0 - 0.98 * easeCurve(r(140, 0.05), 1)) * std::sin((t - 146.0) * 0.7);
    blendCamera(camera, t1, camera, makeCamera(x1, y1, z1, x1, y1, 0, sway, 1, 0));

    // The final climb, shaken by nine ringing impulses.
    const double t2 = easeCurve(r(196, 0.12), 1);
    double x2 = 474.0;
    double z2 = 57.0;
    // Reseeded on every call, so the shakes depend only on t and repeat identically for the same
    // time.
    showSeed(g, 1459332346u);
    // Each round takes seven draws: two per impulse and three direct ones. Their order fixes every
    // later value.
    for (int round = 0; round < 9; ++round) {
        const double d = impulse(t, 0.4, g);
        const double c = impulse(t, 0.45, g);
        const double r1 = frand(g);
        frand(g);  // drawn and not used
        x2 += 0.3 * pluckWave(d, 50.0 + 10.0 * r1);
        const double r3 = frand(g);
        z2 += 0.01 * pluckWave(c, 20.0 + 10.0 * r3);
    }
    // Stays at 1080 until 198 s, then climbs 12 units per second; at 200 s it is 1104.
    const double y2 = 1080.0 + 12.0 * std::max(t - 198.0, 0.0);
    blendCamera(camera, t2, camera, makeCamera(x2, y2, z2, x2, y2, 0, 0, 1, 0));
    return camera;
}

Camera lightCameraFor(const Camera& camera) {
    Camera light = camera;
    light.eye.x -= 8.0f;
    Vec4 direction = light.eye;
    vecNormalize(direction);
    light.eye = vecScale(direction, 23.0f);
    light.eye.tag = kVecPoint;
    return light;
}

double fovOffsetFor(int viewWidth, int viewHeight) {
    const double height = viewHeight > 0 ? viewHeight : 1;
    // 1.77777 is the 16:9 ratio. For a 4:3 view the calculation is (1.77777 - 1.33333) · 2.25 · 6
    // ≈ 6.0 degrees; views wider than 16:9 give a negative value.
    return (1.77777 - viewWidth / height) * 2.2500225002250023 * 0.6 * 10.0;
}
