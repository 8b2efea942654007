#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/path.h"
#include "platform/headless_gl.h"

// Gives each test its own headless OpenGL context with a 200 x 200 surface and
// an orthographic view in which window coordinates are object coordinates
// shifted by 100, so feedback output reads back in the caller's units.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HeadlessGl gl_;
};

struct FeedbackVertex {
    float x, y, z;     // object coordinates (z = 0 comes back as 0)
    float r, g, b, a;  // colour
    float s, t;        // texture coordinate
};

struct FeedbackPolygon {
    std::vector<FeedbackVertex> vertices;
};

// Runs draw in feedback mode and returns the polygons it produced (quads and
// strips come back split into triangles or polygons, as the driver chooses).
std::vector<FeedbackPolygon> captureFeedback(const std::function<void()>& draw);

// Every vertex of every polygon, in order.
std::vector<FeedbackVertex> allVertices(const std::vector<FeedbackPolygon>& polygons);

struct Bounds {
    float minX, minY, maxX, maxY;
};
Bounds boundsOf(const std::vector<FeedbackVertex>& vertices);

// `count` control points one unit apart along the x axis, each 0.5 wide: the
// straight track the figure tests lay their figures on.
Path straightLine(int count);
