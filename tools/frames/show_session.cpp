#include "show_session.h"

#include "gl1/opengl.h"

#include <cstdio>

#include "assets/texture_batch.h"
#include "demo/demo_start.h"
#include "demo/fixed_steps.h"
#include "demo/platform_upload_contexts.h"
#include "demo/show_seek.h"

namespace {

// The context the show draws in: the desktop driver's, or in a layer build an
// OpenGL ES 3 one with the GL layer over it. The layer is not shared between
// threads, so its textures load without contexts of their own.
bool openSessionGl(ShowSession& s, int width, int height, const char** reason) {
#if defined(QUILLASTRA_GL_LAYER)
    if (!openHeadlessGles(s.gl, width, height, s.variant->windowSamples, reason)) {
        return false;
    }
    if (!openGlLayer(s.layer, width, height, reason)) {
        closeHeadlessGl(s.gl);
        return false;
    }
    makeGlLayerCurrent(&s.layer);
    return true;
#else
    return openHeadlessGl(s.gl, width, height, s.variant->windowSamples, reason);
#endif
}

int uploadContextCount() {
#if defined(QUILLASTRA_GL_LAYER)
    return 0;
#else
    return textureWorkerCount();
#endif
}

SessionClocks clocksOf(const ShowSession& s) {
    return SessionClocks{s.state.clock, s.state.demo, s.state.frame, s.ticks};
}

}  // namespace

bool openShowSession(ShowSession& s, int width, int height, bool singleSample, const char* tool,
                     std::string& error) {
    const auto fail = [&](const std::string& message) {
        error = std::string(tool) + ": " + message + "\n";
        return false;
    };
    s.variant = singleSample ? &singleSampleVariant : &multisampleVariant;
    const char* reason = nullptr;
    if (!openSessionGl(s, width, height, &reason)) {
        return fail(std::string("no OpenGL without a display (EGL): ") + reason);
    }
    glViewport(0, 0, width, height);

    // The show's own start-up, with its own messages.
    LoadFailure failure;
    HeadlessUploadContexts uploadContexts;
    s.state.context->uploads = headlessUploadContexts(uploadContexts, s.gl, uploadContextCount());
    const bool loaded = startShow(s.state, *s.variant, width, height, failure);
    s.state.context->uploads = UploadContexts{};
    closeHeadlessUploadContexts(uploadContexts);
    for (const std::string& warning : failure.warnings) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    if (!loaded) {
        error = failure.caption + ": " + failure.text + "\n";
        return false;
    }
    std::string why;
    if (!decodeMp3Mono(musicFile, s.music.audio, why) || s.music.audio.rate <= 0) {
        error = "Quillastra  : Problem initializing FMod. \nNo sound file.\n" + why + "\n";
        return false;
    }
    if (!openSpectrumAnalyser(s.music.analyser)) {
        return fail("the spectrum analyser could not be set up");
    }
    s.music.time = &s.state.demo.demoTime;
    s.source = clockedMusicSource(s.music);
    s.state.music = &s.source;
    s.state.counter = fixedStepCounter(s.ticks);
    startDemoClock(s.state);
    s.started = clocksOf(s);
    return true;
}

void closeShowSession(ShowSession& s) {
    s.state.show.reset();
    closeSpectrumAnalyser(s.music.analyser);
#if defined(QUILLASTRA_GL_LAYER)
    closeGlLayer(s.layer);
#endif
    closeHeadlessGl(s.gl);
}

FrameOutcome drawFrame(ShowSession& s, double step) {
    return drawFixedStep(s.state, s.ticks, s.closing, *s.variant, step);
}

FrameOutcome drawFrameAtShowTime(ShowSession& s, double showTime) {
    return drawAtShowTime(s.state, s.ticks, s.closing, *s.variant, showTime);
}

void rewindShowSession(ShowSession& s) {
    // The first world's towers draw from the runtime's generator, which
    // nothing reseeds: the rewind starts it from its first state, as a fresh
    // process does.
    rewindShowClock(s.state.show->clock);
    const SessionClocks& c = s.started;
    s.state.clock = c.clock;
    s.state.demo = c.demo;
    s.state.frame = c.frame;
    s.ticks = c.ticks;
}

double showTimeAtEnd(ShowSession& s) {
    rewindShowSession(s);
    while (s.state.demo.demoTime <= s.variant->endTime) {
        advanceUndrawn(s.state, kSeekStep);
    }
    const double end = s.state.show->clock.showTime;
    rewindShowSession(s);
    return end;
}

void readFrame(const ShowSession& s, std::vector<uint8_t>& pixels, int channels) {
    pixels.resize(static_cast<size_t>(s.gl.width) * s.gl.height * channels);
    // The four-sample frame as the window shows it, its samples averaged:
    // everything drawn (the layer's batches too) goes to the context first.
    glFlush();
    bindResolvedFrame(s.gl);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.gl.width, s.gl.height, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    unbindResolvedFrame(s.gl);
}
