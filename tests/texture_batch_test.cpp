#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/texture_batch.h"
#include "assets/texture_loader.h"
#include "demo/platform_upload_contexts.h"
#include "support/gl_test.h"
#include "support/test_pictures.h"

namespace {

// Detail in every block, so that the driver's compression has work to do.
Rgb8 busy(int x, int y) {
    return {static_cast<uint8_t>(x * 7 + y * 3), static_cast<uint8_t>((x ^ y) * 5),
            static_cast<uint8_t>(255 - y * 4)};
}

// What a texture holds, as the show's context sees it.
struct TextureState {
    GLint format = 0;
    GLint compressed = 0;
    std::vector<uint8_t> image;  // the compressed image, or the RGBA texels
    GLint minFilter = 0;
    GLint magFilter = 0;
    bool operator==(const TextureState&) const = default;
};

TextureState readTexture(GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    TextureState state;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &state.format);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &state.compressed);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &state.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &state.magFilter);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (state.compressed) {
        GLint size = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
        state.image.resize(static_cast<size_t>(size));
        glGetCompressedTexImage(GL_TEXTURE_2D, 0, state.image.data());
    } else {
        state.image.resize(static_cast<size_t>(width) * height * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, state.image.data());
    }
    return state;
}

// The file cut to its first `fraction`: the decoder finds its data ending.
bool writeCutCopy(const std::string& from, const std::string& to, double fraction) {
    std::ifstream in(from, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.resize(static_cast<size_t>(bytes.size() * fraction));
    return writeTestBytes(to, bytes);
}

class TextureBatchTest : public GlTest {
protected:
    // Loads the jobs as a batch with `contexts` loading contexts.
    // The finishing thread takes no job itself unless `callerHelps`, so the
    // workers' ways are the ones tested.
    bool loadBatch(RenderContext& context, const std::vector<TextureJob>& jobs, int contexts,
                   LoadFailure& failure, bool callerHelps = false) {
        HeadlessUploadContexts record;
        context.uploads = headlessUploadContexts(record, gl_, contexts);
        EXPECT_EQ(context.uploads.count, contexts);
        TextureBatch batch;
        batch.callerHelps = callerHelps;
        beginTextureBatch(batch, context, jobs.data(), static_cast<int>(jobs.size()));
        const bool loaded = finishTextureBatch(batch, failure);
        context.uploads = UploadContexts{};
        closeHeadlessUploadContexts(record);
        return loaded;
    }
};

// Wide and narrow, with and without alpha: the batch's textures hold exactly
// what the loaders make one after another (the same compressed blocks, in the
// same format), with or without contexts for its threads; names come in list
// order and the last texture stays bound.
TEST_F(TextureBatchTest, FillsTheTexelsOfTheLoadersOneByOne) {
    const std::string dir = ::testing::TempDir();
    ASSERT_TRUE(writeTestJpeg(dir + "batch_wide.jpg", 64, 40, busy));
    ASSERT_TRUE(writeTestJpeg(dir + "batch_narrow.jpg", 32, 16, busy));
    ASSERT_TRUE(writeTestJpeg(dir + "batch_alpha.jpg", 64, 40, [](int x, int y) {
        return Rgb8{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6), 0};
    }));
    const std::string wide = dir + "batch_wide.jpg";
    const std::string narrow = dir + "batch_narrow.jpg";
    const std::string alpha = dir + "batch_alpha.jpg";
    const std::vector<TextureJob> jobs = {
        {wide.c_str(), nullptr, 10},       {narrow.c_str(), nullptr, 11},
        {wide.c_str(), alpha.c_str(), 12}, {narrow.c_str(), nullptr, 13},
        {alpha.c_str(), nullptr, 14},      {wide.c_str(), nullptr, 15},
    };
    auto serial = std::make_unique<RenderContext>();
    for (const TextureJob& job : jobs) {
        LoadFailure failure;
        ASSERT_TRUE(
            job.alphaFile == nullptr
                ? loadTexture(*serial, job.colourFile, job.slot, failure)
                : loadTextureWithAlpha(*serial, job.colourFile, job.alphaFile, job.slot, failure));
    }
    const struct {
        int contexts;
        bool callerHelps;
    } ways[] = {{0, false}, {1, false}, {3, false}, {1, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(std::to_string(way.contexts) + (way.callerHelps ? " helped" : ""));
        auto batched = std::make_unique<RenderContext>();
        LoadFailure failure;
        ASSERT_TRUE(loadBatch(*batched, jobs, way.contexts, failure, way.callerHelps));
        EXPECT_TRUE(failure.warnings.empty());
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), textureName(batched->textures, jobs.back().slot));
        GLuint previous = 0;
        for (const TextureJob& job : jobs) {
            const GLuint name = textureName(batched->textures, job.slot);
            EXPECT_GT(name, previous) << job.slot;
            previous = name;
            const TextureState want = readTexture(textureName(serial->textures, job.slot));
            const TextureState got = readTexture(name);
            EXPECT_EQ(got.compressed, want.compressed) << job.slot;
            EXPECT_EQ(got.format, want.format) << job.slot;
            EXPECT_TRUE(got == want) << job.slot;
        }
    }
}

// However the threads share the work, the failure told is the first in list
// order, and the warnings are those of the pictures up to it, in order.
TEST_F(TextureBatchTest, TellsTheFirstFailureInListOrder) {
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "batch_good.jpg";
    ASSERT_TRUE(writeTestJpeg(good, 48, 48, busy));
    const std::string cutA = dir + "batch_cut_a.jpg";
    const std::string cutB = dir + "batch_cut_b.jpg";
    ASSERT_TRUE(writeCutCopy(good, cutA, 0.6));
    ASSERT_TRUE(writeCutCopy(good, cutB, 0.6));
    const std::string junk = dir + "batch_junk.jpg";
    ASSERT_TRUE(writeTestBytes(junk, {0x00, 0x11, 0x22, 0x33}));
    const std::string missing = dir + "batch_missing.jpg";
    const struct {
        std::vector<TextureJob> jobs;
        std::string text;
        const char* caption;
        std::vector<std::string> warnedAbout;  // in order
    } cases[] = {
        {{{good.c_str(), nullptr, 1},
          {cutA.c_str(), nullptr, 2},
          {missing.c_str(), nullptr, 3},
          {junk.c_str(), nullptr, 4},
          {cutB.c_str(), nullptr, 5}},
         missing,
         "Jpg",
         {cutA}},
        {{{cutB.c_str(), nullptr, 1},
          {good.c_str(), cutA.c_str(), 2},
          {junk.c_str(), nullptr, 3},
          {missing.c_str(), nullptr, 4}},
         junk,
         "Jpg !",
         {cutB, cutA}},
        {{{good.c_str(), nullptr, 1},
          {good.c_str(), good.c_str(), 2},
          {good.c_str(), missing.c_str(), 3},
          {missing.c_str(), nullptr, 4}},
         missing,
         "Jpg !",
         {}},
    };
    for (const auto& c : cases) {
        for (int contexts : {0, 2}) {
            SCOPED_TRACE(c.text + " with " + std::to_string(contexts) + " contexts");
            auto context = std::make_unique<RenderContext>();
            LoadFailure failure;
            EXPECT_FALSE(loadBatch(*context, c.jobs, contexts, failure));
            EXPECT_EQ(failure.text, c.text);
            EXPECT_EQ(failure.caption, c.caption);
            ASSERT_EQ(failure.warnings.size(), c.warnedAbout.size());
            for (size_t i = 0; i < c.warnedAbout.size(); ++i) {
                EXPECT_EQ(failure.warnings[i].rfind(c.warnedAbout[i] + ":", 0), 0u)
                    << failure.warnings[i];
            }
        }
    }
}

// A batch given up before it finishes (a failure elsewhere) stops its
// threads and keeps nothing running.
TEST_F(TextureBatchTest, AnAbandonedBatchLeavesNoThread) {
    const std::string good = ::testing::TempDir() + "batch_abandoned.jpg";
    ASSERT_TRUE(writeTestJpeg(good, 64, 64, busy));
    const std::vector<TextureJob> jobs(12, TextureJob{good.c_str(), nullptr, 1});
    auto context = std::make_unique<RenderContext>();
    HeadlessUploadContexts record;
    context->uploads = headlessUploadContexts(record, gl_, 2);
    TextureBatch batch;
    beginTextureBatch(batch, *context, jobs.data(), static_cast<int>(jobs.size()));
    EXPECT_FALSE(batch.workers.empty());
    abandonTextureBatch(batch);
    EXPECT_TRUE(batch.workers.empty());
    abandonTextureBatch(batch);
    closeHeadlessUploadContexts(record);
}

}  // namespace
