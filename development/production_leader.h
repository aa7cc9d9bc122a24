// The development engineer's delegated production: every midnight, one
// piece for each free production line, chosen so that the cars he looks
// after have a legal part of every class, then parts of the newest designs,
// then spares of the designs mounted on them, then one piece of each
// untried base design. He orders through the player's value calculation,
// checks (silent) and booking.
#pragma once
#include <cstdint>

// The clock's midnight step: nothing in a race weekend, without delegation
// or without a development engineer.
void order_production_by_leader(int32_t argument = 0);

// The production car selector's cars (car 1, car 2, spare car); returns how
// many are selected.
int32_t read_production_car_selector(int32_t& car1, int32_t& car2, int32_t& spare);

// The design he orders next for cars selected (n of them); 0 when he has
// nothing to order.
int32_t pick_leader_production_design(int32_t n, const int32_t cars[3]);
