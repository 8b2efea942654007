/*
 * Reads a little-endian binary file of outline shapes, each a list of polygons that have a depth
 * and 16-bit point pairs, and turns those polygons into triangles through the GLU tessellator.
 * readShapeFile loads the bytes under a size limit and hands them to parseShapeFile.
 * parseShapeFile checks every count against the bytes left and against the ShapeFileLimits totals,
 * and counts each polygon's own edge crossings with a sweep over x. The parsed ShapeFile then
 * feeds buildShapeLists (one display list per shape), buildPieceLists (one list per polygon) or
 * tessellatePolygon (triangles into a float vector). All three scale points by kOutlineUnit and
 * map depth to z with shapeDepthToZ.
 */
#include "assets/outline_shapes.h"

#include "gl1/opengl.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "base/vec4.h"

namespace {

// Reads fixed-size values in sequence; a read that would pass the end fails and leaves both the
// position and the value unchanged.
class ByteReader {
public:
    ByteReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

    size_t remaining() const { return size_ - at_; }

    template <class T>
    bool read(T& value) {
        if (remaining() < sizeof(T)) {
            return false;
        }
        // The file is little-endian, as this machine is.
        std::memcpy(&value, bytes_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }

private:
    const uint8_t* bytes_;
    size_t size_;
    size_t at_ = 0;
};

// Lower bounds on the bytes each counted item needs. A count is rejected before any vector is
// sized to it, for example when 100 bytes remain, a shape count above 25 fails.
constexpr size_t kMinShapeBytes = 4;     // polygon count
constexpr size_t kMinPolygonBytes = 12;  // point count and depth
constexpr size_t kPointBytes = 4;

// Returns false so that a failing check can write return refuse(reason, ...).
bool refuse(std::string& reason, const std::string& why) {
    reason = why;
    return false;
}

std::string where(size_t shape, size_t polygon) {
    return "shape " + std::to_string(shape) + ", polygon " + std::to_string(polygon) + ": ";
}

// Twice the signed area of the triangle a, b, c; exact for 16-bit points.
int64_t turn(const int16_t* a, const int16_t* b, const int16_t* c) {
    // Coordinate differences fit in 17 bits and each product in 34, so int64 arithmetic is exact.
    // For a = (0,0), b = (1,0), c = (0,1) the result is 1, which is positive for a left turn.
    return (int64_t{b[0]} - a[0]) * (int64_t{c[1]} - a[1]) -
           (int64_t{b[1]} - a[1]) * (int64_t{c[0]} - a[0]);
}

int sign(int64_t v) {
    return (v > 0) - (v < 0);
}

// One edge of a polygon with its bounding box, for the crossing count.
struct Edge {
    int16_t minX, maxX, minY, maxY;
    int32_t index;  // the edge from point index to the next
};

}  // namespace

// Counts proper crossings between non-adjacent edges of the closed polygon. Touching or collinear
// edges give a zero turn and are not counted. The count stops as soon as it exceeds limit, so the
// value returned is then limit + 1.
int64_t countSelfCrossings(const ShapePolygon& polygon, int64_t limit) {
    const int n = polygon.pointCount();
    if (n < 4) {
        return 0;  // every pair of edges shares a point
    }
    const int16_t* points = polygon.coordinates.data();
    // Indices wrap, so point(n) is point 0 and edge n - 1 closes the polygon.
    auto point = [&](int i) { return points + 2 * (i % n); };
    std::vector<Edge> edges(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int16_t* a = point(i);
        const int16_t* b = point(i + 1);
        edges[i] = {std::min(a[0], b[0]), std::max(a[0], b[0]), std::min(a[1], b[1]),
                    std::max(a[1], b[1]), i};
    }
    // A sweep along x: each edge meets only the edges that start before it ends.
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.minX < b.minX; });
    int64_t crossings = 0;
    for (size_t e = 0; e < edges.size(); ++e) {
        const Edge& first = edges[e];
        // Edges are sorted by minX, so once an edge starts right of first.maxX, every later one
        // does too, and the inner loop ends.
        for (size_t f = e + 1; f < edges.size() && edges[f].minX <= first.maxX; ++f) {
            const Edge& second = edges[f];
            if (second.maxY < first.minY || second.minY > first.maxY) {
                continue;
            }
            const int gap = std::abs(first.index - second.index);
            // Gap n - 1 pairs the last edge with the first; for n = 6, edges 0 and 5 share point
            // 0.
            if (gap == 1 || gap == n - 1) {
                continue;  // neighbours share a point
            }
            const int16_t* a = point(first.index);
            const int16_t* b = point(first.index + 1);
            const int16_t* c = point(second.index);
            const int16_t* d = point(second.index + 1);
            // The segments cross properly only when c and d lie strictly on opposite sides of ab
            // and a and b strictly on opposite sides of cd.
            if (sign(turn(a, b, c)) * sign(turn(a, b, d)) < 0 &&
                sign(turn(c, d, a)) * sign(turn(c, d, b)) < 0 && ++crossings > limit) {
                return crossings;
            }
        }
    }
    return crossings;
}

// Checks run in this order: header, then for each count its presence, sign and fit in the
// remaining bytes before the ShapeFileLimits caps; the first failure stops parsing with a reason.
// On failure, file may hold shapes that were only partly filled.
bool parseShapeFile(const uint8_t* bytes, size_t size, ShapeFile& file, std::string& reason) {
    using Limits = ShapeFileLimits;
    file.shapes.clear();
    ByteReader in(bytes, size);
    int32_t ignored = 0;
    int32_t shapeCount = 0;
    // The header is three int32 values, and only the third, the shape count, is used.
    if (!in.read(ignored) || !in.read(ignored) || !in.read(shapeCount)) {
        return refuse(reason, "shorter than its header");
    }
    if (shapeCount < 0 || static_cast<size_t>(shapeCount) > in.remaining() / kMinShapeBytes) {
        return refuse(reason, "shape count " + std::to_string(shapeCount) +
                                  " is negative or more than the file holds");
    }
    if (shapeCount > Limits::fileShapes) {
        return refuse(reason, std::to_string(shapeCount) + " shapes, more than " +
                                  std::to_string(Limits::fileShapes));
    }
    file.shapes.resize(static_cast<size_t>(shapeCount));
    int64_t polygons = 0;
    int64_t points = 0;
    int64_t crossings = 0;
    for (size_t s = 0; s < file.shapes.size(); ++s) {
        OutlineShape& shape = file.shapes[s];
        int32_t polygonCount = 0;
        if (!in.read(polygonCount) || polygonCount < 0 ||
            static_cast<size_t>(polygonCount) > in.remaining() / kMinPolygonBytes) {
            return refuse(reason, "shape " + std::to_string(s) +
                                      ": polygon count missing, negative or more than the file "
                                      "holds");
        }
        polygons += polygonCount;
        if (polygons > Limits::filePolygons) {
            return refuse(reason,
                          "more than " + std::to_string(Limits::filePolygons) + " polygons");
        }
        shape.polygons.resize(static_cast<size_t>(polygonCount));
        for (size_t p = 0; p < shape.polygons.size(); ++p) {
            ShapePolygon& polygon = shape.polygons[p];
            int32_t pointCount = 0;
            // Each polygon record starts with its point count, then its depth, then the points.
            if (!in.read(pointCount) || !in.read(polygon.depth) || pointCount < 0 ||
                static_cast<size_t>(pointCount) > in.remaining() / kPointBytes) {
                return refuse(reason, where(s, p) +
                                          "point count or depth missing, or a point count that is "
                                          "negative or more than the file holds");
            }
            // NaN fails both comparisons.
            if (!(std::fabs(polygon.depth) <= Limits::depth)) {
                char depth[64];
                std::snprintf(depth, sizeof depth, "depth %g is not a number within +-%g",
                              polygon.depth, Limits::depth);
                return refuse(reason, where(s, p) + depth);
            }
            if (pointCount > Limits::polygonPoints) {
                return refuse(reason, where(s, p) + std::to_string(pointCount) +
                                          " points, more than " +
                                          std::to_string(Limits::polygonPoints));
            }
            points += pointCount;
            if (points > Limits::filePoints) {
                return refuse(reason,
                              "more than " + std::to_string(Limits::filePoints) + " points");
            }
            // Coordinates are stored interleaved: point i is at 2i (x) and 2i+1 (y).
            polygon.coordinates.resize(static_cast<size_t>(pointCount) * 2);
            for (int16_t& c : polygon.coordinates) {
                // These reads cannot run short, because pointCount * 4 was checked against the
                // remaining bytes.
                in.read(c);
            }
            // Passing only the allowance left lets the count stop early: with a limit of 100 and
            // 90 found so far, this polygon stops at 11, the total reaches 101, and the file is
            // refused.
            crossings += countSelfCrossings(polygon, Limits::fileCrossings - crossings);
            if (crossings > Limits::fileCrossings) {
                return refuse(reason, where(s, p) + "more than " +
                                          std::to_string(Limits::fileCrossings) +
                                          " crossings of polygons' own edges in the file");
            }
        }
    }
    return true;
}

bool parseShapeFile(const uint8_t* bytes, size_t size, ShapeFile& file) {
    std::string reason;
    return parseShapeFile(bytes, size, file, reason);
}

bool readShapeFile(const std::string& fileName, ShapeFile& file, std::string& reason) {
    file.shapes.clear();
    // The deleter closes the file on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!f) {
        return refuse(reason, std::string("cannot open: ") + std::strerror(errno));
    }
    // Read no further than the largest file the limits allow, and one byte more.
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t got = 0;
    // The size is checked before each chunk, so reading stops once the total passes fileBytes, and
    // a larger file is detected without reading all of it.
    while (bytes.size() <= ShapeFileLimits::fileBytes &&
           (got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // ferror separates a read error from a normal end of file.
    if (std::ferror(f.get())) {
        return refuse(reason, std::string("cannot read: ") + std::strerror(errno));
    }
    if (bytes.size() > ShapeFileLimits::fileBytes) {
        return refuse(reason, "larger than the " + std::to_string(ShapeFileLimits::fileBytes) +
                                  " bytes an outline-shape file may have");
    }
    // An empty file reaches the parser and fails there as shorter than its header.
    return parseShapeFile(bytes.data(), bytes.size(), file, reason);
}

bool readShapeFile(const std::string& fileName, ShapeFile& file) {
    std::string reason;
    return readShapeFile(fileName, file, reason);
}

float shapeDepthToZ(double depth, double scale) {
    // For example, depth 10 at scale 2 gives z = 0.28.
    return static_cast<float>(depth * scale * 0.014);
}

namespace {

using Vertex = std::array<double, 3>;

// The GLU tessellator with the vertex storage it points into. Vertices the
// tessellator makes at crossings are owned here and freed with it.
class ShapeTessellator {
public:
    // Begin and end go straight to glBegin and glEnd, so the tessellated triangles are drawn
    // immediately or recorded into whichever display list is open. The positive winding rule fills
    // only regions with a winding number above zero.
    ShapeTessellator() : tess_(gluNewTess()) {
        using Callback = void(GLAPIENTRY*)();
        gluTessCallback(tess_, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&glBegin));
        gluTessCallback(tess_, GLU_TESS_END, reinterpret_cast<Callback>(&glEnd));
        gluTessCallback(tess_, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&emitVertex));
        gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&combine));
        gluTessProperty(tess_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    }
    ~ShapeTessellator() { gluDeleteTess(tess_); }
    ShapeTessellator(const ShapeTessellator&) = delete;
    ShapeTessellator& operator=(const ShapeTessellator&) = delete;

    // GLU keeps the vertex pointers until the polygon ends, so the buffer is
    // sized for the whole polygon before the first vertex goes in.
    void beginPolygon(size_t pointCount) {
        // Resizing happens only here, before any vertex is added, so the addresses handed to GLU
        // stay valid until endPolygon. addVertex may be called at most that many times per
        // polygon.
        vertices_.resize(std::max<size_t>(pointCount, 8192));
        used_ = 0;
        // this becomes the polygon data that GLU passes to combine as self.
        gluTessBeginPolygon(tess_, this);
        gluTessBeginContour(tess_);
    }

    void addVertex(double x, double y, double z) {
        Vertex& v = vertices_[used_++];
        v = {x, y, z};
        gluTessVertex(tess_, v.data(), v.data());
    }

    void endPolygon() {
        used_ = 0;
        gluTessEndContour(tess_);
        gluTessEndPolygon(tess_);
    }

private:
    static void GLAPIENTRY emitVertex(const GLdouble* v) {
        glVertex3f(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    }

    // Called for new points where edges cross. Only the coordinates are kept; the deque gives each
    // new vertex an address that growth does not move.
    static void GLAPIENTRY combine(const GLdouble coords[3], void* /*neighbours*/[4],
                                   const GLfloat /*weights*/[4], void** out, void* self) {
        auto* tessellator = static_cast<ShapeTessellator*>(self);
        Vertex& v = tessellator->combined_.emplace_back();
        v = {coords[0], coords[1], coords[2]};
        *out = v.data();
    }

    GLUtesselator* tess_;
    std::vector<Vertex> vertices_;
    size_t used_ = 0;
    std::deque<Vertex> combined_;  // stable addresses
};

}  // namespace

namespace {

// Output vector plus storage for crossing vertices made during one tessellatePolygon call.
struct TriangleSink {
    std::vector<float>* triangles;
    std::deque<Vertex> combined;
};

// Appends x, y, z; because only plain triangles are emitted, every nine floats form one triangle.
void GLAPIENTRY collectVertex(const GLdouble* v, void* sink) {
    auto* s = static_cast<TriangleSink*>(sink);
    s->triangles->insert(s->triangles->end(), {static_cast<float>(v[0]), static_cast<float>(v[1]),
                                               static_cast<float>(v[2])});
}

void GLAPIENTRY collectCombine(const GLdouble coords[3], void* /*neighbours*/[4],
                               const GLfloat /*weights*/[4], void** out, void* sink) {
    Vertex& v = static_cast<TriangleSink*>(sink)->combined.emplace_back();
    v = {coords[0], coords[1], coords[2]};
    *out = v.data();
}

// Asking for edge flags makes the tessellator emit plain triangles only.
void GLAPIENTRY ignoreEdgeFlag(GLboolean) {}
// With edge flags requested, every primitive is a triangle list, so the type needs no recording.
void GLAPIENTRY ignoreBegin(GLenum) {}

}  // namespace

// Appends to triangles without clearing it, so several polygons can accumulate in one vector. A
// fresh tessellator is made and deleted per call, and the sink's crossing vertices live until the
// function returns.
void tessellatePolygon(const ShapePolygon& polygon, double scale, std::vector<float>& triangles) {
    GLUtesselator* tess = gluNewTess();
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&ignoreBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<Callback>(&ignoreEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&collectVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&collectCombine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
    TriangleSink sink{&triangles, {}};
    const double z = shapeDepthToZ(polygon.depth, scale);
    // Sized up front so that the vertex addresses given to GLU stay fixed until gluTessEndPolygon.
    std::vector<Vertex> vertices(static_cast<size_t>(polygon.pointCount()));
    gluTessBeginPolygon(tess, &sink);
    gluTessBeginContour(tess);
    for (int i = 0; i < polygon.pointCount(); ++i) {
        vertices[i] = {polygon.coordinates[2 * i] * kOutlineUnit,
                       polygon.coordinates[2 * i + 1] * kOutlineUnit, z};
        gluTessVertex(tess, vertices[i].data(), vertices[i].data());
    }
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

// Records one display list per shape, numbered listBase + s, holding all of that shape's polygons,
// each tessellated on its own. A list number of 0 is skipped, because 0 is not a valid list name
// in OpenGL.
void buildShapeLists(const ShapeFile& file, GLuint listBase, double scale) {
    ShapeTessellator tessellator;
    for (size_t s = 0; s < file.shapes.size(); ++s) {
        const GLuint list = listBase + static_cast<GLuint>(s);
        if (list == 0) {
            continue;
        }
        glNewList(list, GL_COMPILE);
        for (const ShapePolygon& polygon : file.shapes[s].polygons) {
            const double z = shapeDepthToZ(polygon.depth, scale);
            tessellator.beginPolygon(static_cast<size_t>(polygon.pointCount()));
            for (int i = 0; i < polygon.pointCount(); ++i) {
                tessellator.addVertex(polygon.coordinates[2 * i] * kOutlineUnit,
                                      polygon.coordinates[2 * i + 1] * kOutlineUnit, z);
            }
            tessellator.endPolygon();
        }
        glEndList();
    }
}

// Records one display list per polygon. Polygons with five or fewer points get an empty list. The
// other polygons have every vertex shifted by the first point, so the piece sits around the origin
// and, since all points share one z, every relative z is 0.
void buildPieceLists(const ShapeFile& file, GLuint listBase, double scale) {
    ShapeTessellator tessellator;
    for (size_t s = 0; s < file.shapes.size(); ++s) {
        const auto& polygons = file.shapes[s].polygons;
        for (size_t p = 0; p < polygons.size(); ++p) {
            const ShapePolygon& polygon = polygons[p];
            const GLuint list = listBase + static_cast<GLuint>(s + p);
            if (list == 0) {
                continue;
            }
            glNewList(list, GL_COMPILE);
            const int n = polygon.pointCount();
            if (n > 5) {
                const float z = shapeDepthToZ(polygon.depth, scale);
                tessellator.beginPolygon(static_cast<size_t>(n));
                Vec4 first;
                for (int i = 0; i < n; ++i) {
                    const Vec4 v = makeVec(
                        static_cast<float>(polygon.coordinates[2 * i] * kOutlineUnit),
                        static_cast<float>(polygon.coordinates[2 * i + 1] * kOutlineUnit), z);
                    if (i == 0) {
                        first = v;
                    }
                    const Vec4 relative = vecSub(v, first);
                    tessellator.addVertex(relative.x, relative.y, relative.z);
                }
                tessellator.endPolygon();
            }
            glEndList();
        }
    }
}
