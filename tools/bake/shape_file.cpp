/*
 * Turns baked polygons into the binary outline-shape format and tests integer outlines for
 * self-crossing. encodeShapeFile walks every shape and polygon, converts each polygon through
 * outlineUnits (scale by 30000, round, clamp, drop repeated and closing points, turn
 * counter-clockwise) and writes counts, depth and int16 pairs little-endian through the put
 * helpers. isSimplePolygon works on those same integer units with exact 64-bit orientation tests,
 * so the check sees exactly what is written.
 */
#include "shape_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Lowest byte first, whatever the host's byte order; the unsigned cast keeps a negative value's
// two's-complement bits.
void putInt32(std::vector<uint8_t>& out, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void putInt16(std::vector<uint8_t>& out, int16_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// memcpy takes the double's bit pattern without breaking aliasing rules; its bytes go out lowest
// first, like the integers.
void putFloat64(std::vector<uint8_t>& out, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

// Sign of the cross product (b−a)×(c−a): 1 for a counter-clockwise turn, −1 clockwise, 0
// collinear. The inputs are int16, so the products fit easily in int64 and the result is exact.
int64_t orientation(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
    const int64_t v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return (v > 0) - (v < 0);
}

// Only meaningful once p is known to be collinear with a and b; the bounding-box test then says
// whether p lies between them.
bool onSegment(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
    return std::min(ax, bx) <= px && px <= std::max(ax, bx) && std::min(ay, by) <= py &&
           py <= std::max(ay, by);
}

// Segments cross properly when each one's ends lie on opposite sides of the other; otherwise they
// meet only if a collinear end lies on the other segment. Touching at an end counts as meeting.
bool segmentsMeet(const int16_t* a, const int16_t* b, const int16_t* c, const int16_t* d) {
    const int64_t o1 = orientation(a[0], a[1], b[0], b[1], c[0], c[1]);
    const int64_t o2 = orientation(a[0], a[1], b[0], b[1], d[0], d[1]);
    const int64_t o3 = orientation(c[0], c[1], d[0], d[1], a[0], a[1]);
    const int64_t o4 = orientation(c[0], c[1], d[0], d[1], b[0], b[1]);
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && onSegment(a[0], a[1], b[0], b[1], c[0], c[1])) ||
           (o2 == 0 && onSegment(a[0], a[1], b[0], b[1], d[0], d[1])) ||
           (o3 == 0 && onSegment(c[0], c[1], d[0], d[1], a[0], a[1])) ||
           (o4 == 0 && onSegment(c[0], c[1], d[0], d[1], b[0], b[1]));
}

}  // namespace

std::vector<int16_t> outlineUnits(const BakePolygon& polygon) {
    std::vector<int16_t> units;
    for (size_t i = 0; i + 1 < polygon.points.size(); i += 2) {
        // Values beyond about ±1.09 world units saturate at ±32767 instead of wrapping in the
        // int16 cast.
        const auto x = static_cast<int16_t>(
            std::lround(std::clamp(polygon.points[i] * 30000.0, -32767.0, 32767.0)));
        const auto y = static_cast<int16_t>(
            std::lround(std::clamp(polygon.points[i + 1] * 30000.0, -32767.0, 32767.0)));
        // A point that rounds to the same units as the one before would make a zero-length edge.
        if (units.size() >= 2 && units[units.size() - 2] == x && units.back() == y) {
            continue;
        }
        units.push_back(x);
        units.push_back(y);
    }
    // The outline is closed implicitly, so trailing copies of the first point are dropped.
    while (units.size() >= 4 && units[0] == units[units.size() - 2] && units[1] == units.back()) {
        units.resize(units.size() - 2);
    }
    // Counter-clockwise: a positive signed area.
    int64_t twiceArea = 0;
    // Shoelace sum over the closed outline; the last edge wraps to point 0.
    const size_t n = units.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        twiceArea +=
            int64_t(units[2 * i]) * units[2 * j + 1] - int64_t(units[2 * j]) * units[2 * i + 1];
    }
    // Example: (0,0), (1,0), (0,1) sums to 1 and stays; listed (0,0), (0,1), (1,0) it sums to −1
    // and becomes (0,0), (1,0), (0,1).
    if (twiceArea < 0) {
        // Reverse, keeping the first point first (pieces are placed by it).
        for (size_t i = 1, j = n - 1; i < j; ++i, --j) {
            std::swap(units[2 * i], units[2 * j]);
            std::swap(units[2 * i + 1], units[2 * j + 1]);
        }
    }
    return units;
}

bool isSimplePolygon(const std::vector<int16_t>& c) {
    const size_t n = c.size() / 2;
    if (n < 3) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        const int16_t* a = &c[2 * i];
        const int16_t* b = &c[2 * ((i + 1) % n)];
        for (size_t j = i + 1; j < n; ++j) {
            // The last edge ends at point 0, so it also neighbours edge 0.
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const int16_t* p = &c[2 * j];
            const int16_t* q = &c[2 * ((j + 1) % n)];
            if (neighbours) {
                // Neighbours share one corner; they must not fold back onto each other.
                const int16_t* shared = (j == i + 1) ? b : a;
                const int16_t* farA = (j == i + 1) ? a : b;
                const int16_t* farB = (j == i + 1) ? q : p;
                // Collinear far ends with a positive dot product lie on the same side of the
                // shared corner, so one edge runs back along the other; going straight on is
                // allowed.
                if (orientation(farA[0], farA[1], shared[0], shared[1], farB[0], farB[1]) == 0 &&
                    (int64_t(farA[0] - shared[0]) * (farB[0] - shared[0]) +
                     int64_t(farA[1] - shared[1]) * (farB[1] - shared[1])) > 0) {
                    return false;
                }
                continue;
            }
            if (segmentsMeet(a, b, p, q)) {
                return false;
            }
        }
    }
    return true;
}

// Each polygon's point count is taken after outlineUnits, so it can be below points.size() / 2
// once repeats are dropped.
std::vector<uint8_t> encodeShapeFile(const std::vector<BakeShape>& shapes) {
    std::vector<uint8_t> out;
    putInt32(out, 0);
    putInt32(out, 0);
    putInt32(out, static_cast<int32_t>(shapes.size()));
    for (const BakeShape& shape : shapes) {
        putInt32(out, static_cast<int32_t>(shape.polygons.size()));
        for (const BakePolygon& polygon : shape.polygons) {
            const std::vector<int16_t> units = outlineUnits(polygon);
            putInt32(out, static_cast<int32_t>(units.size() / 2));
            putFloat64(out, polygon.depth);
            for (int16_t v : units) {
                putInt16(out, v);
            }
        }
    }
    return out;
}
