#pragma once

#include "show/resource_map.h"

#include <limits>
#include <span>

#include "base/random.h"
#include "base/vec4.h"
#include "render/render_context.h"
#include "show/show_record.h"

// The kit both halves draw their scenes with.

// What every scene reads in one frame: the show, the render context, the
// show's generator (every random group reseeds it first), the show time and
// the music inputs, taken once per frame.
struct SceneFrame {
    Show& show;
    RenderContext& context;
    RandomGenerator& random;
    double t = 0.0;       // show time
    double treble = 0.0;  // the music's high end
    double bass = 0.0;    // and its low end
};

SceneFrame sceneFrame(Show& show, RenderContext& context);

// Windows of show time are open strictly inside: from < t < to. An edge that
// never closes is -kAlways or kAlways.
inline constexpr double kAlways = std::numeric_limits<double>::infinity();
bool windowOpen(double from, double to, double t);

// One element of a layer as the layer's table lists it, in drawing order: the
// mark the fill profile knows it by ("layer: element"), the function that
// draws it and its window of show time. An element open both ways is called
// every frame and shows through envelopes of its own, or sets state that the
// elements after it draw with.
struct SceneElement {
    const char* mark;
    void (*draw)(const SceneFrame& frame);
    double from = -kAlways;
    double to = kAlways;
};

// Marks each element of a table in turn and draws it while its window is
// open; the mark is ended after the last.
void drawElements(const SceneFrame& frame, std::span<const SceneElement> elements);

// ramp(a, k) at the frame's show time.
double frameRamp(const SceneFrame& frame, double a, double k);

// Binds a texture slot of the show.
void bindSlot(const SceneFrame& frame, TextureSlot slot);

// Texture and model-view matrices to identity, looking through the context's
// camera, the fixed-function state reset (resetDrawState): where every layer
// of both halves starts.
void resetToCameraView(const RenderContext& context);

// A texture offset for the strokes.
Vec4 texOffset(double u, double v);

// Line width in pixels for a window `width` pixels wide: width / divisor,
// never below one pixel.
float lineWidthFor(int width, double divisor);
