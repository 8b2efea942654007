// Show frames at 1280x720 with 4 samples, each beside a fill-rate peer
// measured in the same run: as many samples as the frame passed, filled by
// plain full-screen quads, textured with the show's pattern and blended by
// multiplying (the blend the scenes' largest layers use). The ratio says how
// far a frame costs more than its fill alone. Run it with the data directory as
// the working directory (build/data), or name it in QUILLASTRA_DATA.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "demo/show_seek.h"
#include "render/draw_helpers.h"
#include "show/resource_map.h"
#include "show_session.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Both halves at their heaviest and lightest, the hand-over, the tower.
constexpr double kShowTimes[] = {10, 30, 60, 82, 105, 128, 150, 170, 181, 200, 225, 235};

struct Session {
    ShowSession show;
    GLuint query = 0;
    Session() {
        const char* data = std::getenv("QUILLASTRA_DATA");
        if (data != nullptr) {
            std::filesystem::current_path(data);
        }
        std::string error;
        if (!openShowSession(show, kWidth, kHeight, false, "frame_fill_bench", error)) {
            std::fprintf(stderr, "%s", error.c_str());
            std::exit(1);
        }
        glGenQueries(1, &query);
    }
    ~Session() {
        glDeleteQueries(1, &query);
        closeShowSession(show);
    }
};

Session& session() {
    static Session instance;
    return instance;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// `layers` full-screen layers of fill; a fraction left over is a band of the
// screen's height.
void drawPeer(const ShowSession& s, double layers) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    bindTextureSlot(*s.state.context, static_cast<int>(TextureSlot::pattern));
    enableBlending(Blend::multiply);
    glColor3f(1.0f, 1.0f, 1.0f);
    for (double left = layers; left > 0; left -= 1.0) {
        const double top = -1.0 + 2.0 * std::min(left, 1.0);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 0);
        glVertex2d(-1, -1);
        glTexCoord2d(4, 0);
        glVertex2d(1, -1);
        glTexCoord2d(4, 4);
        glVertex2d(1, top);
        glTexCoord2d(0, 4);
        glVertex2d(-1, top);
        glEnd();
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void frameBesidePeer(benchmark::State& state) {
    Session& s = session();
    const double showTime = kShowTimes[state.range(0)];
    GLint pixelSamples = 0;
    glGetIntegerv(GL_SAMPLES, &pixelSamples);
    const double perLayer = static_cast<double>(kWidth) * kHeight * std::max(pixelSamples, 1);
    double layers = 0.0;
    double frameMs = 0.0;
    double peerMs = 0.0;
    for (auto _ : state) {
        rewindShowSession(s.show);
        advanceNearShowTime(s.show.state, showTime);
        glFinish();
        auto start = std::chrono::steady_clock::now();
        glBeginQuery(GL_SAMPLES_PASSED, s.query);
        drawFrame(s.show, stepToShowTime(s.show.state, showTime));
        glEndQuery(GL_SAMPLES_PASSED);
        glFinish();
        const double frame = millisecondsSince(start);
        GLuint64 samples = 0;
        glGetQueryObjectui64v(s.query, GL_QUERY_RESULT, &samples);
        layers = static_cast<double>(samples) / perLayer;

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        start = std::chrono::steady_clock::now();
        drawPeer(s.show, layers);
        glFinish();
        const double peer = millisecondsSince(start);
        frameMs += frame;
        peerMs += peer;
        state.SetIterationTime(frame / 1000.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["show_time"] = showTime;
    state.counters["overdraw"] = layers;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["peer_ms"] = peerMs / n;
    state.counters["frame_over_peer"] = peerMs > 0 ? frameMs / peerMs : 0.0;
}

}  // namespace

BENCHMARK(frameBesidePeer)
    ->DenseRange(0, static_cast<int>(std::size(kShowTimes)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
