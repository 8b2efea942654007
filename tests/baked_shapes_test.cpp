// The outline-shape files quillastra-bake writes: shape and polygon counts
// that keep the show's list ranges apart, simple outlines that the
// tessellator fills whole, and the forms the scenes draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/outline_shapes.h"
#include "support/baked_data.h"

namespace {

double signedArea(const ShapePolygon& polygon) {
    double twice = 0.0;
    const int n = polygon.pointCount();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        twice += double(polygon.coordinates[2 * i]) * polygon.coordinates[2 * j + 1] -
                 double(polygon.coordinates[2 * j]) * polygon.coordinates[2 * i + 1];
    }
    return twice * 0.5 * kOutlineUnit * kOutlineUnit;
}

double triangleArea(const std::vector<float>& t) {
    double area = 0.0;
    for (size_t i = 0; i + 8 < t.size(); i += 9) {
        area += std::abs((t[i + 3] - t[i]) * (t[i + 7] - t[i + 1]) -
                         (t[i + 6] - t[i]) * (t[i + 4] - t[i + 1])) *
                0.5;
    }
    return area;
}

struct Extent {
    double width = 0.0;   // along the longer side
    double height = 0.0;  // across it
};

Extent extentOf(const OutlineShape& shape) {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const ShapePolygon& polygon : shape.polygons) {
        for (int i = 0; i < polygon.pointCount(); ++i) {
            x0 = std::min(x0, polygon.coordinates[2 * i] * kOutlineUnit);
            x1 = std::max(x1, polygon.coordinates[2 * i] * kOutlineUnit);
            y0 = std::min(y0, polygon.coordinates[2 * i + 1] * kOutlineUnit);
            y1 = std::max(y1, polygon.coordinates[2 * i + 1] * kOutlineUnit);
        }
    }
    return {std::max(x1 - x0, y1 - y0), std::min(x1 - x0, y1 - y0)};
}

bool readBaked(const char* name, ShapeFile& file) {
    return readShapeFile(bakedData() + "/textures/" + name, file);
}

TEST(BakedShapes, EachFileHoldsAsManyShapesAsItsListRangeAllows) {
    ASSERT_FALSE(bakedData().empty());
    struct Expected {
        const char* name;
        size_t least;  // the scenes use list base + 1 at least
        size_t most;   // beyond this the next file's lists would replace them
    };
    const Expected files[] = {
        {"f.txt", 2, 9}, {"f2.txt", 2, 90}, {"f3.txt", 33, 100}, {"f4.txt", 2, 9}};
    for (const Expected& expected : files) {
        ShapeFile file;
        ASSERT_TRUE(readBaked(expected.name, file)) << expected.name;
        EXPECT_GE(file.shapes.size(), expected.least) << expected.name;
        EXPECT_LE(file.shapes.size(), expected.most) << expected.name;
        std::vector<float> triangles;
        for (size_t s = 0; s < file.shapes.size(); ++s) {
            ASSERT_FALSE(file.shapes[s].polygons.empty()) << expected.name << " shape " << s;
            for (const ShapePolygon& polygon : file.shapes[s].polygons) {
                // A simple outline fills exactly its own area; one that
                // crossed itself would fill less, or more.
                triangles.clear();
                tessellatePolygon(polygon, 1.0, triangles);
                const double area = std::abs(signedArea(polygon));
                EXPECT_GT(area, 0.0) << expected.name << " shape " << s;
                EXPECT_NEAR(triangleArea(triangles), area, area * 1e-3)
                    << expected.name << " shape " << s;
            }
        }
    }
}

TEST(BakedShapes, FallingPiecesAreSinglePolygonsOfMoreThanFivePoints) {
    ASSERT_FALSE(bakedData().empty());
    ShapeFile file;
    ASSERT_TRUE(readBaked("f3.txt", file));
    ASSERT_GE(file.shapes.size(), 33u);
    // Pieces 1001 to 1032 are the first polygons of shapes 1 to 32 (later
    // shapes' lists replace the rest); five points or fewer would leave a
    // piece empty.
    for (size_t s = 1; s <= 32; ++s) {
        const OutlineShape& shape = file.shapes[s];
        const ShapePolygon& first = shape.polygons.front();
        EXPECT_GT(first.pointCount(), 5) << "shape " << s;
        const Extent extent = extentOf(OutlineShape{{first}});
        EXPECT_GE(extent.width, 0.03) << "shape " << s;
        EXPECT_LE(extent.width, 0.2) << "shape " << s;
        if (s >= 2) {
            EXPECT_EQ(shape.polygons.size(), 1u) << "shape " << s;
        }
    }
}

TEST(BakedShapes, TheScenesShapesHaveTheirForms) {
    ASSERT_FALSE(bakedData().empty());
    ShapeFile cloud, feather, splash;
    ASSERT_TRUE(readBaked("f.txt", cloud));
    ASSERT_TRUE(readBaked("f2.txt", feather));
    ASSERT_TRUE(readBaked("f3.txt", splash));
    // List 1: large, filling most of the +-1.09 units an outline can reach.
    const Extent large = extentOf(cloud.shapes[1]);
    EXPECT_GT(large.width, 1.6);
    EXPECT_GT(large.height, 1.2);
    // List 10: long and slender.
    const Extent slender = extentOf(feather.shapes[1]);
    EXPECT_GT(slender.width, 1.5);
    EXPECT_GT(slender.width, 4.0 * slender.height);
    // List 100: of medium size, between the pieces and the cloud.
    const Extent medium = extentOf(splash.shapes[1]);
    EXPECT_GT(medium.width, 0.6);
    EXPECT_LT(medium.width, 1.6);
}

}  // namespace
