// The transporter's loading: parts between the store and the transporter,
// the tyre sets per car and compound, the three cars, against the loading
// volume the finished stores give; the tyre sets handed to the race
// entries and taken back after the race.
#pragma once
#include <cstdint>

// The volume in use, as compute_loaded_volume left it.
extern int32_t g_transporter_volume;

// The capacity from the current team's finished stores (2,000 each).
int32_t compute_transporter_capacity();
// The parts on the transporter, 30 per tyre set and 300 per loaded car of
// the current player; sets g_transporter_full (volume >= capacity).
int32_t compute_loaded_volume();

// One own part from the store onto the transporter when it fits (volume +
// its kind's volume <= capacity) and the transporter is not full; 1 when it
// moved.
int32_t load_part(int32_t part);
// One part from the transporter back into the store; 1 when it moved.
int32_t unload_part(int32_t part);
// Load all (target 6): the stored own parts of the kind of quality >=
// threshold, best first, while each fits; the walk stops at the first that
// does not. Unload all (target 5): those on the transporter of quality <=
// threshold. Returns the parts moved.
int32_t move_parts_by_quality(int32_t kind, int32_t target, int32_t threshold);

// The results of load_tyre_set.
enum class TyreLoad : int32_t { loaded, unloaded, refused, out_of_stock };
// Tyre button 0..9 (world/transporter_words.h): direction +1 loads a set
// from the store while the volume is below the capacity (the last set may
// pass it) and the car has fewer than 9 slick sets (rain sets have no
// limit); 0 or less unloads one. The race entries' sets follow.
TyreLoad load_tyre_set(int32_t button, int32_t direction);

// Car 1..3 of the current player loaded (when 300 more fit) or unloaded; 1
// when the flag changed.
int32_t load_car(int32_t car, int32_t on);
int32_t is_car_loaded(int32_t car);

// The loaded tyre counters into the current team's two race entries
// (development/race_tyre_sets.h writes them).
void fill_race_tyre_sets();
// After the race: the sets never used (condition 100, compound 1..4; the
// rain reserve when the rain set was not used) back into the store, the
// tyre words cleared and the transporter unloaded.
void unload_after_race();
