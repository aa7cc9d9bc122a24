// Vectors and 4 x 3 matrices of the 3D kit. Right-handed, Y up. Points are
// row vectors: p' = p . M, row 3 of a matrix is its translation. Angles are
// 16-bit turns (65,536 = one turn). "pre" multiplies in front (the new
// transform applies first, in the object's own space), "post" behind.
#pragma once
#include <cstdint>

namespace k3d {

using Angle = uint16_t;

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Matrix34 {
    float m[4][3];
};

Vec3 add(Vec3 a, Vec3 b);
Vec3 sub(Vec3 a, Vec3 b);
Vec3 scale(Vec3 a, float s);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float length(Vec3 a);
// The unit vector of a; a zero vector stays zero.
Vec3 normalise(Vec3 a);

// x within lo..hi, where a NaN counts as out of range and gives lo: the
// clamp before a conversion to an integer, which a NaN would make undefined.
inline float clamp_number(float x, float lo, float hi) { return x > hi ? hi : x >= lo ? x : lo; }

// The angle in radians.
double angle_radians(Angle a);

Matrix34 identity_matrix();
// a . b: a applies first.
Matrix34 multiply(const Matrix34& a, const Matrix34& b);
// The inverse of an affine matrix; a singular one gives the identity.
Matrix34 inverse(const Matrix34& a);
Vec3 transform_point(Vec3 p, const Matrix34& m);
// Direction only: the translation row is left out.
Vec3 transform_vector(Vec3 v, const Matrix34& m);
// Direction through the transpose of the rotation part (the inverse of a
// pure rotation): brings a world direction into an object's space.
Vec3 transform_vector_transposed(Vec3 v, const Matrix34& m);

// Set the matrix to one transform.
void set_identity(Matrix34& m);
void set_translate(Matrix34& m, float x, float y, float z);
void set_rotate_x(Matrix34& m, Angle a);   // rows (1,0,0) (0,c,s) (0,-s,c)
void set_rotate_y(Matrix34& m, Angle a);   // rows (c,0,-s) (0,1,0) (s,0,c)
void set_rotate_z(Matrix34& m, Angle a);   // rows (c,s,0) (-s,c,0) (0,0,1)

// M := A . M
void pre_multiply(Matrix34& m, const Matrix34& a);
void pre_translate(Matrix34& m, float x, float y, float z);
void pre_rotate_x(Matrix34& m, Angle a);
void pre_rotate_y(Matrix34& m, Angle a);
// M := M . A
void post_multiply(Matrix34& m, const Matrix34& a);
void post_translate(Matrix34& m, float x, float y, float z);
void post_rotate_x(Matrix34& m, Angle a);
void post_rotate_y(Matrix34& m, Angle a);

// The heading that turns local +Z onto the direction (dx, dz) about Y:
// trunc(atan2(dx, dz) x 32,768 / pi) as 16 bits; 0 when either is not a number.
Angle heading_of(float dx, float dz);

} // namespace k3d
