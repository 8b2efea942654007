#pragma once

#include "render/render_context.h"
#include "show/show_record.h"

// One frame of the second half, drawn in the lit pass after 141 s of show
// time: the backdrop, the middle group over it with the depth test, and the
// figures over everything in drawing order.
void drawSecondHalf(Show& show, RenderContext& context);
