#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>

#include "render/render_context.h"

// What each element of the scenes costs the rasteriser in one frame: every
// element the scenes mark (markElement) is wrapped in an occlusion query
// (GL_SAMPLES_PASSED), and, where the driver has them, a timer query and a
// count of the vertices submitted. Draw calls are counted by the caller (the
// capture tool counts the show's calls into OpenGL) and handed in as a running
// total. Everything is sized up front, so profiling a frame allocates nothing.

inline constexpr int kMaxElementMarks = 256;

// The work of one element in one frame; an element marked more than once in a
// frame is summed.
struct ElementFill {
    const char* element = nullptr;
    uint64_t samples = 0;
    uint64_t drawCalls = 0;
    int64_t vertices = -1;  // -1 where the driver does not count them
    double gpuMs = -1.0;    // -1 where the driver has no timer
};

struct FrameFill {
    ElementFill elements[kMaxElementMarks];
    int count = 0;
    uint64_t samples = 0;  // all elements
};

struct FillProfiler {
    ElementProbe probe;
    RenderContext* context = nullptr;
    const uint64_t* drawCalls = nullptr;  // a running count, or nullptr
    bool hasTimer = false;
    bool hasVertexCount = false;
    GLuint sampleQueries[kMaxElementMarks]{};
    GLuint timeQueries[kMaxElementMarks]{};
    GLuint vertexQueries[kMaxElementMarks]{};
    const char* markNames[kMaxElementMarks]{};
    uint64_t markDraws[kMaxElementMarks]{};
    int marks = 0;
    bool measuring = false;
};

// The name the profile gives the work between marked elements (clears, state).
inline constexpr const char* kBetweenElements = "between elements";

// Makes the queries (the context current) and hangs the probe on `context`.
void openFillProfiler(FillProfiler& profiler, RenderContext& context, const uint64_t* drawCalls);
void closeFillProfiler(FillProfiler& profiler);

// Around one frame's drawing; endProfiledFrame waits for the results.
void beginProfiledFrame(FillProfiler& profiler);
void endProfiledFrame(FillProfiler& profiler, FrameFill& fill);

// Samples per pixel of the drawable the frame is drawn into.
int drawableSamples();

// The profile file: a header naming the frame's size, then one row per frame
// and element.
void writeFillHeader(FILE* out, int width, int height, int samplesPerPixel);
void writeFillRows(FILE* out, double demoTime, double showTime, const FrameFill& fill);

// Counts the samples that pass in a whole frame, for the overdraw of
// --stats when no profile runs.
struct FrameSamples {
    GLuint query = 0;
};
void openFrameSamples(FrameSamples& counter);
void closeFrameSamples(FrameSamples& counter);
void beginFrameSamples(const FrameSamples& counter);
uint64_t endFrameSamples(const FrameSamples& counter);
