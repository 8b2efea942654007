#pragma once

#include "assets/jpeg_picture.h"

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

// A baked picture decoded by the show's own decoder: RGB rows top first (a
// grey file's value in all three) and the number of components in the file.
using DecodedPicture = RgbPicture;
bool decodePicture(const std::string& path, DecodedPicture& picture);
