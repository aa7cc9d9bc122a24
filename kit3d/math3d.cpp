/*
 * Implements the kit's vector helpers and its 4 x 3 row-vector matrices. A point multiplies as p .
 * M, and row 3 is added as the translation, so multiply(a, b) applies a and then b. The set_
 * functions overwrite a matrix with one transform. The pre_ and post_ families build such a
 * transform through file-local helpers and fold it in front of or behind an existing matrix via
 * multiply. Angles come in as 16-bit turns and are turned into radians in double precision before
 * sin and cos are taken; heading_of maps a direction back to a turn.
 */
#include "kit3d/math3d.h"

#include <cmath>

namespace k3d {

Vec3 add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 scale(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 normalise(Vec3 a) {
    const float l = length(a);
    // A zero or NaN length fails l > 0, so a comes back unchanged instead of being divided by
    // zero; e.g. (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    return l > 0 ? scale(a, 1.0f / l) : a;
}

// One turn is 65,536 units, so 16,384 gives pi/2 and 32,768 gives pi.
double angle_radians(Angle a) { return a * (2.0 * 3.14159265358979323846 / 65536.0); }

Matrix34 identity_matrix() {
    Matrix34 m;
    set_identity(m);
    return m;
}

Matrix34 multiply(const Matrix34& a, const Matrix34& b) {
    Matrix34 r;
    // Each result row is row i of a times the 3 x 3 part of b. The implied fourth column of a is 0
    // for rows 0..2 and 1 for row 3, so only the translation row picks up b's translation.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            float s = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
            if (i == 3) s += b.m[3][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Matrix34 inverse(const Matrix34& a) {
    const float(*m)[3] = a.m;
    const float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    // The determinant of the 3 x 3 part, expanded along row 0 with the cofactors just computed;
    // the translation row plays no part in it.
    const float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    // A zero, infinite or NaN determinant yields the identity instead of a matrix full of
    // infinities.
    if (det == 0 || !std::isfinite(det)) return identity_matrix();
    const float k = 1.0f / det;
    Matrix34 r;
    // The 3 x 3 inverse is the adjugate over the determinant: row 0's cofactors go into column 0
    // (the transpose), and the other cofactors are written out below.
    r.m[0][0] = c00 * k;
    r.m[1][0] = c01 * k;
    r.m[2][0] = c02 * k;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
    // The new translation is minus the old one carried through the inverted 3 x 3 part, so a point
    // taken through a and then through r comes back to itself.
    for (int j = 0; j < 3; ++j) {
        r.m[3][j] = -(m[3][0] * r.m[0][j] + m[3][1] * r.m[1][j] + m[3][2] * r.m[2][j]);
    }
    return r;
}

Vec3 transform_point(Vec3 p, const Matrix34& m) {
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

Vec3 transform_vector(Vec3 p, const Matrix34& m) {
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2]};
}

// Reads m along its rows where transform_vector reads down its columns, i.e. multiplies by the
// transpose; row 3 is never read.
Vec3 transform_vector_transposed(Vec3 v, const Matrix34& m) {
    return {v.x * m.m[0][0] + v.y * m.m[0][1] + v.z * m.m[0][2],
            v.x * m.m[1][0] + v.y * m.m[1][1] + v.z * m.m[1][2],
            v.x * m.m[2][0] + v.y * m.m[2][1] + v.z * m.m[2][2]};
}

void set_identity(Matrix34& m) {
    m = Matrix34{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};
}

void set_translate(Matrix34& m, float x, float y, float z) {
    set_identity(m);
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
}

static void sin_cos(Angle a, float& s, float& c) {
    const double r = angle_radians(a);
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

void set_rotate_x(Matrix34& m, Angle a) {
    float s, c;
    sin_cos(a, s, c);
    // With row vectors, (0, 1, 0) maps to (0, c, s), so a positive angle turns +Y toward +Z.
    m = Matrix34{{{1, 0, 0}, {0, c, s}, {0, -s, c}, {0, 0, 0}}};
}

void set_rotate_y(Matrix34& m, Angle a) {
    float s, c;
    sin_cos(a, s, c);
    // (0, 0, 1) maps to (s, 0, c): a positive angle turns +Z toward +X, the same sense heading_of
    // measures.
    m = Matrix34{{{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {0, 0, 0}}};
}

void set_rotate_z(Matrix34& m, Angle a) {
    float s, c;
    sin_cos(a, s, c);
    m = Matrix34{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {0, 0, 0}}};
}

// pre puts a first in the product, so a acts on a point before the existing m does; post applies a
// after m.
void pre_multiply(Matrix34& m, const Matrix34& a) { m = multiply(a, m); }
void post_multiply(Matrix34& m, const Matrix34& a) { m = multiply(m, a); }

namespace {

Matrix34 translation(float x, float y, float z) {
    Matrix34 a;
    set_translate(a, x, y, z);
    return a;
}
Matrix34 rotation_x(Angle r) {
    Matrix34 a;
    set_rotate_x(a, r);
    return a;
}
Matrix34 rotation_y(Angle r) {
    Matrix34 a;
    set_rotate_y(a, r);
    return a;
}

} // namespace

// Each builds the single transform in a temporary and folds it in; e.g. pre_translate moves the
// object along its own axes before m's rotation acts on it.
void pre_translate(Matrix34& m, float x, float y, float z) { pre_multiply(m, translation(x, y, z)); }
void pre_rotate_x(Matrix34& m, Angle r) { pre_multiply(m, rotation_x(r)); }
void pre_rotate_y(Matrix34& m, Angle r) { pre_multiply(m, rotation_y(r)); }
void post_translate(Matrix34& m, float x, float y, float z) { post_multiply(m, translation(x, y, z)); }
void post_rotate_x(Matrix34& m, Angle r) { post_multiply(m, rotation_x(r)); }
void post_rotate_y(Matrix34& m, Angle r) { post_multiply(m, rotation_y(r)); }

Angle heading_of(float dx, float dz) {
    // Scaling by 32,768 / pi maps -pi..pi onto -32,768..32,768. Truncation goes toward zero, and
    // the cast through int32_t wraps negatives; e.g. (dx, dz) = (-1, 0) gives -16,384, stored as
    // 49,152.
    const double h = std::atan2(static_cast<double>(dx), static_cast<double>(dz)) * 32768.0 /
                     3.14159265358979323846;
    // A NaN in either input makes atan2 NaN; this test keeps it from reaching the integer
    // conversion.
    return std::isnan(h) ? 0 : static_cast<Angle>(static_cast<int32_t>(h));
}

} // namespace k3d
