#include "world/people.h"

#include "platform/trace.h"
#include "world/world_tables.h"

int32_t driver_score(int32_t driver) {
    const DriverRecord& d = g_drivers[driver];
    return (40 * d.talent + 20 * d.experience + 15 * d.concentration + 25 * d.fitness) / 100;
}

int32_t find_best_free_driver() {
    int32_t best = 0;
    int32_t best_score = 0;
    for (int d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        if (r.pending_team != 0 || r.retiring != 0 || r.contract_months >= 12) continue;
        int32_t score = driver_score(d);
        if (score > best_score) {
            best = d;
            best_score = score;
        }
    }
    return best;
}

int32_t best_free_driver_any() {
    int32_t best = 0;
    int32_t best_score = 0;
    for (int d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        if (r.pending_team != 0 || r.retiring != 0 || r.contract_months != 0 || r.free_mark == 0) continue;
        int32_t score = driver_score(d);
        if (score > best_score) {
            best = d;
            best_score = score;
        }
    }
    return best;
}

void start_driver_contract(int32_t team, int32_t driver) {
    plat::trace("world", "start_driver_contract %d %d (stand-in)", team, driver);
}

namespace {

// Gives the seat's driver the number; the number is used up even when the
// seat is empty.
void number_seat(const TeamRecord& team, int seat, int32_t number) {
    int32_t d = team.driver_slots[seat];
    if (d >= 1 && d <= kDriverCount) g_drivers[d].start_number = number;
}

int32_t next_number(int32_t n) { return n + 1 == 13 ? 14 : n + 1; }

} // namespace

void assign_start_numbers() {
    for (int d = 1; d <= kDriverCount; ++d) g_drivers[d].start_number = 0;

    // The champion counts only while he drives in a race seat of his team.
    int32_t champion_team = 0;
    int32_t champion = g_drivers_champion;
    if (champion >= 1 && champion <= kDriverCount) {
        int32_t t = g_drivers[champion].team;
        if (t >= 1 && t <= kTeamCount &&
            (g_teams[t].driver_slots[0] == champion || g_teams[t].driver_slots[1] == champion))
            champion_team = t;
    }

    if (champion_team != 0) {
        const TeamRecord& t = g_teams[champion_team];
        g_drivers[champion].start_number = 1;
        for (int seat = 0; seat < 2; ++seat) {
            int32_t d = t.driver_slots[seat];
            if (d != champion && d >= 1 && d <= kDriverCount) g_drivers[d].start_number = 2;
        }
    }

    int32_t number = 3;
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        int32_t team = g_team_list[i];
        if (team < 1 || team > kTeamCount || team == champion_team) continue;
        for (int seat = 0; seat < 2; ++seat) {
            number_seat(g_teams[team], seat, number);
            number = next_number(number);
        }
    }
}

void copy_start_numbers() {
    for (int d = 1; d <= kDriverCount; ++d) g_drivers[d].season_start_number = g_drivers[d].start_number;
}
