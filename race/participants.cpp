/*
 * Keeps which of the player's three cars the team's drivers use at the track, in two forms. For
 * the two race drivers, a change goes straight into the car slots and the car setups' race
 * entries, and every car it touches is reset for a run. For a test run, a five-by-three grid of
 * driver slots against cars is built from the drivers' race entries by init_car_allocation and
 * edited cell by cell by allocate_car_to_driver. Only write_car_allocation copies the grid back
 * into slots, setups and drivers. Driver photos lie at a fixed stride from the first photo's
 * offset.
 */
#include "race/participants.h"

#include <algorithm>
#include <cstring>

#include "content/resources.h"
#include "platform/trace.h"
#include "race/pit_box.h"
#include "race/sim_words.h"
#include "race/weekend_test_run.h"
#include "race/weekend_words.h"
#include "world/car_usable.h"
#include "world/hot_seat.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

int32_t g_driver_tab_switch = 0;
int32_t g_car_allocation[kAllocationRows][kAllocationColumns];

namespace {

// Value of g_weekend_session on which, once g_session_started is set, car_choice_allowed refuses
// every car.
constexpr int32_t kRaceDay = 6;
// Distance between consecutive driver photos: photo 3 starts at the first photo's offset plus 2 ×
// 5645 = 11290.
constexpr int32_t kPhoto75Stride = 5645;

// The current player's setup of car g, or nullptr when the player id is outside 1..kMaxPlayers or
// g is outside 1..3.
CarSetup* player_car(int32_t g) {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers || g < 1 || g > 3) return nullptr;
    return &g_car_setups[p][g];
}

// True only for a valid slot index whose speed exceeds above; a bad index counts as standing.
bool moving(int32_t entry, float above = 0.0f) {
    return entry >= 0 && entry < kCarSlotCount && g_car_slots[entry].speed > above;
}

// The column of the first 1 in row r, or -1; with one car per row that is the row's only car.
int32_t row_car(int32_t r) {
    for (int32_t c = 0; c < kAllocationColumns; ++c)
        if (g_car_allocation[r][c]) return c;
    return -1;
}

// The row of the first 1 in column c, or -1 when no driver holds that car.
int32_t column_row(int32_t c) {
    for (int32_t r = 0; r < kAllocationRows; ++r)
        if (g_car_allocation[r][c]) return r;
    return -1;
}

}  // namespace

void reset_participants_words() {
    g_driver_tab_switch = 0;
    std::memset(g_car_allocation, 0, sizeof g_car_allocation);
}

// Pressing the lit order turns it off: with order 2 set, n = 2 gives 0 and n = 3 gives 3. Ignored
// for a driver without a pit box entry or for n outside 1..4.
void toggle_driver_order(int32_t k, int32_t n) {
    const int32_t e = pit_box_entry(k);
    if (e < 0 || n < 1 || n > 4) return;
    CarSlot& car = g_car_slots[e];
    car.driver_order = car.driver_order == n ? 0 : n;
}

bool car_choice_allowed(int32_t g) {
    return is_car_usable(g) != 0 && !(g_weekend_session == kRaceDay && g_session_started);
}

// The other driver is 1 - k. The change is refused while the driver's own car moves, or while the
// team-mate holds car g and moves. Taking g from the team-mate swaps the two: driver 0 on car 1
// and the team-mate on car 2, with driver 0 picking 2, gives driver 0 car 2 and the team-mate car
// 1, and both setups' race entries follow. With no team-mate holding g, the car given up gets race
// entry -1.
bool change_driver_car(int32_t k, int32_t g) {
    const int32_t d = pit_box_entry(k), o = pit_box_entry(1 - k);
    CarSetup* target = player_car(g);
    if (d < 0 || target == nullptr) return false;
    CarSlot& dc = g_car_slots[d];
    if (moving(d)) return false;
    const bool others = o >= 0 && g_car_slots[o].setup_car == g;
    if (others && moving(o)) return false;
    const int32_t kept = dc.setup_car;
    if (g != kept) {
        dc.setup_car = g;
        target->race_entry = d;
        CarSetup* old = player_car(kept);
        if (others) {
            g_car_slots[o].setup_car = kept;
            if (old != nullptr) old->race_entry = o;
            reset_car_for_run(o);
        } else if (old != nullptr) {
            old->race_entry = -1;
        }
        plat::trace("participants", "driver %d takes car %d (had %d)", k + 1, g, kept);
    }
    // Runs even when g is the car already held, so choosing one's own car still resets it.
    reset_car_for_run(d);
    return true;
}

void init_car_allocation() {
    std::memset(g_car_allocation, 0, sizeof g_car_allocation);
    const int32_t team = g_current_team;
    if (team < 1 || team > kTeamCount) return;
    // At most one car per driver and one driver per car, and no more than
    // the two race entries there are.
    for (int32_t r = 0; r < kAllocationRows && count_allocated_cars() < 2; ++r) {
        const int32_t d = g_teams[team].driver_slots[r];
        if (d < 1 || d > kDriverCount) continue;
        const int32_t e = g_drivers[d].race_entry;
        if (e < 0 || e >= kCarSlotCount) continue;
        const int32_t c = g_car_slots[e].setup_car - 1;
        // c is the 0-based column; a column already taken by an earlier row is skipped, so the
        // first slot keeps the car.
        if (c < 0 || c >= kAllocationColumns || column_row(c) >= 0) continue;
        g_car_allocation[r][c] = 1;
    }
}

int32_t count_allocated_cars() {
    int32_t n = 0;
    for (const auto& row : g_car_allocation)
        for (int32_t v : row) n += v ? 1 : 0;
    return n;
}

void allocate_car_to_driver(int32_t r, int32_t c) {
    // Clicking a cell that is already held does nothing.
    if (r < 0 || r >= kAllocationRows || c < 0 || c >= kAllocationColumns || g_car_allocation[r][c]) return;
    const int32_t holder = column_row(c);
    const int32_t own = row_car(r);
    if (holder >= 0) {
        // The two drivers swap cars.
        g_car_allocation[r][c] = 1;
        g_car_allocation[holder][c] = 0;
        // The holder gets r's old car only when r had one; otherwise the holder is left without a
        // car, and the count of cars held stays the same.
        if (own >= 0) {
            g_car_allocation[r][own] = 0;
            g_car_allocation[holder][own] = 1;
        }
        return;
    }
    if (own >= 0) {
        g_car_allocation[r][own] = 0;
        g_car_allocation[r][c] = 1;
        return;
    }
    // A free car for a driver without one: another driver gives up his.
    for (int32_t col = kAllocationColumns - 1; col >= 0; --col) {
        if (col == c) continue;
        const int32_t from = column_row(col);
        if (from < 0) continue;
        // Example: rows 0 and 1 hold columns 0 and 1, and row 3 clicks column 2. Column 1's
        // holder, row 1, gives its car up and row 3 takes column 2, so two cars are held before
        // and after. With no car held anywhere nothing changes.
        g_car_allocation[from][col] = 0;
        g_car_allocation[r][c] = 1;
        return;
    }
}

void write_car_allocation() {
    const int32_t team = g_current_team;
    const int32_t p = current_player_id();
    if (team < 1 || team > kTeamCount || p < 1 || p > kMaxPlayers) return;
    TeamRecord& t = g_teams[team];
    // All three setups' and the team drivers' race entries are cleared first, so a car or driver
    // without a held row ends with race entry -1.
    for (int32_t g = 1; g <= 3; ++g) g_car_setups[p][g].race_entry = -1;
    for (int32_t r = 0; r < kAllocationRows; ++r) {
        const int32_t d = t.driver_slots[r];
        if (d >= 1 && d <= kDriverCount) g_drivers[d].race_entry = -1;
    }
    // Slots 0 and 1 first get cars 1 and 2 with the first two driver slots; held rows then
    // overwrite the slot whose index is their row.
    g_car_slots[0].setup_car = 1;
    g_car_slots[0].driver = t.driver_slots[0];
    g_car_slots[1].setup_car = 2;
    g_car_slots[1].driver = t.driver_slots[1];
    int32_t k = 0;
    // Only two race entries exist: a third held row is never written.
    for (int32_t r = 0; r < kAllocationRows && k < 2; ++r) {
        const int32_t c = row_car(r);
        if (c < 0) continue;
        const int32_t d = t.driver_slots[r];
        // Each held row r writes car slot r, sets the car's race entry and the team's k-th race
        // entry to r, and the k-th held row stands for test-run entry k.
        g_car_setups[p][c + 1].race_entry = r;
        CarSlot& slot = g_car_slots[r];
        slot.setup_car = c + 1;
        slot.stands_for_entry = g_test_run_entries[k];
        slot.driver = d;
        // Two codes per player: player 2's second entry gets 2 × 1 + 1 = 3.
        slot.owner_code = 2 * (p - 1) + k;
        if (d >= 1 && d <= kDriverCount) g_drivers[d].race_entry = r;
        t.race_entries[k] = r;
        ++k;
    }
    plat::trace("participants", "allocation written: %d car(s)", k);
}

uint32_t driver_photo_offset(int32_t n) {
    // 0 marks no photo, and callers take it so.
    if (!has_driver_photo(n)) return 0;
    return rsc::driver_photo75a_p01 + static_cast<uint32_t>(kPhoto75Stride) * static_cast<uint32_t>(n - 1);
}
