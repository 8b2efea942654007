#include "video_encoder.h"

namespace {

constexpr const char* kPresets[] = {"ultrafast", "superfast", "veryfast", "faster",  "fast",
                                    "medium",    "slow",      "slower",   "veryslow"};

}  // namespace

// The default, measured with scripts/measure-encoding at 1280x720 and 30 fps:
// superfast at CRF 23 makes 0.3 times the file of the earlier ultrafast at
// CRF 18 (the whole show 265 MB instead of 869), at an SSIM (Y) of 0.952 to
// 0.997 against the lossless frames over spans of both halves, in 7 % less
// wall time than the earlier settings in the same run. CRF 22 makes 313 MB
// and SSIM 0.959 to 0.997 but took 11 % more wall time than the earlier
// settings; veryfast needs twice superfast's CPU for about the same quality.
VideoEncoding defaultVideoEncoding() {
    return VideoEncoding{.crf = kDefaultCrf, .preset = kDefaultPreset, .lossless = false};
}

bool knownPreset(const std::string& name) {
    for (const char* preset : kPresets) {
        if (name == preset) {
            return true;
        }
    }
    return false;
}

std::string videoEncoderArguments(const VideoEncoding& encoding) {
    const std::string codec = "-c:v libx264 -preset " + encoding.preset;
    if (encoding.lossless) {
        // Quantiser 0 keeps every sample; 4:4:4 keeps the colour at full
        // resolution, so an editor gets the rendered frames back but for the
        // conversion from RGB.
        return codec + " -qp 0 -pix_fmt yuv444p";
    }
    // 4:2:0 and the moov atom first: what players, browsers and video sites
    // take, and playable while it downloads.
    return codec + " -crf " + std::to_string(encoding.crf) +
           " -pix_fmt yuv420p -movflags +faststart";
}
