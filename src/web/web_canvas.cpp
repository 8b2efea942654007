/*
 * Sizes the page's canvas and opens a WebGL 2 context on it with the request's options, making it
 * current and recording handle and size; closing destroys the handle and resets the record. A
 * failed open fills the error and leaves the canvas record unwritten.
 */
#include "web/web_canvas.h"

#include <emscripten/html5.h>

bool openWebCanvas(WebCanvas& canvas, const WebCanvasRequest& request, std::string& error) {
    if (emscripten_set_canvas_element_size(request.selector, request.width, request.height) !=
        EMSCRIPTEN_RESULT_SUCCESS) {
        error = std::string("no canvas ") + request.selector;
        return false;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = true;
    // Any positive sample count only switches the browser's antialiasing on; the count itself is
    // not passed.
    attributes.antialias = request.samples > 0;
    attributes.premultipliedAlpha = false;
    attributes.preserveDrawingBuffer = request.keepPicture;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    attributes.failIfMajorPerformanceCaveat = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(request.selector, &attributes);
    // A handle of zero or less means no context was created.
    if (context <= 0) {
        error = "this browser gives no WebGL 2";
        return false;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        // Destroyed here so that a failed open leaves no context behind.
        emscripten_webgl_destroy_context(context);
        error = "the WebGL 2 context cannot be made current";
        return false;
    }
    canvas.context = static_cast<int>(context);
    canvas.width = request.width;
    canvas.height = request.height;
    return true;
}

void closeWebCanvas(WebCanvas& canvas) {
    if (canvas.context > 0) {
        emscripten_webgl_destroy_context(canvas.context);
    }
    // Resetting to defaults makes context 0 mark the canvas closed, so a second close does
    // nothing.
    canvas = WebCanvas{};
}
