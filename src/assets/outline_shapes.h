#pragma once

#include "gl1/opengl.h"

#include <cstdint>
#include <string>
#include <vector>

// An outline-shape file: shapes made of closed polygons, each with a depth,
// points in units of 1/30000. Little-endian: two ignored int32, the shape
// count, then per shape its polygon count and per polygon the point count,
// a float64 depth and int16 x, y pairs.
struct ShapePolygon {
    double depth = 0.0;
    std::vector<int16_t> coordinates;  // x, y, x, y, ...
    int pointCount() const { return static_cast<int>(coordinates.size() / 2); }
};

struct OutlineShape {
    std::vector<ShapePolygon> polygons;
};

struct ShapeFile {
    std::vector<OutlineShape> shapes;
};

// What a file may hold, so that the worst file that passes still loads in a
// fraction of a second: the GLU tessellator keeps its active edges in a list,
// so a polygon of n long edges side by side costs about n^2 (a comb of 8192
// points takes 0.1 s), and every crossing of a polygon with itself costs a
// new vertex and more triangles (4000 crossings take 0.04 s and 5 MB).
// Everything the show's own files hold is far inside: at most 640 points in a
// polygon, 2640 in a file, no crossings.
struct ShapeFileLimits {
    // As many points as the tessellator's vertex buffer always held.
    static constexpr int32_t polygonPoints = 8192;
    // One polygon of the largest size: the largest file costs about what the
    // largest polygon does. Three times the show's largest file.
    static constexpr int32_t filePoints = 8192;
    // Each shape and each polygon costs a display list or a tessellator pass,
    // even when empty.
    static constexpr int32_t fileShapes = 16384;
    static constexpr int32_t filePolygons = 16384;
    // Crossings between edges of the same polygon, summed over the file.
    static constexpr int32_t fileCrossings = 4096;
    // z = depth * 0.014, and nothing deeper than the far plane (250 units) is
    // seen; 1e5 (1400 units) leaves room for any placement a scene makes.
    static constexpr double depth = 1e5;
    // The largest file these counts allow.
    static constexpr size_t fileBytes =
        12 + 4 * size_t{fileShapes} + 12 * size_t{filePolygons} + 4 * size_t{filePoints};
};

// Parses the whole file first, so that a missing, truncated, inconsistent or
// unbounded file (a count that is negative or larger than the rest of the file
// can hold, a depth that is not a finite number within the limit, more points,
// polygons, shapes or crossings than the limits) is refused before anything is
// tessellated or a display list is touched. `reason` says why.
bool readShapeFile(const std::string& fileName, ShapeFile& file);
bool readShapeFile(const std::string& fileName, ShapeFile& file, std::string& reason);
bool parseShapeFile(const uint8_t* bytes, size_t size, ShapeFile& file);
bool parseShapeFile(const uint8_t* bytes, size_t size, ShapeFile& file, std::string& reason);

// Proper crossings between the polygon's own edges, the closing edge
// included; edges that only touch or overlap along a line are not counted.
// Counting stops once it passes `limit`.
int64_t countSelfCrossings(const ShapePolygon& polygon, int64_t limit);

// Outline units to world units, and a depth to z.
inline constexpr double kOutlineUnit = 3.3333333333333335e-5;
float shapeDepthToZ(double depth, double scale);

// The triangles the tessellator fills a polygon with, as x, y, z triples, three
// per triangle. The tessellator picks the polygon's normal itself, so a simple
// outline fills whichever way round it runs.
void tessellatePolygon(const ShapePolygon& polygon, double scale, std::vector<float>& triangles);

// One display list per shape, at listBase + shape index, every polygon filled
// on its own with the positive winding rule. List number 0 does not exist, so
// a shape that would land there is skipped.
void buildShapeLists(const ShapeFile& file, GLuint listBase, double scale);

// One display list per polygon at listBase + shape index + polygon index (so
// consecutive shapes' lists overlap), each polygon moved so that its first
// point is the origin. Polygons of five points or fewer give empty lists.
void buildPieceLists(const ShapeFile& file, GLuint listBase, double scale);
