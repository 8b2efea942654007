/*
 * Opens the canvas, then the layer over it, then makes the layer current. Closing undoes these
 * steps in reverse order.
 */
#include "page/page_canvas.h"

bool openPageGl(WebCanvas& canvas, GlLayer& layer, const WebCanvasRequest& request,
                std::string& error) {
    if (!openWebCanvas(canvas, request, error)) {
        return false;
    }
    const char* reason = nullptr;
    if (!openGlLayer(layer, canvas.width, canvas.height, &reason)) {
        // The canvas is closed again, so a failed open leaves nothing open.
        error = reason != nullptr ? reason : "the GL layer cannot start";
        closeWebCanvas(canvas);
        return false;
    }
    makeGlLayerCurrent(&layer);
    return true;
}

void closePageGl(WebCanvas& canvas, GlLayer& layer) {
    // The layer is no longer current before it closes.
    if (layer.open) {
        makeGlLayerCurrent(nullptr);
        closeGlLayer(layer);
    }
    closeWebCanvas(canvas);
}
