// The race plan's editing on the pit wall: the 32 cells of the two cars'
// four stops (stop lap, signal lap, tyre set, litres) with their column
// rules, the sorting of the stops, automatic tactics, the stop counts, the
// copy that Cancel puts back and the pit call the race screens show.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/car_slot.h"
#include "world/records/planned_stop.h"

constexpr int32_t kTacticsCells = 32;
constexpr size_t kTacticsCellText = 40;

// The stops automatic tactics plans for each car (1..4; 0 before any).
extern int32_t (&g_planned_stop_count)[2];
// Both cars' stops as the pit wall opened.
extern PlannedStop (&g_saved_stop_plans)[2][kPlannedStops];
// The cell being edited (1..32) and whether one is.
extern int32_t& g_tactics_cell;
extern int32_t& g_tactics_cell_editing;
extern char (&g_tactics_cell_texts)[kTacticsCells][kTacticsCellText];
void reset_pit_tactics_words();

// Cell id 1..32: car (0, 1), stop (0..3), column (0 stop lap, 1 signal
// lap, 2 tyres, 3 litres).
struct TacticsCell {
    int32_t car, stop, column;
};
TacticsCell tactics_cell(int32_t id);

// As the pit wall opens: car 1 chosen, both plans kept for Cancel, each
// car's stop count from its last stop with fuel, no cell edited.
void open_pit_tactics();
// Cancel: both plans back as they were on opening.
void restore_pit_tactics();
// The stops by stop lap, empty stops last; whole records move.
void sort_pit_plan(CarSlot& car);
// Ends editing: both plans sorted, every cell text written again.
void end_tactics_cell_edit();
void write_tactics_cell_texts();
// Plus (step 1) or minus (-1) on a cell by its column's rule. A stop lap
// stays after the lap being driven and at most the race's laps. False when
// the tyres must be specified first (nothing changes then).
bool step_tactics_cell(int32_t id, int32_t step);
// The next tyre choice from `choice` by `step`: a set of the race compound
// or the rain set; 0 keeps the tyres; unchanged past either end.
int32_t step_stop_tyre_set(const CarSlot& car, int32_t step, int32_t choice);
void format_stop_tyre_text(char* out, size_t size, int32_t choice, const CarSlot& car);

enum class AutoTactics { planned, tank_too_small, after_start, tyres_unspecified };
// Plans the chosen car's stops by its stop count (before the race only).
AutoTactics run_auto_tactics();
// Stop count of the chosen car one up (while below 4) or down (while above 1).
void step_planned_stop_count(int32_t step);
// The earlier of the two cars' next signal laps; a car without a planned
// stop does not count (0 when neither has one).
int32_t next_pit_call();

// The file's words back to their start-up values.
void reset_pit_tactics_record();
