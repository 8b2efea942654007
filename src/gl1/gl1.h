#pragma once

// The OpenGL 1.x interface of the layer: the types, the constants and the
// entry points the show draws with, each under the name of its GL function
// with `ql` in place of `gl` (gl1_names.h maps the GL names onto them). The
// layer keeps the fixed-function state itself and draws through OpenGL ES 3
// or WebGL 2; see layer.h. Nothing here includes a system GL header, so the
// show compiles against exactly what the layer provides.

#include <cstddef>

#ifndef GLAPIENTRY
#define GLAPIENTRY
#endif
#ifndef APIENTRY
#define APIENTRY
#endif

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef void GLvoid;
typedef signed char GLbyte;
typedef short GLshort;
typedef int GLint;
typedef unsigned char GLubyte;
typedef unsigned short GLushort;
typedef unsigned int GLuint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;

// Constants, with the values of the OpenGL registry.
#define GL_FALSE 0
#define GL_TRUE 1
#define GL_NO_ERROR 0
#define GL_INVALID_ENUM 0x0500
#define GL_INVALID_VALUE 0x0501
#define GL_INVALID_OPERATION 0x0502
#define GL_STACK_OVERFLOW 0x0503
#define GL_STACK_UNDERFLOW 0x0504
#define GL_OUT_OF_MEMORY 0x0505
#define GL_POINTS 0x0000
#define GL_LINES 0x0001
#define GL_LINE_LOOP 0x0002
#define GL_LINE_STRIP 0x0003
#define GL_TRIANGLES 0x0004
#define GL_TRIANGLE_STRIP 0x0005
#define GL_TRIANGLE_FAN 0x0006
#define GL_QUADS 0x0007
#define GL_QUAD_STRIP 0x0008
#define GL_POLYGON 0x0009
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_TEXTURE 0x1702
#define GL_MATRIX_MODE 0x0BA0
#define GL_MODELVIEW_MATRIX 0x0BA6
#define GL_PROJECTION_MATRIX 0x0BA7
#define GL_TEXTURE_MATRIX 0x0BA8
#define GL_MODELVIEW_STACK_DEPTH 0x0BA3
#define GL_PROJECTION_STACK_DEPTH 0x0BA4
#define GL_TEXTURE_STACK_DEPTH 0x0BA5
#define GL_ATTRIB_STACK_DEPTH 0x0BB0
#define GL_CURRENT_COLOR 0x0B00
#define GL_CURRENT_TEXTURE_COORDS 0x0B03
#define GL_LINE_WIDTH 0x0B21
#define GL_VIEWPORT 0x0BA2
#define GL_COLOR_CLEAR_VALUE 0x0C22
#define GL_TEXTURE_BINDING_2D 0x8069
#define GL_COMPILE 0x1300
#define GL_COMPILE_AND_EXECUTE 0x1301
#define GL_CURRENT_BIT 0x00000001
#define GL_LINE_BIT 0x00000004
#define GL_POLYGON_BIT 0x00000008
#define GL_LIGHTING_BIT 0x00000040
#define GL_FOG_BIT 0x00000080
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_STENCIL_BUFFER_BIT 0x00000400
#define GL_VIEWPORT_BIT 0x00000800
#define GL_TRANSFORM_BIT 0x00001000
#define GL_ENABLE_BIT 0x00002000
#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_TEXTURE_BIT 0x00040000
#define GL_MULTISAMPLE_BIT 0x20000000
#define GL_ALL_ATTRIB_BITS 0xFFFFFFFF
#define GL_BLEND 0x0BE2
#define GL_DEPTH_TEST 0x0B71
#define GL_CULL_FACE 0x0B44
#define GL_STENCIL_TEST 0x0B90
#define GL_TEXTURE_2D 0x0DE1
#define GL_MULTISAMPLE 0x809D
#define GL_LIGHTING 0x0B50
#define GL_LIGHT0 0x4000
#define GL_FOG 0x0B60
#define GL_COLOR_MATERIAL 0x0B57
#define GL_POLYGON_OFFSET_FILL 0x8037
#define GL_ALPHA_TEST 0x0BC0
#define GL_DITHER 0x0BD0
#define GL_LINE_SMOOTH 0x0B20
#define GL_SCISSOR_TEST 0x0C11
#define GL_NORMALIZE 0x0BA1
#define GL_ZERO 0
#define GL_ONE 1
#define GL_SRC_COLOR 0x0300
#define GL_ONE_MINUS_SRC_COLOR 0x0301
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DST_ALPHA 0x0304
#define GL_ONE_MINUS_DST_ALPHA 0x0305
#define GL_DST_COLOR 0x0306
#define GL_ONE_MINUS_DST_COLOR 0x0307
#define GL_SRC_ALPHA_SATURATE 0x0308
#define GL_NEVER 0x0200
#define GL_LESS 0x0201
#define GL_EQUAL 0x0202
#define GL_LEQUAL 0x0203
#define GL_GREATER 0x0204
#define GL_NOTEQUAL 0x0205
#define GL_GEQUAL 0x0206
#define GL_ALWAYS 0x0207
#define GL_KEEP 0x1E00
#define GL_REPLACE 0x1E01
#define GL_INCR 0x1E02
#define GL_DECR 0x1E03
#define GL_INVERT 0x150A
#define GL_FRONT 0x0404
#define GL_BACK 0x0405
#define GL_FRONT_AND_BACK 0x0408
#define GL_CW 0x0900
#define GL_CCW 0x0901
#define GL_UNSIGNED_BYTE 0x1401
#define GL_RGB 0x1907
#define GL_RGBA 0x1908
#define GL_RGB8 0x8051
#define GL_RGBA8 0x8058
#define GL_NEAREST 0x2600
#define GL_LINEAR 0x2601
#define GL_REPEAT 0x2901
#define GL_CLAMP 0x2900
#define GL_CLAMP_TO_EDGE 0x812F
#define GL_TEXTURE_MAG_FILTER 0x2800
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_WRAP_S 0x2802
#define GL_TEXTURE_WRAP_T 0x2803
#define GL_TEXTURE_WIDTH 0x1000
#define GL_TEXTURE_HEIGHT 0x1001
#define GL_TEXTURE_INTERNAL_FORMAT 0x1003
#define GL_TEXTURE_COMPRESSED 0x86A1
#define GL_TEXTURE_COMPRESSED_IMAGE_SIZE 0x86A0
#define GL_COMPRESSED_RGB_ARB 0x84ED
#define GL_COMPRESSED_RGBA_ARB 0x84EE
#define GL_COMPRESSED_RGB_S3TC_DXT1_EXT 0x83F0
#define GL_COMPRESSED_RGBA_S3TC_DXT5_EXT 0x83F3
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_PACK_ALIGNMENT 0x0D05
#define GL_VENDOR 0x1F00
#define GL_RENDERER 0x1F01
#define GL_VERSION 0x1F02
#define GL_EXTENSIONS 0x1F03
#define GL_SAMPLES 0x80A9
#define GL_SAMPLE_BUFFERS 0x80A8
#define GL_MAX_TEXTURE_SIZE 0x0D33
#define GL_COLOR_WRITEMASK 0x0C23
#define GL_DEPTH_WRITEMASK 0x0B72
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01
#define GL_PERSPECTIVE_CORRECTION_HINT 0x0C50
#define GL_DONT_CARE 0x1100
#define GL_FASTEST 0x1101
#define GL_NICEST 0x1102

// The GLU tessellator's interface. The layer does not tessellate: the
// system's GLU (or a build of it for the browser) does, calling back into
// the show, which draws through the layer.
#ifdef __cplusplus
class GLUtesselator;
#else
typedef struct GLUtesselator GLUtesselator;
#endif
typedef void(GLAPIENTRY* _GLUfuncptr)(void);
#define GLU_TESS_BEGIN 100100
#define GLU_TESS_VERTEX 100101
#define GLU_TESS_END 100102
#define GLU_TESS_ERROR 100103
#define GLU_TESS_EDGE_FLAG 100104
#define GLU_TESS_COMBINE 100105
#define GLU_TESS_BEGIN_DATA 100106
#define GLU_TESS_VERTEX_DATA 100107
#define GLU_TESS_END_DATA 100108
#define GLU_TESS_ERROR_DATA 100109
#define GLU_TESS_EDGE_FLAG_DATA 100110
#define GLU_TESS_COMBINE_DATA 100111
#define GLU_TESS_WINDING_RULE 100140
#define GLU_TESS_BOUNDARY_ONLY 100141
#define GLU_TESS_TOLERANCE 100142
#define GLU_TESS_WINDING_ODD 100130
#define GLU_TESS_WINDING_NONZERO 100131
#define GLU_TESS_WINDING_POSITIVE 100132
#define GLU_TESS_WINDING_NEGATIVE 100133
#define GLU_TESS_WINDING_ABS_GEQ_TWO 100134

extern "C" {
GLUtesselator* GLAPIENTRY gluNewTess(void);
void GLAPIENTRY gluDeleteTess(GLUtesselator* tess);
void GLAPIENTRY gluTessCallback(GLUtesselator* tess, GLenum which, _GLUfuncptr callback);
void GLAPIENTRY gluTessProperty(GLUtesselator* tess, GLenum which, GLdouble data);
void GLAPIENTRY gluTessBeginPolygon(GLUtesselator* tess, GLvoid* data);
void GLAPIENTRY gluTessBeginContour(GLUtesselator* tess);
void GLAPIENTRY gluTessVertex(GLUtesselator* tess, GLdouble* location, GLvoid* data);
void GLAPIENTRY gluTessEndContour(GLUtesselator* tess);
void GLAPIENTRY gluTessEndPolygon(GLUtesselator* tess);
}

// Immediate mode. Colours are clamped to [0, 1] as they are given (the
// fixed-function pipeline clamps each vertex's colour before interpolating).
void qlBegin(GLenum mode);
void qlEnd();
void qlVertex2i(GLint x, GLint y);
void qlVertex2f(GLfloat x, GLfloat y);
void qlVertex2d(GLdouble x, GLdouble y);
void qlVertex3f(GLfloat x, GLfloat y, GLfloat z);
void qlVertex3d(GLdouble x, GLdouble y, GLdouble z);
void qlColor3f(GLfloat r, GLfloat g, GLfloat b);
void qlColor3d(GLdouble r, GLdouble g, GLdouble b);
void qlColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void qlColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a);
void qlTexCoord2f(GLfloat s, GLfloat t);
void qlTexCoord2d(GLdouble s, GLdouble t);
void qlLineWidth(GLfloat width);

// Matrices.
void qlMatrixMode(GLenum mode);
void qlLoadIdentity();
void qlLoadMatrixf(const GLfloat* m);
void qlMultMatrixf(const GLfloat* m);
void qlMultMatrixd(const GLdouble* m);
void qlPushMatrix();
void qlPopMatrix();
void qlTranslatef(GLfloat x, GLfloat y, GLfloat z);
void qlTranslated(GLdouble x, GLdouble y, GLdouble z);
void qlScalef(GLfloat x, GLfloat y, GLfloat z);
void qlScaled(GLdouble x, GLdouble y, GLdouble z);
void qlRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void qlRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z);
void qlOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar);
void qlViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void qluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
void qluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centreX, GLdouble centreY,
               GLdouble centreZ, GLdouble upX, GLdouble upY, GLdouble upZ);

// Display lists: made with glNewList(n, GL_COMPILE or GL_COMPILE_AND_EXECUTE)
// from immediate-mode calls (begin, end, vertices, colours, texture
// coordinates); any other call between glNewList and glEndList takes effect
// at once and is not kept.
void qlNewList(GLuint list, GLenum mode);
void qlEndList();
void qlCallList(GLuint list);

// State.
void qlEnable(GLenum capability);
void qlDisable(GLenum capability);
GLboolean qlIsEnabled(GLenum capability);
void qlBlendFunc(GLenum source, GLenum destination);
void qlDepthFunc(GLenum func);
void qlDepthMask(GLboolean flag);
void qlColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a);
void qlCullFace(GLenum mode);
void qlFrontFace(GLenum mode);
void qlStencilFunc(GLenum func, GLint ref, GLuint mask);
void qlStencilOp(GLenum fail, GLenum depthFail, GLenum pass);
void qlStencilMask(GLuint mask);
void qlClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a);
void qlClearDepth(GLclampd depth);
void qlClearStencil(GLint s);
void qlClear(GLbitfield mask);
void qlPushAttrib(GLbitfield mask);
void qlPopAttrib();
// The window's initial state: the layer always shades smoothly and
// interpolates in perspective, so these only check their arguments.
void qlShadeModel(GLenum mode);
void qlHint(GLenum target, GLenum mode);

// Textures: RGB and RGBA pictures of unsigned bytes; the generic compressed
// formats are kept uncompressed.
void qlGenTextures(GLsizei n, GLuint* textures);
void qlDeleteTextures(GLsizei n, const GLuint* textures);
void qlBindTexture(GLenum target, GLuint texture);
void qlTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels);
void qlCompressedTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLsizei width,
                            GLsizei height, GLint border, GLsizei imageSize, const GLvoid* data);
void qlTexParameteri(GLenum target, GLenum name, GLint value);
void qlTexParameterf(GLenum target, GLenum name, GLfloat value);
void qlGetTexLevelParameteriv(GLenum target, GLint level, GLenum name, GLint* value);
void qlGetCompressedTexImage(GLenum target, GLint level, GLvoid* image);
void qlPixelStorei(GLenum name, GLint value);

// Frames and queries.
void qlReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  GLvoid* pixels);
void qlFlush();
void qlFinish();
GLenum qlGetError();
void qlGetFloatv(GLenum name, GLfloat* values);
void qlGetIntegerv(GLenum name, GLint* values);
const GLubyte* qlGetString(GLenum name);
