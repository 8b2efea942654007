#pragma once

#include <cstdint>

// A tagged three-component vector. The tag is a value carried with the
// vector: 0 empty, 1 an ordinary vector or point, 2 a normalised direction.
struct Vec4 {
    int32_t tag = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline constexpr int32_t kVecEmpty = 0;
inline constexpr int32_t kVecPoint = 1;
inline constexpr int32_t kVecNormalised = 2;

inline Vec4 makeVec(float x, float y, float z) {
    return Vec4{kVecPoint, x, y, z};
}

// Row-major 4x4 matrix; only the upper-left 3x3 block is used for rotation.
struct Matrix4 {
    double m[16] = {};
};

// An empty operand gives (1, 0, 0, 0), not an empty vector.
Vec4 vecAdd(const Vec4& a, const Vec4& b);
Vec4 vecSub(const Vec4& a, const Vec4& b);
Vec4 vecCross(const Vec4& a, const Vec4& b);
// Keeps a's tag, so a scaled direction stays normalised.
Vec4 vecScale(const Vec4& a, float s);
// Only ordinary vectors are normalised; a length below 1e-8 gives zero.
Vec4& vecNormalize(Vec4& v);

// m = Rx(a) * Ry(b) * Rz(c) for column vectors; writes only the 3x3 block.
void matRotationXYZ(Matrix4& m, double a, double b, double c);
Vec4 matTransform(const Matrix4& m, const Vec4& v);
void rotateEuler(Vec4& v, double a, double b, double c);
