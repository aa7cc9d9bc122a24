/*
 * Scores drivers, searches the driver and engineer markets, and moves people into and out of
 * contracts, car slots and start numbers through the shared world tables. Both start functions
 * take the contract months from the team's pending slot and clear that slot. The monthly
 * count-downs call them in January when a contract ends with a pending team. Releasing or expiring
 * a driver clears him from his team's driver slots and from his race entry's car slot, and
 * assign_start_numbers rebuilds every number from zero before copy_start_numbers takes the season
 * copy.
 */
#include "world/people.h"

#include "engine/random.h"
#include "platform/trace.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

int32_t driver_score(int32_t driver) {
    const DriverRecord& d = g_drivers[driver];
    // The weights sum to 100, so this is a weighted mean truncated by integer division: talent 80,
    // experience 10, concentration 70 and fitness 90 give (3200 + 200 + 1050 + 2250) / 100 = 67.
    return (40 * d.talent + 20 * d.experience + 15 * d.concentration + 25 * d.fitness) / 100;
}

int32_t find_best_free_driver() {
    int32_t best = 0;
    int32_t best_score = 0;
    for (int d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        // A driver still under contract qualifies once fewer than 12 months remain.
        if (r.pending_team != 0 || r.retiring != 0 || r.contract_months >= 12) continue;
        int32_t score = driver_score(d);
        // Strict comparison: with drivers 4 and 9 both on 67, driver 4 stays the pick.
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
        // Stricter than find_best_free_driver: the contract must have run out and the free mark
        // must be set.
        if (r.pending_team != 0 || r.retiring != 0 || r.contract_months != 0 || r.free_mark == 0) continue;
        int32_t score = driver_score(d);
        if (score > best_score) {
            best = d;
            best_score = score;
        }
    }
    return best;
}

int32_t find_free_engineer_for_job(int32_t job) {
    for (int e = kEngineerCount; e >= 1; --e) {
        const EngineerRecord& r = g_engineers[e];
        if (r.job == job && r.pending_team == 0 && r.retiring == 0 && r.contract_months < 12) return e;
    }
    return 0;
}

namespace {

bool is_car_slot(int32_t s) { return s >= 0 && s < kCarSlotCount; }

// The driver's race entry no longer names him (the entry may already hold
// his successor).
void leave_race_entry(DriverRecord& r, int32_t d) {
    if (is_car_slot(r.race_entry) && g_car_slots[r.race_entry].driver == d) g_car_slots[r.race_entry].driver = 0;
    r.race_entry = -1;
}

} // namespace

void start_driver_contract(int32_t team, int32_t driver) {
    if (!is_team_index(team) || !is_driver_index(driver)) return;
    TeamRecord& t = g_teams[team];
    int k = 0;
    while (k < 5 && t.pending_drivers[k] != driver) ++k;
    if (k == 5) {
        plat::trace("world", "start_driver_contract %d %d refused: no pending slot holds him", team, driver);
        return;
    }
    DriverRecord& r = g_drivers[driver];
    const int32_t player = player_of_team(team);
    if (k < 2) {
        const int32_t entry = t.race_entries[k];
        r.race_entry = entry;
        if (is_car_slot(entry)) {
            CarSlot& slot = g_car_slots[entry];
            slot.driver = driver;
            if (slot.owner_team != 0) {
                const int32_t owner = player_of_team(slot.owner_team);
                // The owning human player's car setup k + 1 belongs to seat k, so seat 0 fills
                // setup 1.
                if (owner != 0) g_car_setups[owner][k + 1].race_entry = entry;
            }
            if (player != 0) slot.car_number = k + 1;
        }
    } else {
        r.race_entry = -1;
    }
    if (player != 0) {
        // A pending salary of 0 keeps the current one, while the bonuses are copied even when 0.
        if (r.pending_salary != 0) r.salary = r.pending_salary;
        r.point_bonus = r.pending_point_bonus;
        r.title_bonus = r.pending_title_bonus;
    } else {
        // Dividing first drops the last two digits: 1,234,567 becomes 12,345, and a roll of 110
        // gives 1,357,950.
        r.salary = static_cast<int32_t>(static_cast<int64_t>(r.salary / 100) * random_range(80, 120));
    }
    r.team = team;
    r.contract_months = t.pending_driver_months[k];
    r.availability = 1;
    r.free_mark = 0;
    r.pending_team = 0;
    r.post_release = 0;
    r.test_drive_days = 0;
    r.pledged_money = 0;
    t.driver_slots[k] = driver;
    t.pending_drivers[k] = 0;
    t.pending_driver_months[k] = 0;
}

void release_driver_from_team(int32_t team, int32_t driver) {
    if (!is_driver_index(driver)) return;
    DriverRecord& r = g_drivers[driver];
    // Only a driver of the team now playing costs the active player's car setup its race entry;
    // the slot's car number picks the setup.
    if (r.team != 0 && r.team == g_current_team && is_car_slot(r.race_entry)) {
        const int32_t car = g_car_slots[r.race_entry].car_number;
        const int32_t player = g_turn_order[g_turn_position];
        if (player >= 1 && player <= kMaxPlayers && car >= 1 && car <= kCarsPerPlayer)
            g_car_setups[player][car].race_entry = -1;
    }
    leave_race_entry(r, driver);
    r.team = 0;
    r.contract_months = 0;
    r.free_mark = 1;
    r.pending_team = 0;
    // count_down_driver_contract lowers this by one each month.
    r.post_release = 2;
    r.test_drive_days = 0;
    r.offered_seat = 0;
    r.pledged_money = 0;
    // The team argument only selects which driver slots to clear; the record is freed even for an
    // invalid team.
    if (is_team_index(team))
        for (int32_t& slot : g_teams[team].driver_slots)
            if (slot == driver) slot = 0;
}

void start_engineer_contract(int32_t team, int32_t engineer) {
    if (!is_team_index(team) || !is_engineer_index(engineer)) return;
    EngineerRecord& r = g_engineers[engineer];
    // Jobs 1 to 5 index the five pending leader slots; any other job changes nothing.
    if (r.job < 1 || r.job > 5) return;
    TeamRecord& t = g_teams[team];
    r.team = team;
    // Here the salary is multiplied before dividing: 300,000 with a roll of 90 gives 270,000.
    if (!is_human_team(team)) r.salary = static_cast<int32_t>(static_cast<int64_t>(r.salary) * random_range(80, 120) / 100);
    r.contract_months = t.pending_leader_months[r.job - 1];
    r.free_mark = 0;
    r.pending_team = 0;
    r.post_release = 0;
    t.pending_leaders[r.job - 1] = 0;
    t.pending_leader_months[r.job - 1] = 0;
}

void release_engineer(int32_t engineer) {
    if (!is_engineer_index(engineer)) return;
    EngineerRecord& r = g_engineers[engineer];
    r.team = 0;
    r.contract_months = 0;
    r.free_mark = 1;
    r.pending_team = 0;
    r.post_release = 2;
}

void count_down_driver_contract(int32_t driver, int32_t month) {
    if (!is_driver_index(driver)) return;
    DriverRecord& r = g_drivers[driver];
    if (r.contract_months > 0) --r.contract_months;
    if (r.post_release > 0) --r.post_release;
    // Every later call with no months left repeats the steps below. A driver whose contract ends
    // in October with a pending team stays seatless until the January call starts it.
    if (r.contract_months != 0) return;
    // His team is 0 once he is free: the scratch team record is never searched.
    if (is_team_index(r.team))
        for (int32_t& slot : g_teams[r.team].driver_slots)
            if (slot == driver) slot = 0;
    leave_race_entry(r, driver);
    if (r.pending_team == 0) {
        r.free_mark = 1;
        r.team = 0;
    } else if (month == 1) {
        // If the pending team's slots no longer hold him, the start is refused and he stays on 0
        // months.
        start_driver_contract(r.pending_team, driver);
    }
}

void count_down_engineer_contract(int32_t engineer, int32_t month) {
    if (!is_engineer_index(engineer)) return;
    EngineerRecord& r = g_engineers[engineer];
    if (r.contract_months > 0) --r.contract_months;
    if (r.post_release > 0) --r.post_release;
    if (r.contract_months != 0) return;
    if (r.pending_team != 0) {
        if (month == 1) start_engineer_contract(r.pending_team, engineer);
    } else {
        r.free_mark = 1;
        r.team = 0;
    }
}

namespace {

// Gives the seat's driver the number; the number is used up even when the
// seat is empty.
void number_seat(const TeamRecord& team, int seat, int32_t number) {
    int32_t d = team.driver_slots[seat];
    if (d >= 1 && d <= kDriverCount) g_drivers[d].start_number = number;
}

// 12 is followed by 14, so 13 is never dealt.
int32_t next_number(int32_t n) { return n + 1 == 13 ? 14 : n + 1; }

} // namespace

void assign_start_numbers() {
    // Zeroed first, so a driver in no numbered seat ends with 0.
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

    // The first listed team gets 3 and 4, the fifth 11 and 12, and the sixth 14 and 15.
    int32_t number = 3;
    // Position 0 of the list is never numbered, and the champion's team is skipped without using
    // up numbers.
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
