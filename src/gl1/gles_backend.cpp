/*
 * Draws the layer's batches through OpenGL ES 3 and keeps a copy of the ES state it last set, so
 * that each call sends only the state that changed. openGlesBackend must run first, in the current
 * context. It builds a shader program and one vertex array holding a vertex buffer and an index
 * buffer laid out as LayerVertex. drawGlesTriangles then compares a DrawKey with `applied`, sends
 * the differences, and streams and draws the data. clearGles and the texture calls record the
 * masks and the bound texture they change, so that later comparisons stay true to the context.
 */
#include "gl1/gles_backend.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace {

// Positions pass through untransformed, so vertices must arrive already in clip space; the
// locations 0, 1 and 2 match the attribute pointers set in openGlesBackend.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texCoord;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
    gl_Position = position;
    vColour = colour;
    vTexCoord = texCoord;
}
)";

// GL_MODULATE: the colour times the texel; an RGB texture's alpha is one.
const char* const kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D picture;
uniform bool textured;
out vec4 fragColour;
void main() {
    fragColour = textured ? vColour * texture(picture, vTexCoord) : vColour;
}
)";

// Returns 0 on a failed compile after deleting the shader, and callers test for zero; the info log
// is never read.
GLuint compileShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void setSwitch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Skips glBindTexture when `name` equals the cached boundTexture, so the cache must follow every
// bind and deletion made through this backend.
void bindTexture(GlesBackend& b, unsigned name) {
    if (b.boundTexture != name) {
        glBindTexture(GL_TEXTURE_2D, name);
        b.boundTexture = name;
    }
}

// Sends the differences between `k` and what the ES context has. A part
// whose switch is off is left as it is: it cannot show.
void applyDrawKey(GlesBackend& b, const DrawKey& k) {
    DrawKey& a = b.applied;
    if (k.blend != a.blend) {
        setSwitch(GL_BLEND, k.blend);
        a.blend = k.blend;
    }
    // The blend factors are sent only while blending is on; with it off, `a` keeps the factors the
    // context still holds, so turning blending back on compares against the real values.
    if (k.blend && (k.blendSource != a.blendSource || k.blendDestination != a.blendDestination)) {
        glBlendFunc(k.blendSource, k.blendDestination);
        a.blendSource = k.blendSource;
        a.blendDestination = k.blendDestination;
    }
    // The colour mask has no switch, so it is always compared.
    if (k.colourMask[0] != a.colourMask[0] || k.colourMask[1] != a.colourMask[1] ||
        k.colourMask[2] != a.colourMask[2] || k.colourMask[3] != a.colourMask[3]) {
        glColorMask(k.colourMask[0], k.colourMask[1], k.colourMask[2], k.colourMask[3]);
        for (int i = 0; i < 4; ++i) {
            a.colourMask[i] = k.colourMask[i];
        }
    }
    if (k.depthTest != a.depthTest) {
        setSwitch(GL_DEPTH_TEST, k.depthTest);
        a.depthTest = k.depthTest;
    }
    if (k.depthTest && k.depthFunc != a.depthFunc) {
        glDepthFunc(k.depthFunc);
        a.depthFunc = k.depthFunc;
    }
    // With the depth test off, ES writes no depth, so a depth mask left unsent there has no
    // effect.
    if (k.depthTest && k.depthMask != a.depthMask) {
        glDepthMask(k.depthMask);
        a.depthMask = k.depthMask;
    }
    if (k.stencilTest != a.stencilTest) {
        setSwitch(GL_STENCIL_TEST, k.stencilTest);
        a.stencilTest = k.stencilTest;
    }
    if (k.stencilTest) {
        if (k.stencilFunc != a.stencilFunc || k.stencilRef != a.stencilRef ||
            k.stencilValueMask != a.stencilValueMask) {
            glStencilFunc(k.stencilFunc, k.stencilRef, k.stencilValueMask);
            a.stencilFunc = k.stencilFunc;
            a.stencilRef = k.stencilRef;
            a.stencilValueMask = k.stencilValueMask;
        }
        if (k.stencilFail != a.stencilFail || k.stencilDepthFail != a.stencilDepthFail ||
            k.stencilPass != a.stencilPass) {
            glStencilOp(k.stencilFail, k.stencilDepthFail, k.stencilPass);
            a.stencilFail = k.stencilFail;
            a.stencilDepthFail = k.stencilDepthFail;
            a.stencilPass = k.stencilPass;
        }
        if (k.stencilWriteMask != a.stencilWriteMask) {
            glStencilMask(k.stencilWriteMask);
            a.stencilWriteMask = k.stencilWriteMask;
        }
    }
    if (k.cullFace != a.cullFace) {
        setSwitch(GL_CULL_FACE, k.cullFace);
        a.cullFace = k.cullFace;
    }
    if (k.cullFace && k.cullMode != a.cullMode) {
        glCullFace(k.cullMode);
        a.cullMode = k.cullMode;
    }
    if (k.cullFace && k.frontFace != a.frontFace) {
        glFrontFace(k.frontFace);
        a.frontFace = k.frontFace;
    }
    // The uniform goes to the program in use, which openGlesBackend left bound; untextured keys
    // leave the texture binding alone, as the shader then samples nothing.
    const bool textured = k.texture != 0;
    if (textured != b.textured) {
        glUniform1i(b.texturedLocation, textured ? 1 : 0);
        b.textured = textured;
    }
    if (textured) {
        bindTexture(b, k.texture);
    }
    // Compared field by field; the -1 width set in openGlesBackend makes the first draw always
    // send glViewport.
    if (k.viewport[0] != a.viewport[0] || k.viewport[1] != a.viewport[1] ||
        k.viewport[2] != a.viewport[2] || k.viewport[3] != a.viewport[3]) {
        glViewport(k.viewport[0], k.viewport[1], k.viewport[2], k.viewport[3]);
        for (int i = 0; i < 4; ++i) {
            a.viewport[i] = k.viewport[i];
        }
    }
}

}  // namespace

// Every failure goes through `fail`, which sets `error` if it is non-null and then calls
// closeGlesBackend, leaving `b` zeroed with whatever was made deleted.
bool openGlesBackend(GlesBackend& b, const char** error) {
    const auto fail = [&](const char* why) {
        if (error != nullptr) {
            *error = why;
        }
        closeGlesBackend(b);
        return false;
    };
    b = GlesBackend{};
    const GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex == 0 || fragment == 0) {
        // GL ignores deleting name 0, so both shaders can be deleted whichever of them failed.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return fail("the layer's shaders do not compile (no OpenGL ES 3?)");
    }
    b.program = glCreateProgram();
    glAttachShader(b.program, vertex);
    glAttachShader(b.program, fragment);
    glLinkProgram(b.program);
    // The shaders are deleted right after linking; being attached, they are freed only along with
    // the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(b.program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        return fail("the layer's shader program does not link");
    }
    b.open = true;
    glUseProgram(b.program);
    // The sampler uses unit 0, matching glActiveTexture(GL_TEXTURE0) below.
    glUniform1i(glGetUniformLocation(b.program, "picture"), 0);
    b.texturedLocation = glGetUniformLocation(b.program, "textured");
    glUniform1i(b.texturedLocation, 0);

    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glGenBuffers(1, &b.indexBuffer);
    // The vertex array is bound first so that it records the index buffer binding and the three
    // attribute pointers, each given the whole LayerVertex as stride and a field's offsetof as its
    // start.
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
    const GLsizei stride = sizeof(LayerVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(LayerVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(LayerVertex, colour)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(LayerVertex, texCoord)));

    // The state ES starts with is OpenGL's, but for the viewport, which is
    // always set before the first draw.
    b.applied = DrawKey{};
    // A width of -1 can never equal a real viewport, so the first draw always sends its viewport.
    b.applied.viewport[2] = -1;
    glActiveTexture(GL_TEXTURE0);
    // With RGBA bytes, each row takes a multiple of 4 bytes, so read-back rows come tightly
    // packed.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetIntegerv(GL_SAMPLES, &b.samples);
    return true;
}

// Deletes only names that are nonzero, then zeroes `b`, so a second call deletes nothing.
void closeGlesBackend(GlesBackend& b) {
    if (b.vertexArray != 0) {
        glDeleteVertexArrays(1, &b.vertexArray);
    }
    if (b.vertexBuffer != 0) {
        glDeleteBuffers(1, &b.vertexBuffer);
    }
    if (b.indexBuffer != 0) {
        glDeleteBuffers(1, &b.indexBuffer);
    }
    if (b.program != 0) {
        glDeleteProgram(b.program);
    }
    b = GlesBackend{};
}

void drawGlesTriangles(GlesBackend& b, const DrawKey& key, const LayerVertex* vertices,
                       int vertexCount, const uint16_t* indices, int indexCount) {
    // State goes first so that it is in place when glDrawElements runs; the index buffer bound by
    // the vertex array receives the second glBufferData.
    applyDrawKey(b, key);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    // glBufferData replaces each buffer's store on every draw, sized from the counts, for example
    // 4 vertices times sizeof(LayerVertex).
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(LayerVertex)),
                 vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)),
                 indices, GL_STREAM_DRAW);
    // Indices are 16-bit, so one draw can reach at most 65536 vertices.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

// glClear obeys the write masks, so each mask is set from the request and recorded in `applied`.
// The depth mask is set even with the depth test off. A request with no buffer chosen clears
// nothing.
void clearGles(GlesBackend& b, const ClearRequest& r) {
    DrawKey& a = b.applied;
    GLbitfield mask = 0;
    if (r.colour) {
        glColorMask(r.colourMask[0], r.colourMask[1], r.colourMask[2], r.colourMask[3]);
        for (int i = 0; i < 4; ++i) {
            a.colourMask[i] = r.colourMask[i];
        }
        glClearColor(r.colourValue[0], r.colourValue[1], r.colourValue[2], r.colourValue[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (r.depth) {
        glDepthMask(r.depthMask);
        a.depthMask = r.depthMask;
        glClearDepthf(r.depthValue);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (r.stencil) {
        glStencilMask(r.stencilWriteMask);
        a.stencilWriteMask = r.stencilWriteMask;
        glClearStencil(r.stencilValue);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask);
    }
}

// `rgba` must hold width × height × 4 bytes, with rows bottom first.
void readGlesPixels(GlesBackend&, int x, int y, int width, int height, uint8_t* rgba) {
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void genGlesTextures(int count, unsigned* names) {
    glGenTextures(count, names);
}

// GL reverts a deleted texture's binding to 0, so the cache is reset to match; otherwise a reused
// name would skip its bind.
void deleteGlesTextures(GlesBackend& b, int count, const unsigned* names) {
    for (int i = 0; i < count; ++i) {
        if (names[i] == b.boundTexture) {
            b.boundTexture = 0;
        }
    }
    glDeleteTextures(count, names);
}

void uploadGlesTexture(GlesBackend& b, unsigned name, bool alpha, int width, int height,
                       const void* pixels) {
    bindTexture(b, name);
    // The sized format follows `alpha`, and the rows are read under the unpack alignment last set
    // through setGlesPixelStore.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA8 : GL_RGB8, width, height, 0,
                 alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels);
}

bool uploadGlesCompressedTexture(GlesBackend& b, unsigned name, unsigned format, int width,
                                 int height, int imageSize, const void* data) {
    bindTexture(b, name);
    // Clears the pending errors so that the check after the upload reports only this call.
    while (glGetError() != GL_NO_ERROR) {
    }
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, imageSize, data);
    return glGetError() == GL_NO_ERROR;
}

void setGlesTextureParameter(GlesBackend& b, unsigned name, unsigned parameter, int value) {
    bindTexture(b, name);
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

void setGlesPixelStore(unsigned parameter, int value) {
    glPixelStorei(parameter, value);
}

void flushGles() {
    glFlush();
}

void finishGles() {
    glFinish();
}

unsigned glesError() {
    return glGetError();
}

const uint8_t* glesString(unsigned name) {
    return glGetString(name);
}
