#include "gl1/immediate.h"

#include <algorithm>
#include <cmath>

#include "gl1/line_ends.h"

namespace {

float clampUnit(float v) {
    // NaN goes to 0, as the comparison fails both ways.
    return v > 1.0f ? 1.0f : (v >= 0.0f ? v : 0.0f);
}

const Matrix4f& modelViewProjection(GlLayer& layer) {
    if (layer.modelViewProjectionStale) {
        layer.modelViewProjection = multiplyMatrices(layer.projection.entries[layer.projection.top],
                                                     layer.modelView.entries[layer.modelView.top]);
        layer.modelViewProjectionStale = false;
    }
    return layer.modelViewProjection;
}

bool textureComplete(const GlLayer& layer, GLuint name) {
    const auto found = layer.textures.find(name);
    if (found == layer.textures.end() || !found->second.hasImage) {
        return false;
    }
    // No mipmaps are ever made: a filter that needs them leaves the texture
    // incomplete, which turns texturing off as in OpenGL 1.x.
    const GLenum filter = found->second.minFilter;
    return filter == GL_NEAREST || filter == GL_LINEAR;
}

// Draws the batch and starts a new one holding the vertices the open
// primitive still refers to, at new places.
void flushKeepingPrimitive(GlLayer& layer) {
    Batch& b = layer.batch;
    Primitive& p = layer.primitive;
    int* references[4] = {&p.first, &p.recent[0], &p.recent[1], &p.recent[2]};
    LayerVertex kept[4];
    int keptFrom[4];
    int keptCount = 0;
    for (int* r : references) {
        if (*r < 0) {
            continue;
        }
        const int* same = std::find(keptFrom, keptFrom + keptCount, *r);
        if (same == keptFrom + keptCount) {
            keptFrom[keptCount] = *r;
            kept[keptCount++] = b.vertices[*r];
        }
    }
    flushGlLayer(layer);
    for (int i = 0; i < keptCount; ++i) {
        b.vertices[i] = kept[i];
    }
    b.vertexCount = keptCount;
    for (int* r : references) {
        if (*r >= 0) {
            *r = static_cast<int>(std::find(keptFrom, keptFrom + keptCount, *r) - keptFrom);
        }
    }
}

// Room for `vertices` more vertices and `indices` more indices.
void makeRoom(GlLayer& layer, int vertices, int indices) {
    const Batch& b = layer.batch;
    if (b.vertexCount + vertices > Batch::kVertices || b.indexCount + indices > Batch::kIndices) {
        flushKeepingPrimitive(layer);
    }
}

int addVertex(Batch& b, const LayerVertex& v) {
    b.vertices[b.vertexCount] = v;
    return b.vertexCount++;
}

void addTriangle(Batch& b, int v0, int v1, int v2) {
    uint16_t* out = &b.indices[b.indexCount];
    out[0] = static_cast<uint16_t>(v0);
    out[1] = static_cast<uint16_t>(v1);
    out[2] = static_cast<uint16_t>(v2);
    b.indexCount += 3;
}

LayerVertex mix(const LayerVertex& a, const LayerVertex& b, float t) {
    LayerVertex v;
    for (int i = 0; i < 4; ++i) {
        v.position[i] = a.position[i] + (b.position[i] - a.position[i]) * t;
        v.colour[i] = a.colour[i] + (b.colour[i] - a.colour[i]) * t;
    }
    for (int i = 0; i < 2; ++i) {
        v.texCoord[i] = a.texCoord[i] + (b.texCoord[i] - a.texCoord[i]) * t;
    }
    return v;
}

// The point at window-space fraction `s` of the way from a to b, found in
// clip space so that its colour and texture coordinates are those the
// segment has there.
LayerVertex atWindowFraction(const LayerVertex& a, const LayerVertex& b, float s) {
    const float wa = a.position[3];
    const float wb = b.position[3];
    return mix(a, b, s * wa / (s * wa + (1.0f - s) * wb));
}

void copyAttributes(LayerVertex& to, const LayerVertex& from) {
    std::copy(from.colour, from.colour + 4, to.colour);
    std::copy(from.texCoord, from.texCoord + 2, to.texCoord);
}

// Window coordinates as the driver's vertex stage makes them (times 1/w, then
// scaled and moved), and back to clip space at a given w.
struct WindowMapping {
    float scale[2];
    float move[2];
};

WindowMapping windowMapping(const ViewportAttributes& view) {
    const float halfWidth = 0.5f * static_cast<float>(view.width);
    const float halfHeight = 0.5f * static_cast<float>(view.height);
    return {{halfWidth, halfHeight},
            {static_cast<float>(view.x) + halfWidth, static_cast<float>(view.y) + halfHeight}};
}

void toWindow(const WindowMapping& m, const LayerVertex& v, float out[2]) {
    const float inverse = 1.0f / v.position[3];
    out[0] = v.position[0] * inverse * m.scale[0] + m.move[0];
    out[1] = v.position[1] * inverse * m.scale[1] + m.move[1];
}

// v (its colour, texture coordinates, depth and w) at window position p.
LayerVertex atWindow(const WindowMapping& m, const LayerVertex& v, float x, float y) {
    LayerVertex out = v;
    out.position[0] = (x - m.move[0]) / m.scale[0] * v.position[3];
    out.position[1] = (y - m.move[1]) / m.scale[1] * v.position[3];
    return out;
}

// The driver's grid of 1/256 pixel.
float snapToGrid(float v) {
    return std::nearbyint(v * 256.0f) / 256.0f;
}

// Whether the quad of ends pa, pb and offset (ox, oy) reaches across a pixel
// corner both ways: the driver drops a multisampled line that does not, even
// where it would cover a sample.
bool coversPixelCorners(const float pa[2], const float pb[2], float ox, float oy) {
    const float o[2] = {ox, oy};
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = std::fabs(o[axis]);
        const float low = std::min(pa[axis], pb[axis]) - reach;
        const float high = std::max(pa[axis], pb[axis]) + reach;
        if (std::ceil(low) >= std::ceil(high)) {
            return false;
        }
    }
    return true;
}

// A line segment as a quad whose corners lie on the driver's grid where the
// driver puts them. Multisampled lines are rectangles of the line's width
// about the segment, however thin. Aliased ones are parallelograms of the
// width rounded to whole pixels, reaching up and down (mostly horizontal
// lines) or left and right (mostly vertical ones), their ends placed as the
// driver places them (line_ends.h). The quad faces the viewer, so culling
// never takes it, as it never takes a line.
void emitSegment(GlLayer& layer, LayerVertex a, LayerVertex b) {
    // Clipped to the near plane first: past it the offsets would turn over.
    const float da = a.position[2] + a.position[3];
    const float db = b.position[2] + b.position[3];
    if (da < 0.0f && db < 0.0f) {
        return;
    }
    if (da < 0.0f) {
        a = mix(a, b, da / (da - db));
    } else if (db < 0.0f) {
        b = mix(b, a, db / (db - da));
    }
    if (a.position[3] <= 0.0f || b.position[3] <= 0.0f) {
        return;
    }
    const WindowMapping mapping = windowMapping(layer.state.viewport);
    if (mapping.scale[0] <= 0.0f || mapping.scale[1] <= 0.0f) {
        return;
    }
    float wa[2];
    float wb[2];
    toWindow(mapping, a, wa);
    toWindow(mapping, b, wb);
    const float dx = wb[0] - wa[0];
    const float dy = wb[1] - wa[1];
    if (dx == 0.0f && dy == 0.0f) {
        return;
    }
    float ox = 0.0f;  // the corners' offset from the ends, in pixels
    float oy = 0.0f;
    float pa[2] = {snapToGrid(wa[0]), snapToGrid(wa[1])};
    float pb[2] = {snapToGrid(wb[0]), snapToGrid(wb[1])};
    if (layer.samples > 0 && layer.state.multisample.enabled) {
        const float scale = 0.5f * layer.state.line.width / std::sqrt(dx * dx + dy * dy);
        ox = snapToGrid(-dy * scale);
        oy = snapToGrid(dx * scale);
        // The desktop driver takes a multisampled line's colours and texture
        // coordinates half a pixel right of and below each pixel's centre.
        const float shift = (0.5f * dx - 0.5f * dy) / (dx * dx + dy * dy);
        const LayerVertex from = a;
        copyAttributes(a, atWindowFraction(from, b, shift));
        copyAttributes(b, atWindowFraction(from, b, 1.0f + shift));
    } else {
        const float half = 0.5f * std::max(std::round(layer.state.line.width), 1.0f);
        const int major = std::fabs(dx) >= std::fabs(dy) ? 0 : 1;
        (major == 0 ? oy : ox) = half;
        float first[2];
        float second[2];
        aliasedLineEnds(wa, wb, first, second);
        const float length = wb[major] - wa[major];
        const float start = (first[major] - wa[major]) / length;
        const float end = (second[major] - wa[major]) / length;
        if (start >= end) {
            return;
        }
        const LayerVertex from = a;
        a = atWindowFraction(from, b, start);
        b = atWindowFraction(from, b, end);
        pa[0] = snapToGrid(first[0]);
        pa[1] = snapToGrid(first[1]);
        pb[0] = snapToGrid(second[0]);
        pb[1] = snapToGrid(second[1]);
    }
    if (layer.samples > 0 && layer.state.multisample.enabled &&
        !coversPixelCorners(pa, pb, ox, oy)) {
        return;
    }
    makeRoom(layer, 4, 6);
    Batch& batch = layer.batch;
    const int v0 = addVertex(batch, atWindow(mapping, a, pa[0] + ox, pa[1] + oy));
    const int v1 = addVertex(batch, atWindow(mapping, a, pa[0] - ox, pa[1] - oy));
    const int v2 = addVertex(batch, atWindow(mapping, b, pb[0] - ox, pb[1] - oy));
    const int v3 = addVertex(batch, atWindow(mapping, b, pb[0] + ox, pb[1] + oy));
    // In window space v0 -> v1 -> v2 has the area -2 (offset x segment).
    const bool counterClockwise = ox * dy - oy * dx < 0.0f;
    const bool front = counterClockwise == (layer.state.polygon.frontFace == GL_CCW);
    if (front) {
        addTriangle(batch, v0, v1, v2);
        addTriangle(batch, v0, v2, v3);
    } else {
        addTriangle(batch, v0, v2, v1);
        addTriangle(batch, v0, v3, v2);
    }
}

bool isLineMode(GLenum mode) {
    return mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
}

void addLineVertex(GlLayer& layer, const LayerVertex& v) {
    Primitive& p = layer.primitive;
    const int n = ++p.count;
    if (n == 1) {
        p.lineFirst = v;
    }
    const bool segmentEnds = p.mode == GL_LINES ? n % 2 == 0 : n >= 2;
    if (segmentEnds) {
        emitSegment(layer, p.linePrevious, v);
    }
    p.linePrevious = v;
}

void addPolygonVertex(GlLayer& layer, const LayerVertex& v) {
    Primitive& p = layer.primitive;
    makeRoom(layer, 1, 6);
    Batch& b = layer.batch;
    const int i = addVertex(b, v);
    const int n = ++p.count;
    const int* r = p.recent;
    switch (p.mode) {
        case GL_TRIANGLES:
            if (n % 3 == 0) {
                addTriangle(b, r[1], r[2], i);
            }
            break;
        case GL_TRIANGLE_STRIP:
            // Every other triangle turns its first two vertices round to
            // keep the strip's winding.
            if (n >= 3) {
                if (n % 2 == 1) {
                    addTriangle(b, r[1], r[2], i);
                } else {
                    addTriangle(b, r[2], r[1], i);
                }
            }
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            if (n >= 3) {
                addTriangle(b, p.first, r[2], i);
            }
            break;
        case GL_QUADS:
            // Split along v0-v2.
            if (n % 4 == 0) {
                addTriangle(b, r[0], r[1], r[2]);
                addTriangle(b, r[0], r[2], i);
            }
            break;
        case GL_QUAD_STRIP:
            // Each quad (a, b, d, c) of strip vertices a b c d is split along
            // a-d, from its first strip vertex to its last.
            if (n >= 4 && n % 2 == 0) {
                addTriangle(b, r[0], r[1], i);
                addTriangle(b, r[0], i, r[2]);
            }
            break;
        default:
            break;
    }
    if (n == 1) {
        p.first = i;
    }
    p.recent[0] = r[1];
    p.recent[1] = r[2];
    p.recent[2] = i;
}

}  // namespace

DrawKey currentDrawKey(const GlLayer& layer) {
    const LayerState& s = layer.state;
    DrawKey k;
    if (s.colour.blend) {
        k.blend = true;
        k.blendSource = s.colour.blendSource;
        k.blendDestination = s.colour.blendDestination;
    }
    std::copy(s.colour.mask, s.colour.mask + 4, k.colourMask);
    if (s.depth.test) {
        k.depthTest = true;
        k.depthFunc = s.depth.func;
        k.depthMask = s.depth.mask;
    }
    if (s.stencil.test) {
        k.stencilTest = true;
        k.stencilFunc = s.stencil.func;
        k.stencilRef = s.stencil.ref;
        k.stencilValueMask = s.stencil.valueMask;
        k.stencilFail = s.stencil.fail;
        k.stencilDepthFail = s.stencil.depthFail;
        k.stencilPass = s.stencil.pass;
        k.stencilWriteMask = s.stencil.writeMask;
    }
    if (s.polygon.cullFace) {
        k.cullFace = true;
        k.cullMode = s.polygon.cullMode;
        k.frontFace = s.polygon.frontFace;
    }
    if (s.texture.enabled2d && textureComplete(layer, s.texture.bound)) {
        k.texture = s.texture.bound;
    }
    k.viewport[0] = s.viewport.x;
    k.viewport[1] = s.viewport.y;
    k.viewport[2] = s.viewport.width;
    k.viewport[3] = s.viewport.height;
    return k;
}

void beginPrimitive(GlLayer& layer, GLenum mode) {
    if (layer.primitive.open || mode > GL_POLYGON) {
        setLayerError(layer, layer.primitive.open ? GL_INVALID_OPERATION : GL_INVALID_ENUM);
        return;
    }
    const DrawKey key = currentDrawKey(layer);
    Batch& b = layer.batch;
    if (b.indexCount > 0 && !(key == b.key)) {
        flushGlLayer(layer);
    }
    b.key = key;
    modelViewProjection(layer);
    layer.primitive = Primitive{};
    layer.primitive.open = true;
    layer.primitive.mode = mode;
}

void emitVertex(GlLayer& layer, float x, float y, float z) {
    Primitive& p = layer.primitive;
    if (!p.open) {
        return;  // a vertex outside glBegin/glEnd has no effect
    }
    LayerVertex v;
    transformPoint(layer.modelViewProjection, x, y, z, v.position);
    const CurrentAttributes& c = layer.state.current;
    std::copy(c.colour, c.colour + 4, v.colour);
    if (layer.textureMatrixIdentity) {
        v.texCoord[0] = c.texCoord[0];
        v.texCoord[1] = c.texCoord[1];
    } else {
        // Projected here: the show never varies q across a primitive.
        float t[4];
        transformPoint(layer.texture.entries[layer.texture.top], c.texCoord[0], c.texCoord[1], 0.0f,
                       t);
        v.texCoord[0] = t[3] != 0.0f ? t[0] / t[3] : t[0];
        v.texCoord[1] = t[3] != 0.0f ? t[1] / t[3] : t[1];
    }
    ++layer.counters.vertices;
    if (isLineMode(p.mode)) {
        addLineVertex(layer, v);
    } else if (p.mode != GL_POINTS) {
        addPolygonVertex(layer, v);
    }
}

void endPrimitive(GlLayer& layer) {
    Primitive& p = layer.primitive;
    if (!p.open) {
        setLayerError(layer, GL_INVALID_OPERATION);
        return;
    }
    if (p.mode == GL_LINE_LOOP && p.count >= 2) {
        emitSegment(layer, p.linePrevious, p.lineFirst);
    }
    p = Primitive{};
}

void setCurrentColour(GlLayer& layer, float r, float g, float b, float a) {
    float* c = layer.state.current.colour;
    c[0] = clampUnit(r);
    c[1] = clampUnit(g);
    c[2] = clampUnit(b);
    c[3] = clampUnit(a);
}

void setCurrentTexCoord(GlLayer& layer, float s, float t) {
    layer.state.current.texCoord[0] = s;
    layer.state.current.texCoord[1] = t;
}
