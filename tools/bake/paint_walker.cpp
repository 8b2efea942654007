// The walker sheet: 28 frames of one walk cycle, a small figure in white on
// black, 16 frames to a row. Frames 0 to 15 fill the bottom row of the
// picture, 16 to 27 the top row (texture v counts from the bottom). The scenes
// draw each frame flipped upside down and stretched about 1.3 times in
// height, so every frame is painted upside down and squeezed to match: in
// the show the figure stands upright and walks to the right.
#include <cmath>

#include "paint_design.h"
#include "painters.h"

namespace {

constexpr int kCell = 64;
constexpr int kFrames = 28;
// How much taller than wide one texel appears in the scenes.
constexpr float kStretch = 1.3f;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// A point at `length` from `from`, at `angle` from straight down (positive
// angles swing forwards, to +x).
Point limb(Point from, float length, float angle) {
    return from + Point{std::sin(angle), -std::cos(angle)} * length;
}

struct Pose {
    Point hip, shoulder, neck, head;
    Point knee[2], ankle[2], toe[2];
    Point elbow[2], hand[2];
};

// Phase 0..2pi. Leg 0 is the near leg; the near arm swings with the far leg.
Pose walkPose(float phase) {
    Pose pose;
    const float bob = 1.6f * std::cos(2.0f * phase);
    pose.hip = {32.0f, 38.5f + bob};
    const float lean = radians(6.0f);
    pose.shoulder = pose.hip + Point{std::sin(lean), std::cos(lean)} * 20.0f;
    pose.neck = pose.hip + Point{std::sin(lean), std::cos(lean)} * 24.0f;
    pose.head = pose.neck + Point{2.2f, 7.0f};
    for (int leg = 0; leg < 2; ++leg) {
        const float p = phase + (leg == 0 ? 0.0f : kPi);
        const float thigh = radians(4.0f + 24.0f * std::sin(p));
        // The knee folds while the leg swings forwards, most early in the swing.
        const float swing = std::max(0.0f, std::cos(p + 0.45f));
        const float knee = radians(6.0f + 58.0f * std::pow(swing, 1.6f));
        pose.knee[leg] = limb(pose.hip, 17.0f, thigh);
        pose.ankle[leg] = limb(pose.knee[leg], 16.5f, thigh - knee);
        // The foot stays level in stance and points its toe down in the swing.
        const float toeDrop = radians(70.0f * std::pow(swing, 2.0f) - 8.0f * std::sin(p));
        pose.toe[leg] = pose.ankle[leg] + Point{std::cos(toeDrop), -std::sin(toeDrop)} * 7.0f;
        const float arm = radians(-26.0f * std::sin(p) + 3.0f);
        const int side = leg == 0 ? 1 : 0;  // near arm goes with the far leg
        pose.elbow[side] = limb(pose.shoulder, 11.5f, arm);
        pose.hand[side] = limb(pose.elbow[side], 10.5f,
                               arm + radians(22.0f + 14.0f * std::max(0.0f, std::sin(p))));
    }
    return pose;
}

void paintFrame(Canvas& canvas, int frame) {
    const int column = frame % 16;
    // Frames below 16 lie in the picture's bottom row.
    const int rowTop = frame < 16 ? kCell : 0;
    // Design units are pixels across; design y runs up the figure. Upside
    // down in the picture: design y = 0 (the ground) lies at the cell's top.
    DesignView view;
    view.originX = static_cast<float>(column * kCell);
    view.originY = static_cast<float>(rowTop) + 2.0f;
    view.scaleX = 1.0f;
    view.scaleY = -1.0f / kStretch;
    const DesignBox box{0.0f, 0.0f, static_cast<float>(kCell), kCell * kStretch - 3.0f};

    const Pose pose = walkPose(2.0f * kPi * frame / kFrames);
    const uint32_t seed = 1200u + static_cast<uint32_t>(frame);
    auto capsule = [](Point a, Point b, float ra, float rb) {
        return [=](Point p) { return taperedCapsuleDistance(p, a, b, ra, rb); };
    };
    auto legShape = [&](int leg) {
        return [&, leg](Point p) {
            float d = taperedCapsuleDistance(p, pose.hip, pose.knee[leg], 4.2f, 3.4f);
            d = std::min(d, taperedCapsuleDistance(p, pose.knee[leg], pose.ankle[leg], 3.4f, 2.4f));
            d = std::min(d, taperedCapsuleDistance(p, pose.ankle[leg], pose.toe[leg], 2.6f, 1.8f));
            return d;
        };
    };
    auto armShape = [&](int side) {
        return [&, side](Point p) {
            float d = taperedCapsuleDistance(p, pose.shoulder, pose.elbow[side], 2.8f, 2.4f);
            d = std::min(d,
                         taperedCapsuleDistance(p, pose.elbow[side], pose.hand[side], 2.4f, 2.0f));
            return std::min(d, length(p - pose.hand[side]) - 2.6f);
        };
    };
    // Far limbs in grey behind the body, near limbs in white in front.
    const Rgb far = grey(0.62f);
    const Rgb near = grey(1.0f);
    paintDesign(canvas, view, box, armShape(0), far, 1.0f, 0.5f, seed);
    paintDesign(canvas, view, box, legShape(1), far, 1.0f, 0.5f, seed);
    // Body: a coat from shoulders to below the hips.
    const Point hem = pose.hip + Point{-1.0f, -6.0f};
    // Near limbs get a thin dark rim so they read against the body.
    auto rimmed = [&](auto shape, Rgb colour) {
        paintDesign(
            canvas, view, box, [&](Point p) { return shape(p) - 1.1f; }, grey(0.05f));
        paintDesign(canvas, view, box, shape, colour, 1.0f, 0.5f, seed);
    };
    rimmed(legShape(0), near);
    // The coat covers the tops of the legs.
    paintDesign(canvas, view, box, capsule(pose.shoulder + Point{0.0f, 1.0f}, hem, 6.2f, 7.0f),
                grey(0.88f), 1.0f, 0.5f, seed);
    // Head with a nose to the front and a small cap.
    auto head = [&](Point p) {
        float d = length(p - pose.head) - 6.2f;
        d = smoothUnion(d, length(p - (pose.head + Point{6.0f, -0.8f})) - 1.8f, 1.2f);
        return d;
    };
    paintDesign(canvas, view, box, head, near, 1.0f, 0.4f, seed);
    auto cap = [&](Point p) {
        const float brim = taperedCapsuleDistance(p, pose.head + Point{-6.5f, 4.0f},
                                                  pose.head + Point{8.5f, 4.2f}, 1.3f, 1.0f);
        const float crown = ellipseDistance(p, pose.head + Point{-0.5f, 6.5f}, 6.0f, 3.6f, 0.05f);
        return std::min(brim, crown);
    };
    paintDesign(canvas, view, box, cap, grey(0.85f), 1.0f, 0.3f, seed);
    rimmed(armShape(1), near);
    // A dark eye reads the direction of walking.
    paintDesign(
        canvas, view, box,
        [&](Point p) {
            return length(p - (pose.head + Point{2.8f, 0.8f})) - 1.0f;
        },
        grey(0.1f));
}

}  // namespace

Canvas paintWalkerSheet() {
    Canvas canvas(16 * kCell, 2 * kCell);
    for (int frame = 0; frame < kFrames; ++frame) {
        paintFrame(canvas, frame);
    }
    return canvas;
}
