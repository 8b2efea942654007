// The layer's rules, each held to the desktop driver's picture of the same
// scene, in both of the show's configurations (4 samples and single sample):
// where a rule were broken (a quad split along its other diagonal, colours
// clamped after interpolating, a display list keeping its colour, a line one
// pixel wide, a batch losing the vertices a strip still needs), the pictures
// would part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "layer/gl_pair.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

struct SceneCase {
    const char* name;
    Scene scene;
    int farPixels;  // how many pixels may differ by more than 8 levels
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

// Quads and quad strips whose corners' colours make the split visible: along
// the other diagonal the middle of each quad takes other colours. One strip
// quad is twisted.
void quads(const GlCalls& gl) {
    gl.begin(GL_QUADS);
    gl.color4f(1, 0, 0, 1);
    gl.vertex2f(4, 4);
    gl.color4f(0, 0, 0, 1);
    gl.vertex2f(44, 6);
    gl.color4f(0, 0, 1, 1);
    gl.vertex2f(40, 40);
    gl.color4f(0, 1, 0, 1);
    gl.vertex2f(6, 36);
    gl.end();
    gl.begin(GL_QUAD_STRIP);
    const float colours[][3] = {{1, 1, 0}, {0, 0, 0}, {0, 1, 1}, {1, 0, 0},
                                {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 0, 1}};
    const float points[][2] = {{50, 4}, {52, 30}, {66, 8},  {62, 34},
                               {80, 6}, {90, 40}, {92, 60}, {70, 58}};
    for (int i = 0; i < 8; ++i) {
        gl.color4f(colours[i][0], colours[i][1], colours[i][2], 1);
        gl.vertex2f(points[i][0], points[i][1]);
    }
    gl.end();
}

// Colours outside [0, 1] are clamped at each vertex, before they are
// interpolated.
void clampedColours(const GlCalls& gl) {
    gl.begin(GL_TRIANGLES);
    gl.color4f(3, -2, 0.5f, 1);
    gl.vertex2f(2, 2);
    gl.color4f(-1, 2.5f, 0, 1);
    gl.vertex2f(90, 10);
    gl.color4f(0.2f, -4, 6, 1);
    gl.vertex2f(40, 62);
    gl.end();
}

// A list of positions only, replayed twice: each time in the colour current
// then, and with the matrix current then.
void displayLists(const GlCalls& gl) {
    gl.newList(7, GL_COMPILE);
    gl.begin(GL_TRIANGLE_FAN);
    gl.vertex2f(0, 0);
    for (int i = 0; i <= 12; ++i) {
        const double a = i * 3.14159265 / 6;
        gl.vertex2f(static_cast<float>(14 * std::cos(a)), static_cast<float>(10 * std::sin(a)));
    }
    gl.end();
    gl.begin(GL_TRIANGLE_STRIP);
    gl.vertex2f(-14, -14);
    gl.vertex2f(-14, -18);
    gl.vertex2f(14, -14);
    gl.vertex2f(14, -18);
    gl.end();
    gl.endList();
    gl.color4f(0.9f, 0.3f, 0.1f, 1);
    gl.pushMatrix();
    gl.translated(24, 40, 0);
    gl.callList(7);
    gl.popMatrix();
    gl.color4f(0.1f, 0.4f, 1.0f, 1);
    gl.translated(66, 34, 0);
    gl.rotated(30, 0, 0, 1);
    gl.callList(7);
}

// Lines of the widths the show's lines take at small and large sizes, in
// strips and apart, mostly horizontal and mostly vertical, long and shorter
// than a pixel.
void wideLines(const GlCalls& gl) {
    const float widths[] = {1.0f, 2.84f, 4.3f};
    for (int w = 0; w < 3; ++w) {
        gl.lineWidth(widths[w]);
        gl.begin(GL_LINE_STRIP);
        for (int i = 0; i < 7; ++i) {
            gl.color4f(0.2f * i, 1 - 0.1f * i, 0.3f * w, 1);
            gl.vertex2f(4.3f + 14.1f * i, 8.2f + 20 * w + ((i % 2) ? 9.7f : 0.4f));
        }
        gl.end();
    }
    gl.lineWidth(3.0f);
    gl.begin(GL_LINES);
    gl.color4f(1, 1, 1, 1);
    gl.vertex2f(90.4f, 3.3f);
    gl.vertex2f(84.2f, 60.1f);
    gl.end();
    // A one-pixel ellipse of segments shorter than a pixel, half blended
    // over itself where they meet.
    gl.lineWidth(1.0f);
    gl.enable(GL_BLEND);
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.color4f(1, 0.5f, 0, 0.5f);
    gl.begin(GL_LINE_STRIP);
    for (int i = 0; i <= 300; ++i) {
        const double a = i * 2 * 3.14159265 / 300;
        gl.vertex2f(static_cast<float>(48 + 40 * std::cos(a)),
                    static_cast<float>(32 + 25.3 * std::sin(a)));
    }
    gl.end();
}

// Depth, culling, stencil and blending, each set between primitives of one
// batch's worth of drawing.
void depthStencilBlend(const GlCalls& gl) {
    const auto quad = [&](float x0, float y0, float x1, float y1, float z) {
        gl.begin(GL_QUADS);
        gl.vertex3f(x0, y0, z);
        gl.vertex3f(x1, y0, z);
        gl.vertex3f(x1, y1, z);
        gl.vertex3f(x0, y1, z);
        gl.end();
    };
    gl.enable(GL_DEPTH_TEST);
    gl.depthFunc(GL_LEQUAL);
    gl.color4f(0.5f, 0.5f, 0.5f, 1);
    quad(10, 10, 60, 50, 0.5f);
    gl.color4f(1, 0, 0, 1);
    quad(30, 20, 80, 60, -0.2f);  // behind: hidden where they overlap
    gl.enable(GL_CULL_FACE);
    gl.color4f(0, 1, 0, 1);
    quad(70, 0, 20, 30, -0.9f);  // clockwise: culled
    gl.disable(GL_CULL_FACE);
    gl.disable(GL_DEPTH_TEST);
    gl.enable(GL_STENCIL_TEST);
    gl.stencilFunc(GL_ALWAYS, 1, 1);
    gl.stencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    gl.colorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    quad(0, 0, 40, 30, 0);
    gl.colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.stencilFunc(GL_NOTEQUAL, 1, 1);
    gl.stencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl.enable(GL_BLEND);
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.color4f(0, 0.4f, 1, 0.6f);
    quad(20, 15, 90, 45, 0);
    gl.disable(GL_STENCIL_TEST);
    gl.blendFunc(GL_DST_COLOR, GL_ZERO);
    gl.color4f(1, 0.5f, 1, 1);
    quad(50, 5, 94, 62, 0);
}

// An RGB and an RGBA texture, each multiplied by the vertex colour, linear
// and nearest, repeating.
void textures(const GlCalls& gl) {
    GLuint names[2];
    gl.genTextures(2, names);
    std::vector<uint8_t> rgb(8 * 8 * 3);
    std::vector<uint8_t> rgba(4 * 4 * 4);
    for (size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = static_cast<uint8_t>((i * 37) % 251);
    }
    for (size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<uint8_t>((i * 91) % 253);
    }
    gl.bindTexture(GL_TEXTURE_2D, names[0]);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    gl.bindTexture(GL_TEXTURE_2D, names[1]);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    gl.enable(GL_TEXTURE_2D);
    gl.bindTexture(GL_TEXTURE_2D, names[0]);
    gl.begin(GL_QUADS);
    gl.color4f(1, 0.8f, 0.6f, 1);
    gl.texCoord2f(-0.5f, 0);
    gl.vertex2f(2, 2);
    gl.texCoord2f(1.5f, 0);
    gl.vertex2f(60, 4);
    gl.texCoord2f(1.5f, 1);
    gl.vertex2f(58, 60);
    gl.texCoord2f(-0.5f, 1);
    gl.vertex2f(4, 58);
    gl.end();
    gl.bindTexture(GL_TEXTURE_2D, names[1]);
    gl.enable(GL_BLEND);
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.begin(GL_TRIANGLES);
    gl.color4f(0.9f, 1, 0.7f, 0.9f);
    gl.texCoord2f(0, 0);
    gl.vertex2f(30, 10);
    gl.texCoord2f(2, 0.2f);
    gl.vertex2f(94, 20);
    gl.texCoord2f(1, 2);
    gl.vertex2f(50, 62);
    gl.end();
}

// One quad strip of more vertices than a batch holds, zigzagging across the
// picture in changing colours: the strip goes on across the batch's end.
void longStrip(const GlCalls& gl) {
    gl.begin(GL_QUAD_STRIP);
    for (int i = 0; i < 70000; ++i) {
        const float t = i / 70000.0f;
        const float x = 2 + 92 * std::fabs(std::sin(t * 40.0f));
        gl.color4f(t, std::fmod(i * 0.013f, 1.0f), 1 - t, 1);
        gl.vertex2f(x, 2 + 60 * t + (i % 2) * 1.5f);
    }
    gl.end();
}

const SceneCase kScenes[] = {
    {"quads", quads, 0},
    {"clampedColours", clampedColours, 0},
    {"displayLists", displayLists, 0},
    {"wideLines", wideLines, 4},
    {"depthStencilBlend", depthStencilBlend, 0},
    {"textures", textures, 0},
    {"longStrip", longStrip, 0},
};

class LayerPicture : public ::testing::TestWithParam<std::tuple<SceneCase, int>> {};

TEST_P(LayerPicture, IsTheDesktopDriversPicture) {
    const auto& [c, samples] = GetParam();
    const std::vector<uint8_t> desktop = drawWithDesktop(c.scene, kWidth, kHeight, samples);
    const std::vector<uint8_t> layer = drawWithLayer(c.scene, kWidth, kHeight, samples);
    ASSERT_FALSE(desktop.empty());
    ASSERT_EQ(desktop.size(), layer.size());
    // Not an empty scene: something was drawn.
    ASSERT_NE(std::count(desktop.begin(), desktop.end(), 0), static_cast<long>(desktop.size()));
    const PictureDifference d = comparePictures(desktop, layer, 8);
    EXPECT_LE(d.farPixels, c.farPixels) << d.differentValues << " values differ";
    // Apart from the pixels a line's end may take or leave, the values are
    // the same but for rounding.
    EXPECT_LE(d.differentValues, kWidth * kHeight / 100);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayerPicture,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::Values(4, 0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 4 ? "FourSamples" : "OneSample");
                         });

}  // namespace
