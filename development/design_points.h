// Development points: what the designs of parts driven in a session, a race
// or a test drive gain (at most 160 a design).
#pragma once
#include <cstdint>

constexpr int32_t kDesignPointsLimit = 160;

// The designs of the part kind marked used in the session.
int32_t count_used_designs(int32_t part_kind);
// Mode 0 (session end, race): each marked design of a designed kind gets
// round(b / n) with n the marked designs of its kind, 1 each when n > b.
// Mode 1 (test drive): the design of each own part on car 1 gets
// b - b / 2, on car 2 b / 2; the spare car gets nothing.
void add_design_development_points(int32_t mode, int32_t points);
