#pragma once

#include "platform/headless_resolve.h"

// An off-screen OpenGL context with no display: EGL on Mesa's surfaceless
// platform, compatibility profile (or OpenGL ES 3, for the GL layer), drawing
// into a pbuffer. Used by the tests and by the capture tool.
struct HeadlessGl {
    void* display = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    void* config = nullptr;
    int width = 0;
    int height = 0;
    int samples = 0;  // what the pbuffer really has
    bool es = false;  // an OpenGL ES 3 context
    // With samples: the single-sample framebuffer a frame is resolved into
    // to be read.
    ResolveTarget resolve;
};

// Opens a context with a width x height pbuffer of `samples` samples, falling
// back to a single-sample one; makes it current. On failure returns false and
// leaves a reason in `error` (a short static text).
bool openHeadlessGl(HeadlessGl& gl, int width, int height, int samples, const char** error);

// The same with an OpenGL ES 3 context.
bool openHeadlessGles(HeadlessGl& gl, int width, int height, int samples, const char** error);

void closeHeadlessGl(HeadlessGl& gl);

// Reading the picture as a window would show it: with a multisampled
// pbuffer, averages the samples of what is drawn so far into a single-sample
// framebuffer and reads from that until unbindResolvedFrame (Mesa's
// surfaceless pbuffer is otherwise read one sample a pixel). Without
// samples reads stay on the pbuffer. The caller makes sure the drawing has
// reached the context first (the GL layer holds its batches until a flush).
void bindResolvedFrame(const HeadlessGl& gl);
void unbindResolvedFrame(const HeadlessGl& gl);

// Another context on gl's display, sharing nothing with gl's, for a loading
// thread; null when EGL refuses one. It has no surface:
// makeHeadlessContextCurrent binds it on the calling thread (null lets the
// thread's context go).
void* createHeadlessLoaderContext(HeadlessGl& gl);
bool makeHeadlessContextCurrent(const HeadlessGl& gl, void* context);
void destroyHeadlessLoaderContext(const HeadlessGl& gl, void* context);
