// The layer's state that no picture above shows directly: the attribute
// stack's groups, and matrices worked out as the desktop driver and GLU work
// them out, to the bit.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "gl1/gl1.h"
#include "gl1/layer.h"
#include "layer/gl_pair.h"
#include "platform/headless_gl.h"

namespace {

// A layer over a small ES 3 drawable, current for the test's length.
class LayerState : public ::testing::Test {
protected:
    void SetUp() override {
        const char* error = nullptr;
        ASSERT_TRUE(openHeadlessGles(context_, 16, 16, 0, &error)) << error;
        ASSERT_TRUE(openGlLayer(layer_, 16, 16, &error)) << error;
        makeGlLayerCurrent(&layer_);
    }
    void TearDown() override {
        closeGlLayer(layer_);
        closeHeadlessGl(context_);
    }

    HeadlessGl context_;
    GlLayer layer_;
};

std::array<float, 4> currentColour() {
    std::array<float, 4> c{};
    qlGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
}

TEST_F(LayerState, PoppingRestoresTheGroupsPushedAndNoOthers) {
    qlColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    qlBindTexture(GL_TEXTURE_2D, 3);
    qlEnable(GL_TEXTURE_2D);
    qlLineWidth(2.5f);
    qlPushAttrib(GL_ALL_ATTRIB_BITS);
    qlPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    qlPushAttrib(GL_STENCIL_BUFFER_BIT);
    qlEnable(GL_STENCIL_TEST);
    qlStencilFunc(GL_NOTEQUAL, 1, 1);
    qlEnable(GL_BLEND);
    qlBlendFunc(GL_ZERO, GL_SRC_COLOR);
    qlDepthMask(GL_FALSE);
    qlColor4f(1, 0, 0, 1);
    qlDisable(GL_TEXTURE_2D);
    qlBindTexture(GL_TEXTURE_2D, 5);
    qlLineWidth(7.0f);
    qlMatrixMode(GL_PROJECTION);

    qlPopAttrib();  // the stencil group only
    EXPECT_FALSE(qlIsEnabled(GL_STENCIL_TEST));
    EXPECT_EQ(layer_.state.stencil.func, static_cast<GLenum>(GL_ALWAYS));
    EXPECT_TRUE(qlIsEnabled(GL_BLEND));
    EXPECT_FALSE(layer_.state.depth.mask);

    qlPopAttrib();  // colour, depth and stencil
    EXPECT_FALSE(qlIsEnabled(GL_BLEND));
    EXPECT_EQ(layer_.state.colour.blendSource, static_cast<GLenum>(GL_ONE));
    EXPECT_TRUE(layer_.state.depth.mask);
    EXPECT_EQ(currentColour(), (std::array<float, 4>{1, 0, 0, 1}));  // not in these groups
    EXPECT_FALSE(qlIsEnabled(GL_TEXTURE_2D));

    qlPopAttrib();  // everything
    EXPECT_EQ(currentColour(), (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(qlIsEnabled(GL_TEXTURE_2D));
    GLint value = 0;
    qlGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
    EXPECT_EQ(value, 3);
    qlGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);
    float width = 0;
    qlGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 2.5f);
    EXPECT_EQ(qlGetError(), static_cast<GLenum>(GL_NO_ERROR));
    qlPopAttrib();
    EXPECT_EQ(qlGetError(), static_cast<GLenum>(GL_STACK_UNDERFLOW));
}

TEST_F(LayerState, ColoursAreClampedAsGivenAndListsKeepOnlyWhatTheyAreGiven) {
    qlColor4f(2.0f, -1.0f, 0.5f, 1.5f);
    EXPECT_EQ(currentColour(), (std::array<float, 4>{1.0f, 0.0f, 0.5f, 1.0f}));
    qlNewList(4, GL_COMPILE);
    qlBegin(GL_TRIANGLES);
    qlVertex2f(0, 0);
    qlVertex2f(1, 0);
    qlVertex2f(0, 1);
    qlEnd();
    qlEndList();
    // Compiling drew nothing and left the colour alone.
    EXPECT_EQ(layer_.counters.vertices, 0);
    EXPECT_EQ(currentColour(), (std::array<float, 4>{1.0f, 0.0f, 0.5f, 1.0f}));
    qlCallList(4);
    qlCallList(4);
    EXPECT_EQ(layer_.counters.vertices, 6);
}

// The matrices both make of the same calls: identity to start, then turns
// about each axis and about a slanted one, scales, moves, a perspective
// projection, a view, a product and an orthographic projection.
std::vector<float> matrices(const GlCalls& gl) {
    std::vector<float> out;
    const auto keep = [&](GLenum which) {
        float m[16];
        gl.getFloatv(which, m);
        out.insert(out.end(), m, m + 16);
    };
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    gl.perspective(75.3, 16.0 / 9.0, 0.01, 250.0);
    keep(GL_PROJECTION_MATRIX);
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    gl.lookAt(3.1, -2.7, 40.3, 0.4, 1.9, -2.2, 0.1, 1.0, 0.05);
    keep(GL_MODELVIEW_MATRIX);
    gl.translated(14.25, -3.1, 0.7);
    gl.rotated(62.2, 0, 0, 1);
    gl.rotated(-17.9, 0, 1, 0);
    gl.rotated(123.4, 1, 0, 0);
    gl.rotated(33.3, 0.3, -0.8, 0.5);
    gl.scaled(80, 80, 0);
    keep(GL_MODELVIEW_MATRIX);
    const double m[16] = {0.9, 0.1, -0.2, 0, 0.05, 1.1, 0.3, 0, -0.1, 0.2, 0.8, 0, 5, -6, 7, 1};
    gl.multMatrixd(m);
    gl.ortho(-3.5, 320.25, 180.5, -1.0, -1.0, 1.0);
    keep(GL_MODELVIEW_MATRIX);
    return out;
}

TEST(LayerMatrices, AreTheDesktopDriversToTheBit) {
    std::vector<float> desktop;
    std::vector<float> layer;
    drawWithDesktop([&](const GlCalls& gl) { desktop = matrices(gl); }, 16, 16, 0);
    drawWithLayer([&](const GlCalls& gl) { layer = matrices(gl); }, 16, 16, 0);
    ASSERT_EQ(desktop.size(), 64u);
    ASSERT_EQ(layer.size(), desktop.size());
    for (size_t i = 0; i < desktop.size(); ++i) {
        EXPECT_EQ(std::memcmp(&layer[i], &desktop[i], sizeof(float)), 0)
            << "matrix " << i / 16 << " element " << i % 16 << ": " << layer[i] << " against "
            << desktop[i];
    }
}

}  // namespace
