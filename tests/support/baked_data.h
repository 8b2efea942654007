#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The baker's output, for tests that look at the show's data. Baking takes
// seconds, so it runs once for each build of the baker and every test process
// shares the result: <build>/tests/baked/<stamp of the baker>/. Returns the
// directory, or an empty string (after saying why) when the bake failed.
const std::string& bakedData();

// Runs quillastra-bake into outDir; true when it succeeded.
bool runBaker(const std::string& outDir);

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// A baked picture: RGB rows top first, as the show's decoder delivers them,
// and the number of colour components stored in the file.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    int components = 0;
    std::vector<uint8_t> rgb;
};
bool decodePicture(const std::string& path, DecodedPicture& picture);
