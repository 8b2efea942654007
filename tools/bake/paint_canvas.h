#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr float kPi = 3.14159265358979f;

// Colours and pictures of the baker's painting toolkit. Values are linear
// 0..1 floats; pictures keep their rows top first, as JPEG stores them.
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator-(Rgb a, Rgb b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Rgb operator*(Rgb a, float s) {
    return {a.r * s, a.g * s, a.b * s};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb grey(float v) {
    return {v, v, v};
}
inline Rgb mixRgb(Rgb a, Rgb b, float t) {
    return a + (b - a) * t;
}

// The world's palette: a painting on paper.
namespace palette {
inline constexpr Rgb ink{0.07f, 0.06f, 0.06f};
inline constexpr Rgb seaBlue{0.06f, 0.22f, 0.36f};
inline constexpr Rgb slate{0.40f, 0.44f, 0.47f};
inline constexpr Rgb sepia{0.46f, 0.31f, 0.18f};
inline constexpr Rgb warmRed{0.72f, 0.17f, 0.11f};
inline constexpr Rgb ochre{0.78f, 0.58f, 0.27f};
inline constexpr Rgb paper{0.93f, 0.89f, 0.80f};
}  // namespace palette

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Canvas() = default;
    Canvas(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgb& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Coverage or grey levels, 0..1, rows top first.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Mask() = default;
    Mask(int w, int h, float fill = 0.0f) : width(w), height(h), values(size_t(w) * h, fill) {}
    float& at(int x, int y) { return values[size_t(y) * width + x]; }
    float at(int x, int y) const { return values[size_t(y) * width + x]; }
};

// How a mark meets what is already painted.
enum class Blend {
    over,      // opaque paint covering the surface
    multiply,  // a transparent glaze: the surface times the colour
    lighten,   // the larger of surface and colour, per channel
};

inline Rgb blendPixel(Rgb dst, Rgb colour, float amount, Blend blend) {
    switch (blend) {
        case Blend::multiply:
            return mixRgb(dst, dst * colour, amount);
        case Blend::lighten: {
            const Rgb top{dst.r > colour.r ? dst.r : colour.r, dst.g > colour.g ? dst.g : colour.g,
                          dst.b > colour.b ? dst.b : colour.b};
            return mixRgb(dst, top, amount);
        }
        case Blend::over:
            break;
    }
    return mixRgb(dst, colour, amount);
}

// A grey picture as a canvas (each channel the mask value).
Canvas canvasFromMask(const Mask& mask);

// Mirrors left to right.
Canvas mirrored(const Canvas& canvas);

// 8-bit RGB, rows top first, each channel rounded and clamped to 0..255.
std::vector<uint8_t> canvasBytes(const Canvas& canvas);
