/*
 * Gives each test its own headless GL context with an orthographic view in which window
 * coordinates are object coordinates shifted by kHalf, then reads feedback output back into those
 * object units. SetUp must have run before captureFeedback, because the shift and depth scaling in
 * readVertex assume this projection and surface size. captureFeedback runs a draw callback in
 * feedback mode and parses the token stream into polygons; allVertices flattens them and boundsOf
 * measures them. straightLine builds the straight test track.
 */
#include "support/gl_test.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kSize = 200;
// 100: the view spans -100 to 100 on every axis, so object x -100 lands at window 0 and x 100 at
// window 200.
constexpr double kHalf = kSize / 2.0;
}  // namespace

void GlTest::SetUp() {
    const char* error = nullptr;
    // The error text is only streamed when opening fails, and the failed assertion stops SetUp.
    ASSERT_TRUE(openHeadlessGl(gl_, kSize, kSize, 4, &error)) << error;
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Near and far are also ±100, so object z 100 gives depth 0 and z -100 gives depth 1, which
    // readVertex inverts.
    glOrtho(-kHalf, kHalf, -kHalf, kHalf, -kHalf, kHalf);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Culling is off, so polygons of either winding still appear in feedback.
    glDisable(GL_CULL_FACE);
}

void GlTest::TearDown() {
    closeHeadlessGl(gl_);
}

std::vector<FeedbackPolygon> captureFeedback(const std::function<void()>& draw) {
    // If draw writes more than 1<<20 values, glRenderMode returns a negative count, so the loop
    // below yields no polygons.
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<FeedbackPolygon> polygons;
    // GL_3D_COLOR_TEXTURE: x, y, z, four colour values, four texture values.
    constexpr int kStride = 11;
    // For example, window x 150 reads back as 50, and depth 0.5 reads back as z 0.
    auto readVertex = [&](GLint at) {
        const GLfloat* v = &buffer[at];
        // Depth maps [-100, 100] onto [1, 0].
        return FeedbackVertex{static_cast<float>(v[0] - kHalf),
                              static_cast<float>(v[1] - kHalf),
                              static_cast<float>((0.5 - v[2]) * 2.0 * kHalf),
                              v[3],
                              v[4],
                              v[5],
                              v[6],
                              v[7],
                              v[8]};
    };
    // Each token is followed by its data, and i must advance past exactly that data or every later
    // token is misread.
    for (GLint i = 0; i < used;) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint count = static_cast<GLint>(buffer[i++]);
            FeedbackPolygon polygon;
            for (GLint k = 0; k < count; ++k, i += kStride) {
                polygon.vertices.push_back(readVertex(i));
            }
            polygons.push_back(polygon);
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                   token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            // Each of these tokens carries one vertex.
            i += kStride;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            // A line token carries two vertices.
            i += 2 * kStride;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            // A pass-through token carries one value.
            i += 1;
        } else {
            // An unknown token leaves the stride unknown, so parsing stops rather than read data
            // as tokens.
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
    }
    return polygons;
}

std::vector<FeedbackVertex> allVertices(const std::vector<FeedbackPolygon>& polygons) {
    std::vector<FeedbackVertex> vertices;
    for (const FeedbackPolygon& polygon : polygons) {
        vertices.insert(vertices.end(), polygon.vertices.begin(), polygon.vertices.end());
    }
    return vertices;
}

Bounds boundsOf(const std::vector<FeedbackVertex>& vertices) {
    constexpr float kBig = std::numeric_limits<float>::max();
    // Empty input returns these inverted bounds unchanged (min above max).
    Bounds b{kBig, kBig, -kBig, -kBig};
    for (const FeedbackVertex& v : vertices) {
        b.minX = std::min(b.minX, v.x);
        b.minY = std::min(b.minY, v.y);
        b.maxX = std::max(b.maxX, v.x);
        b.maxY = std::max(b.maxY, v.y);
    }
    return b;
}

// For example, count 3 gives points at x 0, 1 and 2; zero or fewer gives an empty path.
Path straightLine(int count) {
    Path path;
    for (int i = 0; i < count; ++i) {
        appendPoint(path, makeVec(static_cast<float>(i), 0.0f, 0.0f), 0.5f);
    }
    return path;
}
