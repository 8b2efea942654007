#pragma once

#include "show/show.h"

// The two layers of the first half. The machine layer pops the matrix that
// drawFirstHalf pushes before it.
void drawOpeningLayer(Show& show, RenderContext& context);
void drawMachineLayer(Show& show, RenderContext& context);
