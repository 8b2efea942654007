/*
 * Builds UploadContexts tables for the show's loading threads, over either the window system's
 * loader contexts or headless contexts. Both builders share makeContexts, which tries to create up
 * to kMostUploadContexts contexts, packs the ones created at the front, and reports how many there
 * are. makeCurrent binds the context at an index on the calling thread, and release binds none.
 * Because self points at the record, the record must outlive the table. Only headless contexts
 * have a close function here.
 */
#include "demo/platform_upload_contexts.h"

#include <algorithm>

namespace {

// The contexts made, packed at the front; how many there are.
template <typename Make>
int makeContexts(std::array<void*, kMostUploadContexts>& contexts, int count, Make make) {
    int made = 0;
    // The request is capped at four, and failed creations leave no gap. For example, a count of 6
    // with the second creation failing tries four times and returns 3, in slots 0 to 2.
    for (int i = 0; i < std::min(count, kMostUploadContexts); ++i) {
        void* context = make();
        if (context != nullptr) {
            contexts[made++] = context;
        }
    }
    return made;
}

}  // namespace

UploadContexts windowUploadContexts(WindowUploadContexts& record, WindowSystem& windows,
                                    int count) {
    record.windows = &windows;
    UploadContexts uploads;
    uploads.self = &record;
    uploads.count =
        makeContexts(record.contexts, count, [&] { return createLoaderContext(windows); });
    uploads.makeCurrent = [](void* self, int index) {
        auto& r = *static_cast<WindowUploadContexts*>(self);
        return makeLoaderCurrent(*r.windows, r.contexts[index]);
    };
    // The index is ignored: releasing always makes no loader context current on the calling
    // thread.
    uploads.release = [](void* self, int) {
        makeLoaderCurrent(*static_cast<WindowUploadContexts*>(self)->windows, nullptr);
    };
    return uploads;
}

UploadContexts headlessUploadContexts(HeadlessUploadContexts& record, HeadlessGl& gl, int count) {
    record.gl = &gl;
    UploadContexts uploads;
    uploads.self = &record;
    uploads.count =
        makeContexts(record.contexts, count, [&] { return createHeadlessLoaderContext(gl); });
    uploads.makeCurrent = [](void* self, int index) {
        auto& r = *static_cast<HeadlessUploadContexts*>(self);
        return makeHeadlessContextCurrent(*r.gl, r.contexts[index]);
    };
    uploads.release = [](void* self, int) {
        makeHeadlessContextCurrent(*static_cast<HeadlessUploadContexts*>(self)->gl, nullptr);
    };
    return uploads;
}

void closeHeadlessUploadContexts(HeadlessUploadContexts& record) {
    // gl is still null when headlessUploadContexts never filled this record.
    if (record.gl != nullptr) {
        // Visits every slot, created or not, and nulls each one after destroying it.
        for (void*& context : record.contexts) {
            destroyHeadlessLoaderContext(*record.gl, context);
            context = nullptr;
        }
    }
}
