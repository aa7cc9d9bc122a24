// The technical director's delegated purchasing: each midnight he keeps a
// stock of bought-in parts and tyre sets.
#pragma once
#include <cstdint>

constexpr int32_t kTechnicalDirectorJob = 5;
constexpr int32_t kLeaderTyreSetsPerCompound = 18;

// Cars the purchasing selector covers (region 1..3 one car, 4 all three,
// 5..7 two); 0 for a region outside 1..7.
int32_t count_purchasing_cars(int32_t region);
// Own parts per bought-in kind the director keeps: round(quantity x 0.05)
// x cars.
int32_t compute_leader_stock_target();
// The offer index he picks of n offers ordered best first: trunc(n - n x P
// / 100) with P = trunc(level x 0.9174312), worsened by a random step drawn
// by his quality; at most n - 1. -1 without offers.
int32_t pick_leader_offer(int32_t n, int32_t level, int32_t quality);
// When purchasing is delegated, no race weekend runs and the team has a
// technical director: mode 1 buys one part of each bought-in kind whose
// stock is short of the target (kinds 1, 4, 5, 7, 9, 10) and the tyre sets
// missing (at 8; the store's own selection stays as it was), mode 2 loads the
// transporter (load_transporter_by_leader).
void buy_parts_by_leader(int32_t mode);
// His loading: everything back into the store, the three cars loaded (no
// capacity test), per race car 9 sets of its set-up's dry compound (2 when
// none; stepping down 1 to 4 while the store holds fewer than 9; failing
// all four, the compound with most sets) and 5 rain sets, as far as the
// store holds them; then spare parts by rounds over the kinds 9, 10, 2, 3,
// 6, 15, 4, 13, 16, 7, 14, 5, 1, 12, 11 (best first, two engines at a time)
// while volume + the kind's volume stays below the capacity. The loaded
// sets go to the race entries and the figures are recomputed.
void load_transporter_by_leader();
