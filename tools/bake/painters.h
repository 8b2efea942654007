#pragma once

#include <cstdint>
#include <vector>

#include "paint_canvas.h"

// Every picture the show loads, painted procedurally. Each painter is
// deterministic: the same call paints the same pixels.

// Tiling materials (seamless in both directions).
Canvas paintPattern();   // woven, ornamented canvas, light: 0.7 to 1.0
Canvas paintPattern3();  // stripes
Canvas paintPattern4();  // twisted rope fibres, ochre and brown
Canvas paintPattern5();  // overlapping scales, light
Canvas paintPattern6();  // warm cells with dots
Canvas paintPaper();     // aged paper seen as darkness
// The exact negative, pixel by pixel, of an 8-bit picture.
std::vector<uint8_t> negativeBytes(const std::vector<uint8_t>& bytes);

// Soft marks.
Canvas paintBlob();      // soft round white blob with a brushed edge, black border
Canvas paintGradient();  // shadow profile across the width

// Cards and lettering.
Canvas paintTitleCard();   // "Quillastra" in white lettering on black
Canvas paintPixelCard();   // 32 x 32 pixel-art card
Canvas paintFloorAtlas();  // façade strips for the tile towers

// Figures. The cut-out ones also give their alpha picture (white where the
// figure is), of the same size.
struct CutOut {
    Canvas colour;
    Canvas alpha;
};
Canvas paintWalkerSheet();   // 16 x 2 frames of a walk cycle, white on black
Canvas paintMan();           // a standing man with a hat, white on black
CutOut paintArchedCard();    // tall arched card with a standing figure
CutOut paintBirdCard();      // paper-cut bird on a hanging card
CutOut paintAirship();       // airship from the side, nose to the right
CutOut paintScissorBlade();  // one blade, pivot at the centre, tip up
Canvas paintButterfly();
Canvas paintLeaf();

// The logo: thin closed outlines, already as Y, Cb, Cr bytes (see
// paint_logo.cpp). Empty, after saying why, if an outline would not trace.
std::vector<uint8_t> paintLogoYcc(int& width, int& height);
