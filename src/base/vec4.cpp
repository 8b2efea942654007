/*
 * Arithmetic on tagged vectors, computed in double and rounded to float, plus an Euler rotation.
 * Add, subtract and cross always return ordinary points, and any empty operand yields the zero
 * point. rotateEuler builds the rotation into a local matrix and applies it with matTransform,
 * which also returns an ordinary point.
 */
#include "base/vec4.h"

#include <cmath>

namespace {

bool bothPresent(const Vec4& a, const Vec4& b) {
    return a.tag != kVecEmpty && b.tag != kVecEmpty;
}

// The fallback result is tag 1 with zero components, a usable point rather than an empty one.
Vec4 zeroVector() {
    return Vec4{kVecPoint, 0.0f, 0.0f, 0.0f};
}

}  // namespace

Vec4 vecAdd(const Vec4& a, const Vec4& b) {
    if (!bothPresent(a, b)) {
        return zeroVector();
    }
    return Vec4{kVecPoint, static_cast<float>(double(a.x) + b.x),
                static_cast<float>(double(a.y) + b.y), static_cast<float>(double(a.z) + b.z)};
}

Vec4 vecSub(const Vec4& a, const Vec4& b) {
    if (!bothPresent(a, b)) {
        return zeroVector();
    }
    return Vec4{kVecPoint, static_cast<float>(double(a.x) - b.x),
                static_cast<float>(double(a.y) - b.y), static_cast<float>(double(a.z) - b.z)};
}

Vec4 vecCross(const Vec4& a, const Vec4& b) {
    if (!bothPresent(a, b)) {
        return zeroVector();
    }
    const double ax = a.x, ay = a.y, az = a.z;
    const double bx = b.x, by = b.y, bz = b.z;
    return Vec4{kVecPoint, static_cast<float>(ay * bz - az * by),
                static_cast<float>(az * bx - ax * bz), static_cast<float>(ax * by - ay * bx)};
}

Vec4 vecScale(const Vec4& a, float s) {
    if (a.tag == kVecEmpty) {
        return zeroVector();
    }
    return Vec4{a.tag, static_cast<float>(double(a.x) * s), static_cast<float>(double(a.y) * s),
                static_cast<float>(double(a.z) * s)};
}

// Empty and already-normalised vectors come back untouched. An ordinary vector is scaled to unit
// length, so (3, 4, 0) becomes (0.6, 0.8, 0), and is retagged 2 even when it was too short and was
// zeroed.
Vec4& vecNormalize(Vec4& v) {
    if (v.tag != kVecPoint) {
        return v;
    }
    const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    if (length < 1e-8) {
        v.x = v.y = v.z = 0.0f;
    } else {
        const double inverse = 1.0 / length;
        v.x = static_cast<float>(v.x * inverse);
        v.y = static_cast<float>(v.y * inverse);
        v.z = static_cast<float>(v.z * inverse);
    }
    v.tag = kVecNormalised;
    return v;
}

// With a = b = 0 this leaves the plain z rotation: rows (cos c, -sin c, 0), (sin c, cos c, 0) and
// (0, 0, 1). Entries 3, 7, 11 and 12 to 15 are never written.
void matRotationXYZ(Matrix4& m, double a, double b, double c) {
    const double ca = std::cos(a), sa = std::sin(a);
    const double cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    m.m[0] = cc * cb;
    m.m[1] = -(sc * cb);
    m.m[2] = sb;
    m.m[4] = cc * sb * sa + sc * ca;
    m.m[5] = cc * ca - sc * sb * sa;
    m.m[6] = -(cb * sa);
    m.m[8] = sc * sa - cc * sb * ca;
    m.m[9] = sc * sb * ca + cc * sa;
    m.m[10] = cb * ca;
}

// Reads only the 3x3 block and ignores the input tag, so even an empty vector is rotated as a
// point.
Vec4 matTransform(const Matrix4& m, const Vec4& v) {
    const double x = v.x, y = v.y, z = v.z;
    return Vec4{kVecPoint, static_cast<float>(m.m[0] * x + m.m[1] * y + m.m[2] * z),
                static_cast<float>(m.m[4] * x + m.m[5] * y + m.m[6] * z),
                static_cast<float>(m.m[8] * x + m.m[9] * y + m.m[10] * z)};
}

// The matrix is built locally, so every call recomputes its sines and cosines.
void rotateEuler(Vec4& v, double a, double b, double c) {
    Matrix4 scratch;
    matRotationXYZ(scratch, a, b, c);
    v = matTransform(scratch, v);
}
