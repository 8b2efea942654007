// The outline-shape files quillastra-bake writes: shape and polygon counts
// that keep the show's list ranges apart, simple outlines that the
// tessellator fills whole, and the forms the scenes draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/outline_shapes.h"
#include "show/resource_map.h"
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

bool readBaked(ShapeFileId id, ShapeFile& file) {
    return readShapeFile(bakedData() + "/" + shapeFileName(id), file);
}

TEST(BakedShapes, EachFileHoldsAsManyShapesAsItsListRangeAllows) {
    ASSERT_FALSE(bakedData().empty());
    for (size_t i = 0; i < kShapeFileManifest.size(); ++i) {
        const ShapeFileEntry& entry = kShapeFileManifest[i];
        const char* name = entry.fileName;
        // The scenes use list base + 1 at least, and the piece file gives
        // every falling piece; beyond the next file's base (the pieces' after
        // the last file) its lists would be replaced.
        const bool pieces = static_cast<int>(i) == static_cast<int>(kPieceShapeFile);
        const size_t least = pieces ? kPieceCount + 1 : 2;
        const size_t most = (i + 1 < kShapeFileManifest.size() ? kShapeFileManifest[i + 1].listBase
                                                               : kPieceListBase) -
                            entry.listBase;
        ShapeFile file;
        ASSERT_TRUE(readBaked(static_cast<ShapeFileId>(i), file)) << name;
        EXPECT_GE(file.shapes.size(), least) << name;
        EXPECT_LE(file.shapes.size(), most) << name;
        std::vector<float> triangles;
        for (size_t s = 0; s < file.shapes.size(); ++s) {
            ASSERT_FALSE(file.shapes[s].polygons.empty()) << name << " shape " << s;
            for (const ShapePolygon& polygon : file.shapes[s].polygons) {
                // A simple outline fills exactly its own area; one that
                // crossed itself would fill less, or more.
                triangles.clear();
                tessellatePolygon(polygon, 1.0, triangles);
                const double area = std::abs(signedArea(polygon));
                EXPECT_GT(area, 0.0) << name << " shape " << s;
                EXPECT_NEAR(triangleArea(triangles), area, area * 1e-3) << name << " shape " << s;
            }
        }
    }
}

TEST(BakedShapes, FallingPiecesAreSinglePolygonsOfMoreThanFivePoints) {
    ASSERT_FALSE(bakedData().empty());
    ShapeFile file;
    ASSERT_TRUE(readBaked(kPieceShapeFile, file));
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

TEST(BakedShapes, EveryPieceListEndsAsTheFirstPolygonOfItsOwnShape) {
    ASSERT_FALSE(bakedData().empty());
    ShapeFile file;
    ASSERT_TRUE(readBaked(kPieceShapeFile, file));
    ASSERT_GE(file.shapes.size(), 33u);
    // The piece lists are numbered base + shape + polygon, so a shape of many
    // polygons (list 100's lobes) writes into its followers' numbers. Replay
    // the writes in order: the falling pieces 1001 to 1032 must each end as
    // the first polygon of its own shape.
    std::map<int, std::pair<size_t, size_t>> last;  // list - 1000: shape, polygon
    for (size_t s = 0; s < file.shapes.size(); ++s) {
        for (size_t p = 0; p < file.shapes[s].polygons.size(); ++p) {
            last[static_cast<int>(s + p)] = {s, p};
        }
    }
    for (int k = 1; k <= 32; ++k) {
        ASSERT_EQ(last.count(k), 1u) << "piece " << k;
        const auto [s, p] = last[k];
        EXPECT_EQ(s, static_cast<size_t>(k)) << "piece " << k;
        EXPECT_EQ(p, 0u) << "piece " << k;
    }
}

// Shares of a shape's filled area, sampled on a grid over the whole outline
// range; each polygon fills on its own, so a point counts once however many
// cover it.
struct Coverage {
    const OutlineShape& shape;

    bool filled(double x, double y) const {
        for (const ShapePolygon& polygon : shape.polygons) {
            bool inside = false;
            const int n = polygon.pointCount();
            for (int i = 0, j = n - 1; i < n; j = i++) {
                const double xi = polygon.coordinates[2 * i] * kOutlineUnit;
                const double yi = polygon.coordinates[2 * i + 1] * kOutlineUnit;
                const double xj = polygon.coordinates[2 * j] * kOutlineUnit;
                const double yj = polygon.coordinates[2 * j + 1] * kOutlineUnit;
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                    inside = !inside;
                }
            }
            if (inside) {
                return true;
            }
        }
        return false;
    }

    // The filled share of the points within `region`.
    template <typename Region>
    double share(Region region) const {
        int in = 0, all = 0;
        for (int iy = 0; iy < 220; ++iy) {
            for (int ix = 0; ix < 220; ++ix) {
                const double x = -1.1 + (ix + 0.5) * 0.01, y = -1.1 + (iy + 0.5) * 0.01;
                if (region(x, y)) {
                    ++all;
                    in += filled(x, y);
                }
            }
        }
        return all > 0 ? static_cast<double>(in) / all : 0.0;
    }
};

TEST(BakedShapes, TheLandscapeShapesAreOpenWhereTheSecondWorldLooksThrough) {
    ASSERT_FALSE(bakedData().empty());
    ShapeFile trees, feathers, rings;
    ASSERT_TRUE(readBaked(ShapeFileId::f, trees));
    ASSERT_TRUE(readBaked(ShapeFileId::f2, feathers));
    ASSERT_TRUE(readBaked(ShapeFileId::f3, rings));
    ASSERT_GE(trees.shapes.size(), 2u);
    ASSERT_GE(feathers.shapes.size(), 2u);
    ASSERT_GE(rings.shapes.size(), 2u);
    const auto disc = [](double r) {
        return [r](double x, double y) { return std::hypot(x, y) < r; };
    };
    const auto everywhere = [](double, double) { return true; };

    // List 1, the tree: it reaches over the whole outline range, keeps its
    // leaves in the lower left corner and leaves the middle and the upper
    // right nearly bare.
    const OutlineShape& tree = trees.shapes[1];
    const Coverage treeCover{tree};
    EXPECT_GT(extentOf(tree).height, 1.8);
    EXPECT_LT(treeCover.share(disc(0.45)), 0.1);
    EXPECT_LT(treeCover.share([](double x, double y) { return x > 0.1 && y > 0.1; }), 0.05);
    EXPECT_GT(treeCover.share([](double x, double y) { return x < -0.3 && y < -0.3; }), 0.4);
    EXPECT_LT(treeCover.share(everywhere), 0.3);

    // List 10, the feather: from corner to corner of the outline range, its
    // vanes split into many barbs, thin across the middle for the views that
    // cross it there.
    const OutlineShape& feather = feathers.shapes[1];
    const Coverage featherCover{feather};
    const Extent reach = extentOf(feather);
    EXPECT_GT(std::hypot(reach.width, reach.height), 2.3);
    EXPECT_GT(feather.polygons.size(), 40u);
    EXPECT_LT(featherCover.share(disc(0.3)), 0.5);

    // List 100, the ring: after the stray drop (the falling piece 1001) come
    // separate lobes around a clearing, open toward the upper right.
    const OutlineShape& ring = rings.shapes[1];
    ASSERT_GE(ring.polygons.size(), 9u);
    const OutlineShape lobes{{ring.polygons.begin() + 1, ring.polygons.end()}};
    const Coverage lobeCover{lobes};
    EXPECT_EQ(lobeCover.share(disc(0.45)), 0.0);
    EXPECT_GT(extentOf(lobes).width, 1.9);
    EXPECT_EQ(lobeCover.share([](double x, double y) {
        const double a = std::atan2(y, x);
        return std::hypot(x, y) < 1.1 && a > 0.05 && a < 1.1;
    }),
              0.0);
    EXPECT_GT(lobeCover.share([](double x, double y) {
        const double r = std::hypot(x, y);
        return r > 0.6 && r < 1.0 && x < 0.0 && y > 0.0;
    }),
              0.5);
}

}  // namespace
