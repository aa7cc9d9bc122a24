// Whether a player's car is below the rules' minimum weight, and by how
// much: the weekend's start checks ask it before the ballast question.
#pragma once
#include <cstdint>

// Grams missing to the minimum weight, left by the last is_car_underweight.
extern int32_t g_ballast_shortfall;

// The weight of car 1..3 of player id 1..4 in grams, less its race entry's
// driver (a car without an entry counts whole); 0 for no such car.
int32_t car_weight_without_driver(int32_t player, int32_t car);
// Car 1..3 of player id 1..4: 1 when the car's weight, less its race
// entry's driver (a car without an entry counts whole), is below
// g_min_weight; g_ballast_shortfall then holds the missing grams, else 0.
int32_t is_car_underweight(int32_t player, int32_t car);
