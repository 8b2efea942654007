#pragma once

#include <cstdint>
#include <vector>

#include "assets/jpeg_file_reader.h"
#include "assets/load_failure.h"

// The texture loaders' pixel work, apart from OpenGL: a JPEG picture's rows
// into a bottom-up buffer, and a colour picture paired with an alpha picture.
struct TexturePixels {
    std::vector<uint8_t> bytes;  // rows bottom first, 3 (RGB) or 4 (RGBA) bytes a pixel
    int width = 0;
    int height = 0;
};

// The picture `reader` holds as RGB rows (a grey picture gives grey RGB), each
// row mirrored left to right when asked. A header the decoder refuses fails
// with caption "Jpg !" and `name` as text. A picture the decoder finds damaged
// further on keeps the rows it delivered (after an error the rest stay black)
// and adds a warning naming `name` and the decoder's reason; so does one whose
// data ends early.
bool decodeRgbPixels(JpegFileReader& reader, const char* name, bool mirror, TexturePixels& rgb,
                     LoadFailure& failure);

// RGBA rows: colour from `rgb`, alpha from the green of the picture
// `alphaReader` holds, which must have the same size. Buffer row 0 stays
// transparent black and row 1 is written twice, the second time with the alpha
// of the picture's bottom row. A refused header or another size fails with
// caption "Jpg !" and `alphaName` as text; damage is a warning as above.
bool pairAlphaPixels(const TexturePixels& rgb, JpegFileReader& alphaReader, const char* alphaName,
                     TexturePixels& rgba, LoadFailure& failure);
