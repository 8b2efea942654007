#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "assets/load_failure.h"
#include "assets/texture_pixels.h"
#include "render/render_context.h"

struct TextureBatch;
void abandonTextureBatch(TextureBatch& batch);

// One texture of a batch: a colour picture, with an alpha picture or none.
struct TextureJob {
    const char* colourFile = nullptr;
    const char* alphaFile = nullptr;
    int slot = 0;
};

// A list of textures loading on worker threads while the calling thread goes
// on with other work: the names are made at once, in list order, on the
// calling thread; the workers decode the pictures and, where they have an
// upload context, have the driver compress them there and read the result
// back; the textures are filled when the batch finishes, from the driver's
// own compressed images or from the pixels. The texels are those of
// loadTexture and loadTextureWithAlpha.
struct TextureBatch {
    TextureBatch() = default;
    TextureBatch(const TextureBatch&) = delete;
    TextureBatch& operator=(const TextureBatch&) = delete;
    // A batch left unfinished stops its workers and waits for them.
    ~TextureBatch() { abandonTextureBatch(*this); }

    struct Entry {
        TextureJob job;
        GLuint name = 0;
        TexturePixels pixels;  // kept until uploaded
        bool uploaded = false;
        std::vector<uint8_t> compressed;  // the driver's compressed image, when it made one
        GLint compressedFormat = 0;
        bool loaded = false;
        LoadFailure failure;
    };
    std::vector<Entry> entries;
    std::vector<int> order;    // entries as taken: the largest files first, to end together
    std::atomic<int> next{0};  // the first place in `order` no thread has taken
    std::atomic<bool> stopping{false};  // the workers take no more jobs
    std::vector<std::thread> workers;
    UploadContexts uploads;
    bool callerHelps = true;  // the finishing thread takes jobs too (not when a test says)
};

// How many worker threads a batch starts: one fewer than there are
// processors (the calling thread takes its share too), at most four; none on
// one processor (or a build without threads), where the calling thread loads
// everything.
int textureWorkerCount();

// Makes the batch's texture names (glGenTextures, one at a time, in order)
// and starts the workers. `context` must be current on the calling thread.
void beginTextureBatch(TextureBatch& batch, RenderContext& context, const TextureJob* jobs,
                       int count);

// Takes the calling thread's share of what is left, waits for the workers,
// and fills what they could not, in list order. Ends with each texture bound
// once more in list order, so the last one stays bound. False with the first
// failing job in list order (and the warnings of the jobs before it and its
// own), as loading them one after another would have stopped there.
bool finishTextureBatch(TextureBatch& batch, LoadFailure& failure);

// Stops the workers after their current job and waits for them (loading ends
// early elsewhere). Safe on a finished batch.
void abandonTextureBatch(TextureBatch& batch);
