/*
 * Holds a snapshot of each team's two race drivers, engine and two palettes, so an own team's
 * choices survive the world tables being loaded again, and holds the offer tables that fitting-out
 * chooses from. store_start_lineup copies teams into g_start_lineup. assign_start_lineup later
 * frees every driver, writes the snapshot back into the teams, gives seated drivers their team and
 * contract, and links the championship teams' race entries. It must run after a store: on the
 * zeroed snapshot every seat comes back empty. exchange_team_driver moves one driver into the own
 * team's chosen seat.
 */
#include "world/start_lineup.h"

#include "content/resources.h"
#include "platform/trace.h"
#include "world/world_database.h"

namespace {

// The three words sit in one object so that a single assignment in reset_lineup_words zeroes them
// all together.
struct LineupWords {
    int32_t team_taken[kTeamCount + 1] = {};
    int32_t own_driver_slot = 0;
    StartLineupEntry start_lineup[kTeamCount + 1] = {};
};
LineupWords g_lineup_words;

} // namespace

// These references stay bound to the fields, so a reset of g_lineup_words changes what they read
// without rebinding them.
int32_t (&g_team_taken)[kTeamCount + 1] = g_lineup_words.team_taken;
int32_t& g_own_driver_slot = g_lineup_words.own_driver_slot;
StartLineupEntry (&g_start_lineup)[kTeamCount + 1] = g_lineup_words.start_lineup;

// Index is the offer position and entry 0 is unused. Position 1 offers driver 7, and position 17
// offers driver 1. find_driver_choice_index searches this table linearly.
const int32_t g_driver_offer[kDriverOffers + 1] = {0,  7,  8,  3,  4,  5,  6,  9,  10, 11, 12, 15, 16,
                                                   13, 14, 17, 18, 1,  2,  19, 20, 21, 22, 23, 24, 25,
                                                   26, 36, 37, 45, 48, 50, 51, 52, 53, 55, 56, 57, 44};
// For every engine listed here, g_engine_offer[g_engine_offer_position[e]] == e. Engines 3 and 7
// are not in the offer.
const int32_t g_engine_offer[kEngineOffers + 1] = {0, 2, 10, 6, 5, 8, 9, 1, 4};
// Engines 1 and 7 share position 7; engine 3 shows at position 1.
const int32_t g_engine_offer_position[kEngineCount + 1] = {0, 7, 1, 1, 8, 4, 3, 7, 5, 6, 2};

namespace {

// The contract length given to every driver that assign_start_lineup seats.
constexpr int32_t kRaceContractMonths = 12;
// Scheme n's entry lies 1544 * (n - 1) past scheme 1's. For example, scheme 3 is base + 3088.
constexpr uint32_t kSchemePitch = 1544;

// Race entry e gets driver d (0 leaves it alone) and the car number.
void link_entry(int32_t entry, int32_t d, int32_t car_number) {
    // Entries outside 0..kCarSlotCount-1, such as -1, are skipped whole, including the car number.
    if (entry < 0 || entry >= kCarSlotCount) return;
    g_car_slots[entry].car_number = car_number;
    // An empty seat leaves the entry empty; record 0 is never written.
    g_car_slots[entry].driver = is_driver_index(d) ? d : 0;
    // The back-link lets the driver record find its race entry.
    if (is_driver_index(d)) g_drivers[d].race_entry = entry;
}

} // namespace

uint32_t colour_scheme_palette(int32_t scheme, int32_t which) {
    // Schemes outside 1..16 give 0. which == 1 picks the first entry, and any other value picks
    // the second.
    if (scheme < 1 || scheme > kColourSchemes) return 0;
    const uint32_t base = which == 1 ? rsc::colour_scheme_01_first : rsc::colour_scheme_01_second;
    return base + kSchemePitch * static_cast<uint32_t>(scheme - 1);
}

// Only first entries are compared, so an offset of a scheme's second entry returns 0.
int32_t find_colour_scheme_index(int32_t palette_offset) {
    for (int32_t g = 1; g <= kColourSchemes; ++g)
        if (static_cast<uint32_t>(palette_offset) == colour_scheme_palette(g, 1)) return g;
    return 0;
}

int32_t find_driver_choice_index(int32_t driver) {
    if (driver == 0) return 0;
    for (int32_t q = 1; q <= kDriverOffers; ++q)
        if (g_driver_offer[q] == driver) return q;
    return 0;
}

void exchange_team_driver(int32_t a, int32_t d) {
    if (!is_team_index(a) || !is_driver_index(d)) return;
    // Any value other than 1 picks seat 0.
    const int32_t s = g_own_driver_slot == 1 ? 1 : 0;
    const int32_t former = g_teams[a].driver_slots[s];
    if (former == d) return;
    // Test seats count too: a driver is never left in two teams.
    for (int32_t i = 1; i <= kTeamCount; ++i) {
        int32_t* seats = g_teams[i].driver_slots;
        int32_t seat = -1;
        for (int32_t k = 0; k < 5 && seat < 0; ++k)
            if (seats[k] == d) seat = k;
        // When d sits in no team, nobody gets the former driver back.
        if (seat < 0) continue;
        seats[seat] = former;
        // An empty seat gives nobody back (record 0 stays untouched).
        if (is_driver_index(former)) g_drivers[former].team = i;
        break;
    }
    g_teams[a].driver_slots[s] = d;
    g_drivers[d].team = a;
}

// Only race seats 0 and 1 are kept; test seats 2..4 are not in the snapshot.
void store_start_lineup() {
    for (int32_t t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = g_teams[t];
        g_start_lineup[t] = {team.driver_slots[0], team.driver_slots[1], team.engine, team.palettes[0],
                             team.palettes[1]};
    }
    plat::trace("start-lineup", "stored");
}

void assign_start_lineup() {
    // Every driver starts unattached, with race_entry -1 meaning no entry, before any seat is
    // dealt.
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        DriverRecord& driver = g_drivers[d];
        driver.free_mark = 1;
        driver.contract_months = 0;
        driver.race_entry = -1;
        driver.team = 0;
    }
    for (int32_t t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = g_teams[t];
        const StartLineupEntry& e = g_start_lineup[t];
        // Invalid driver indices become empty seats. An engine outside 1..kEngineCount keeps the
        // freshly loaded one. Palettes are copied unchecked.
        team.driver_slots[0] = is_driver_index(e.driver_1) ? e.driver_1 : 0;
        team.driver_slots[1] = is_driver_index(e.driver_2) ? e.driver_2 : 0;
        if (e.engine >= 1 && e.engine <= kEngineCount) team.engine = e.engine;
        team.palettes[0] = e.palette_1;
        team.palettes[1] = e.palette_2;
        for (int32_t seat = 0; seat < 2; ++seat) {
            const int32_t d = team.driver_slots[seat];
            if (!is_driver_index(d)) continue;
            g_drivers[d].team = t;
            g_drivers[d].free_mark = 0;
            g_drivers[d].contract_months = kRaceContractMonths;
        }
    }
    // Walks g_team_list from 1 while below g_team_count, stopping after kChampionshipTeams. For
    // example, a g_team_count of 13 visits 1..12.
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (!is_team_index(t)) continue;
        const TeamRecord& team = g_teams[t];
        // Seat 0 gets car number 1 and seat 1 gets car number 2; an empty seat still writes its
        // number.
        link_entry(team.race_entries[0], team.driver_slots[0], 1);
        link_entry(team.race_entries[1], team.driver_slots[1], 2);
    }
    plat::trace("start-lineup", "assigned");
}

// Also sets g_own_driver_slot back to 0, the first seat.
void reset_lineup_words() { g_lineup_words = LineupWords{}; }
