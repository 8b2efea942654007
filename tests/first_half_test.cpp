#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "show/first_half.h"
#include "show/resource_map.h"
#include "show/show.h"
#include "show/show_camera.h"
#include "support/gl_test.h"
#include "support/test_pictures.h"
#include "support/test_show_data.h"

namespace {

constexpr int kSize = 200;  // the GlTest surface

// One square polygon of half-size 1 per shape, so every outline shape is a
// plain square whose footprint is easy to predict.
std::vector<uint8_t> squareShapes(int shapes) {
    const std::vector<int16_t> square{-30000, -30000, 30000, -30000, 30000, 30000, -30000, 30000};
    const std::string bytes = shapeFileBytes(std::vector<std::vector<int16_t>>(shapes, square));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Black pictures everywhere (so the darkening overlays, heads and walkers
// change nothing and every alpha picture is transparent), except a white
// title card and white tower tiles; the logo is one red ring.
void writeShowData(const std::string& dir) {
    std::filesystem::create_directories(dir + "/textures");
    auto write = [&dir](const char* file, bool white) {
        ASSERT_TRUE(writeTestJpeg(dir + "/" + file, 16, 16, [&](int, int) {
            return white ? Rgb8{255, 255, 255} : Rgb8{0, 0, 0};
        }));
    };
    for (const TextureManifestEntry& entry : kTextureManifest) {
        write(entry.colourFile,
              entry.slot == TextureSlot::titleCard || entry.slot == TextureSlot::floorAtlas);
        if (entry.alphaFile != nullptr) {
            write(entry.alphaFile, false);
        }
    }
    ASSERT_TRUE(writeTestJpeg(dir + "/" + kLogoFile, 128, 128, [](int x, int y) {
        const int dx = x - 64, dy = y - 64;
        const bool ring = dx * dx + dy * dy >= 30 * 30 && dx * dx + dy * dy < 31 * 31;
        return ring ? Rgb8{255, 0, 0} : Rgb8{0, 0, 0};
    }));
    for (const ShapeFileEntry& file : kShapeFileManifest) {
        ASSERT_TRUE(writeTestBytes(dir + "/" + file.fileName, squareShapes(3)));
    }
}

// Looking straight down -z from (x, y, z), as the show's camera does.
struct Eye {
    double x, y, z;
};

// A box of the world (z from z0 to z1) where an element may draw.
struct Footprint {
    double x0, y0, x1, y1, z0, z1;
};

struct PixelBox {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

const double kTanHalfView = std::tan(37.5 * M_PI / 180.0);

double pixelOf(double world, double eye, double depth) {
    return kSize / 2.0 + (world - eye) / (depth * kTanHalfView) * (kSize / 2.0);
}

// Where a footprint lands on the picture (rows counted from the bottom),
// widened by `margin` pixels.
PixelBox pixelsOf(const Footprint& f, const Eye& eye, int margin) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (double z : {f.z0, f.z1}) {
        for (double x : {f.x0, f.x1}) {
            x0 = std::min(x0, pixelOf(x, eye.x, eye.z - z));
            x1 = std::max(x1, pixelOf(x, eye.x, eye.z - z));
        }
        for (double y : {f.y0, f.y1}) {
            y0 = std::min(y0, pixelOf(y, eye.y, eye.z - z));
            y1 = std::max(y1, pixelOf(y, eye.y, eye.z - z));
        }
    }
    return PixelBox{
        static_cast<int>(std::floor(x0)) - margin, static_cast<int>(std::floor(y0)) - margin,
        static_cast<int>(std::ceil(x1)) + margin, static_cast<int>(std::ceil(y1)) + margin};
}

struct Picture {
    std::vector<uint8_t> rgb;
    std::vector<float> depth;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * kSize + x) * 3]; }
};

class FirstHalf : public GlTest {
protected:
    static void SetUpTestSuite() {
        data_ = ::testing::TempDir() + "first_half_data";
        writeShowData(data_);
    }

    void SetUp() override {
        GlTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(data_);
        context_ = std::make_unique<RenderContext>();
        context_->viewWidth = kSize;
        context_->viewHeight = kSize;
        show_ = std::make_unique<Show>();
        LoadFailure failure;
        ASSERT_TRUE(initialise(*show_, *context_, failure)) << failure.text;
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        GlTest::TearDown();
    }

    // One first-half frame at show time t seen from `eye`. The runtime's
    // generator, which only the towers read and nothing reseeds, is put back
    // to its start unless told otherwise.
    Picture render(double t, const Eye& eye, bool restartRuntimeRand = true) {
        if (restartRuntimeRand) {
            show_->clock.runtimeRandom.state = 1;
        }
        show_->clock.showTime = t;
        setCamera(*context_, eye.x, eye.y, eye.z, eye.x, eye.y, 0, 0, 1, 0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(75.0, 1.0, 0.01, 250.0);
        glMatrixMode(GL_MODELVIEW);
        // The lit pass calls the scenes on a cleared frame, looking through
        // the same camera.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        lookThroughCamera(*context_);
        GLint stackBefore = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackBefore);
        drawFirstHalf(*show_, *context_);
        GLint stackAfter = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &stackAfter);
        EXPECT_EQ(stackAfter, stackBefore) << "t = " << t;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "t = " << t;

        Picture picture;
        picture.rgb.resize(kSize * kSize * 3);
        picture.depth.resize(kSize * kSize);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
        glReadPixels(0, 0, kSize, kSize, GL_DEPTH_COMPONENT, GL_FLOAT, picture.depth.data());
        return picture;
    }

    static std::string data_;
    std::filesystem::path previous_;
    std::unique_ptr<RenderContext> context_;
    std::unique_ptr<Show> show_;
};
std::string FirstHalf::data_;

bool differs(const Picture& a, const Picture& b, int x, int y) {
    return !std::equal(a.at(x, y), a.at(x, y) + 3, b.at(x, y));
}

int countDifferences(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            count += differs(a, b, x, y);
        }
    }
    return count;
}

// The towers' count 35 ramp(115, 0.23) passes 1 here.
const double kSecondTower = 115.0 + 1.0 / (35.0 * 0.23);

// Where the towers stand: two sets from x = -68 to 12 and from 48 to 96,
// three units either side, their shadows 1.2 to the upper right, at most 77
// quarter tiles of 3 units high, between z = 3 and 10.
const Footprint kTowerBand{-71.0, 855.2, 100.2, 855.2 + 3.0 * 0.25 * 77 + 1.2, 3, 10};

// Elements with a sharp window: just outside it and just inside it the rest
// of the world has not moved, so every pixel that changes belongs to the
// element, and it must change where the element lies.
TEST_F(FirstHalf, ElementsAppearInsideTheirWindowsWhereTheyLie) {
    struct Case {
        const char* element;
        double outside;
        double inside;
        double stepPhase;  // only the scissors read it
        Eye eye;
        Footprint footprint;
        int leastChanged;  // pixels the element must change
    };
    // clang-format off
    const Case cases[] = {
        // White title card, added over the picture from 26 s to 46 s.
        {"title card opens", 26.0, 26.0 + 1e-9, 0.0, {-21.89, 161.6, 60.0},
         {-37.89, 145.6, -5.89, 177.6, 15, 15}, 8000},
        {"title card closes", 46.0, 46.0 - 1e-9, 0.0, {-21.89, 161.6, 60.0},
         {-37.89, 145.6, -5.89, 177.6, 15, 15}, 8000},
        // The logo's first contour is the last to go, at 29 s.
        {"red contour drawing", 29.0, 29.0 - 1e-9, 0.0, {19.4, 40.2, 20.0},
         {19.4 - 6.4, 40.2 - 3.8, 19.4 + 6.4, 40.2 + 3.8, 0, 0}, 40},
        // The scissors' black mask over the stripes from 125 s; with this step
        // clock it has jumped six snips to the left, to x = -3.8.
        {"scissors' mask", 125.0, 125.0 + 1e-9, 195.0, {-3.8, 939.4, 40.0},
         {-3.8, 939.4, 296.2, 1239.4, 0, 0}, 8000},
        // The first set's second tower rises (and the second set moves on).
        {"towers", kSecondTower - 1e-9, kSecondTower + 1e-9, 0.0, {12.0, 880.0, 90.0},
         kTowerBand, 60},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        show_->clock.stepPhase = c.stepPhase;
        const Picture before = render(c.outside, c.eye);
        const Picture after = render(c.inside, c.eye);
        const PixelBox box = pixelsOf(c.footprint, c.eye, 2);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (differs(before, after, x, y)) {
                    (box.contains(x, y) ? inside : outside) += 1;
                }
            }
        }
        EXPECT_GE(inside, c.leastChanged);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(FirstHalf, ElementsTakeTheirColours) {
    // The title card adds white; the contour is red (brightened by the
    // shapes printed over it); the mask is black; the backdrop is the first
    // world colour where nothing else lies.
    const Picture card = render(30.0, {-21.89, 161.6, 60.0});
    const uint8_t* middle = card.at(kSize / 2, kSize / 2);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[1], 255);
    EXPECT_EQ(middle[2], 255);

    const Eye ringEye{19.4, 40.2, 20.0};
    const Picture ring = render(29.0 - 1e-9, ringEye);
    const Picture noRing = render(29.0, ringEye);
    int red = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (differs(ring, noRing, x, y)) {
                const uint8_t* p = ring.at(x, y);
                red += p[0] > 150 && p[1] < 30 && p[2] < 30;
            }
        }
    }
    EXPECT_GT(red, 40);

    show_->clock.stepPhase = 195.0;
    const Eye maskEye{-3.8, 939.4, 40.0};
    const Picture masked = render(125.0 + 1e-9, maskEye);
    const uint8_t* cut = masked.at(kSize * 3 / 4, kSize * 3 / 4);
    EXPECT_EQ(cut[0] + cut[1] + cut[2], 0);
    const uint8_t* uncut = masked.at(kSize / 4, kSize / 4);
    EXPECT_GT(uncut[0] + uncut[1] + uncut[2], 30);

    const Picture backdrop = render(100.0, {0.0, 320.0, 30.0});
    const uint8_t* blue = backdrop.at(kSize / 2, kSize / 2);
    EXPECT_NEAR(blue[0], 0, 2);
    EXPECT_NEAR(blue[1], 77, 2);
    EXPECT_NEAR(blue[2], 128, 2);
}

// Only the towers are drawn with the depth test on, so only they leave depth
// behind the machine layer's depth clear.
TEST_F(FirstHalf, OnlyTheTowersWriteDepth) {
    const Eye eye{12.0, 880.0, 90.0};
    const PixelBox box = pixelsOf(kTowerBand, eye, 2);
    for (double t : {115.0, 115.0 + 1e-6, 130.0}) {
        SCOPED_TRACE(t);
        const Picture picture = render(t, eye);
        int written = 0;
        int stray = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (picture.depth[static_cast<size_t>(y) * kSize + x] < 1.0f) {
                    (box.contains(x, y) ? written : stray) += 1;
                }
            }
        }
        EXPECT_EQ(written > 0, t > 115.0);
        EXPECT_EQ(stray, 0);
    }
}

TEST_F(FirstHalf, SameShowTimeGivesTheSamePicture) {
    const Eye eye{12.0, 880.0, 70.0};
    for (double t : {-3.0, 20.0, 56.0, 75.0, 100.0, 120.0, 130.0}) {
        SCOPED_TRACE(t);
        show_->clock.stepPhase = 1.43 * t;
        const Eye moving{12.0, 8.0 * t - 125.0, 60.0};
        const Picture first = render(t, moving);
        // Whatever the scenes' generator held before, every group reseeds it.
        show_->clock.random.state = 0x9e3779b9u;
        EXPECT_EQ(countDifferences(first, render(t, moving)), 0);
    }
    // The towers' heights come from the runtime's rand(), which nothing
    // reseeds: frame after frame they flicker, and nothing else does.
    const Picture first = render(120.0, eye, false);
    const Picture second = render(120.0, eye, false);
    const PixelBox box = pixelsOf(kTowerBand, eye, 2);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (differs(first, second, x, y)) {
                (box.contains(x, y) ? inside : outside) += 1;
            }
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The towers' places come from the scenes' generator in their draw order
// (each tower takes two for its place, one for its grey and five for its
// glint) and their heights from the runtime's rand(); only they leave depth.
TEST_F(FirstHalf, TowersStandWhereTheirDrawsPutThem) {
    RandomGenerator scenes;
    showSeed(scenes, 23453453);
    const double z1 = 10.0 - 7.0 * frand(scenes);
    const double x1 = 80.0 * frand(scenes) - 68.0;
    for (int i = 0; i < 6; ++i) {
        frand(scenes);
    }
    const double z2 = 10.0 - 7.0 * frand(scenes);
    const double x2 = 48.0 * (frand(scenes) + 1.0);
    RandomGenerator runtime;
    const int k1 = nextRandom(runtime) % 70 + 8;
    const int k2 = nextRandom(runtime) % 50 + 5;

    const Eye eye{12.0, 880.0, 90.0};
    const Footprint first{x1 - 3.0, 855.2, x1 + 4.2, 855.2 + 0.75 * k1 + 1.2, z1, z1};
    const Footprint second{x2 - 3.0, 855.2, x2 + 4.2, 855.2 + 0.75 * k2 + 1.2, z2, z2};
    const PixelBox boxes[] = {pixelsOf(first, eye, 2), pixelsOf(second, eye, 2)};
    const Picture picture = render(115.0 + 1e-6, eye);
    int highest[2] = {-1, -1};
    int stray = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (picture.depth[static_cast<size_t>(y) * kSize + x] == 1.0f) {
                continue;
            }
            bool placed = false;
            for (int b = 0; b < 2; ++b) {
                if (boxes[b].contains(x, y)) {
                    highest[b] = std::max(highest[b], y);
                    placed = true;
                }
            }
            stray += !placed;
        }
    }
    EXPECT_EQ(stray, 0);
    // Each tower reaches up to its own height.
    for (int b = 0; b < 2; ++b) {
        EXPECT_GE(highest[b], boxes[b].y1 - 6) << b;
    }
}

// The music reaches the first half only through treble and bass, which stay
// at their silent values up to spectrum values of 0.03 and 0.2; above them the
// skips and widths of the strands change the picture.
TEST_F(FirstHalf, SilentSpectrumTakesTheSilentValues) {
    const Eye eye{12.0, 275.0, 60.0};
    auto withSpectrum = [&](float treble, float bass) {
        std::fill(std::begin(show_->spectrum), std::end(show_->spectrum), 0.0f);
        show_->spectrum[230] = treble;
        show_->spectrum[2] = bass;
        return render(44.9, eye);
    };
    const Picture silent = withSpectrum(0.0f, 0.0f);
    EXPECT_EQ(countDifferences(silent, withSpectrum(0.03f, 0.2f)), 0);
    EXPECT_GT(countDifferences(silent, withSpectrum(0.2f, 0.0f)), 50);
    EXPECT_GT(countDifferences(silent, withSpectrum(0.0f, 1.0f)), 50);
}

// Each layer pushes and pops its own views and transforms: on its own it
// leaves the model-view stack as deep as it found it.
TEST_F(FirstHalf, EachLayerLeavesTheMatrixStackAsItFoundIt) {
    using Layer = void (*)(const SceneFrame&);
    for (const Layer layer : {Layer{drawOpeningLayer}, Layer{drawMachineLayer}}) {
        for (double t : {-3.0, 30.0, 41.0, 70.0, 100.0, 126.0, 141.0}) {
            show_->clock.showTime = t;
            show_->clock.stepPhase = 1.43 * t;
            GLint before = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
            layer(sceneFrame(*show_, *context_));
            GLint after = 0;
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
            EXPECT_EQ(after, before) << t;
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << t;
        }
    }
}

}  // namespace
