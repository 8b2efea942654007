/*
 * Renders one Scene through two sets of GL entry points and compares the pixels read back.
 * desktopCalls and layerCalls fill the same GlCalls table with the driver's gl/glu functions and
 * the layer's ql/qlu ones, so a scene written against GlCalls runs unchanged on either.
 * drawWithDesktop and drawWithLayer each open their own headless context, go through drawScene for
 * projection and clearing, run the scene, read tightly packed RGB bytes and close what they
 * opened. comparePictures then counts the channel values that differ between the two results and
 * the pixels that differ by more than a threshold.
 */
#include "layer/gl_pair.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "gl1/gl1.h"
#include "gl1/layer.h"
#include "platform/headless_gl.h"

// The initializer is positional, so each function must sit in the same place as its GlCalls field;
// two functions of the same type swapped by mistake would still compile.
const GlCalls desktopCalls = {
    glBegin,     glEnd,        glVertex2f,    glVertex3f,    glColor4f,     glTexCoord2f,
    glLineWidth, glEnable,     glDisable,     glBlendFunc,   glDepthFunc,   glDepthMask,
    glColorMask, glCullFace,   glStencilFunc, glStencilOp,   glMatrixMode,  glLoadIdentity,
    glOrtho,     glTranslated, glRotated,     glScaled,      glMultMatrixd, gluPerspective,
    gluLookAt,   glPushMatrix, glPopMatrix,   glGetFloatv,   glNewList,     glEndList,
    glCallList,  glClear,      glGenTextures, glBindTexture, glTexImage2D,  glTexParameteri,
};

const GlCalls layerCalls = {
    qlBegin,     qlEnd,        qlVertex2f,    qlVertex3f,    qlColor4f,     qlTexCoord2f,
    qlLineWidth, qlEnable,     qlDisable,     qlBlendFunc,   qlDepthFunc,   qlDepthMask,
    qlColorMask, qlCullFace,   qlStencilFunc, qlStencilOp,   qlMatrixMode,  qlLoadIdentity,
    qlOrtho,     qlTranslated, qlRotated,     qlScaled,      qlMultMatrixd, qluPerspective,
    qluLookAt,   qlPushMatrix, qlPopMatrix,   qlGetFloatv,   qlNewList,     qlEndList,
    qlCallList,  qlClear,      qlGenTextures, qlBindTexture, qlTexImage2D,  qlTexParameteri,
};

namespace {

void drawScene(const GlCalls& gl, const Scene& scene, int width, int height) {
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    // Maps window pixels one to one, with y going up from the bottom row.
    gl.ortho(0, width, 0, height, -1, 1);
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    // Colour, depth and stencil are all cleared, so both sides start every scene from identical
    // buffers.
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene(gl);
}

}  // namespace

std::vector<uint8_t> drawWithDesktop(const Scene& scene, int width, int height, int samples) {
    HeadlessGl context;
    const char* error = nullptr;
    std::vector<uint8_t> pixels;
    if (!openHeadlessGl(context, width, height, samples, &error)) {
        ADD_FAILURE() << "no desktop OpenGL context: " << error;
        return pixels;
    }
    glViewport(0, 0, width, height);
    drawScene(desktopCalls, scene, width, height);
    pixels.resize(static_cast<size_t>(width) * height * 3);
    // Alignment 1 keeps each row exactly width * 3 bytes long; with the default of 4, a width of
    // 23 would pad its 69-byte rows to 72 and write past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    closeHeadlessGl(context);
    return pixels;
}

std::vector<uint8_t> drawWithLayer(const Scene& scene, int width, int height, int samples) {
    HeadlessGl context;
    const char* error = nullptr;
    std::vector<uint8_t> pixels;
    if (!openHeadlessGles(context, width, height, samples, &error)) {
        ADD_FAILURE() << "no OpenGL ES 3 context: " << error;
        return pixels;
    }
    GlLayer layer;
    // The layer opens only after the ES context exists, and on failure the context is closed, so
    // nothing stays open.
    if (!openGlLayer(layer, width, height, &error)) {
        ADD_FAILURE() << "the layer does not open: " << error;
        closeHeadlessGl(context);
        return pixels;
    }
    makeGlLayerCurrent(&layer);
    drawScene(layerCalls, scene, width, height);
    pixels.resize(static_cast<size_t>(width) * height * 3);
    qlPixelStorei(GL_PACK_ALIGNMENT, 1);
    qlReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // Any GL error left behind by the scene or by the read-back counts as a test failure.
    EXPECT_EQ(qlGetError(), static_cast<GLenum>(GL_NO_ERROR));
    closeGlLayer(layer);
    closeHeadlessGl(context);
    return pixels;
}

PictureDifference comparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                  int far) {
    PictureDifference d;
    if (a.size() != b.size()) {
        // Pictures of different sizes, for example an empty one after a failed draw, give -1 for
        // both counts.
        d.differentValues = d.farPixels = -1;
        return d;
    }
    // Example with far = 2: (10, 20, 30) against (11, 20, 34) adds 2 to differentValues and 1 to
    // farPixels; p + 2 < size skips any incomplete last pixel.
    for (size_t p = 0; p + 2 < a.size(); p += 3) {
        bool isFar = false;
        for (size_t c = p; c < p + 3; ++c) {
            const int apart = std::abs(a[c] - b[c]);
            d.differentValues += apart > 0 ? 1 : 0;
            isFar = isFar || apart > far;
        }
        d.farPixels += isFar ? 1 : 0;
    }
    return d;
}
