#include "assets/texture_batch.h"

#include "gl1/opengl.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "assets/texture_loader.h"

namespace {

// Where a thread's uploads go: straight into the show's textures (the thread
// of the show's context), through a context of the thread's own, or nowhere
// (the pixels wait for the batch's end).
enum class Uploads { intoTheShow, throughOwnContext, none };

// The driver's compressed image of the pixels, made in the thread's own
// context; nothing when the driver keeps them uncompressed.
void compressInOwnContext(TextureBatch::Entry& entry) {
    GLuint scratch = 0;
    glGenTextures(1, &scratch);
    uploadTexturePixels(scratch, entry.pixels, entry.job.alphaFile != nullptr);
    GLint compressed = GL_FALSE;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    GLint size = 0;
    if (compressed == GL_TRUE) {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
    }
    if (size > 0) {
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT,
                                 &entry.compressedFormat);
        entry.compressed.resize(static_cast<size_t>(size));
        glGetCompressedTexImage(GL_TEXTURE_2D, 0, entry.compressed.data());
        entry.pixels.bytes = {};  // the size stays, for the upload
    }
    glDeleteTextures(1, &scratch);
}

// Decodes entries until none is left, uploading each as the thread can.
void takeJobs(TextureBatch& batch, Uploads uploads) {
    const int count = static_cast<int>(batch.entries.size());
    for (int i = batch.next++; i < count && !batch.stopping; i = batch.next++) {
        TextureBatch::Entry& entry = batch.entries[batch.order[i]];
        entry.loaded = decodeTexturePictures(entry.job.colourFile, entry.job.alphaFile,
                                             entry.pixels, entry.failure);
        if (!entry.loaded) {
            continue;
        }
        if (uploads == Uploads::intoTheShow) {
            uploadTexturePixels(entry.name, entry.pixels, entry.job.alphaFile != nullptr);
            entry.uploaded = true;
            entry.pixels = TexturePixels{};
        } else if (uploads == Uploads::throughOwnContext) {
            compressInOwnContext(entry);
        }
    }
}

void work(TextureBatch& batch, int index) {
    const UploadContexts& contexts = batch.uploads;
    const bool tried = index < contexts.count;
    const bool current = tried && contexts.makeCurrent(contexts.self, index);
    takeJobs(batch, current ? Uploads::throughOwnContext : Uploads::none);
    if (tried) {
        // Even after a failed attempt: the release also lets go of what the
        // system keeps for this thread.
        contexts.release(contexts.self, index);
    }
}

// Fills an entry's texture in the show's context from what its thread left.
void fill(TextureBatch::Entry& entry) {
    if (entry.uploaded) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    } else if (!entry.compressed.empty()) {
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLenum>(entry.compressedFormat),
                               entry.pixels.width, entry.pixels.height, 0,
                               static_cast<GLsizei>(entry.compressed.size()),
                               entry.compressed.data());
    } else {
        uploadTexturePixels(entry.name, entry.pixels, entry.job.alphaFile != nullptr);
    }
    entry.pixels = TexturePixels{};
    entry.compressed = {};
}

// A file's size, 0 when it has none (the loading tells why).
uintmax_t fileBytes(const char* path) {
    if (path == nullptr) {
        return 0;
    }
    std::error_code unknown;
    const uintmax_t size = std::filesystem::file_size(path, unknown);
    return unknown ? 0 : size;
}

}  // namespace

int textureWorkerCount() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 0, 4);
}

void beginTextureBatch(TextureBatch& batch, RenderContext& context, const TextureJob* jobs,
                       int count) {
    batch.entries.assign(static_cast<size_t>(count), {});
    batch.order.resize(static_cast<size_t>(count));
    batch.next = 0;
    batch.stopping = false;
    batch.uploads = context.uploads;
    for (int i = 0; i < count; ++i) {
        TextureBatch::Entry& entry = batch.entries[i];
        entry.job = jobs[i];
        glGenTextures(1, &entry.name);
        setTextureName(context.textures, entry.job.slot, entry.name);
    }
    std::vector<uintmax_t> bytes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        batch.order[i] = i;
        bytes[i] = fileBytes(jobs[i].colourFile) + fileBytes(jobs[i].alphaFile);
    }
    std::stable_sort(batch.order.begin(), batch.order.end(),
                     [&](int a, int b) { return bytes[a] > bytes[b]; });
    for (int i = 0; i < textureWorkerCount(); ++i) {
        batch.workers.emplace_back(work, std::ref(batch), i);
    }
}

bool finishTextureBatch(TextureBatch& batch, LoadFailure& failure) {
    if (batch.callerHelps) {
        takeJobs(batch, Uploads::intoTheShow);
    }
    for (std::thread& worker : batch.workers) {
        worker.join();  // the workers end when every job is taken
    }
    batch.workers.clear();
    bool loaded = true;
    for (TextureBatch::Entry& entry : batch.entries) {
        failure.warnings.insert(failure.warnings.end(), entry.failure.warnings.begin(),
                                entry.failure.warnings.end());
        if (!entry.loaded) {
            failure.text = entry.failure.text;
            failure.caption = entry.failure.caption;
            loaded = false;
            break;
        }
        fill(entry);
    }
    batch.entries.clear();
    return loaded;
}

void abandonTextureBatch(TextureBatch& batch) {
    batch.stopping = true;
    for (std::thread& worker : batch.workers) {
        worker.join();
    }
    batch.workers.clear();
}
