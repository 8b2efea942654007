#pragma once

#include <array>
#include <vector>

#include "base/path.h"
#include "base/random.h"

// Every path group the scenes read. Built once by generateShowPaths from fixed
// seeds, except contourPaths, which the logo tracer fills.
struct ShowPaths {
    Path wanderPath;
    std::array<Path, 250> swarmPaths;  // 0..199 filled
    std::array<Path, 200> trailPathsA;
    std::array<Path, 300> trailPathsB;  // 0..199 filled
    std::array<Path, 20> tendrilPaths;
    // One contiguous array; entries 170..179 are also the figure paths 0..9.
    std::array<Path, 180> strandPaths;
    std::vector<Path> contourPaths;

    Path* figurePaths() { return &strandPaths[170]; }
    const Path* figurePaths() const { return &strandPaths[170]; }
};

inline constexpr int kFigurePathBase = 170;

// Builds every group from its seeds, in the order whose draws the layouts
// depend on. The generator is shared between the groups, as the scenes'
// generator is.
void generateShowPaths(ShowPaths& paths, RandomGenerator& generator);
