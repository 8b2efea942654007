// quillastra-inspect paths OUT.svg: every path group the show generates, by name.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "show/show_paths.h"
#include "svg_writer.h"

namespace {

// Holds pointers into a ShowPaths, which must outlive the group.
struct Group {
    const char* name;
    std::vector<const Path*> paths;
};

struct Box {
    // Starts inverted so the first point sets every bound; a group with no points keeps these
    // extremes.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};

Box boundsOf(const Group& group) {
    Box b;
    for (const Path* path : group.paths) {
        for (const Vec4& p : path->points) {
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
    }
    return b;
}

std::vector<Group> groupsOf(const ShowPaths& paths) {
    // Pointers to count consecutive paths starting at first.
    auto range = [&](const Path* first, int count) {
        std::vector<const Path*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(first + i);
        }
        return out;
    };
    // The empty entry at index 6 is filled by the loop below, so its position in this list must
    // stay at 6.
    std::vector<Group> groups = {
        {"wanderPath", {&paths.wanderPath}},
        {"swarmPaths 0-199", range(paths.swarmPaths.data(), 200)},
        {"trailPathsA", range(paths.trailPathsA.data(), 200)},
        {"trailPathsB 0-199", range(paths.trailPathsB.data(), 200)},
        {"tendrilPaths", range(paths.tendrilPaths.data(), 20)},
        {"strandPaths 0-14", range(&paths.strandPaths[0], 15)},
        {"strandPaths 20-28, 70-78, 120-128", {}},
        {"strandPaths 30-38", range(&paths.strandPaths[30], 9)},
        {"figurePaths 0-8", range(paths.figurePaths(), 9)},
    };
    // Three runs of nine strand paths, starting at 20, 70 and 120, make up group 6.
    for (int base : {20, 70, 120}) {
        for (int k = 0; k < 9; ++k) {
            groups[6].paths.push_back(&paths.strandPaths[base + k]);
        }
    }
    return groups;
}

int runPaths(int, char** argv) {
    auto paths = std::make_unique<ShowPaths>();
    RandomGenerator generator;
    generateShowPaths(*paths, generator);
    // groups points into *paths, which lives until runPaths returns.
    const std::vector<Group> groups = groupsOf(*paths);

    constexpr double kCell = 300.0;
    constexpr int kColumns = 3;
    // Rounds up: 9 groups in 3 columns gives 3 rows.
    const int rows = (static_cast<int>(groups.size()) + kColumns - 1) / kColumns;
    SvgWriter svg(argv[0], kColumns * kCell, rows * kCell);
    if (!svg.ok()) {
        std::fprintf(stderr, "paths: cannot write %s\n", argv[0]);
        return 1;
    }
    static const char* kColours[] = {"#1d2b3a", "#8a2a1c", "#4a5a66", "#7a5a32", "#12406a"};
    for (size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        const Box b = boundsOf(group);
        const double x0 = (g % kColumns) * kCell;
        const double y0 = (g / kColumns) * kCell;
        // Fit the group into its cell, keeping its proportions, y up.
        const double span = std::max({b.maxX - b.minX, b.maxY - b.minY, 1e-3f});
        const double scale = (kCell - 40) / span;
        const double cx = (b.minX + b.maxX) / 2;
        const double cy = (b.minY + b.maxY) / 2;
        for (size_t i = 0; i < group.paths.size(); ++i) {
            const Path& path = *group.paths[i];
            // Paths with no points are skipped, so no empty polylines are written.
            if (path.count == 0) {
                continue;
            }
            std::fprintf(svg.out(),
                         "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"0.6\" points=\"",
                         kColours[i % 5]);
            for (const Vec4& p : path.points) {
                // The group's centre goes to the cell's centre, lowered by 10 to clear the label;
                // y is negated so up in path space is up on the page.
                std::fprintf(svg.out(), "%.2f,%.2f ", x0 + kCell / 2 + (p.x - cx) * scale,
                             y0 + kCell / 2 + 10 - (p.y - cy) * scale);
            }
            std::fprintf(svg.out(), "\"/>\n");
        }
        char label[160];
        // The label shows the group's raw bounds, before scaling.
        std::snprintf(label, sizeof label, "%s (%zu paths, x %.0f..%.0f, y %.0f..%.0f)", group.name,
                      group.paths.size(), b.minX, b.maxX, b.minY, b.maxY);
        svg.text(x0 + 6, y0 + 14, 10, label);
    }
    return writeOutcome(svg.finish(), "paths", argv[0]);
}

const InspectRegistration registration{
    {"paths", "OUT.svg", "every path group the show generates, by name", runPaths}};

}  // namespace
