// quillastra-inspect logo FILE OUT.svg: the contours the show traces from a
// logo picture, in tracing order, as the show's red contour drawing uses them.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/logo_outlines.h"
#include "assets/texture_loader.h"
#include "commands.h"
#include "svg_writer.h"

namespace {

int runLogo(int, char** argv) {
    std::vector<uint8_t> rgb;
    int width = 0;
    int height = 0;
    LoadFailure failure;
    // Warnings are printed whether or not loading succeeded.
    const bool loaded = loadJpegPixels(argv[0], rgb, width, height, failure);
    for (const std::string& warning : failure.warnings) {
        std::fprintf(stderr, "logo: %s\n", warning.c_str());
    }
    if (!loaded) {
        std::fprintf(stderr, "logo: %s cannot be read as a JPEG picture\n", argv[0]);
        return 1;
    }
    std::vector<Path> contours;
    // Fills contours from the loaded rgb pixels of width by height.
    extractLogoOutlines(rgb.data(), width, height, contours);

    constexpr double kScale = 4.0;
    // The picture is drawn four times its size, with a 24-unit band above it that holds the
    // caption.
    SvgWriter svg(argv[1], width * kScale, height * kScale + 24);
    if (!svg.ok()) {
        std::fprintf(stderr, "logo: cannot write %s\n", argv[1]);
        return 1;
    }
    int points = 0;
    for (size_t i = 0; i < contours.size(); ++i) {
        const Path& contour = contours[i];
        // The total point count feeds both the caption and the summary printed at the end; even
        // contours are stroked red and odd ones dark.
        points += contour.count;
        // Contour points are (width/2 - x, y - height/2) with rows bottom up.
        std::fprintf(svg.out(),
                     "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"",
                     i % 2 == 0 ? "#b3261e" : "#1d2b3a");
        for (const Vec4& p : contour.points) {
            // Traced through the code: x = (width/2 + p.x) * 4 and y = 24 + (height/2 - p.y) * 4,
            // so y is flipped for SVG. With width 100, height 50 and p = (-10, 5), the point lands
            // at (160, 104).
            std::fprintf(svg.out(), "%.1f,%.1f ", (width / 2.0 + p.x) * kScale,
                         24 + (height / 2.0 - p.y) * kScale);
        }
        std::fprintf(svg.out(), "\"/>\n");
    }
    // The caption sits in the top band: file name, size, contour count and point count.
    svg.text(6, 16, 12,
             std::string(argv[0]) + ": " + std::to_string(width) + "x" + std::to_string(height) +
                 ", " + std::to_string(contours.size()) + " contours, " + std::to_string(points) +
                 " points");
    // finish() reports whether the file was completed; a failure here gives exit status 1 like the
    // other failures.
    if (!svg.finish()) {
        std::fprintf(stderr, "logo: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu contours, %d points\n", contours.size(), points);
    return 0;
}

const InspectRegistration registration{
    {"logo", "FILE OUT.svg", "the contours the show traces from a logo picture", runLogo}};

}  // namespace
