/*
 * Keeps and edits both human cars' planned pit stops as 32 pit-wall cells. tactics_cell decodes
 * each cell id into a car, a stop and a column. Plus and minus go through step_tactics_cell to
 * that column's own rule, and then the stop's four texts are written again. open_pit_tactics must
 * run before any editing, since Cancel restores from its copies. end_tactics_cell_edit sorts the
 * stops by lap, so stop 0 becomes the next one, which next_pit_call relies on. All the state sits
 * in one record, so reset_pit_tactics_record resets it with a single assignment.
 */
#include "race/pit_tactics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/trace.h"
#include "race/pit_box.h"
#include "race/pit_planner.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// All of the file's changing state in one record; the global references below alias its fields, so
// assigning a fresh record resets every one of them.
struct PitTacticsWords {
    int32_t planned_stop_count[2] = {0, 0};
    PlannedStop saved_stop_plans[2][kPlannedStops] = {};
    int32_t tactics_cell = 0;
    int32_t tactics_cell_editing = 0;
    char tactics_cell_texts[kTacticsCells][kTacticsCellText] = {};
};
PitTacticsWords g_pit_tactics_record;

} // namespace

int32_t (&g_planned_stop_count)[2] = g_pit_tactics_record.planned_stop_count;
PlannedStop (&g_saved_stop_plans)[2][kPlannedStops] = g_pit_tactics_record.saved_stop_plans;
int32_t& g_tactics_cell = g_pit_tactics_record.tactics_cell;
int32_t& g_tactics_cell_editing = g_pit_tactics_record.tactics_cell_editing;
char (&g_tactics_cell_texts)[kTacticsCells][kTacticsCellText] = g_pit_tactics_record.tactics_cell_texts;

namespace {

// A stop whose stop lap is 1 counts as empty: it sorts after the planned stops and its lap, tyre
// and litre cells show "--".
constexpr int32_t kEmptyLap = 1;
// Sort key given to empty stops so they go after every planned stop.
constexpr int32_t kSortLast = 9999;
// The compound number that tyre stepping and the tyre text treat as the rain set, which shows as
// "R" with no condition.
constexpr int32_t kTacticsRainCompound = 5;

// The race entry of human car k (0 or 1) from the pit box, or null when pit_box_entry gives a
// negative entry; every caller then leaves that car alone.
CarSlot* tactics_seat(int32_t k) {
    const int32_t e = pit_box_entry(k);
    return e >= 0 ? &g_car_slots[e] : nullptr;
}

bool empty(const PlannedStop& s) { return s.stop_lap == kEmptyLap; }

// 0 without a setup, which stops plus from adding any litres.
int32_t tactics_tank_of(const CarSlot& car) {
    const CarSetup* s = car_setup_of(car);
    return s != nullptr ? s->tank_capacity : 0;
}

// The last stop (1..4) with fuel; 0 when none.
int32_t tactics_last_fuel_stop(const CarSlot& car) {
    int32_t last = 0;
    for (int32_t k = 0; k < kPlannedStops; ++k)
        if (car.pit_plan[k].fuel_litres != 0) last = k + 1;
    return last;
}

// Moves a stop one lap later or earlier, jumping over laps held by the car's other stops, and
// keeps the signal lap one before the stop lap. Example up: stops on laps 10 and 11, plus on the
// first; candidate 11 is taken, so lap goes to 11 and then to 12, and the stop lands on lap 12
// with signal lap 11.
void step_stop_lap(CarSlot& car, int32_t stop, int32_t step) {
    PlannedStop& s = car.pit_plan[stop];
    // The floor of 2 keeps the upper bound above the empty lap 1.
    const int32_t laps = std::max(g_track_path.race_laps, 2);
    // A stop is never moved onto or before the lap being driven: it would
    // never come and the stops after it would wait for ever.
    const int32_t lowest = std::max(car.lap + 1, 2);
    int32_t lap = s.stop_lap;
    if (step > 0) {
        if (lap >= laps) return;
        int32_t candidate = lap + 1;
        // Each other stop found on the candidate lap pushes this stop one lap further, and the
        // candidate follows, in index order.
        for (int32_t k = 0; k < kPlannedStops; ++k) {
            if (k == stop || car.pit_plan[k].stop_lap != candidate) continue;
            if (lap < laps) ++lap;
            ++candidate;
        }
        // The step itself; from the empty lap 1 this gives lap 2 when that lap is free.
        ++lap;
        if (lap > laps) return;   // no free lap left before the end
        s.stop_lap = lap;
        s.signal_lap = lap - 1;
        return;
    }
    // An empty stop cannot go lower.
    if (lap <= kEmptyLap) return;
    int32_t candidate = lap - 1;
    // Checked from the last stop down, to match the walk down over taken laps.
    for (int32_t k = kPlannedStops - 1; k >= 0; --k) {
        if (k == stop || car.pit_plan[k].stop_lap != candidate) continue;
        if (lap > 2) --lap;
        --candidate;
    }
    // A stop that reaches lap 2, directly or by jumping down over taken laps, is emptied rather
    // than moved to lap 1. Example: a stop on lap 2 stepped down becomes "--".
    if (lap == 2) {
        // The first stop of a car that has not stopped yet keeps lap 2.
        if (stop == 0 && car.stop_count == 0) return;
        // Reset to the empty marker, with the other fields zero.
        s = PlannedStop{kEmptyLap, 0, 0, 0};
        return;
    }
    // Example: on lap 5 the lowest lap is 6, so a stop on lap 7 moves to 6 (signal 5), while a
    // stop on lap 6 stays.
    if (lap - 1 < lowest) return;
    s.stop_lap = lap - 1;
    s.signal_lap = lap - 2;
}

// Plus raises the signal lap only while it stays below the stop lap. Minus lowers it only from the
// floor or above. The first stop can therefore go down to the current lap, and a later stop to one
// lap after the previous stop. Example: previous stop on lap 10 gives floor 12, so 12 goes to 11
// and 11 stays.
void step_signal_lap(CarSlot& car, int32_t stop, int32_t step) {
    PlannedStop& s = car.pit_plan[stop];
    if (step > 0) {
        if (s.signal_lap + 1 < s.stop_lap) ++s.signal_lap;
        return;
    }
    const int32_t floor = stop == 0 ? car.lap + 1 : car.pit_plan[stop - 1].stop_lap + 2;
    if (s.signal_lap >= floor && s.signal_lap > 0) --s.signal_lap;
}

// Writes one cell's text, which is "--" when the car has no entry or the column has nothing to
// show; cell id's text is stored at index id - 1.
void write_cell_text(int32_t id) {
    const TacticsCell c = tactics_cell(id);
    const CarSlot* car = tactics_seat(c.car);
    char* out = g_tactics_cell_texts[id - 1];
    std::snprintf(out, kTacticsCellText, "--");
    if (car == nullptr) return;
    const PlannedStop& s = car->pit_plan[c.stop];
    switch (c.column) {
    case 0:
        if (!empty(s)) std::snprintf(out, kTacticsCellText, "%d", s.stop_lap);
        break;
    case 1:
        // The signal lap shows whenever it is nonzero, even on an empty stop.
        if (s.signal_lap != 0) std::snprintf(out, kTacticsCellText, "%d", s.signal_lap);
        break;
    case 2:
        if (!empty(s)) format_stop_tyre_text(out, kTacticsCellText, s.tyre_choice, *car);
        break;
    default:
        if (!empty(s) && s.fuel_litres != 0) std::snprintf(out, kTacticsCellText, "%d", s.fuel_litres);
        break;
    }
}

}  // namespace

// Zeroes every word; here the saved plans get stop lap 0, not the empty marker.
void reset_pit_tactics_words() {
    g_planned_stop_count[0] = g_planned_stop_count[1] = 0;
    std::memset(g_saved_stop_plans, 0, sizeof g_saved_stop_plans);
    g_tactics_cell = g_tactics_cell_editing = 0;
    std::memset(g_tactics_cell_texts, 0, sizeof g_tactics_cell_texts);
}

// Ids run by car, then column, then stop. Id 7 gives index 6: car 0, stop 2, column 1 (signal
// lap). Id 20 gives car 1, stop 3, column 0. Ids out of range clamp to 1 or 32. 16 * car + 4 *
// column + stop + 1 turns a cell back into its id.
TacticsCell tactics_cell(int32_t id) {
    id = std::clamp(id, 1, kTacticsCells) - 1;
    return {id / 16, id % 4, id % 16 / 4};
}

// A car with no stop carrying fuel keeps its previous stop count, and a car without a race entry
// keeps its previous copy.
void open_pit_tactics() {
    g_tactics_car = 0;
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = tactics_seat(k);
        if (car == nullptr) continue;
        std::copy(car->pit_plan, car->pit_plan + kPlannedStops, g_saved_stop_plans[k]);
        if (const int32_t n = tactics_last_fuel_stop(*car)) g_planned_stop_count[k] = n;
    }
    g_tactics_cell_editing = 0;
    g_tactics_cell = 0;
}

// Cars without a race entry are skipped.
void restore_pit_tactics() {
    for (int32_t k = 0; k < 2; ++k)
        if (CarSlot* car = tactics_seat(k)) std::copy(g_saved_stop_plans[k], g_saved_stop_plans[k] + kPlannedStops, car->pit_plan);
}

// stable_sort keeps stops that share a lap in their current order.
void sort_pit_plan(CarSlot& car) {
    const auto key = [](const PlannedStop& s) { return s.stop_lap == kEmptyLap ? kSortLast : s.stop_lap; };
    std::stable_sort(car.pit_plan, car.pit_plan + kPlannedStops,
                     [&](const PlannedStop& a, const PlannedStop& b) { return key(a) < key(b); });
}

void write_tactics_cell_texts() {
    for (int32_t id = 1; id <= kTacticsCells; ++id) write_cell_text(id);
}

// Only the editing flag is cleared; g_tactics_cell keeps the last edited id.
void end_tactics_cell_edit() {
    g_tactics_cell_editing = 0;
    for (int32_t k = 0; k < 2; ++k)
        if (CarSlot* car = tactics_seat(k)) sort_pit_plan(*car);
    write_tactics_cell_texts();
}

// Walks from choice by step at most kTyreSetCount + 1 times and takes the first set of the race
// compound or the rain compound. Leaving 0..kRainTyreSet gives back choice, and reaching 0 gives
// 0. Example: choice 3 with step -1, where sets 2 and 1 are of another compound: v reaches 0, so 0
// is returned.
int32_t step_stop_tyre_set(const CarSlot& car, int32_t step, int32_t choice) {
    for (int32_t v = choice + step, n = 0; n <= kTyreSetCount; v += step, ++n) {
        if (v > kRainTyreSet || v < 0) return choice;
        if (v == 0) return 0;
        const int32_t compound = car.tyre_sets[v].compound;
        if (compound == kTacticsRainCompound || compound == car.race_compound) return v;
    }
    return choice;
}

// A dry set shows compound letter, set label and condition; compound 2, set 3 at condition 80
// gives "B3 (80%)". The rain set or 0 shows only its label, "R" or "--".
void format_stop_tyre_text(char* out, size_t size, int32_t choice, const CarSlot& car) {
    static const char* const kSets[11] = {"--", "1", "2", "3", "4", "5", "6", "7", "8", "9", "R"};
    static const char* const kCompounds[6] = {"", "A", "B", "C", "D", "R"};
    // Clamped so that both table lookups stay in range.
    const int32_t n = std::clamp(choice, 0, kRainTyreSet);
    const int32_t compound = n >= 1 ? car.tyre_sets[n].compound : 0;
    if (n >= 1 && compound != kTacticsRainCompound)
        std::snprintf(out, size, "%s%s (%d%%)", kCompounds[std::clamp(compound, 0, 5)], kSets[n],
                      car.tyre_sets[n].condition);
    else
        std::snprintf(out, size, "%s", kSets[n]);
}

// Returns true with nothing changed when the car has no race entry. It returns false only from the
// tyre column, when the current team must specify tyres first.
bool step_tactics_cell(int32_t id, int32_t step) {
    const TacticsCell c = tactics_cell(id);
    CarSlot* car = tactics_seat(c.car);
    if (car == nullptr) return true;
    PlannedStop& s = car->pit_plan[c.stop];
    switch (c.column) {
    case 0: step_stop_lap(*car, c.stop, step); break;
    case 1: step_signal_lap(*car, c.stop, step); break;
    case 2: {
        check_uniform_tyre_sets();
        const int32_t team = g_current_team;
        if (team >= 1 && team <= kTeamCount && !g_tyres_specified[team]) return false;
        // An empty stop takes no tyre set, and a choice already at either end does not move.
        if (empty(s) || (step > 0 && s.tyre_choice >= kRainTyreSet) || (step < 0 && s.tyre_choice <= 0)) break;
        s.tyre_choice = step_stop_tyre_set(*car, step, s.tyre_choice);
        break;
    }
    default:
        // Litres rise only on a planned stop and only up to the tank. On an empty stop, minus only
        // takes a last single litre away.
        if (step > 0 && !empty(s) && s.fuel_litres < tactics_tank_of(*car)) ++s.fuel_litres;
        if (step < 0 && s.fuel_litres > 0 && (s.fuel_litres == 1 || !empty(s))) --s.fuel_litres;
        break;
    }
    // All four cells of the stop are written again, because a lap step can empty the stop and
    // change every column.
    for (int32_t col = 0; col < 4; ++col) write_cell_text(16 * c.car + 4 * col + c.stop + 1);
    return true;
}

// Unspecified tyres are checked before the started session, so that result wins when both hold.
// With no race entry the result is planned with nothing done. In the planned and tank cases the
// plans are sorted and every text written again.
AutoTactics run_auto_tactics() {
    check_uniform_tyre_sets();
    const int32_t team = g_current_team;
    if (team >= 1 && team <= kTeamCount && !g_tyres_specified[team]) return AutoTactics::tyres_unspecified;
    if (g_session_started) return AutoTactics::after_start;
    const int32_t k = g_tactics_car == 1 ? 1 : 0;
    const int32_t e = pit_box_entry(k);
    AutoTactics result = AutoTactics::planned;
    // -1 from plan_pit_stops is reported as a tank too small for the chosen count.
    if (e >= 0 && plan_pit_stops(e, g_planned_stop_count[k]) == -1) result = AutoTactics::tank_too_small;
    end_tactics_cell_edit();
    plat::trace("pit-wall", "automatic tactics car %d, %d stops", k + 1, g_planned_stop_count[k]);
    return result;
}

// From 0, plus gives 1; minus never goes below 1.
void step_planned_stop_count(int32_t step) {
    int32_t& n = g_planned_stop_count[g_tactics_car == 1 ? 1 : 0];
    if (step > 0 && n < kPlannedStops) ++n;
    if (step < 0 && n > 1) --n;
}

// Reads only each car's stop 0, which is its earliest once the plan is sorted. Example: signal
// laps 14 and 9 give 9.
int32_t next_pit_call() {
    int32_t next = 0;
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = tactics_seat(k);
        if (car == nullptr || empty(car->pit_plan[0])) continue;
        if (next == 0 || car->pit_plan[0].signal_lap < next) next = car->pit_plan[0].signal_lap;
    }
    return next;
}

// Assigns the whole record, so every aliasing global reference sees the start-up values.
void reset_pit_tactics_record() { g_pit_tactics_record = PitTacticsWords{}; }
