/*
 * Tests the second half of the show at fixed show times. Pure count functions are checked for each
 * envelope, and drawing functions are run under GL feedback against the show's generated paths.
 * captureMarkers parses the feedback buffer into pass-through markers, polygon vertices and a
 * primitive count. The fixture turns display lists 1001 to 1032 into markers, so the shape lists
 * the falling shapes call can be counted. frameAt builds a SceneFrame for a set time and treble,
 * and the generator state a frame is left with counts the draws a scene took.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "base/random.h"
#include "show/second_half.h"
#include "show/second_half_counts.h"
#include "show/second_half_layers.h"
#include "show/show.h"
#include "show/show_paths.h"
#include "support/gl_test.h"

namespace {

// Each case pins an envelope's count at one time, mostly near its edges. For example, the falling
// shapes number 179 at 214.3 and 180 at 214.34, then 2 at 241.3 but 0 at 241.34.
TEST(SecondHalfCounts, EnvelopesSelectTheDescribedNumbers) {
    struct Case {
        const char* what;
        std::function<int(double)> count;
        double t;
        int expected;
    };
    // Binds a start time to towerLevelCount so it fits the one-argument count type. The start-220
    // cases check that the count is 0 before the start and climbs after it as it does for start
    // 218.
    const auto tower = [](double start) {
        return [start](double t) { return towerLevelCount(t, start); };
    };
    const Case cases[] = {
        {"falling shapes", fallingShapeCount, 211.0, 0},
        {"falling shapes", fallingShapeCount, 212.0, 54},
        {"falling shapes", fallingShapeCount, 214.3, 179},
        {"falling shapes", fallingShapeCount, 214.34, 180},
        {"falling shapes", fallingShapeCount, 238.0, 180},
        {"falling shapes", fallingShapeCount, 241.3, 2},
        {"falling shapes", fallingShapeCount, 241.34, 0},
        {"first trails", firstTrailCount, 190.0, 0},
        {"first trails", firstTrailCount, 192.0, 100},
        {"first trails", firstTrailCount, 194.0, 200},
        {"first trails", firstTrailCount, 218.0, 200},
        {"first trails", firstTrailCount, 219.0, 100},
        {"first trails", firstTrailCount, 220.0, 0},
        {"second trails", secondTrailCount, 217.0, 0},
        {"second trails", secondTrailCount, 221.0, 200},
        {"second trails", secondTrailCount, 238.9, 5},
        {"second trails", secondTrailCount, 239.0, 0},
        {"arm row", armRowCount, 150.0, 5},
        {"arm row", armRowCount, 155.0, 5},
        {"arm row", armRowCount, 155.5, 3},
        {"arm row", armRowCount, 156.0, 0},
        {"group B", groupBFigureCount, 147.0, 0},
        {"group B", groupBFigureCount, 147.3, 1},
        {"group B", groupBFigureCount, 147.5, 1},
        {"group B", groupBFigureCount, 147.6, 2},
        {"group B", groupBFigureCount, 205.4, 2},
        {"group B", groupBFigureCount, 205.5, 1},
        {"group B", groupBFigureCount, 205.9, 1},
        {"group B", groupBFigureCount, 206.0, 0},
        {"group G", groupGFigureCount, 148.0, 0},
        {"group G", groupGFigureCount, 148.5, 2},
        {"group G", groupGFigureCount, 170.0, 4},
        {"group G", groupGFigureCount, 201.0, 0},
        {"tower", tower(218.0), 218.0, 0},
        {"tower", tower(218.0), 218.05, 1},
        {"tower", tower(218.0), 218.91, 10},
        {"tower, single sample", tower(220.0), 219.5, 0},
        {"tower, single sample", tower(220.0), 220.05, 1},
        {"tower, single sample", tower(220.0), 220.91, 10},
        {"pictures", fallingPictureRows, 150.0, 4},
        {"pictures", fallingPictureRows, 157.5, 2},
        {"pictures", fallingPictureRows, 158.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count(c.t), c.expected) << c.what << " at " << c.t;
    }
}

// What a drawing produced in feedback mode: the pass-through markers, and
// every polygon vertex as x, y, z, r, g, b, a.
using FeedbackPoint = std::array<float, 7>;
// The result of one capture: markers in the order they were issued, polygon vertices flattened
// across all polygons, and primitives counting polygons, lines and the other tokens alike.
struct Feedback {
    std::vector<float> markers;
    std::vector<FeedbackPoint> vertices;
    int primitives = 0;
};

Feedback captureMarkers(const std::function<void()>& draw) {
    // Static, so the buffer of 2^22 floats is allocated once and reused by every capture. It must
    // stay alive until glRenderMode(GL_RENDER) has returned the count.
    static std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of floats written, or a negative value on overflow.
    // In that case the loop below reads nothing.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflowed";
    constexpr int kStride = 7;  // x, y, z and four colour values
    Feedback feedback;
    // Each token is followed by its own payload, so i must advance by exactly that payload or the
    // next token would be read from the wrong place.
    for (GLint i = 0; i < used;) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        if (token == GL_PASS_THROUGH_TOKEN) {
            feedback.markers.push_back(buffer[i++]);
        } else if (token == GL_POLYGON_TOKEN) {
            // A polygon token carries its vertex count and then that many vertices of 7 floats
            // each. A triangle therefore takes 1 + 1 + 21 = 23 floats.
            const GLint count = static_cast<GLint>(buffer[i++]);
            for (GLint k = 0; k < count; ++k, i += kStride) {
                FeedbackPoint vertex;
                std::copy(&buffer[i], &buffer[i] + kStride, vertex.begin());
                feedback.vertices.push_back(vertex);
            }
            ++feedback.primitives;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            // Line tokens carry two vertices.
            i += 2 * kStride;
            ++feedback.primitives;
        } else {
            // Point, bitmap and pixel tokens each carry a single vertex.
            i += kStride;
            ++feedback.primitives;
        }
    }
    return feedback;
}

// Matches any vertex whose red, green and blue each lie within 1e-3 of the given colour; alpha is
// not compared.
bool hasColour(const Feedback& feedback, float r, float g, float b) {
    return std::any_of(feedback.vertices.begin(), feedback.vertices.end(), [&](const auto& v) {
        return std::fabs(v[3] - r) < 1e-3f && std::fabs(v[4] - g) < 1e-3f &&
               std::fabs(v[5] - b) < 1e-3f;
    });
}

// The second half with the show's generated paths and no textures. The
// shape lists the falling shapes call each leave a marker in feedback mode.
class SecondHalf : public GlTest {
protected:
    // Paths are generated once per suite from a default-constructed generator, so every test sees
    // the same paths.
    static void SetUpTestSuite() {
        paths_ = new ShowPaths;
        RandomGenerator generator;
        generateShowPaths(*paths_, generator);
    }
    static void TearDownTestSuite() {
        delete paths_;
        paths_ = nullptr;
    }

    void SetUp() override {
        GlTest::SetUp();
        show_ = std::make_unique<Show>();
        // Copies the suite's paths into a fresh Show, so changes one test makes to its Show do not
        // reach the others.
        show_->paths = *paths_;
        context_ = std::make_unique<RenderContext>();
        context_->viewWidth = 200;
        context_->viewHeight = 200;
        // Each of the 32 lists holds only a pass-through of its own number. Calling a shape list
        // therefore leaves that number as a marker and draws nothing.
        for (GLuint list = 1001; list <= 1032; ++list) {
            glNewList(list, GL_COMPILE);
            glPassThrough(static_cast<GLfloat>(list));
            glEndList();
        }
        // A view wide enough that nothing of the world is clipped.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-5000, 5000, -5000, 5000, -5000, 5000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // The show time is set before sceneFrame reads the show. The treble is written after it, so it
    // replaces whatever treble sceneFrame put in the frame.
    SceneFrame frameAt(double t, double treble = 0.0) {
        show_->clock.showTime = t;
        SceneFrame frame = sceneFrame(*show_, *context_);
        frame.treble = treble;
        return frame;
    }

    // One whole frame of the show at show time t, read back.
    std::vector<uint8_t> renderShow(double t) {
        show_->clock.showTime = t;
        FrameRecord frame;
        renderFrame(*show_, 0.0, *context_, frame);
        std::vector<uint8_t> pixels(200 * 200 * 3);
        // Packing alignment 1 makes the rows tightly packed, so the read fills exactly 200 × 200 ×
        // 3 bytes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 200, 200, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static ShowPaths* paths_;
    std::unique_ptr<Show> show_;
    std::unique_ptr<RenderContext> context_;
};
ShowPaths* SecondHalf::paths_ = nullptr;

TEST_F(SecondHalf, FallingShapesCallOneShapePerShapeInEachPass) {
    struct Case {
        double t;
        int shapes;
    };
    for (const Case c :
         {Case{211.0, 0}, Case{212.0, 54}, Case{214.34, 180}, Case{230.0, 180}, Case{241.34, 0}}) {
        const Feedback feedback = captureMarkers([&] { drawFallingShapes(frameAt(c.t)); });
        // Each shape is called once in the shadow pass and once in the colour pass, so there are
        // twice as many markers as shapes. For example, 54 shapes leave 108 markers.
        ASSERT_EQ(feedback.markers.size(), 2u * c.shapes) << c.t;
        // The shadow pass and the colour pass draw the same shapes in the same order.
        for (int i = 0; i < c.shapes; ++i) {
            EXPECT_EQ(feedback.markers[i], feedback.markers[c.shapes + i]) << c.t << " " << i;
        }
        // With all 180 shapes drawn, the list numbers must stay within 1001 to 1032 and reach near
        // both ends, below 1005 and above 1028.
        if (c.shapes == 180) {
            const auto [lowest, highest] =
                std::minmax_element(feedback.markers.begin(), feedback.markers.end());
            EXPECT_GE(*lowest, 1001.0f);
            EXPECT_LE(*highest, 1032.0f);
            EXPECT_LT(*lowest, 1005.0f);
            EXPECT_GT(*highest, 1028.0f);
        }
    }
}

// Each trail takes three draws for its layout and the figures it draws take
// none, so the generator's state tells how many trails a frame laid out.
TEST_F(SecondHalf, TrailSetsLayOutOneTrailPerCount) {
    struct Case {
        void (*draw)(const SceneFrame&);
        double t;
        int trails;
        bool visible;
    };
    const Case cases[] = {
        {drawFirstTrails, 190.0, 0, false},   {drawFirstTrails, 194.0, 200, true},
        {drawFirstTrails, 210.0, 200, true},  {drawFirstTrails, 219.0, 100, true},
        {drawFirstTrails, 220.0, 0, false},   {drawSecondTrails, 217.0, 0, false},
        {drawSecondTrails, 230.0, 200, true}, {drawSecondTrails, 239.0, 0, false},
    };
    for (const Case& c : cases) {
        // The frame is built once and kept, because its generator state is read after the draw.
        const SceneFrame frame = frameAt(c.t);
        const Feedback feedback = captureMarkers([&] { c.draw(frame); });
        RandomGenerator expected;
        // The frame's generator is compared with one seeded 234234 and stepped three times per
        // trail. For 200 trails that is 600 steps.
        showSeed(expected, 234234);
        for (int i = 0; i < 3 * c.trails; ++i) {
            nextRandom(expected);
        }
        EXPECT_EQ(frame.random.state, expected.state) << c.t;
        // Visibility is checked apart from the draw count: a set with any trail laid out must also
        // produce primitives.
        EXPECT_EQ(feedback.primitives > 0, c.visible) << c.t;
    }
}

TEST_F(SecondHalf, ArmRowJerksWithTheTrebleUntilItGoes) {
    const auto armsAt = [&](double t, double treble) {
        return captureMarkers([&] { drawArmRow(frameAt(t, treble)); }).vertices;
    };
    const auto still = armsAt(150.0, 0.0);
    ASSERT_FALSE(still.empty());
    // Treble 0.5 sets the phase back by 0.9, as three seconds less would.
    EXPECT_EQ(armsAt(150.0, 0.5), armsAt(147.0, 0.0));
    // Shows that the treble really moves the arms. A row that ignored time would pass the
    // comparison above but fail this one.
    EXPECT_NE(armsAt(150.0, 0.5), still);
    EXPECT_FALSE(armsAt(155.0, 0.0).empty());
    // By 156 the row is gone, where armRowCount gives 0.
    EXPECT_TRUE(armsAt(156.0, 0.0).empty());
}

// Figure 4 of group B carries a pole whose upper half has its own colour.
TEST_F(SecondHalf, GroupBShowsOneOrTwoFigures) {
    struct Case {
        double t;
        bool figure3;
        bool figure4;
    };
    for (const Case c :
         {Case{147.0, false, false}, Case{147.3, true, false}, Case{150.0, true, true},
          Case{205.7, true, false}, Case{206.0, false, false}}) {
        const Feedback feedback =
            captureMarkers([&] { drawFigureGroup(frameAt(c.t), FigureGroup::b); });
        // Any primitive stands for figure 3, which is present whenever group B's count is at least
        // 1. Figure 4 is recognised only by the colour of its pole's upper half.
        EXPECT_EQ(feedback.primitives > 0, c.figure3) << c.t;
        EXPECT_EQ(hasColour(feedback, 0.85f, 0.8f, 0.6f), c.figure4) << c.t;
    }
}

TEST_F(SecondHalf, TowerLevelsStartWithTheBuild) {
    struct Case {
        double towerStart;
        double t;
        bool levels;
    };
    for (const Case c : {Case{218.0, 217.99, false}, Case{218.0, 218.05, true},
                         Case{220.0, 219.99, false}, Case{220.0, 220.05, true}}) {
        // Set before frameAt builds the frame, so the case's build start is in place when the
        // tower is drawn.
        show_->towerStart = c.towerStart;
        const Feedback feedback = captureMarkers([&] { drawRisingTower(frameAt(c.t)); });
        EXPECT_EQ(feedback.primitives > 0, c.levels) << c.towerStart << " " << c.t;
    }
}

TEST_F(SecondHalf, EveryFrameLeavesTheMatrixStacksAndErrorsAlone) {
    // Steps from 141.5 by 4.5 up to 245.0, drawing twenty-four frames across the half.
    for (double t = 141.5; t < 247.0; t += 4.5) {
        GLint before = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
        show_->clock.showTime = t;
        drawSecondHalf(*show_, *context_);
        GLint after = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        EXPECT_EQ(after, before) << t;
        // glGetError reports one pending error per call, so an error left by a frame is caught at
        // that frame's time.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << t;
    }
}

TEST_F(SecondHalf, SameShowTimeSamePictureAndBlackAfterTheFade) {
    const std::vector<uint8_t> first = renderShow(185.0);
    const std::vector<uint8_t> other = renderShow(225.0);
    // Rendering 225 between the two 185 frames shows that a frame depends on show time and not on
    // what was drawn before it.
    const std::vector<uint8_t> again = renderShow(185.0);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The 225 frame must show something brighter than 20, so a picture that is always black cannot
    // pass the fade check below.
    EXPECT_TRUE(std::any_of(other.begin(), other.end(), [](uint8_t v) { return v > 20; }));

    const std::vector<uint8_t> faded = renderShow(246.0);
    // At 246 every byte is 0, so the fade has reached full black.
    EXPECT_TRUE(std::all_of(faded.begin(), faded.end(), [](uint8_t v) { return v == 0; }));
}

}  // namespace
