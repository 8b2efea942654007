#pragma once

#include "show/scene_kit.h"

// One frame of the first half, drawn in the lit pass up to 141 s of show
// time.
void drawFirstHalf(Show& show, RenderContext& context);

// The two layers of the first half, the machine layer over the opening layer
// after a depth clear. Each leaves the matrix stack as it found it.
void drawOpeningLayer(const SceneFrame& frame);
void drawMachineLayer(const SceneFrame& frame);

// Where a layer starts, inside a push of its own: a view through the camera
// (resetToCameraView) with the depth test and culling off, so that the layer is
// painted strictly in drawing order.
void beginLayer(const RenderContext& context);
