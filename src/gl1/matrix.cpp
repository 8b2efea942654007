/*
 * Builds and combines column-major float matrices. Every operation builder makes its own matrix
 * and multiplies it onto the right of a, so the last call applies first to a vertex. Sums run from
 * the first term to the last so that rounding follows the same order each time. The perspective
 * work is done in double and rounded once, while the look-at rotation is worked in float.
 */
#include "gl1/matrix.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// at(a, 0, 3) is m[12], the x of the translation column.
float& at(Matrix4f& a, int row, int column) {
    return a.m[column * 4 + row];
}

}  // namespace

Matrix4f identityMatrix() {
    // Written column by column; being the identity, it reads the same either way.
    return Matrix4f{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// The comparison is exact, so an element of 1.0000001 counts as not the identity.
bool isIdentity(const Matrix4f& a) {
    const Matrix4f one = identityMatrix();
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != one.m[i]) {
            return false;
        }
    }
    return true;
}

Matrix4f multiplyMatrices(const Matrix4f& a, const Matrix4f& b) {
    Matrix4f p;
    for (int row = 0; row < 4; ++row) {
        // a0..a3 are row `row` of a, taken from each column with a stride of 4.
        const float a0 = a.m[row], a1 = a.m[4 + row], a2 = a.m[8 + row], a3 = a.m[12 + row];
        for (int column = 0; column < 4; ++column) {
            const float* bc = &b.m[column * 4];
            p.m[column * 4 + row] = a0 * bc[0] + a1 * bc[1] + a2 * bc[2] + a3 * bc[3];
        }
    }
    return p;
}

void translateMatrix(Matrix4f& a, float x, float y, float z) {
    float* m = a.m;
    // Multiplying by a translation changes only the last column: each row gains m[row]*x +
    // m[4+row]*y + m[8+row]*z.
    m[12] = m[0] * x + m[4] * y + m[8] * z + m[12];
    m[13] = m[1] * x + m[5] * y + m[9] * z + m[13];
    m[14] = m[2] * x + m[6] * y + m[10] * z + m[14];
    m[15] = m[3] * x + m[7] * y + m[11] * z + m[15];
}

void scaleMatrix(Matrix4f& a, float x, float y, float z) {
    // Scales columns 0, 1 and 2 by x, y and z, and leaves column 3 (the translation) as it is.
    for (int row = 0; row < 4; ++row) {
        a.m[row] *= x;
        a.m[4 + row] *= y;
        a.m[8 + row] *= z;
    }
}

void rotateMatrix(Matrix4f& a, float angleDegrees, float x, float y, float z) {
    // In single precision, of the angle in radians rounded to float.
    const float radians = static_cast<float>(angleDegrees * kPi / 180.0);
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    Matrix4f r = identityMatrix();
    // Turns about one axis are written out; any other axis is normalised first.
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        at(r, 0, 0) = c;
        at(r, 1, 1) = c;
        at(r, 0, 1) = z < 0.0f ? s : -s;
        at(r, 1, 0) = z < 0.0f ? -s : s;
    } else if (x == 0.0f && z == 0.0f && y != 0.0f) {
        at(r, 0, 0) = c;
        at(r, 2, 2) = c;
        at(r, 0, 2) = y < 0.0f ? -s : s;
        at(r, 2, 0) = y < 0.0f ? s : -s;
    } else if (y == 0.0f && z == 0.0f && x != 0.0f) {
        at(r, 1, 1) = c;
        at(r, 2, 2) = c;
        at(r, 1, 2) = x < 0.0f ? s : -s;
        at(r, 2, 1) = x < 0.0f ? -s : s;
    } else {
        const float length = std::sqrt(x * x + y * y + z * z);
        // Below this length a is left unchanged.
        if (length <= 1.0e-4f) {
            return;  // no axis: no turn
        }
        x /= length;
        y /= length;
        z /= length;
        const float xx = x * x, yy = y * y, zz = z * z;
        const float xy = x * y, yz = y * z, zx = z * x;
        const float xs = x * s, ys = y * s, zs = z * s;
        const float oneC = 1.0f - c;
        at(r, 0, 0) = (oneC * xx) + c;
        at(r, 0, 1) = (oneC * xy) - zs;
        at(r, 0, 2) = (oneC * zx) + ys;
        at(r, 1, 0) = (oneC * xy) + zs;
        at(r, 1, 1) = (oneC * yy) + c;
        at(r, 1, 2) = (oneC * yz) - xs;
        at(r, 2, 0) = (oneC * zx) - ys;
        at(r, 2, 1) = (oneC * yz) + xs;
        at(r, 2, 2) = (oneC * zz) + c;
    }
    a = multiplyMatrices(a, r);
}

void orthoMatrix(Matrix4f& a, float left, float right, float bottom, float top, float zNear,
                 float zFar) {
    Matrix4f o = identityMatrix();
    // For example, left 0 and right 640 give a scale of 2/640 and an offset of -1, which maps
    // 0..640 to -1..1.
    at(o, 0, 0) = 2.0f / (right - left);
    at(o, 0, 3) = -(right + left) / (right - left);
    at(o, 1, 1) = 2.0f / (top - bottom);
    at(o, 1, 3) = -(top + bottom) / (top - bottom);
    at(o, 2, 2) = -2.0f / (zFar - zNear);
    at(o, 2, 3) = -(zFar + zNear) / (zFar - zNear);
    a = multiplyMatrices(a, o);
}

bool perspectiveMatrix(double fovy, double aspect, double zNear, double zFar, Matrix4f& out) {
    // Half the field of view, in radians. For fovy 90 this is pi/4, which gives a cotangent of 1.
    const double radians = fovy / 2 * kPi / 180;
    const double deltaZ = zFar - zNear;
    const double sine = std::sin(radians);
    // Equal near and far planes, a zero half-angle sine, or a zero aspect each return false with
    // out untouched.
    if (deltaZ == 0 || sine == 0 || aspect == 0) {
        return false;
    }
    const double cotangent = std::cos(radians) / sine;
    double p[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    p[0] = cotangent / aspect;
    p[5] = cotangent;
    p[10] = -(zFar + zNear) / deltaZ;
    // Puts -z into w for the perspective divide.
    p[11] = -1;
    p[14] = -2 * zNear * zFar / deltaZ;
    p[15] = 0;
    for (int i = 0; i < 16; ++i) {
        // Each element is rounded to float once, after all the double work.
        out.m[i] = static_cast<float>(p[i]);
    }
    return true;
}

namespace {

void normalise(float v[3]) {
    // The squares are summed in float and rooted in double. A zero vector is left as it is.
    const float r =
        static_cast<float>(std::sqrt(static_cast<double>(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])));
    if (r == 0.0f) {
        return;
    }
    v[0] /= r;
    v[1] /= r;
    v[2] /= r;
}

void cross(const float a[3], const float b[3], float out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

void lookAtMatrix(Matrix4f& a, double eyeX, double eyeY, double eyeZ, double centreX,
                  double centreY, double centreZ, double upX, double upY, double upZ) {
    float forward[3] = {static_cast<float>(centreX - eyeX), static_cast<float>(centreY - eyeY),
                        static_cast<float>(centreZ - eyeZ)};
    float up[3] = {static_cast<float>(upX), static_cast<float>(upY), static_cast<float>(upZ)};
    float side[3];
    normalise(forward);
    // side = forward x up, which is perpendicular to both. Recomputing up as side x forward then
    // makes the three axes orthogonal.
    cross(forward, up, side);
    normalise(side);
    cross(side, forward, up);
    Matrix4f r = identityMatrix();
    for (int i = 0; i < 3; ++i) {
        // Writes side, up and -forward as rows 0, 1 and 2 of the rotation, one column per i.
        r.m[i * 4 + 0] = side[i];
        r.m[i * 4 + 1] = up[i];
        r.m[i * 4 + 2] = -forward[i];
    }
    a = multiplyMatrices(a, r);
    // Applied after the rotation, so a ends as a * R * T(-eye).
    translateMatrix(a, static_cast<float>(-eyeX), static_cast<float>(-eyeY),
                    static_cast<float>(-eyeZ));
}
