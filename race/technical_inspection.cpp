/*
 * Holds the technical inspection's tables and checks the human teams' race entries against the
 * part-dimension limits and the minimum weight. Each inspection resets the pair's pass marks and
 * g_all_passed, then checks dimensions, then checks weights. A failure clears marks and
 * g_all_passed and disqualifies the entry only when the call aims at it. run_inspection picks the
 * pair (the called car's team in qualifying, otherwise every player's team), switches player
 * tables around the check, and restores the current team afterwards. The g_inspection_* references
 * expose the words, and install_inspection_checks hands two of the checks to
 * g_inspection_services.
 */
#include "race/technical_inspection.h"

#include "race/pit_stop_screen.h"
#include "race/weekend_words.h"

#include <algorithm>

#include "platform/trace.h"
#include "world/car_weight.h"
#include "world/hot_seat.h"
#include "world/inspection_services.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

struct TechnicalInspectionWords {
    int32_t inspection_results[kInspectionOwners][kInspectionGroups][kInspectionMarks] = {};
    // -1 marks an empty list place.
    int32_t inspection_list[kInspectionListMax] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t inspection_count = 0;
    int32_t inspection_car = 0;
    int32_t inspection_weights[kInspectionOwners] = {};
};
TechnicalInspectionWords g_technical_inspection_words;

} // namespace

int32_t (&g_inspection_results)[kInspectionOwners][kInspectionGroups][kInspectionMarks] = g_technical_inspection_words.inspection_results;
int32_t (&g_inspection_list)[kInspectionListMax] = g_technical_inspection_words.inspection_list;
int32_t& g_inspection_count = g_technical_inspection_words.inspection_count;
int32_t& g_inspection_car = g_technical_inspection_words.inspection_car;
int32_t (&g_inspection_weights)[kInspectionOwners] = g_technical_inspection_words.inspection_weights;

namespace {

constexpr int32_t kDisqualifyBoth = kDisqualifyPair;

bool technical_valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }

// The marks of the entry's owner; null for a computer car.
int32_t (*marks_of(int32_t entry))[kInspectionMarks] {
    if (!technical_valid_entry(entry)) return nullptr;
    const int32_t o = g_car_slots[entry].owner_code;
    if (g_car_slots[entry].owner_team == 0 || o < 0 || o >= kInspectionOwners) return nullptr;
    return g_inspection_results[o];
}

// The inspected parts and the design class whose limits apply.
struct Inspected {
    int32_t kind, design_class;
};
// Each inspected kind is paired with the design class whose length, width and height limits it
// must keep; its index is its mark in group 1.
constexpr Inspected kInspected[8] = {
    {kPartRearWing, 8}, {kPartFrontWing, 1}, {kPartRearBody, 6}, {kPartSides, 3},
    {kPartMonocoque, 2}, {kPartFront, 0},    {kPartTopHood, 4},  {kPartFloor, 5},
};

// The car (1..3) of its player that runs as the entry. Outside the weekend
// the entries' set-up car may not be chosen yet: then race seat 1 runs car 1
// and seat 2 car 2.
int32_t setup_car_of(int32_t entry, int32_t seat) {
    const int32_t car = g_car_slots[entry].setup_car;
    return car >= 1 && car <= 3 ? car : seat;
}

// 1 when the inspected part k mounted on the car keeps its class's limits;
// a kind with no part mounted passes (the first mounted part of the kind
// counts, as the part search finds it). Exactly at the limit passes.
bool part_fits(int32_t car, const Inspected& in) {
    const int32_t location = kOnCar1 + car - 1;
    // The search ends at the first slot with kind 0, so parts after a gap are never seen.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind != kEntryOwn || p.kind != in.kind || p.location != location) continue;
        // A mounted part without a valid design passes.
        if (p.design >= 1 && p.design < kDesignSlots) {
            const DesignRecord& d = g_designs[p.design];
            return !(d.length_mm > g_max_length[in.design_class] || d.width_mm > g_max_width[in.design_class] ||
                     d.height_mm > g_max_height[in.design_class]);
        }
        return true;
    }
    return true;
}

// Calls number entries from 1, so call entry+1 aims at one car and kDisqualifyBoth at both; a call
// of 0 aims at none and only marks.
bool aimed_at(int32_t call, int32_t entry) { return call == kDisqualifyBoth || call == entry + 1; }

void inspect_pair(int32_t call, int32_t a, int32_t b) {
    // The reset comes first, so the marks and g_all_passed reflect only this inspection.
    reset_inspection_flags(call, a, b);
    check_part_dimensions(call, a, b);
    check_car_weights(call, a, b);
}

} // namespace

void clear_inspection_marks() {
    // A mark of 1 is a pass; 0 is a failure.
    for (auto& owner : g_inspection_results)
        for (auto& group : owner) std::fill(group, group + kInspectionMarks, 1);
}

void reset_inspection_flags(int32_t, int32_t entry_a, int32_t entry_b) {
    g_all_passed = 1;
    // Every mark of the inspected cars: a part fixed since the last
    // inspection shows a tick again.
    for (int32_t e : {entry_a, entry_b})
        if (auto* m = marks_of(e))
            for (int32_t g = 0; g < kInspectionGroups; ++g) std::fill(m[g], m[g] + kInspectionMarks, 1);
}

void check_part_dimensions(int32_t call, int32_t entry_a, int32_t entry_b) {
    const int32_t entries[2] = {entry_a, entry_b};
    for (int32_t seat = 1; seat <= 2; ++seat) {
        const int32_t entry = entries[seat - 1];
        if (!technical_valid_entry(entry)) continue;
        const int32_t car = setup_car_of(entry, seat);
        for (int32_t k = 0; k < 8; ++k) {
            if (part_fits(car, kInspected[k])) continue;
            // Group 1 holds the dimension marks, one per inspected kind.
            if (auto* m = marks_of(entry)) m[1][k] = 0;
            g_all_passed = 0;
            if (aimed_at(call, entry)) g_car_slots[entry].disqualified = 1;
        }
    }
}

void check_car_weights(int32_t call, int32_t entry_a, int32_t entry_b) {
    const int32_t entries[2] = {entry_a, entry_b};
    for (int32_t seat = 1; seat <= 2; ++seat) {
        const int32_t entry = entries[seat - 1];
        if (!technical_valid_entry(entry) || g_car_slots[entry].owner_team == 0) continue;
        // The owning player's cars are weighed, whoever has the turn.
        const int32_t player = std::clamp(g_car_slots[entry].owner_code / 2 + 1, 1, kMaxPlayers);
        const bool ok = is_car_underweight(player, setup_car_of(entry, seat)) == 0;
        // Group 2's first mark records the weight result.
        if (auto* m = marks_of(entry)) m[2][0] = ok ? 1 : 0;
        if (ok) continue;
        g_all_passed = 0;
        if (aimed_at(call, entry)) g_car_slots[entry].disqualified = 1;
    }
}

void inspect_called_car(int32_t entry) {
    if (entry < 0 || entry >= g_car_slot_count) return;
    // The call is cleared, and g_inspection_car names the car only while the inspection runs.
    g_car_slots[entry].inspection_call = 0;
    g_inspection_car = entry;
    run_inspection(entry + 1);
    g_inspection_car = 0;
}

// At once: the car is inspected now and false is returned. Otherwise the inspection screen is
// entered with its return state, and true is returned.
bool answer_inspection_call(int32_t entry, WeekendState return_state, bool at_once) {
    if (at_once) {
        inspect_called_car(entry);
        return false;
    }
    g_inspection_car = entry;
    g_pit_return_screen = return_state;
    set_weekend_state(WeekendState::Inspection);
    return true;
}

void run_inspection(int32_t call) {
    const int32_t kept_team = g_current_team;
    const auto pair_of = [](int32_t team, int32_t& a, int32_t& b) {
        a = g_teams[team].race_entries[0];
        b = g_teams[team].race_entries[1];
    };
    if (g_weekend_session == kQualifyingSession) {
        const int32_t car = g_inspection_car;
        // In qualifying only the called car's team is inspected; an invalid or computer car
        // inspects nothing.
        if (technical_valid_entry(car) && g_car_slots[car].owner_team >= 1 && g_car_slots[car].owner_team <= kTeamCount) {
            const int32_t team = g_car_slots[car].owner_team;
            const int32_t player = player_of_team(team);
            // With several players, the owner's tables are switched in before the check and the
            // current ones restored at the end.
            if (g_player_count > 1 && player >= 1) switch_player_tables(player);
            g_current_team = team;
            int32_t a = -1, b = -1;
            pair_of(team, a, b);
            inspect_pair(call, a, b);
        }
    } else {
        for (int32_t pos = 1; pos <= std::clamp(g_player_count, 1, kMaxPlayers); ++pos) {
            const int32_t player = g_player_count > 1 ? player_at_position(pos) : std::max(g_turn_order[1], 1);
            if (player < 1 || player > kMaxPlayers) continue;
            const int32_t team = g_player_team[player];
            if (team < 1 || team > kTeamCount) continue;
            if (g_player_count > 1) switch_player_tables(player);
            g_current_team = team;
            int32_t a = -1, b = -1;
            pair_of(team, a, b);
            // A direct inspection aims at the cars still in the session; the
            // screen's (call 0) only marks.
            int32_t c = call;
            if (call != 0) {
                const bool in_a = technical_valid_entry(a) && g_car_slots[a].in_session;
                const bool in_b = technical_valid_entry(b) && g_car_slots[b].in_session;
                // Example: only b is in the session, so c becomes b+1. With both in, both are
                // aimed at; with neither, the call is kept.
                c = in_a && in_b ? kDisqualifyBoth : in_b ? b + 1 : in_a ? a + 1 : call;
            }
            inspect_pair(c, a, b);
        }
    }
    g_current_team = kept_team;
    const int32_t current = player_of_team(kept_team);
    if (g_player_count > 1 && current >= 1) switch_player_tables(current);
    plat::trace("inspection", "call %d all passed %d", call, g_all_passed);
}

int32_t count_inspection_cars() {
    std::fill(g_inspection_list, g_inspection_list + kInspectionListMax, -1);
    g_inspection_count = 0;
    // Only human cars that are in the session are listed, and at most kInspectionListMax of them.
    for (int32_t i = 0; i < g_car_slot_count && g_inspection_count < kInspectionListMax; ++i)
        if (g_car_slots[i].owner_team != 0 && g_car_slots[i].in_session) g_inspection_list[g_inspection_count++] = i;
    return g_inspection_count;
}

void install_inspection_checks() {
    g_inspection_services.reset_inspection_flags = reset_inspection_flags;
    g_inspection_services.check_part_dimensions = check_part_dimensions;
}

// Every table returns to its starting value: all results 0 and the list empty.
void reset_technical_inspection_words() { g_technical_inspection_words = TechnicalInspectionWords{}; }
