#pragma once

// Column-major 4x4 float matrices, with the arithmetic of the desktop
// driver's matrix stacks (Mesa) and of GLU's helpers: single precision in the
// same order of operations, so that the layer's vertices land where the
// desktop's do, to the last bit where the order is the same.
struct Matrix4f {
    float m[16];  // m[column * 4 + row]
};

Matrix4f identityMatrix();
bool isIdentity(const Matrix4f& a);

// a * b, each element summed from the first term to the last.
Matrix4f multiplyMatrices(const Matrix4f& a, const Matrix4f& b);

// a = a * (the operation's matrix), as glTranslatef, glScalef, glRotatef,
// glOrtho and glMultMatrixf do.
void translateMatrix(Matrix4f& a, float x, float y, float z);
void scaleMatrix(Matrix4f& a, float x, float y, float z);
void rotateMatrix(Matrix4f& a, float angleDegrees, float x, float y, float z);
void orthoMatrix(Matrix4f& a, float left, float right, float bottom, float top, float zNear,
                 float zFar);

// GLU's gluPerspective matrix, worked out in double and rounded to float as
// glMultMatrixd does; false (and nothing to multiply) where GLU does nothing.
bool perspectiveMatrix(double fovy, double aspect, double zNear, double zFar, Matrix4f& out);

// gluLookAt: a = a * (the rotation GLU works out in float) * (the translation
// by -eye).
void lookAtMatrix(Matrix4f& a, double eyeX, double eyeY, double eyeZ, double centreX,
                  double centreY, double centreZ, double upX, double upY, double upZ);

// m * (x, y, z, 1), each row summed from the first column to the last.
inline void transformPoint(const Matrix4f& a, float x, float y, float z, float out[4]) {
    const float* m = a.m;
    out[0] = m[0] * x + m[4] * y + m[8] * z + m[12];
    out[1] = m[1] * x + m[5] * y + m[9] * z + m[13];
    out[2] = m[2] * x + m[6] * y + m[10] * z + m[14];
    out[3] = m[3] * x + m[7] * y + m[11] * z + m[15];
}
