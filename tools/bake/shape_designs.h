#pragma once

#include <vector>

#include "shape_file.h"

// The contents of the four outline-shape files. The show compiles f.txt
// from list 0, f2.txt from 9, f3.txt from 99 and f4.txt from 199, and the
// polygons of f3.txt once more from list 1000 as falling pieces; the
// counts below keep those ranges apart.
std::vector<BakeShape> designCloudShapes();  // f.txt: 4 shapes; shape 1 a tree in a corner
std::vector<BakeShape> designLeafShapes();   // f2.txt: 6 shapes; shape 1 a feather of barbs
std::vector<BakeShape> designPieceShapes();  // f3.txt: 40 shapes; 1 a ring of lobes, 1..32 pieces
std::vector<BakeShape> designExtraShapes();  // f4.txt: 3 shapes
