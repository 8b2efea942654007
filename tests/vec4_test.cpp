/*
 * Tests the Vec4 helpers through their tags. A kVecEmpty operand turns any binary operation, and
 * scaling, into a zero kVecPoint. Arithmetic results are kVecPoint, except that scaling keeps the
 * operand's tag. Normalising rewrites only kVecPoint vectors; it works in place and repeating it
 * changes nothing. The rotation helpers write only the 3 x 3 block and leave the rest of the
 * matrix alone.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "base/vec4.h"

namespace {

// Tags must match exactly, while components may differ by up to 1e-6 to allow for float rounding.
void expectVec(const Vec4& v, int32_t tag, float x, float y, float z) {
    EXPECT_EQ(v.tag, tag);
    EXPECT_NEAR(v.x, x, 1e-6f);
    EXPECT_NEAR(v.y, y, 1e-6f);
    EXPECT_NEAR(v.z, z, 1e-6f);
}

// kEmpty carries non-zero components, so a zero result shows the tag was obeyed, not the values.
const Vec4 kEmpty{kVecEmpty, 5.0f, 6.0f, 7.0f};
const Vec4 kA{kVecPoint, 1.0f, 2.0f, 3.0f};
const Vec4 kB{kVecNormalised, 0.0f, 1.0f, 0.0f};

TEST(Vec4, EmptyOperandGivesZeroVectorForEveryBinaryOperation) {
    using BinaryOp = Vec4 (*)(const Vec4&, const Vec4&);
    // Each operation is tried with the empty operand on either side, so both argument checks are
    // exercised.
    for (BinaryOp op : {BinaryOp{vecAdd}, BinaryOp{vecSub}, BinaryOp{vecCross}}) {
        expectVec(op(kA, kEmpty), kVecPoint, 0, 0, 0);
        expectVec(op(kEmpty, kA), kVecPoint, 0, 0, 0);
    }
    expectVec(vecScale(kEmpty, 3.0f), kVecPoint, 0, 0, 0);
}

TEST(Vec4, ArithmeticResultsAreOrdinaryVectors) {
    expectVec(vecAdd(kA, kB), kVecPoint, 1, 3, 3);
    expectVec(vecSub(kA, kB), kVecPoint, 1, 1, 3);
    // x cross y = z, and a cross a = 0.
    expectVec(vecCross(makeVec(1, 0, 0), makeVec(0, 1, 0)), kVecPoint, 0, 0, 1);
    // The components are equal, so every cross term cancels, for example 2*3 - 3*2 = 0.
    expectVec(vecCross(kA, kA), kVecPoint, 0, 0, 0);
}

TEST(Vec4, ScaleKeepsTheOperandsTag) {
    expectVec(vecScale(Vec4{kVecNormalised, 1, 0, 0}, 3.0f), kVecNormalised, 3, 0, 0);
    expectVec(vecScale(kA, -2.0f), kVecPoint, -2, -4, -6);
}

TEST(Vec4, NormalizeCases) {
    struct Case {
        Vec4 in;
        Vec4 expected;
    };
    // A plain vector becomes kVecNormalised even when its length is zero or as tiny as 1e-9; such
    // vectors come out as zeros.
    const Case cases[] = {
        {makeVec(0, 0, 0), Vec4{kVecNormalised, 0, 0, 0}},
        {makeVec(3, 0, 4), Vec4{kVecNormalised, 0.6f, 0, 0.8f}},
        {makeVec(1e-9f, 0, 0), Vec4{kVecNormalised, 0, 0, 0}},
        // Only ordinary vectors are touched.
        {Vec4{kVecEmpty, 3, 0, 4}, Vec4{kVecEmpty, 3, 0, 4}},
        {Vec4{kVecNormalised, 3, 0, 4}, Vec4{kVecNormalised, 3, 0, 4}},
    };
    for (const Case& c : cases) {
        Vec4 v = c.in;
        Vec4& result = vecNormalize(v);
        // The function returns a reference to its own argument, not a copy.
        EXPECT_EQ(&result, &v);
        expectVec(v, c.expected.tag, c.expected.x, c.expected.y, c.expected.z);
        vecNormalize(v);  // a second call changes nothing
        expectVec(v, c.expected.tag, c.expected.x, c.expected.y, c.expected.z);
    }
}

TEST(Vec4, RotationMatrixWritesOnlyTheRotationBlock) {
    Matrix4 m;
    for (double& e : m.m) {
        e = 42.0;
    }
    matRotationXYZ(m, 0.3, -0.7, 1.1);
    // With row r stored at m[4r] to m[4r + 2], these indices are the fourth column and the fourth
    // row.
    for (int i : {3, 7, 11, 12, 13, 14, 15}) {
        EXPECT_EQ(m.m[i], 42.0) << i;
    }
    // The block is orthonormal: each row has unit length.
    for (int r = 0; r < 3; ++r) {
        const double* row = &m.m[4 * r];
        EXPECT_NEAR(row[0] * row[0] + row[1] * row[1] + row[2] * row[2], 1.0, 1e-12);
    }
}

TEST(Vec4, RotateEulerTurnsAboutEachAxis) {
    const double q = std::numbers::pi / 2;
    struct Case {
        double a, b, c;
        Vec4 in;
        float x, y, z;
    };
    // In the last case, turning (0, 1, 0) a quarter turn about z gives (-1, 0, 0), and the tag
    // becomes kVecPoint.
    const Case cases[] = {
        {0, 0, q, makeVec(1, 0, 0), 0, 1, 0},  // about z
        {q, 0, 0, makeVec(0, 1, 0), 0, 0, 1},  // about x
        {0, q, 0, makeVec(0, 0, 1), 1, 0, 0},  // about y
        {0, 0, 0, makeVec(1, 2, 3), 1, 2, 3},
        // A normalised vector comes back as an ordinary one.
        {0, 0, q, Vec4{kVecNormalised, 0, 1, 0}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Vec4 v = c.in;
        rotateEuler(v, c.a, c.b, c.c);
        expectVec(v, kVecPoint, c.x, c.y, c.z);
    }
}

TEST(Vec4, TransformIgnoresTheInputTag) {
    Matrix4 m;
    matRotationXYZ(m, 0, 0, 0);
    // All angles are zero, so the matrix is the identity and the input components come back
    // unchanged.
    expectVec(matTransform(m, Vec4{kVecEmpty, 1, 2, 3}), kVecPoint, 1, 2, 3);
}

}  // namespace
