#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Outline shapes as the baker writes them: shapes of closed polygons in
// world units (about -1.09 .. 1.09), stored in units of 1/30000.
struct BakePolygon {
    double depth = 0.0;
    std::vector<float> points;  // x, y, x, y, ... in world units
};

struct BakeShape {
    std::vector<BakePolygon> polygons;
};

// The binary file, little-endian: two ignored int32 (written 0), the shape
// count, then per shape its polygon count and per polygon the point count, the
// depth (float64) and int16 x, y pairs. Points are rounded to whole units,
// repeated neighbours dropped, and each polygon turned counter-clockwise, so
// that it fills under the positive winding rule.
std::vector<uint8_t> encodeShapeFile(const std::vector<BakeShape>& shapes);

// Integer outline units of one polygon as encodeShapeFile writes them.
std::vector<int16_t> outlineUnits(const BakePolygon& polygon);

// True when no two edges of the closed polygon (x, y pairs) cross or touch,
// other than neighbours at their shared corner.
bool isSimplePolygon(const std::vector<int16_t>& coordinates);
