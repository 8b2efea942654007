/*
 * Builds the show's data directory once per process under TEST_TMPDIR: every listed picture,
 * identical shape files for each manifest entry, and music made by ffmpeg. testShowData keeps the
 * result in a function-local static, so the first call does all the work and later calls return
 * the same string. An empty string means making the data failed, and it is not tried again.
 */
#include "support/test_show_data.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "show/resource_map.h"
#include "support/test_pictures.h"

namespace {

bool makeData(const std::string& dir) {
    std::filesystem::create_directories(dir + "/textures");
    std::filesystem::create_directories(dir + "/music");
    // At 40 × 24 the products x * 4 and y * 4 stay within a byte.
    auto shade = [](int x, int y) { return Rgb8{uint8_t(x * 4), uint8_t(y * 4), 90}; };
    // A white ring for the logo, so that red decodes to exactly 255 on the line.
    auto ring = [](int x, int y) {
        const int dx = x - 64, dy = y - 64;
        // On only where the squared distance from (64, 64) is in [900, 961): a one-pixel ring of
        // radius 30.
        const bool on = dx * dx + dy * dy >= 30 * 30 && dx * dx + dy * dy < 31 * 31;
        return on ? Rgb8{255, 255, 255} : Rgb8{0, 0, 0};
    };
    for (const char* file : kPictureFiles) {
        const bool logo = std::string_view(file) == kLogoFile;
        const bool written = logo ? writeTestJpeg(dir + "/" + file, 128, 128, ring)
                                  : writeTestJpeg(dir + "/" + file, 40, 24, shade);
        if (!written) {
            return false;
        }
    }
    // Every shape file gets the same three-shape bytes.
    const std::string shapes = testShapeFileBytes(3);
    for (const ShapeFileEntry& file : kShapeFileManifest) {
        if (!writeTestBytes(dir + "/" + file.fileName,
                            std::vector<uint8_t>(shapes.begin(), shapes.end()))) {
            return false;
        }
    }
    const std::string music =
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
        "sine=frequency=440:duration=1 -c:a libmp3lame '" +
        dir + "/music/Brevanul - Ready Osterlin.mp3'";
    // Success rests only on ffmpeg's exit status.
    return std::system(music.c_str()) == 0;
}

}  // namespace

std::string shapeFileBytes(const std::vector<std::vector<int16_t>>& shapes) {
    std::string bytes;
    auto put = [&](auto v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(int32_t{0});
    put(int32_t{0});
    put(static_cast<int32_t>(shapes.size()));
    for (const std::vector<int16_t>& points : shapes) {
        put(int32_t{1});
        put(static_cast<int32_t>(points.size() / 2));
        put(0.0);
        for (int16_t v : points) {
            put(v);
        }
    }
    return bytes;
}

std::string testShapeFileBytes(int shapes) {
    // Six x, y pairs, repeated for each shape.
    const std::vector<int16_t> hexagon{0, 0, 3000, 0, 4000, 2000, 3000, 4000, 0, 4000, -1000, 2000};
    return shapeFileBytes(std::vector<std::vector<int16_t>>(shapes, hexagon));
}

const std::string& testShowData() {
    static const std::string dir = [] {
        const char* scratch = std::getenv("TEST_TMPDIR");
        // TEST_TMPDIR is set with a trailing slash, so the name is appended directly.
        const std::string path = std::string(scratch != nullptr ? scratch : "/tmp/") + "show_data";
        return makeData(path) ? path : std::string();
    }();
    return dir;
}
