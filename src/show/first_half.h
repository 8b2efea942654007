#pragma once

#include "show/scene_kit.h"

// The two layers of the first half. The machine layer pops the matrix that
// drawFirstHalf pushes before it, after its second element.
void drawOpeningLayer(const SceneFrame& frame);
void drawMachineLayer(const SceneFrame& frame);
