// The "icon" bake step: the program's icon, a small painting in the show's
// palette, written as OUTDIR/quillastra.png (256 x 256, transparent outside a
// hand-cut paper disc). The install puts it among the desktop's icons.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/png_writer.h"
#include "paint_brush.h"
#include "paint_canvas.h"
#include "paint_noise.h"
#include "steps.h"

namespace {

constexpr int kSize = 256;

// The disc's edge: a radius ragged by noise around the circle, as if cut
// from paper with scissors.
float discEdge(Point d) {
    const float angle = std::atan2(d.y, d.x);
    const float noise = fbm(std::cos(angle) * 2.5f + 4.0f, std::sin(angle) * 2.5f + 4.0f, 901u, 4);
    return kSize * (0.46f + 0.04f * (noise - 0.5f));
}

Canvas paintIcon(std::vector<uint8_t>& alpha) {
    Canvas canvas(kSize, kSize, palette::paper);
    addGrain(canvas, 0.04f, 902u);
    const Point centre{kSize * 0.5f, kSize * 0.5f};

    // Sea-blue ground under a wave line, and a red sun above it.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float wave = kSize * 0.58f + 10.0f * std::sin(x * 0.045f) +
                               8.0f * (fbm(x / 30.0f, 1.0f, 903u, 3) - 0.5f);
            if (y + 0.5f > wave) {
                const float depth = std::min(1.0f, (y + 0.5f - wave) / 60.0f);
                canvas.at(x, y) = mixRgb(palette::seaBlue * 1.4f, palette::seaBlue, depth);
            }
        }
    }
    paintDisc(canvas, {kSize * 0.64f, kSize * 0.36f}, kSize * 0.15f, 3.0f, palette::warmRed, 0.95f,
              Blend::over, false);

    // An ink quill stroke rising across the picture.
    std::vector<Point> quill =
        smoothPath({{52, 206}, {92, 160}, {118, 112}, {150, 70}, {196, 40}}, 12, false);
    StrokeStyle pen;
    pen.halfWidth = 9.0f;
    pen.taperIn = 0.1f;
    pen.taperOut = 0.6f;
    pen.bristles = 0.4f;
    pen.ragged = 0.15f;
    pen.seed = 904u;
    paintStroke(canvas, quill, palette::ink, 0.95f, pen);

    // Transparent outside the disc, with a one-pixel soft edge.
    alpha.assign(size_t(kSize) * kSize, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Point d = Point{x + 0.5f, y + 0.5f} - centre;
            const float inside = std::clamp(discEdge(d) - length(d) + 0.5f, 0.0f, 1.0f);
            alpha[size_t(y) * kSize + x] = static_cast<uint8_t>(std::lround(inside * 255.0f));
            if (length(d) > discEdge(d) - 4.0f) {
                canvas.at(x, y) = canvas.at(x, y) * 0.55f;  // the cut edge, darkened
            }
        }
    }
    return canvas;
}

bool bakeIcon(const std::string& outDir) {
    std::vector<uint8_t> alpha;
    const Canvas canvas = paintIcon(alpha);
    const std::vector<uint8_t> rgb = canvasBytes(canvas);
    std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        rgba[4 * i] = rgb[3 * i];
        rgba[4 * i + 1] = rgb[3 * i + 1];
        rgba[4 * i + 2] = rgb[3 * i + 2];
        rgba[4 * i + 3] = alpha[i];
    }
    const std::string path = (std::filesystem::path(outDir) / "quillastra.png").string();
    if (!writePng(path, rgba.data(), kSize, kSize, 4, false)) {
        std::fprintf(stderr, "quillastra-bake: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

const BakeRegistration registration{{"icon", bakeIcon}};

}  // namespace
