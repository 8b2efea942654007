/*
 * Finds contour start pixels (red exactly 255) in a row-major scan and follows each one with a
 * greedy walk into a closed path. The walk has no backtracking and stops at the first pixel that
 * has no unvisited bright neighbour. Each point is stored with x mirrored about the centre and y
 * measured down from it.
 */
#include "assets/logo_outlines.h"

#include <cstddef>

namespace {

constexpr uint8_t kVisited = 128;
constexpr uint8_t kFollowAbove = 200;
constexpr uint8_t kStart = 255;

// Neighbours in the order the trace tries them: up, then clockwise.
constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

uint8_t& red(uint8_t* rgb, int width, int x, int y) {
    return rgb[(static_cast<size_t>(y) * width + x) * 3];
}

}  // namespace

void traceOutline(uint8_t* rgb, int width, int height, int x, int y, Path& path) {
    for (;;) {
        // Setting red to 128 puts the pixel below both thresholds, so the walk never steps back
        // onto it and the outer scan never starts a new contour there.
        red(rgb, width, x, y) = kVisited;
        path.points.push_back(
            makeVec(static_cast<float>(width / 2 - x), static_cast<float>(y - height / 2), 0.0f));
        ++path.count;
        bool moved = false;
        // The first neighbour in kSteps order that is brighter than 200 wins, even if others
        // qualify.
        for (const auto& step : kSteps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx >= 0 && ny >= 0 && nx < width && ny < height &&
                red(rgb, width, nx, ny) > kFollowAbove) {
                x = nx;
                y = ny;
                moved = true;
                break;
            }
        }
        if (!moved) {
            return;
        }
    }
}

void extractLogoOutlines(uint8_t* rgb, int width, int height, std::vector<Path>& contours) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (red(rgb, width, x, y) == kStart) {
                Path& path = contours.emplace_back();
                path.closed = true;
                traceOutline(rgb, width, height, x, y, path);
            }
        }
    }
}
