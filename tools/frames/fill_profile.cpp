// Measures what each marked element costs the GPU in one frame. It runs a GL_SAMPLES_PASSED query
// over consecutive marks, plus GL_TIME_ELAPSED and GL_VERTICES_SUBMITTED_ARB queries where they
// are usable. openFillProfiler makes one query pool per counter and hangs a probe on the render
// context, and each probe call ends the running mark and begins the next, so the marks tile the
// frame without gaps. beginProfiledFrame opens a first mark for work done before any element.
// endProfiledFrame closes the last mark, waits for every result and sums marks of the same name
// into a FrameFill, which the write functions print as CSV rows.
#define GL_GLEXT_PROTOTYPES 1
#include "fill_profile.h"

#include <GL/glext.h>

#include <cstring>

namespace {

// Matches whole names in the space-separated list: a hit counts only with the string's start or a
// space before it and a space or the end after it. A search for GL_ARB_timer_query therefore skips
// GL_ARB_timer_query_x and goes on from the next character. A null list reports no extension.
bool hasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (all == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(all, name); at != nullptr; at = std::strstr(at + 1, name)) {
        const bool starts = at == all || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

// Mesa's software rasterisers time a query from its start to the end of the
// whole binned scene's rasterisation, which says nothing about one element.
bool timerMeasuresElements() {
    // A renderer string the driver does not give is taken to time elements properly.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer == nullptr || (std::strstr(renderer, "llvmpipe") == nullptr &&
                                   std::strstr(renderer, "softpipe") == nullptr);
}

uint64_t drawCount(const FillProfiler& p) {
    // With no running count, every mark records zero draw calls.
    return p.drawCalls != nullptr ? *p.drawCalls : 0;
}

void endMark(FillProfiler& p) {
    if (!p.measuring) {
        return;
    }
    // Only one query per target can be active at a time, so these must end before the next mark
    // begins its own.
    glEndQuery(GL_SAMPLES_PASSED);
    if (p.hasTimer) {
        glEndQuery(GL_TIME_ELAPSED);
    }
    if (p.hasVertexCount) {
        glEndQuery(GL_VERTICES_SUBMITTED_ARB);
    }
    // markDraws held the running count at the mark's start and now becomes the calls made inside
    // it: a count of 40 at the start and 46 now gives 6.
    p.markDraws[p.marks - 1] = drawCount(p) - p.markDraws[p.marks - 1];
    p.measuring = false;
}

// A frame with more marks than the pool holds keeps measuring into its last
// one: the totals stay whole, the last element takes the rest.
void beginMark(FillProfiler& p, const char* element) {
    // With the pool full, no query is ended or begun. The last slot's queries keep running to the
    // end of the frame, and the slot is renamed kBetweenElements, so its row sums everything that
    // follows.
    if (p.marks == kMaxElementMarks) {
        p.markNames[p.marks - 1] = kBetweenElements;
        return;
    }
    endMark(p);
    const int i = p.marks++;
    p.markNames[i] = element != nullptr ? element : kBetweenElements;
    p.markDraws[i] = drawCount(p);
    glBeginQuery(GL_SAMPLES_PASSED, p.sampleQueries[i]);
    if (p.hasTimer) {
        glBeginQuery(GL_TIME_ELAPSED, p.timeQueries[i]);
    }
    if (p.hasVertexCount) {
        glBeginQuery(GL_VERTICES_SUBMITTED_ARB, p.vertexQueries[i]);
    }
    p.measuring = true;
}

void markFromProbe(void* user, const char* element) {
    beginMark(*static_cast<FillProfiler*>(user), element);
}

}  // namespace

// The context must be current, because query names are made here. The probe keeps &p, so p must
// stay at this address until closeFillProfiler takes the probe off.
void openFillProfiler(FillProfiler& p, RenderContext& context, const uint64_t* drawCalls) {
    p.context = &context;
    p.drawCalls = drawCalls;
    p.hasTimer = hasExtension("GL_ARB_timer_query") && timerMeasuresElements();
    p.hasVertexCount = hasExtension("GL_ARB_pipeline_statistics_query");
    glGenQueries(kMaxElementMarks, p.sampleQueries);
    if (p.hasTimer) {
        glGenQueries(kMaxElementMarks, p.timeQueries);
    }
    if (p.hasVertexCount) {
        glGenQueries(kMaxElementMarks, p.vertexQueries);
    }
    p.probe = ElementProbe{markFromProbe, &p};
    context.probe = &p.probe;
}

void closeFillProfiler(FillProfiler& p) {
    // A profiler never opened, or already closed, is left alone.
    if (p.context == nullptr) {
        return;
    }
    p.context->probe = nullptr;
    glDeleteQueries(kMaxElementMarks, p.sampleQueries);
    if (p.hasTimer) {
        glDeleteQueries(kMaxElementMarks, p.timeQueries);
    }
    if (p.hasVertexCount) {
        glDeleteQueries(kMaxElementMarks, p.vertexQueries);
    }
    p.context = nullptr;
}

void beginProfiledFrame(FillProfiler& p) {
    // The first mark starts with the frame, so clears and state before the first marked element
    // land in a kBetweenElements row.
    p.marks = 0;
    p.measuring = false;
    beginMark(p, kBetweenElements);
}

void endProfiledFrame(FillProfiler& p, FrameFill& fill) {
    endMark(p);
    fill.count = 0;
    fill.samples = 0;
    for (int i = 0; i < p.marks; ++i) {
        GLuint64 samples = 0;
        // GL_QUERY_RESULT waits until the GPU has the count, so this loop stalls until the frame
        // is drawn.
        glGetQueryObjectui64v(p.sampleQueries[i], GL_QUERY_RESULT, &samples);
        int at = 0;
        // The linear search by name merges repeats: marks named between, sky, between and ground
        // give three rows, with the two between marks summed. Marks never exceed the 256 slots, so
        // count never passes the array either.
        while (at < fill.count && std::strcmp(fill.elements[at].element, p.markNames[i]) != 0) {
            ++at;
        }
        ElementFill& e = fill.elements[at];
        if (at == fill.count) {
            e = ElementFill{.element = p.markNames[i],
                            .samples = 0,
                            .drawCalls = 0,
                            .vertices = p.hasVertexCount ? 0 : -1,
                            .gpuMs = p.hasTimer ? 0.0 : -1.0};
            ++fill.count;
        }
        e.samples += samples;
        e.drawCalls += p.markDraws[i];
        if (p.hasTimer) {
            GLuint64 ns = 0;
            glGetQueryObjectui64v(p.timeQueries[i], GL_QUERY_RESULT, &ns);
            // Nanoseconds to milliseconds: 2,500,000 ns adds 2.5.
            e.gpuMs += static_cast<double>(ns) * 1e-6;
        }
        if (p.hasVertexCount) {
            GLuint64 vertices = 0;
            glGetQueryObjectui64v(p.vertexQueries[i], GL_QUERY_RESULT, &vertices);
            e.vertices += static_cast<int64_t>(vertices);
        }
        fill.samples += samples;
    }
}

int drawableSamples() {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // GL_SAMPLES is 0 for a single-sample drawable, which counts as one sample per pixel.
    return samples > 0 ? samples : 1;
}

void writeFillHeader(FILE* out, int width, int height, int samplesPerPixel) {
    std::fprintf(out, "# fill profile: width=%d height=%d samples_per_pixel=%d\n", width, height,
                 samplesPerPixel);
    // The columns follow the order of the fields that writeFillRows prints.
    std::fprintf(out, "demo_time,show_time,element,samples_passed,draw_calls,vertices,gpu_ms\n");
}

void writeFillRows(FILE* out, double demoTime, double showTime, const FrameFill& fill) {
    for (int i = 0; i < fill.count; ++i) {
        const ElementFill& e = fill.elements[i];
        std::fprintf(out, "%.6f,%.6f,%s,%llu,%llu,%lld,%.3f\n", demoTime, showTime, e.element,
                     static_cast<unsigned long long>(e.samples),
                     static_cast<unsigned long long>(e.drawCalls),
                     static_cast<long long>(e.vertices), e.gpuMs);
    }
}

void openFrameSamples(FrameSamples& counter) {
    glGenQueries(1, &counter.query);
}

void closeFrameSamples(FrameSamples& counter) {
    // A zero name means the counter was never opened or is already closed, so a second close does
    // nothing.
    if (counter.query != 0) {
        glDeleteQueries(1, &counter.query);
        counter.query = 0;
    }
}

void beginFrameSamples(const FrameSamples& counter) {
    glBeginQuery(GL_SAMPLES_PASSED, counter.query);
}

uint64_t endFrameSamples(const FrameSamples& counter) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    // Waits on the GPU for the count.
    glGetQueryObjectui64v(counter.query, GL_QUERY_RESULT, &samples);
    return samples;
}
