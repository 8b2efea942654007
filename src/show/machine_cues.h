#pragma once

#include "show/cues.h"

// The machine layer's runs of dial wheels, gadgets and eyes, as its elements
// draw them (rope bundle a, the middle dials, gadgets and eyes, the upper
// machine and the top dial and gadgets). Each cue shows while its window is
// open; places are in the frame the element draws the run in.

// clang-format off

// Four dials in rope bundle A's frame (translated to (50, 474), scaled 2),
// bundle A's texture still bound.
inline constexpr DialCue kBundleADials[] = {
    // from  to     place                          rate  treble texturing
    {68.0,  101.0, at(-3.5, 69.4, 0, 0.5, 180),  -0.5},
    {67.8,  101.1, at(-3.5, 25.4, 0, 0.5, 180),  -0.5},
    {68.0,  101.3, at(-3.5, 3.4, 0, 0.5, 180),   -0.5},
    {67.5,  98.4,  at(-31.5, 25.4, 0, 0.4, 180),  0.5, 0.0,   CueTexturing::off},
};

// Five dials in the middle of the world, slot 24, turned on by the treble.
inline constexpr DialCue kMiddleDials[] = {
    // from  to     place                          rate  treble texturing
    {56.0,  80.0,  at(-28, 416, 10),              1.0,  2.0},
    {55.5,  80.1,  at(10.4, 466, 10, 0.7),       -0.5,  2.0},
    {55.4,  80.3,  at(10.4, 370, 10, 0.7),       -0.5,  2.0},
    {55.4,  80.7,  at(-17.4, 458.8, 10, 0.4),    -0.5,  2.0,   CueTexturing::off},
    {55.55, 80.15, at(-3.6, 458.8, 10, 0.4, 180), -0.5, 2.0,   CueTexturing::off},
};

// Three gadgets below the eyes, slot 25.
inline constexpr GadgetCue kMiddleGadgets[] = {
    // from  to     place               rate  treble length
    {80.0,  99.0,  at(15.55, 566, 0),  2.5,  1.0,   1.0},
    {90.0,  110.0, at(48.55, 660, 0),  2.6,  1.0,   1.0},
    {80.0,  100.0, at(42.75, 610, 0),  2.4,  1.0,   1.0},
};

inline constexpr EyeCue kMiddleEyes[] = {
    // from  to     place                           rate
    {80.0,  98.0,  at(14.6, 592, 0, 0.6),          1.0},
    {95.0,  115.0, at(29.2, 701, 0, 0.6),          1.05},
    {100.0, 115.0, at(42.74, 723.2, 0, 0.6, 180),  1.07},
};

// The upper machine: an eye, a gadget (slot 25) and two dials on one hub
// (slot 24); the gadget and the dials never leave.
inline constexpr EyeCue kUpperEye[] = {
    {104.0, 124.0, at(-2.18, 760.4, 30, 0.6, 180), 1.033},
};
inline constexpr GadgetCue kUpperGadget[] = {
    {-kAlways, kAlways,
     Place{.x = 30.95, .y = 752.4, .z = 30, .sx = 0.8, .sy = 0.99, .sz = 0.8, .angle = 90}, 0.5},
};
// The first dial is drawn untextured and leaves texturing on for the second.
inline constexpr DialCue kUpperDials[] = {
    // from     to       place                           rate  treble texturing
    {-kAlways, kAlways, at(-13.1, 727.2, 30, 0.5),      -0.5, 0.0,   CueTexturing::off},
    {-kAlways, kAlways, at(-13.1, 727.2, 30, 0.1, 45),  -1.5},
};

// The top dial, untextured, from 105 s.
inline constexpr DialCue kTopDial[] = {
    {105.0, kAlways, at(-21.2, 809.4, 10, 0.8, 45), 0.25, 0.0, CueTexturing::off},
};

// Four gadgets along y = 847.4 (slot 24), set going one after the other.
inline constexpr GadgetCue kTopGadgets[] = {
    // from   to       place                  rate   treble length
    {117.5,  kAlways, at(39.6, 847.4, 10),   3.25,  0.0,   2.0},
    {118.0,  kAlways, at(-38, 847.4, 10),    3.15,  0.0,   2.0},
    {118.2,  kAlways, at(-7.4, 847.4, 10),  -3.05,  0.0,   1.0},
    {118.3,  kAlways, at(71.2, 847.4, 10),  -2.05,  0.0,   1.0},
};

// clang-format on
