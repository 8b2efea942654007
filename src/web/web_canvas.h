#pragma once

#include <string>

// The page's canvas with a WebGL 2 context: the show's drawing surface.
struct WebCanvas {
    int context = 0;  // the WebGL context handle, 0 when none is open
    int width = 0;    // the drawing buffer's size
    int height = 0;
};

struct WebCanvasRequest {
    const char* selector = "#show";  // the canvas element
    int width = 0;
    int height = 0;
    int samples = 0;           // 0: single sample; otherwise the browser's multisampling
    bool keepPicture = false;  // the picture stays readable after it is shown (captures)
};

// Sizes the canvas's drawing buffer and opens a WebGL 2 context on it with
// depth, stencil and no alpha (the page shows it opaque), and makes it
// current. False with the reason when the browser gives none.
bool openWebCanvas(WebCanvas& canvas, const WebCanvasRequest& request, std::string& error);

void closeWebCanvas(WebCanvas& canvas);
