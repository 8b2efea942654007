// quillastra-inspect shapes FILE OUT.svg: every shape of an outline-shape file,
// filled as the show's tessellator fills it, labelled with the display list
// numbers the show gives it.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/outline_shapes.h"
#include "commands.h"
#include "svg_writer.h"

namespace {

// The list base each of the show's shape files is loaded at.
int listBaseFor(const std::string& fileName) {
    // Keeps only the part after the last slash. With no slash, find_last_of gives npos, and npos +
    // 1 wraps to 0, so the whole name is kept.
    const std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    if (name == "f.txt")
        return 0;
    if (name == "f2.txt")
        return 9;
    if (name == "f3.txt")
        return 99;
    if (name == "f4.txt")
        return 199;
    // Any other file name gives -1, and then the labels carry no list numbers.
    return -1;
}

// argv holds only this command's words: argv[0] is the shape file and argv[1] the SVG path. The
// dispatcher has already checked that there are exactly two, one for each word of the usage.
int runShapes(int, char** argv) {
    ShapeFile file;
    std::string reason;
    if (!readShapeFile(argv[0], file, reason)) {
        std::fprintf(stderr, "shapes: %s is not an outline-shape file the show can load: %s\n",
                     argv[0], reason.c_str());
        return 1;
    }
    const int base = listBaseFor(argv[0]);
    const int count = static_cast<int>(file.shapes.size());
    // The grid has at most 8 columns, and at least 1 so the divisions below never divide by zero.
    // For example, 19 shapes give 8 columns and (19 + 7) / 8 = 3 rows, while an empty file gives 1
    // column and 0 rows.
    const int columns = std::max(1, std::min(count, 8));
    const int rows = (count + columns - 1) / columns;
    constexpr double kCell = 160.0;
    // max(1, rows) keeps an empty file's picture one cell tall. The extra 24 pixels hold the title
    // line.
    SvgWriter svg(argv[1], columns * kCell, std::max(1, rows) * kCell + 24);
    if (!svg.ok()) {
        std::fprintf(stderr, "shapes: cannot write %s\n", argv[1]);
        return 1;
    }
    svg.text(6, 16, 13, std::string(argv[0]) + ": " + std::to_string(count) + " shapes");
    std::vector<float> triangles;
    for (int s = 0; s < count; ++s) {
        // Shape 10 with 8 columns sits in column 2, row 1, so its centre is (2.5 * 160, 1.5 * 160
        // + 24) = (400, 264).
        const double cx = (s % columns + 0.5) * kCell;
        const double cy = (s / columns + 0.5) * kCell + 24;
        int points = 0;
        std::fprintf(svg.out(), "<g fill=\"#1d2b3a\">\n");
        for (const ShapePolygon& polygon : file.shapes[s].polygons) {
            points += polygon.pointCount();
            // Cleared for each polygon, so only that polygon's triangles are written.
            triangles.clear();
            tessellatePolygon(polygon, 1.0, triangles);
            // Shapes span about +-1.09 units; a unit is 65 pixels, y up.
            for (size_t i = 0; i + 8 < triangles.size(); i += 9) {
                // Each triangle is nine floats, three per vertex. Only the first two of each
                // vertex are used, and y is subtracted because SVG's y runs down.
                std::fprintf(svg.out(), "<polygon points=\"%.2f,%.2f %.2f,%.2f %.2f,%.2f\"/>\n",
                             cx + 65 * triangles[i], cy - 65 * triangles[i + 1],
                             cx + 65 * triangles[i + 3], cy - 65 * triangles[i + 4],
                             cx + 65 * triangles[i + 6], cy - 65 * triangles[i + 7]);
            }
        }
        std::fprintf(svg.out(), "</g>\n");
        std::string label = "shape " + std::to_string(s);
        if (base >= 0) {
            // A list number of 0 is printed as "no list"; only shape 0 of f.txt gets it.
            label += base + s == 0 ? " (no list)" : ", list " + std::to_string(base + s);
        }
        label += ", " + std::to_string(file.shapes[s].polygons.size()) + " polygons, " +
                 std::to_string(points) + " points";
        svg.text(cx - kCell / 2 + 4, cy + kCell / 2 - 6, 9, label);
    }
    return writeOutcome(svg.finish(), "shapes", argv[1]);
}

// Registers the name, usage words, summary and entry point. The usage names no option, so the
// dispatcher demands exactly two arguments.
const InspectRegistration registration{
    {"shapes", "FILE OUT.svg", "every shape of an outline-shape file, filled", runShapes}};

}  // namespace
