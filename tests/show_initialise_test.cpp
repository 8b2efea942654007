/*
 * Checks initialise, which loads textures, display lists and the paths traced from the logo out of
 * the working directory, against the test show data. The fixture moves into that directory for
 * each test and back afterwards, and gives each test a fresh RenderContext and Show. One test
 * checks what a full load leaves in GL state and in the show. The other breaks one file at a time
 * and checks the failure's caption and text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "show/show.h"
#include "support/gl_test.h"
#include "support/test_pictures.h"
#include "support/test_show_data.h"

namespace {

// A data directory with every file the show loads: small pictures, a logo
// with one red ring, and shape files.
class ShowInitialise : public GlTest {
protected:
    static void SetUpTestSuite() {
        // The data directory is found once for the whole suite; an empty path means no data is
        // available.
        data_ = testShowData();
        ASSERT_FALSE(data_.empty());
    }

    void SetUp() override {
        // The GL context comes up first, then the working directory changes. TearDown undoes these
        // steps in the reverse order.
        GlTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(data_);
        context_ = std::make_unique<RenderContext>();
        show_ = std::make_unique<Show>();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        GlTest::TearDown();
    }

    static std::string data_;
    std::filesystem::path previous_;
    std::unique_ptr<RenderContext> context_;
    std::unique_ptr<Show> show_;
};
std::string ShowInitialise::data_;

// Binds the slot's texture name and reads one parameter from it, leaving that texture bound.
GLint textureParameter(const RenderContext& context, int slot, GLenum parameter) {
    glBindTexture(GL_TEXTURE_2D, textureName(context.textures, slot));
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    return value;
}

TEST_F(ShowInitialise, LoadsEverythingWithItsState) {
    // A clock set away from its start shows that initialise resets it to -3.0 and -0.3.
    show_->clock.showTime = 50.0;
    LoadFailure failure;
    ASSERT_TRUE(initialise(*show_, *context_, failure)) << failure.caption << ": " << failure.text;
    // Slots in load order. GL names are expected to rise along this list, slot 23 to be the only
    // nearest-filtered one, and slots 3 and 10 the only clamped ones.
    const int slots[] = {2,  3,   10, 11, 12, 13, 300, 400, 500, 21,  22, 23,
                         24, 224, 25, 30, 31, 32, 50,  51,  60,  100, 101};
    GLuint previous = 0;
    for (int slot : slots) {
        // Created in list order.
        EXPECT_GT(textureName(context_->textures, slot), previous) << slot;
        previous = textureName(context_->textures, slot);
        const bool nearest = slot == 23;
        const bool clamped = slot == 3 || slot == 10;
        EXPECT_EQ(textureParameter(*context_, slot, GL_TEXTURE_MAG_FILTER),
                  nearest ? GL_NEAREST : GL_LINEAR)
            << slot;
        EXPECT_EQ(textureParameter(*context_, slot, GL_TEXTURE_MIN_FILTER),
                  nearest ? GL_NEAREST : GL_LINEAR)
            << slot;
        EXPECT_EQ(textureParameter(*context_, slot, GL_TEXTURE_WRAP_S),
                  clamped ? GL_CLAMP_TO_EDGE : GL_REPEAT)
            << slot;
    }
    // Slot 1 is never loaded, so its name stays 0.
    EXPECT_EQ(textureName(context_->textures, 1), 0u);
    // Lists: 1 and 2 of f.txt (0 does not exist), 9..11 of f2.txt, pieces from 1000.
    EXPECT_FALSE(glIsList(0));
    for (GLuint list : {1u, 2u, 9u, 11u, 99u, 101u, 199u, 201u, 1000u, 1002u}) {
        EXPECT_TRUE(glIsList(list)) << list;
    }
    // The logo's ring becomes contours; the clocks start before zero.
    int traced = 0;
    for (const Path& contour : show_->paths.contourPaths) {
        traced += contour.count;
    }
    EXPECT_GT(traced, 150);  // most of the ring's 190 pixels
    EXPECT_EQ(show_->clock.showTime, -3.0);
    EXPECT_EQ(show_->clock.stepPhase, -0.3);
    EXPECT_EQ(show_->paths.figurePaths()[0].count, 774);
}

TEST_F(ShowInitialise, BrokenFilesStopWithTheirMessage) {
    struct Case {
        const char* file;
        std::vector<uint8_t> replacement;  // empty: the file is removed
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"textures/f3.txt", {}, "textures//f3.txt", "Shape"},
        {"textures/f4.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "textures//f4.txt", "Shape"},
        {"textures/trnr.jpg", {}, "textures//trnr.jpg", "Jpg !"},
        {"textures/paper.jpg", {}, "textures/paper.jpg", "Jpg"},
        {"textures/pattern4.jpg", {0xff, 0xd8, 0xff, 0xc9, 0, 2}, "textures/pattern4.jpg", "Jpg !"},
        {"textures/zepa.jpg", {}, "textures/zepa.jpg", "Jpg !"},
    };
    // Each case backs up one file, removes or overwrites it, expects initialise on a fresh Show to
    // fail, then renames the backup back so the next case breaks only its own file.
    for (const Case& c : cases) {
        const std::string path = data_ + "/" + c.file;
        const std::string saved = path + ".saved";
        // Overwriting lets a backup left over from an earlier run be replaced instead of making
        // the copy throw.
        std::filesystem::copy_file(path, saved, std::filesystem::copy_options::overwrite_existing);
        if (c.replacement.empty()) {
            std::filesystem::remove(path);
        } else {
            ASSERT_TRUE(writeTestBytes(path, c.replacement));
        }
        auto show = std::make_unique<Show>();
        LoadFailure failure;
        EXPECT_FALSE(initialise(*show, *context_, failure)) << c.file;
        EXPECT_EQ(failure.text, c.text);
        EXPECT_EQ(failure.caption, c.caption);
        std::filesystem::rename(saved, path);
    }
}

}  // namespace
