// The failure model on the world's tables: the technical defect each car
// takes into a weekend, and the damage the player's retired cars bring home.
#pragma once
#include <cstdint>

// Plans the car's defect for the coming weekend: a computer car's from its
// team's strength and the point of the season, a human car's from its
// mounted parts, driver, assembly section and set-up. For a human car the
// owning player's part table must be the live one; the current team is the
// car's team meanwhile.
void compute_failure_risk(int32_t index);
// The risk a human car's defect is drawn against (0..100), without drawing.
int32_t human_car_failure_risk(int32_t index);
// After a live race: the damage of the two race entries' retirements in the
// current player's set-ups (the race evaluation's service).
void apply_race_damage(int32_t entry_1, int32_t entry_2);
