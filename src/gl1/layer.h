#pragma once

// The GL 1.x layer: the fixed-function state, matrix stacks, display lists and
// texture table of one drawing context, and the batch of triangles waiting
// to be drawn through OpenGL ES 3 / WebGL 2.
//
// Vertices are transformed to clip space on the CPU as they are given, with
// the model-view-projection matrix of that moment, so matrix changes between
// primitives do not split a batch. Quads, quad strips, fans and strips become
// indexed triangles split as the desktop driver splits them; lines become
// quads of the line width. A batch is drawn when the state it was collected
// under changes at the next glBegin, when a buffer is cleared or read, a
// texture changes, or glFlush/glFinish.
//
// The GL entry points (gl1.h) act on the layer made current with
// makeGlLayerCurrent, as GL calls act on the current context; with none
// current they do nothing.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gl1/draw_key.h"
#include "gl1/gl1.h"
#include "gl1/gles_backend.h"
#include "gl1/layer_state.h"
#include "gl1/matrix.h"

struct MatrixStack {
    static constexpr int kDepth = 32;
    Matrix4f entries[kDepth];
    int top = 0;
};

struct AttributeStack {
    static constexpr int kDepth = 16;
    LayerState saved[kDepth];
    GLbitfield masks[kDepth] = {};
    int depth = 0;
};

// Triangles waiting to be drawn with one DrawKey. Indices are 16-bit and stay
// below 0xFFFF, which WebGL 2 keeps as its primitive restart index.
struct Batch {
    static constexpr int kVertices = 0xFFFF;
    static constexpr int kIndices = 3 * 0xFFFF;
    std::vector<LayerVertex> vertices;  // sized once, at open
    std::vector<uint16_t> indices;
    int vertexCount = 0;
    int indexCount = 0;
    DrawKey key;
};

// The primitive between glBegin and glEnd: how many vertices it has had and
// the batch places of those its next triangles still need. Lines keep their
// vertices aside until a segment is complete.
struct Primitive {
    bool open = false;
    GLenum mode = GL_TRIANGLES;
    int count = 0;
    int first = -1;                // fans and polygons
    int recent[3] = {-1, -1, -1};  // the last three, the newest last
    LayerVertex lineFirst{};       // line loops
    LayerVertex linePrevious{};
};

struct ListCommand {
    enum class Kind : uint8_t { begin, end, vertex, colour, texCoord, callList };
    Kind kind;
    GLenum mode;  // begin
    GLuint list;  // callList
    float values[4];
};

struct DisplayLists {
    std::unordered_map<GLuint, std::vector<ListCommand>> lists;
    bool compiling = false;
    bool executeToo = false;  // GL_COMPILE_AND_EXECUTE
    GLuint name = 0;
    std::vector<ListCommand> recording;
    int callDepth = 0;
};

struct LayerTexture {
    bool hasImage = false;
    GLint width = 0;
    GLint height = 0;
    GLint internalFormat = 0;   // as asked for
    GLenum minFilter = 0x2702;  // GL_NEAREST_MIPMAP_LINEAR: incomplete without an image's mipmaps
};

// What the layer did, for tests and benchmarks.
struct LayerCounters {
    int64_t draws = 0;      // batches drawn
    int64_t vertices = 0;   // vertices given (lines' before they become quads)
    int64_t triangles = 0;  // triangles drawn
};

struct GlLayer {
    LayerState state;
    AttributeStack attributes;
    MatrixStack modelView;
    MatrixStack projection;
    MatrixStack texture;
    Matrix4f modelViewProjection = identityMatrix();
    bool modelViewProjectionStale = false;
    bool textureMatrixIdentity = true;
    Batch batch;
    Primitive primitive;
    DisplayLists lists;
    std::unordered_map<GLuint, LayerTexture> textures;
    GLint unpackAlignment = 4;
    GLint packAlignment = 4;
    std::vector<uint8_t> scratch;  // read-back and texture conversions
    GLenum error = GL_NO_ERROR;
    GlesBackend backend;
    int samples = 0;          // of the drawable
    bool submitDraws = true;  // false: batches are made and thrown away (benchmarks)
    LayerCounters counters;
    bool open = false;
};

// Sets the layer up over the ES context current on this thread, with the
// drawable's size as its first viewport. On failure returns false with a short
// static text in `error`.
bool openGlLayer(GlLayer& layer, int width, int height, const char** error);
// Lets the ES objects go (in the same context) and makes the layer unusable.
void closeGlLayer(GlLayer& layer);

// The layer the GL entry points act on (null: none), for the calling thread.
void makeGlLayerCurrent(GlLayer* layer);
GlLayer* currentGlLayer();

// Draws what the batch holds (glFlush and glFinish do too): before a frame is
// handed over, so that nothing of it waits in the batch.
void flushGlLayer(GlLayer& layer);

// Records a GL error unless one is waiting to be read.
void setLayerError(GlLayer& layer, GLenum error);
