/*
 * Opens and closes a GL 1.x layer over the ES backend, and keeps which layer is current for each
 * thread. Open a layer before making it current, because makeGlLayerCurrent refuses a closed one.
 * Closing a layer also clears it as current. flushGlLayer empties the batch and counts what it
 * held, and setLayerError keeps only the first error.
 */
#include "gl1/layer.h"

namespace {

// Which layer the entry points act on: as with a GL context, one per thread.
thread_local GlLayer* current = nullptr;

}  // namespace

bool openGlLayer(GlLayer& layer, int width, int height, const char** error) {
    // Resets every field, so a reopened layer starts from the defaults; if the backend then fails,
    // open stays false.
    layer = GlLayer{};
    if (!openGlesBackend(layer.backend, error)) {
        return false;
    }
    layer.state.viewport = {0, 0, width, height};
    layer.modelView.entries[0] = identityMatrix();
    layer.projection.entries[0] = identityMatrix();
    layer.texture.entries[0] = identityMatrix();
    // The batch is sized once at full capacity, so vertexCount and indexCount index into it
    // without it growing.
    layer.batch.vertices.resize(Batch::kVertices);
    layer.batch.indices.resize(Batch::kIndices);
    layer.samples = layer.backend.samples;
    layer.open = true;
    return true;
}

void closeGlLayer(GlLayer& layer) {
    // Cleared first, so the entry points on this thread stop acting on a layer being closed.
    if (current == &layer) {
        current = nullptr;
    }
    // The backend is closed only for an open layer, so a second close or a close after a failed
    // open leaves it alone.
    if (layer.open) {
        closeGlesBackend(layer.backend);
    }
    layer.open = false;
    layer.batch = Batch{};
    layer.lists = DisplayLists{};
    layer.textures.clear();
}

void makeGlLayerCurrent(GlLayer* layer) {
    current = layer != nullptr && layer->open ? layer : nullptr;
}

GlLayer* currentGlLayer() {
    return current;
}

void flushGlLayer(GlLayer& layer) {
    Batch& b = layer.batch;
    // With submitDraws false the batch is still counted and emptied, so batching is measured
    // without drawing.
    if (b.indexCount > 0 && layer.submitDraws) {
        drawGlesTriangles(layer.backend, b.key, b.vertices.data(), b.vertexCount, b.indices.data(),
                          b.indexCount);
    }
    if (b.indexCount > 0) {
        ++layer.counters.draws;
        // For example, 12 indices count as one draw of 4 triangles.
        layer.counters.triangles += b.indexCount / 3;
    }
    b.vertexCount = 0;
    b.indexCount = 0;
}

void setLayerError(GlLayer& layer, GLenum error) {
    // If GL_INVALID_ENUM is waiting, a later GL_INVALID_OPERATION is dropped.
    if (layer.error == GL_NO_ERROR) {
        layer.error = error;
    }
}
