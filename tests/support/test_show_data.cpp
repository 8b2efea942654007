#include "support/test_show_data.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/test_pictures.h"

namespace {

const char* const kPictures[] = {
    "blob41b",  "gradient13", "paper",     "silent",   "vornak",   "vornaka", "bl",
    "bla",      "theman",     "butterfly", "leaf",     "butt",     "pattern", "patternr",
    "pattern4", "pattern5",   "pattern6",  "pattern3", "walker",   "floor",   "zep1",
    "zepa",     "psalidi1",   "psalidi1a", "psalidi2", "psalidi2a"};

bool makeData(const std::string& dir) {
    std::filesystem::create_directories(dir + "/textures");
    std::filesystem::create_directories(dir + "/music");
    auto shade = [](int x, int y) { return Rgb8{uint8_t(x * 4), uint8_t(y * 4), 90}; };
    for (const char* name : kPictures) {
        if (!writeTestJpeg(dir + "/textures/" + name + ".jpg", 40, 24, shade)) {
            return false;
        }
    }
    // A white ring, so that red decodes to exactly 255 on the line.
    const bool logo = writeTestJpeg(dir + "/textures/trnr.jpg", 128, 128, [](int x, int y) {
        const int dx = x - 64, dy = y - 64;
        const bool ring = dx * dx + dy * dy >= 30 * 30 && dx * dx + dy * dy < 31 * 31;
        return ring ? Rgb8{255, 255, 255} : Rgb8{0, 0, 0};
    });
    if (!logo) {
        return false;
    }
    const std::string shapes = testShapeFileBytes(3);
    for (const char* name : {"f.txt", "f2.txt", "f3.txt", "f4.txt"}) {
        if (!writeTestBytes(dir + "/textures/" + name,
                            std::vector<uint8_t>(shapes.begin(), shapes.end()))) {
            return false;
        }
    }
    const std::string music =
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i "
        "sine=frequency=440:duration=1 -c:a libmp3lame '" +
        dir + "/music/Brevanul - Ready Osterlin.mp3'";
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
    const std::vector<int16_t> hexagon{0, 0, 3000, 0, 4000, 2000, 3000, 4000, 0, 4000, -1000, 2000};
    return shapeFileBytes(std::vector<std::vector<int16_t>>(shapes, hexagon));
}

const std::string& testShowData() {
    static const std::string dir = [] {
        const char* scratch = std::getenv("TEST_TMPDIR");
        const std::string path = std::string(scratch != nullptr ? scratch : "/tmp/") + "show_data";
        return makeData(path) ? path : std::string();
    }();
    return dir;
}
