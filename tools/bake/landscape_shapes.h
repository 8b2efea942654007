#pragma once

#include <vector>

#include "shape_file.h"

// The three large landscape shapes. The scenes draw each of them at many
// places, turns and scales, from about 30 to 300: in colour on the first
// world, and as dark forms multiplied into the second, where the view is
// often a small part of the shape. So the shapes keep their mass where the
// views of the second world seldom fall and stay open where they often do.
BakeShape designBough();                    // list 1, f.txt shape 1
BakeShape designFeather();                  // list 10, f2.txt shape 1
std::vector<BakePolygon> designLobeRing();  // list 100, f3.txt shape 1 after its drop
