#pragma once

#include "base/random.h"
#include "show/show.h"

// What both layers of the first half read in one frame: the show, the render
// context, the scenes' generator, the show time and the music inputs (taken
// once per frame).
struct FirstHalfFrame {
    Show& show;
    RenderContext& context;
    RandomGenerator& random;
    double t = 0.0;
    double treble = 0.0;
    double bass = 0.0;
};

FirstHalfFrame firstHalfFrame(Show& show, RenderContext& context);

// The two layers of the first half. The machine layer pops the matrix that
// drawFirstHalf pushes before it, after its second element.
void drawOpeningLayer(const FirstHalfFrame& frame);
void drawMachineLayer(const FirstHalfFrame& frame);
