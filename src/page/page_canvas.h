#pragma once

#include <string>

#include "gl1/layer.h"
#include "web/web_canvas.h"

// The show's OpenGL in the page: the canvas's WebGL 2 context with the GL 1.x
// layer over it, made current. False with the reason when either fails
// (nothing is left open then).
bool openPageGl(WebCanvas& canvas, GlLayer& layer, const WebCanvasRequest& request,
                std::string& error);

void closePageGl(WebCanvas& canvas, GlLayer& layer);
