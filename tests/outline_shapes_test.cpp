/*
 * Tests the outline-shape reader and the display-list builders by building files byte by byte with
 * ShapeBytes, parsing them with parseShapeFile or readShapeFile, and checking the shapes, polygons
 * and depths that come back, or the refusal and its reason. The layout written is two int32 header
 * words, a shape count, then for each shape a polygon count, and for each polygon an int32 point
 * count, a double depth and that many int16 x, y pairs. The parsing tests need no GL. The
 * ShapeLists tests (GlTest) build lists from parsed files and check what they draw, through
 * captured feedback vertices or through pixels read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/outline_shapes.h"
#include "support/gl_test.h"

namespace {

// Builds outline-shape files byte by byte.
class ShapeBytes {
public:
    // Writes the two fixed header words and then the shape count exactly as given, negative or
    // huge, so refusal cases can be built from the same helper.
    explicit ShapeBytes(int32_t shapeCount) {
        put<int32_t>(7);
        put<int32_t>(9);
        put(shapeCount);
    }
    // Writes only the polygon count. The polygons must follow through polygon, star or put, and
    // nothing checks that their number matches.
    ShapeBytes& shape(int32_t polygonCount) {
        put(polygonCount);
        return *this;
    }
    // A polygon of `n` points on a circle of `radius` outline units around (cx, cy).
    ShapeBytes& polygon(int n, double depth, int radius = 6000, int cx = 0, int cy = 0) {
        // Point i sits at angle 2πi/n with both coordinates rounded. For example, n = 6 with the
        // default radius puts the first point at (6000, 0). With n = 0 only the count and the
        // depth are written.
        put<int32_t>(n);
        put(depth);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            put(static_cast<int16_t>(cx + std::lround(radius * std::cos(a))));
            put(static_cast<int16_t>(cy + std::lround(radius * std::sin(a))));
        }
        return *this;
    }
    // The star polygon {n/k}: n points on a circle, each joined to the k-th
    // next; its edges cross n * (k - 1) times.
    ShapeBytes& star(int n, int k, double depth = 0.0) {
        put<int32_t>(n);
        put(depth);
        for (int i = 0; i < n; ++i) {
            // Point i sits at the ((i·k) mod n)-th of n even angles, so each point is k steps on
            // from the previous one. For {5/2} the order is 0, 2, 4, 1, 3: a pentagram with
            // 5·(2−1) = 5 crossings.
            const double a = 2 * M_PI * ((i * k) % n) / n;
            put(static_cast<int16_t>(std::lround(30000 * std::cos(a))));
            put(static_cast<int16_t>(std::lround(30000 * std::sin(a))));
        }
        return *this;
    }
    template <class T>
    ShapeBytes& put(T value) {
        // Appends the value's raw bytes in host byte order. The argument's type decides the width,
        // so put(depth) writes eight bytes, an int16 writes two, and counts need put<int32_t>
        // spelled out.
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
        return *this;
    }
    ShapeFile parse() const {
        ShapeFile file;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void. A failed parse is recorded, and the test then goes on with whatever the
        // file holds.
        EXPECT_TRUE(parseShapeFile(bytes.data(), bytes.size(), file));
        return file;
    }
    std::vector<uint8_t> bytes;
};

TEST(ShapeFileParsing, ReadsShapesPolygonsAndPoints) {
    const ShapeFile file =
        ShapeBytes(2).shape(2).polygon(6, 1.0).polygon(0, 2.0).shape(1).polygon(3, -4.0).parse();
    ASSERT_EQ(file.shapes.size(), 2u);
    ASSERT_EQ(file.shapes[0].polygons.size(), 2u);
    EXPECT_EQ(file.shapes[0].polygons[0].pointCount(), 6);
    EXPECT_EQ(file.shapes[0].polygons[0].coordinates[0], 6000);
    EXPECT_EQ(file.shapes[0].polygons[1].pointCount(), 0);
    EXPECT_EQ(file.shapes[1].polygons[0].depth, -4.0);
    // Depth 100 at scale 1.0 gives z 1.4, the same value the list test below finds in the drawn
    // vertices.
    EXPECT_EQ(shapeDepthToZ(100.0, 1.0), 1.4f);
}

TEST(ShapeFileParsing, RefusesTruncatedAndAbsurdFiles) {
    // Sizes of this file: 8 header bytes, 4 for the shape count, 4 for the polygon count, 4 for
    // the point count, 8 for the depth and 8 × 4 for the points, 60 bytes in all.
    const std::vector<uint8_t> good = ShapeBytes(1).shape(1).polygon(8, 1.0).bytes;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The 8-byte cut ends before the shape count. The 20-byte cut ends just after the point count,
    // before the depth. The "beyond the file" cases declare far more items than the bytes that
    // follow can hold.
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"cut inside the points", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"cut before the depth", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
        {"negative shape count", ShapeBytes(-1).bytes},
        {"shape count beyond the file", ShapeBytes(1000000).shape(1).polygon(6, 0).bytes},
        {"negative polygon count", ShapeBytes(1).shape(-3).bytes},
        {"polygon count beyond the file", ShapeBytes(1).shape(50).polygon(6, 0).bytes},
        {"point count beyond the file", ShapeBytes(1).shape(1).put<int32_t>(100000).put(0.0).bytes},
        {"negative point count", ShapeBytes(1).shape(1).put<int32_t>(-1).put(0.0).bytes},
    };
    for (const Case& c : cases) {
        ShapeFile file;
        EXPECT_FALSE(parseShapeFile(c.bytes.data(), c.bytes.size(), file)) << c.what;
    }
    ShapeFile file;
    EXPECT_TRUE(parseShapeFile(good.data(), good.size(), file));
    // The overload without a reason also returns false for a path that cannot be opened.
    EXPECT_FALSE(readShapeFile("/nonexistent/f.txt", file));
}

// Files beyond what the tessellator can fill in a fraction of a second, and
// values it cannot fill at all, are refused with a reason; files at the
// limits are taken.
TEST(ShapeFileParsing, KeepsToItsLimits) {
    using Limits = ShapeFileLimits;
    // Non-finite depths must be refused. The expected reasons contain their printed forms "nan",
    // "inf" and "-inf".
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Every shape has zero polygons, so only the shape count tests the limit.
    auto manyShapes = [](int shapes) {
        ShapeBytes bytes(shapes);
        for (int s = 0; s < shapes; ++s) {
            bytes.shape(0);
        }
        return bytes;
    };
    // One shape of empty polygons, 12 bytes each (point count and depth), so only the polygon
    // count tests the limit.
    auto manyPolygons = [](int polygons) {
        ShapeBytes bytes(1);
        bytes.shape(polygons);
        for (int p = 0; p < polygons; ++p) {
            bytes.polygon(0, 0.0);
        }
        return bytes;
    };
    struct Case {
        const char* what;
        ShapeBytes bytes;
        const char* reason;  // nullptr: taken
    };
    // In the file-points cases the first two polygons hold 5000 + (filePoints − 5000) = filePoints
    // points exactly, so the one-point polygon tips the total over by one. In the crossing cases
    // the {128/33} star alone has 128 × 32 = 4096 crossings. The five from the pentagram push the
    // file past the limit, so the reason names shape 1, polygon 0, even though that polygon alone
    // has only five.
    const Case cases[] = {
        {"NaN depth", ShapeBytes(1).shape(1).polygon(8, nan), "depth nan"},
        {"infinite depth", ShapeBytes(1).shape(2).polygon(8, 0).polygon(8, inf),
         "shape 0, polygon 1: depth inf"},
        {"minus infinite depth", ShapeBytes(1).shape(1).polygon(8, -inf), "depth -inf"},
        {"huge depth", ShapeBytes(1).shape(1).polygon(8, 1e308), "depth 1e+308"},
        {"depth past the limit", ShapeBytes(1).shape(1).polygon(8, -Limits::depth * 1.0001),
         "within +-100000"},
        {"depth at the limit", ShapeBytes(1).shape(1).polygon(8, -Limits::depth), nullptr},
        {"too many points in a polygon",
         ShapeBytes(1).shape(1).polygon(Limits::polygonPoints + 1, 0.0, 30000),
         "8193 points, more than 8192"},
        {"too many points in the file",
         ShapeBytes(2)
             .shape(1)
             .polygon(5000, 0.0, 30000)
             .shape(2)
             .polygon(Limits::filePoints - 5000, 0.0)
             .polygon(1, 0.0),
         "more than 8192 points"},
        {"as many points as a file may have",
         ShapeBytes(2)
             .shape(1)
             .polygon(5000, 0.0, 30000)
             .shape(1)
             .polygon(Limits::filePoints - 5000, 0.0, 20000),
         nullptr},
        {"too many shapes", manyShapes(Limits::fileShapes + 1), "16385 shapes"},
        {"as many shapes as a file may have", manyShapes(Limits::fileShapes), nullptr},
        {"too many polygons", manyPolygons(Limits::filePolygons + 1), "more than 16384 polygons"},
        {"as many polygons as a file may have", manyPolygons(Limits::filePolygons), nullptr},
        // 128 * 32 crossings are as many as a file may have.
        {"crossings at the limit", ShapeBytes(1).shape(1).star(128, 33), nullptr},
        {"too many crossings", ShapeBytes(2).shape(1).star(128, 33).shape(1).star(5, 2),
         "shape 1, polygon 0: more than 4096 crossings"},
    };
    for (const Case& c : cases) {
        ShapeFile file;
        std::string reason;
        const bool taken = parseShapeFile(c.bytes.bytes.data(), c.bytes.bytes.size(), file, reason);
        EXPECT_EQ(taken, c.reason == nullptr) << c.what << ": " << reason;
        if (c.reason != nullptr) {
            // The expected text need only appear somewhere in the reason. For taken files the
            // reason is printed only to help explain a failure.
            EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        }
    }
}

TEST(ShapeFileParsing, CountsCrossingsOfAPolygonWithItself) {
    auto polygonOf = [](std::initializer_list<int16_t> xy) {
        ShapePolygon polygon;
        polygon.coordinates = xy;
        return polygon;
    };
    auto starOf = [](int n, int k) {
        ShapeBytes bytes(1);
        return bytes.shape(1).star(n, k).parse().shapes[0].polygons[0];
    };
    // Coordinates are a flat x, y list. In the bow tie, edges (0,0)–(10,10) and (10,0)–(0,10)
    // cross once, at (5,5).
    EXPECT_EQ(countSelfCrossings(polygonOf({0, 0, 10, 0, 10, 10, 0, 10}), 100), 0);
    EXPECT_EQ(countSelfCrossings(polygonOf({0, 0, 10, 10, 10, 0, 0, 10}), 100), 1);  // a bow tie
    // Repeated points and a vertex on another edge touch without crossing.
    EXPECT_EQ(countSelfCrossings(polygonOf({0, 0, 10, 0, 10, 0, 5, 5, 5, 0, 5, 5, 0, 10}), 100), 0);
    EXPECT_EQ(countSelfCrossings(starOf(5, 2), 100), 5);
    EXPECT_EQ(countSelfCrossings(starOf(128, 33), 10000), 4096);
    // With a limit of 10, counting stops at the first count past it, 11, instead of going on to
    // 4096.
    EXPECT_EQ(countSelfCrossings(starOf(128, 33), 10), 11);  // stops past the limit
}

TEST(ShapeFileParsing, RefusesAFileLargerThanTheLimitsAllow) {
    const std::string path = ::testing::TempDir() + "shape_too_large.txt";
    std::vector<uint8_t> bytes = ShapeBytes(1).shape(1).polygon(8, 0.0).bytes;
    // A valid file padded with zero bytes to one past the size limit, so the refusal can come from
    // the size alone.
    bytes.resize(ShapeFileLimits::fileBytes + 1);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    ShapeFile file;
    std::string reason;
    EXPECT_FALSE(readShapeFile(path, file, reason));
    EXPECT_NE(reason.find("larger than"), std::string::npos) << reason;
    EXPECT_FALSE(readShapeFile("/nonexistent/f.txt", file, reason));
    // The reason for a missing file carries the system's error text.
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
    std::remove(path.c_str());
}

TEST(ShapeFileParsing, ReadsAFileFromDisk) {
    const std::vector<uint8_t> bytes = ShapeBytes(1).shape(1).polygon(7, 3.0).bytes;
    const std::string path = ::testing::TempDir() + "shape_read_test.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    ShapeFile file;
    ASSERT_TRUE(readShapeFile(path, file));
    EXPECT_EQ(file.shapes.at(0).polygons.at(0).pointCount(), 7);
    std::remove(path.c_str());
}

using ShapeLists = GlTest;

std::vector<FeedbackVertex> drawList(GLuint list) {
    // Runs the list under feedback capture and flattens every captured primitive into one vertex
    // list.
    return allVertices(captureFeedback([list] { glCallList(list); }));
}

TEST_F(ShapeLists, ShapesBecomeListsAtTheirNumbers) {
    // Three shapes from base 0: shape 0 would be list 0, which does not exist.
    const ShapeFile file = ShapeBytes(3)
                               .shape(1)
                               .polygon(12, 0.0)
                               .shape(2)
                               .polygon(12, 100.0, 6000, -9000)
                               .polygon(0, 0.0)
                               .shape(1)
                               .polygon(12, 0.0, 3000)
                               .parse();
    // Shape i becomes list base + i. With base 0, shape 0 would need list 0, which GL does not
    // use, so only lists 1 and 2 exist.
    buildShapeLists(file, 0, 1.0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(glIsList(0));
    ASSERT_TRUE(glIsList(1));
    ASSERT_TRUE(glIsList(2));
    const auto shape1 = drawList(1);
    ASSERT_FALSE(shape1.empty());
    // Outline units: 6000 / 30000 = 0.2 around x = -0.3; depth 100 gives z = 1.4.
    const Bounds b = boundsOf(shape1);
    EXPECT_NEAR(b.minX, -0.5f, 1e-3f);
    EXPECT_NEAR(b.maxX, -0.1f, 1e-3f);
    EXPECT_NEAR(shape1[0].z, 1.4f, 1e-3f);
    // Shape 2 is a circle of radius 3000 / 30000 = 0.1 around the origin.
    EXPECT_NEAR(boundsOf(drawList(2)).maxX, 0.1f, 1e-3f);
}

TEST_F(ShapeLists, PieceListsOverlapAndStartAtTheOrigin) {
    // Two shapes of two polygons each, from base 1000: shape 1's first polygon
    // replaces shape 0's second at list 1001.
    const ShapeFile file = ShapeBytes(2)
                               .shape(2)
                               .polygon(6, 5.0, 3000, 9000)
                               .polygon(5, 0.0, 3000)
                               .shape(2)
                               .polygon(8, 0.0, 1500, -9000)
                               .polygon(8, 0.0, 600)
                               .parse();
    // Each polygon becomes list base + shape + polygon and is moved so that its first point, at
    // angle 0, sits at the origin, depth included. That is why shape 1's first polygon lands at
    // 1001.
    buildPieceLists(file, 1000, 1.0);
    const auto first = drawList(1000);
    ASSERT_FALSE(first.empty());  // six points: filled
    // Relative to its first point (0.4, 0): the circle of radius 0.1 spans x from -0.2 to 0.
    Bounds b = boundsOf(first);
    EXPECT_NEAR(b.minX, -0.2f, 1e-3f);
    EXPECT_NEAR(b.maxX, 0.0f, 1e-3f);
    for (const FeedbackVertex& v : first) {
        EXPECT_NEAR(v.z, 0.0f, 1e-3f);  // the depth is subtracted away too
    }
    b = boundsOf(drawList(1001));  // shape 1's first polygon, radius 0.05
    EXPECT_NEAR(b.minX, -0.1f, 1e-3f);
    // Shape 1's second polygon has radius 600 / 30000 = 0.02, so after the move it spans x from
    // −0.04 to 0.
    EXPECT_NEAR(boundsOf(drawList(1002)).minX, -0.04f, 1e-3f);

    // Five points: an empty list.
    const ShapeFile small = ShapeBytes(1).shape(1).polygon(5, 0.0).parse();
    // A five-point polygon still gets a list, but it draws nothing, while the six-point one above
    // is filled.
    buildPieceLists(small, 2000, 1.0);
    EXPECT_TRUE(glIsList(2000));
    EXPECT_TRUE(drawList(2000).empty());
}

TEST_F(ShapeLists, TheLargestPolygonKeepsEveryPoint) {
    // A circle of radius 1 with as many points as a polygon may have. Read
    // back as pixels: the driver's feedback mode cannot take a primitive this large.
    const ShapeFile file =
        ShapeBytes(1).shape(1).polygon(ShapeFileLimits::polygonPoints, 0.0, 30000).parse();
    buildShapeLists(file, 50, 1.0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 2.2 units across 200 pixels. At radius 0.975, angle 0 lands on pixel (0.975 + 1.1) / 2.2 ×
    // 200 ≈ 188, inside the circle, while radius 1.05 lands on 195, outside it.
    glOrtho(-1.1, 1.1, -1.1, 1.1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glCallList(50);
    std::vector<uint8_t> pixels(200 * 200 * 4);
    glReadPixels(0, 0, 200, 200, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    auto litAt = [&](double angleDegrees, double radius) {
        const double a = angleDegrees * M_PI / 180;
        const int x = static_cast<int>((radius * std::cos(a) + 1.1) / 2.2 * 200);
        const int y = static_cast<int>((radius * std::sin(a) + 1.1) / 2.2 * 200);
        // Only the red byte is read, since white is drawn on black.
        return pixels[(y * 200 + x) * 4] > 128;
    };
    // Dropping the last tenth of the points would cut the arc from 324 to
    // 360 degrees off with a chord inside radius 0.96.
    for (double angle : {0.0, 90.0, 180.0, 270.0, 335.0, 343.0, 350.0}) {
        EXPECT_TRUE(litAt(angle, 0.975)) << angle;
        EXPECT_FALSE(litAt(angle, 1.05)) << angle;
    }
}

TEST_F(ShapeLists, SelfCrossingOutlinesAreFilled) {
    // A bow tie crosses itself: the tessellator asks for a new vertex at the crossing.
    ShapeBytes bytes(1);
    // The outline is written by hand: four points at depth 0.0. Its edges from (−3000,−3000) to
    // (3000,3000) and from (3000,−3000) to (−3000,3000) cross at the origin.
    bytes.shape(1).put<int32_t>(4).put(0.0);
    for (int16_t v : {-3000, -3000, 3000, 3000, 3000, -3000, -3000, 3000}) {
        bytes.put(v);
    }
    buildShapeLists(bytes.parse(), 60, 1.0);
    const auto vertices = drawList(60);
    ASSERT_FALSE(vertices.empty());
    bool crossing = false;
    for (const FeedbackVertex& v : vertices) {
        // The crossing vertex the tessellator creates must appear among the drawn vertices at (0,
        // 0).
        crossing = crossing || (std::fabs(v.x) < 1e-4f && std::fabs(v.y) < 1e-4f);
    }
    EXPECT_TRUE(crossing);
}

}  // namespace
