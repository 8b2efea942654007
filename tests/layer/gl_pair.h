#pragma once

// The same small scene drawn twice: by the desktop driver's fixed function
// (a compatibility context) and by the GL layer over an OpenGL ES 3 context,
// each in a headless drawable of its own, to compare the pixels.

#include <GL/gl.h>

#include <cstdint>
#include <functional>
#include <vector>

// The GL calls a scene makes, from the desktop driver or from the layer.
struct GlCalls {
    void (*begin)(GLenum);
    void (*end)();
    void (*vertex2f)(GLfloat, GLfloat);
    void (*vertex3f)(GLfloat, GLfloat, GLfloat);
    void (*color4f)(GLfloat, GLfloat, GLfloat, GLfloat);
    void (*texCoord2f)(GLfloat, GLfloat);
    void (*lineWidth)(GLfloat);
    void (*enable)(GLenum);
    void (*disable)(GLenum);
    void (*blendFunc)(GLenum, GLenum);
    void (*depthFunc)(GLenum);
    void (*depthMask)(GLboolean);
    void (*colorMask)(GLboolean, GLboolean, GLboolean, GLboolean);
    void (*cullFace)(GLenum);
    void (*stencilFunc)(GLenum, GLint, GLuint);
    void (*stencilOp)(GLenum, GLenum, GLenum);
    void (*matrixMode)(GLenum);
    void (*loadIdentity)();
    void (*ortho)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble);
    void (*translated)(GLdouble, GLdouble, GLdouble);
    void (*rotated)(GLdouble, GLdouble, GLdouble, GLdouble);
    void (*scaled)(GLdouble, GLdouble, GLdouble);
    void (*multMatrixd)(const GLdouble*);
    void (*perspective)(GLdouble, GLdouble, GLdouble, GLdouble);
    void (*lookAt)(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble,
                   GLdouble);
    void (*pushMatrix)();
    void (*popMatrix)();
    void (*getFloatv)(GLenum, GLfloat*);
    void (*newList)(GLuint, GLenum);
    void (*endList)();
    void (*callList)(GLuint);
    void (*clear)(GLbitfield);
    void (*genTextures)(GLsizei, GLuint*);
    void (*bindTexture)(GLenum, GLuint);
    void (*texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                       const GLvoid*);
    void (*texParameteri)(GLenum, GLenum, GLint);
};

extern const GlCalls desktopCalls;
extern const GlCalls layerCalls;

// A scene starts with the projection mapping window pixels ((0, 0) at the
// bottom left), identity model-view, and cleared black buffers.
using Scene = std::function<void(const GlCalls& gl)>;

// RGB pixels, rows bottom first; empty (after a failure) when the context
// could not be made. `samples` 4 or 0, as the show's two programs have.
std::vector<uint8_t> drawWithDesktop(const Scene& scene, int width, int height, int samples);
std::vector<uint8_t> drawWithLayer(const Scene& scene, int width, int height, int samples);

// How two pictures differ: channel values apart, and pixels with a channel
// more than `far` apart.
struct PictureDifference {
    int differentValues = 0;
    int farPixels = 0;
};
PictureDifference comparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                  int far);
