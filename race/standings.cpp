/*
 * Orders the session's cars. Four comparators decide between two car-slot indices, and sort_cars
 * applies any of them in place to g_result_order. set_positions then copies each car's index into
 * its position. sort_race_order orders by distance and builds the gap texts and timing rows when
 * the leader crosses the line. sort_by_best_time orders by the best time at the current timing
 * point. update_standings picks between the two only while g_order_changed is set, and both clear
 * that flag.
 */
#include "race/standings.h"

#include <cstdio>
#include <cstring>

#include "race/race_output.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/timing_text.h"
#include "world/weekend_state.h"

namespace {

const CarSlot& slot(int32_t i) { return g_car_slots[i]; }

bool running(const CarSlot& c) { return c.in_session && !c.out; }

// Cars without a team driver, or whose team missed the race, rank last.
// Returns 0 when neither rule decides.
int32_t compare_team_entry(int32_t p, int32_t q) {
    auto absent = [](int32_t car) {
        if (!car_driver_has_team(car)) return true;
        int32_t team = car_team(g_car_slots[car]);
        return team >= 1 && team <= kTeamCount && g_teams[team].missed_race != 0;
    };
    // p is asked first, so when both cars are absent p still ranks last.
    if (absent(p)) return 1;
    if (absent(q)) return -1;
    return 0;
}

// The race order of the car ahead in distance (l) against the other (s):
// true when s goes first anyway. A retired car counts as out of the session
// here, so that it drops behind every running car whatever its distance.
bool shorter_goes_first(const CarSlot& l, const CarSlot& s) {
    // Example: l is retired and s is running. Then a is true, and b takes s.in_session, which is
    // true, so s goes first despite its shorter distance.
    bool a = !l.out || running(s);
    bool b = running(l) ? (l.best_lap == 0 && s.best_lap != 0) : s.in_session != 0;
    return a && b;
}

bool grid_shorter_goes_first(const CarSlot& l, const CarSlot& s) { return l.out ? running(s) : shorter_goes_first(l, s); }

// The car ahead in distance keeps its place only while it runs.
bool start_shorter_goes_first(const CarSlot& l, const CarSlot&) { return !running(l); }

// By distance, unless the rule says the car behind in distance goes first.
int32_t compare_by_distance(int32_t p, int32_t q, bool (*shorter_first)(const CarSlot&, const CarSlot&)) {
    const CarSlot& a = slot(p);
    const CarSlot& b = slot(q);
    if (a.total_distance == b.total_distance) return 0;
    const bool p_longer = a.total_distance > b.total_distance;
    const bool s_first = p_longer ? shorter_first(a, b) : shorter_first(b, a);
    // Example: p is longer and the rule gives false. Then s_first (false) differs from p_longer
    // (true), so the result is -1 and p goes first.
    return (s_first != p_longer) ? -1 : 1;
}

}  // namespace

int32_t compare_race_order(int32_t p, int32_t q) { return compare_by_distance(p, q, shorter_goes_first); }

int32_t compare_grid_order(int32_t p, int32_t q) {
    if (int32_t r = compare_team_entry(p, q)) return r;
    return compare_by_distance(p, q, grid_shorter_goes_first);
}

int32_t compare_best_time(int32_t p, int32_t q) {
    if (int32_t r = compare_team_entry(p, q)) return r;
    auto time_at_point = [](const CarSlot& c) {
        return g_timing_point == TimingPoint::Split1 ? c.best_split1 : g_timing_point == TimingPoint::Split2 ? c.best_split2 : c.best_lap;
    };
    const int32_t tp = time_at_point(slot(p)), tq = time_at_point(slot(q));
    if (tp == tq) return 0;
    // A car without a time ranks behind every car that has one.
    if (tp == 0) return 1;
    if (tq == 0) return -1;
    const bool p_faster = tp < tq;
    // The faster car goes first only while it is in the session; otherwise the slower one does.
    const bool faster_first = slot(p_faster ? p : q).in_session != 0;
    return (p_faster == faster_first) ? -1 : 1;
}

int32_t compare_start_order(int32_t p, int32_t q) { return compare_by_distance(p, q, start_shorter_goes_first); }

void sort_cars(int32_t* cars, int32_t count, int32_t (*compare)(int32_t, int32_t)) {
    for (int32_t i = 1; i < count; ++i) {
        const int32_t x = cars[i];
        int32_t j = i;
        while (j > 0) {
            const int32_t r = compare(x, cars[j - 1]);
            // On a tie the lower slot index stays first, so equal cars keep a fixed order.
            if (r > 0 || (r == 0 && x > cars[j - 1])) break;
            cars[j] = cars[j - 1];
            --j;
        }
        cars[j] = x;
    }
}

void set_positions() {
    // Positions count from 0.
    for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[g_result_order[i]].position = i;
}

void sort_by_best_time() {
    const int32_t n = g_car_slot_count;
    bool crossed = false;
    for (int32_t i = 0; i < n; ++i) {
        CarSlot& c = g_car_slots[g_result_order[i]];
        // The old order is saved as previous_position before sorting.
        c.previous_position = i;
        crossed = crossed || c.line_crossed;
    }
    sort_cars(g_result_order, n, compare_best_time);
    set_positions();
    // The timing rows are rebuilt only after a split sort or when some car has crossed the line.
    if (g_last_split != 0 || crossed)
        for (int32_t r = 0; r < kTimingRowCount; ++r) g_timing_row_car[r] = r < n ? g_result_order[r] : -1;
    g_last_split = 0;
    refresh_timing_rows(1, kTimingRowCount);
    g_order_changed = 0;
}

void sort_race_order() {
    g_order_changed = 0;
    if (g_timing_point == TimingPoint::Split1 || g_timing_point == TimingPoint::Split2) {
        g_last_split = 1;
        sort_by_best_time();
        return;
    }
    const int32_t n = g_car_slot_count;
    sort_cars(g_result_order, n, compare_race_order);
    if (g_last_split == 11) {
        refresh_timing_rows(1, kTimingRowCount);
        g_last_split = 1;
        return;
    }
    CarSlot& leader = g_car_slots[g_result_order[0]];
    // When the leader crosses the line, every gap text is cleared, the leader shows its completed
    // laps and only its row is kept. Example: a leader on lap 5 shows "4 laps".
    if (leader.line_crossed) {
        for (int32_t i = 0; i < n; ++i) {
            CarSlot& c = g_car_slots[g_result_order[i]];
            std::memcpy(c.previous_gap_text, c.shown_gap_text, kGapTextSize);
            c.gap_text[0] = '\0';
        }
        g_lap_leader = g_result_order[0];
        const int32_t laps = leader.lap - 1;
        std::snprintf(leader.gap_text, kGapTextSize, "%d%s", laps, laps > 1 ? " laps" : " lap");
        leader.shown_gap_text[0] = '\0';
        for (int32_t& row : g_timing_row_car) row = -1;
        g_timing_row_car[0] = g_result_order[0];
        leader.gap_to_leader = 0;
        refresh_timing_rows(1, n < kTimingRowCount ? n : kTimingRowCount);
    }
    const CarSlot& lap_leader = g_car_slots[g_lap_leader];
    for (int32_t i = 1; i < n; ++i) {
        const int32_t car = g_result_order[i];
        CarSlot& c = g_car_slots[car];
        // Cars without a team driver, and cars that have not crossed the line, keep their old row
        // and gap.
        if (!car_driver_has_team(car) || !c.line_crossed) continue;
        // The displays hold 24 rows; the car slots can be more.
        if (i < kTimingRowCount) {
            g_timing_row_car[i] = car;
            refresh_timing_rows(i + 1, i + 1);
        }
        c.gap_to_leader = c.race_time - lap_leader.race_time;
        // A lapped car shows laps down instead of a time. Example: a leader on lap 7 and a car on
        // lap 5 give "2 laps".
        if (c.lap < lap_leader.lap) {
            const int32_t down = lap_leader.lap - c.lap;
            std::snprintf(c.gap_text, kGapTextSize, "%d%s", down, down < 2 ? " lap" : " laps");
        } else {
            format_race_time(c.gap_to_leader, c.gap_text, kGapTextSize, false, false);
        }
        std::memcpy(c.shown_gap_text, c.gap_text, kGapTextSize);
    }
}

void update_standings() {
    if (g_order_changed) {
        if (g_session_kind == SessionKind::Race) sort_race_order();
        else sort_by_best_time();
    }
}
