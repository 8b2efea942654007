// A four-sample headless frame is read as a window shows it: its samples
// averaged, whatever the scissor box is left at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

#include "platform/headless_gl.h"

namespace {

constexpr int kSize = 32;

// Red of each pixel, rows bottom first; empty when no context opens.
std::vector<uint8_t> readResolved(HeadlessGl& gl) {
    // A box that would cut a scissored resolve down to one pixel.
    glScissor(0, 0, 1, 1);
    glFinish();
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    bindResolvedFrame(gl);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    unbindResolvedFrame(gl);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    std::vector<uint8_t> red;
    for (size_t p = 0; p < rgba.size(); p += 4) {
        red.push_back(rgba[p]);
    }
    return red;
}

int shadesBetween(const std::vector<uint8_t>& red) {
    int between = 0;
    for (uint8_t r : red) {
        between += r > 0 && r < 255 ? 1 : 0;
    }
    return between;
}

}  // namespace

TEST(HeadlessResolve, FourSampleEdgesAreReadAveraged) {
    HeadlessGl gl;
    const char* error = nullptr;
    ASSERT_TRUE(openHeadlessGl(gl, kSize, kSize, 4, &error)) << error;
    ASSERT_GT(gl.samples, 1);
    // A white right-angled triangle over black: its long side cuts a pixel
    // or two of every row.
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glEnd();
    const std::vector<uint8_t> red = readResolved(gl);
    closeHeadlessGl(gl);
    EXPECT_GE(shadesBetween(red), kSize / 2);
    EXPECT_EQ(red.front(), 255);  // inside, bottom left
    EXPECT_EQ(red.back(), 0);     // outside, top right
}

TEST(HeadlessResolve, FourSampleEsFramesAreReadWhole) {
    HeadlessGl gl;
    const char* error = nullptr;
    ASSERT_TRUE(openHeadlessGles(gl, kSize, kSize, 4, &error)) << error;
    ASSERT_GT(gl.samples, 1);
    // The right half white, cleared through the scissor box.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(kSize / 2, 0, kSize / 2, kSize);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<uint8_t> red = readResolved(gl);
    closeHeadlessGl(gl);
    EXPECT_EQ(shadesBetween(red), 0);
    EXPECT_EQ(red.front(), 0);   // bottom left
    EXPECT_EQ(red.back(), 255);  // top right, outside the box left set
}
