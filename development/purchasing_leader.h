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
// Mode 1 buys what is missing (kinds 1, 4, 5, 7, tyres, 9, 10) when
// purchasing is delegated, no race weekend runs and the team has a
// technical director; the store's own selection stays as it was. Other
// modes only trace (the loading waits for the transporter's loading).
void buy_parts_by_leader(int32_t mode);
