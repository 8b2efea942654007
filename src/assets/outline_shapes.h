#pragma once

#include <GL/gl.h>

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

// Parses the whole file first, so that a missing, truncated or inconsistent
// file (a count that is negative or larger than the rest of the file can
// hold) is refused before any display list is touched.
bool readShapeFile(const std::string& fileName, ShapeFile& file);
bool parseShapeFile(const uint8_t* bytes, size_t size, ShapeFile& file);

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
