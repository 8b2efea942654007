#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "show/cues.h"
#include "show/machine_cues.h"
#include "support/gl_test.h"

namespace {

void drawCues(const SceneFrame& frame, std::span<const DialCue> cues) {
    drawDialCues(frame, cues);
}
void drawCues(const SceneFrame& frame, std::span<const GadgetCue> cues) {
    drawGadgetCues(frame, cues);
}
void drawCues(const SceneFrame& frame, std::span<const EyeCue> cues) {
    drawEyeCues(frame, cues);
}

// A cue that is drawn takes its draws from the frame's generator, so the
// generator tells whether and how many figures a table drew.
class Cues : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        show_ = std::make_unique<Show>();
        context_ = std::make_unique<RenderContext>();
    }

    SceneFrame frameAt(double t) {
        SceneFrame frame = sceneFrame(*show_, *context_);
        frame.t = t;
        frame.random.state = kSentinel;
        return frame;
    }

    // Each cue of a table alone: not drawn at either finite edge of its
    // window, drawn just inside both, and drawn at both ends of the show
    // where its window is open.
    template <class Cue>
    void expectStrictWindows(const char* table, std::span<const Cue> cues) {
        for (size_t i = 0; i < cues.size(); ++i) {
            SCOPED_TRACE(std::string(table) + ", cue " + std::to_string(i));
            const Cue& cue = cues[i];
            ASSERT_LT(cue.from, cue.to);
            const auto drawn = [&](double t) {
                const SceneFrame frame = frameAt(t);
                drawCues(frame, std::span<const Cue>(&cue, 1));
                return frame.random.state != kSentinel;
            };
            if (std::isfinite(cue.from)) {
                EXPECT_FALSE(drawn(cue.from));
                EXPECT_TRUE(drawn(std::nextafter(cue.from, kAlways)));
            } else {
                EXPECT_TRUE(drawn(-3.0));
            }
            if (std::isfinite(cue.to)) {
                EXPECT_FALSE(drawn(cue.to));
                EXPECT_TRUE(drawn(std::nextafter(cue.to, -kAlways)));
            } else {
                EXPECT_TRUE(drawn(246.0));
            }
        }
    }

    static constexpr uint32_t kSentinel = 12345u;
    std::unique_ptr<Show> show_;
    std::unique_ptr<RenderContext> context_;
};

TEST_F(Cues, MachineCuesShowStrictlyInsideTheirWindows) {
    expectStrictWindows<DialCue>("bundle A dials", kBundleADials);
    expectStrictWindows<DialCue>("middle dials", kMiddleDials);
    expectStrictWindows<GadgetCue>("middle gadgets", kMiddleGadgets);
    expectStrictWindows<EyeCue>("middle eyes", kMiddleEyes);
    expectStrictWindows<EyeCue>("upper eye", kUpperEye);
    expectStrictWindows<GadgetCue>("upper gadget", kUpperGadget);
    expectStrictWindows<DialCue>("upper dials", kUpperDials);
    expectStrictWindows<DialCue>("top dial", kTopDial);
    expectStrictWindows<GadgetCue>("top gadgets", kTopGadgets);
}

// A whole table draws the cues that show, each taking its figure's draws:
// 22 a dial wheel, 14 a gadget.
TEST_F(Cues, TablesDrawEveryCueThatShows) {
    struct Case {
        const char* table;
        double t;
        int shown;
        int drawsEach;
        void (*draw)(const SceneFrame&);
    };
    const Case cases[] = {
        {"middle dials", 55.42, 2, 22, [](const SceneFrame& f) { drawDialCues(f, kMiddleDials); }},
        {"middle dials", 60.0, 5, 22, [](const SceneFrame& f) { drawDialCues(f, kMiddleDials); }},
        {"middle dials", 80.2, 2, 22, [](const SceneFrame& f) { drawDialCues(f, kMiddleDials); }},
        {"bundle A dials", 98.5, 3, 22,
         [](const SceneFrame& f) { drawDialCues(f, kBundleADials); }},
        {"top gadgets", 118.1, 2, 14, [](const SceneFrame& f) { drawGadgetCues(f, kTopGadgets); }},
        {"top gadgets", 117.0, 0, 14, [](const SceneFrame& f) { drawGadgetCues(f, kTopGadgets); }},
    };
    for (const Case& c : cases) {
        const SceneFrame frame = frameAt(c.t);
        c.draw(frame);
        RandomGenerator expected;
        expected.state = kSentinel;
        for (int i = 0; i < c.shown * c.drawsEach; ++i) {
            nextRandom(expected);
        }
        EXPECT_EQ(frame.random.state, expected.state) << c.table << " at " << c.t;
    }
}

// Every eye starts from its own seed, so the last eye drawn decides the
// generator whatever came before it.
TEST_F(Cues, EyesReseedBeforeEachEye) {
    const SceneFrame frame = frameAt(100.5);
    drawEyeCues(frame, kMiddleEyes);
    RandomGenerator expected;
    showSeed(expected, 52345345);
    nextRandom(expected);
    EXPECT_EQ(frame.random.state, expected.state);
}

// A layer's table marks every element each frame, open or not, so that the
// fill profile names them all, and draws an element only strictly inside its
// window.
TEST_F(Cues, ElementTablesMarkEveryElementAndDrawInsideWindows) {
    static std::vector<std::string> seen;
    ElementProbe probe{[](void*, const char* element) {
                           seen.emplace_back(element != nullptr ? element : "(end)");
                       },
                       nullptr};
    context_->probe = &probe;
    static constexpr SceneElement kTable[] = {
        {"test: always", [](const SceneFrame&) { seen.emplace_back("drew always"); }},
        {"test: window", [](const SceneFrame&) { seen.emplace_back("drew window"); }, 10, 20},
        {"test: until", [](const SceneFrame&) { seen.emplace_back("drew until"); }, -kAlways, 10},
    };
    const struct {
        double t;
        std::vector<std::string> seen;
    } cases[] = {
        {5.0,
         {"test: always", "drew always", "test: window", "test: until", "drew until", "(end)"}},
        {10.0, {"test: always", "drew always", "test: window", "test: until", "(end)"}},
        {15.0,
         {"test: always", "drew always", "test: window", "drew window", "test: until", "(end)"}},
        {20.0, {"test: always", "drew always", "test: window", "test: until", "(end)"}},
    };
    for (const auto& c : cases) {
        seen.clear();
        drawElements(frameAt(c.t), kTable);
        EXPECT_EQ(seen, c.seen) << c.t;
    }
    context_->probe = nullptr;
}

}  // namespace
