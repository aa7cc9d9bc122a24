/*
 * Installs the world's periodic updates into the clock's step slots, and the clock then calls each
 * with a step argument that these functions ignore. The people updates walk every driver and
 * engineer record in turn, aging them on their birth month, drawing retirements and counting
 * contracts down. The money, building, engine and fax-warning updates act only on the current team
 * and return quietly when current_team_record finds none. Faxes and store room are reached only
 * through the office and development service tables by name.
 */
#include "world/world_updates.h"

#include "engine/random.h"
#include "engine/timer.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/clock_steps.h"
#include "world/computer_teams.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/new_game_services.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/team_buildings.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/world_tables.h"
#include "world/office_services.h"

namespace {

constexpr int32_t kRetiringDriverAge = 30;
constexpr int32_t kRetiringEngineerAge = 48;
constexpr int32_t kBackFromService = 21;
constexpr int32_t kFaxDriverRetires = 7;
constexpr int32_t kFaxEmptySeats = 12;
constexpr int32_t kFaxNoLeader = 13;

// The fax kind is one of the kFax numbers above; the subject is a driver index or a count.
void updates_post_fax(int32_t kind, int32_t subject) {
    call_service("office", g_office_services.post_fax, "post_fax", kind, subject);
}

// The clock's monthly and yearly slots of the computer teams take no argument.
void change_computer_team_engines_step(int32_t) { change_computer_team_engines(); }
void develop_computer_teams_step(int32_t) { develop_computer_teams(); }

// The store takes another engine while its places hold more than the
// engines the team keeps (in the store, on the transporter, on the cars).
bool store_has_room_for_engine() {
    // A nonzero answer from the development service means the store can take an engine.
    return ask_service("development", g_development_services.has_store_room_for_part, "has_store_room_for_part", int32_t{0},
                       kPartEngine) != 0;
}

} // namespace

void install_world_update_hooks() {
    // Twelve slots are filled; the two computer-team updates go through the wrappers above because
    // they take no argument.
    install_clock_step(kChangeComputerTeamEngines, change_computer_team_engines_step);
    install_clock_step(kPurgeReadFaxes, purge_read_faxes);
    install_clock_step(kRetireOldPeople, retire_old_people);
    install_clock_step(kAgePeopleThisMonth, age_people_this_month);
    install_clock_step(kUpdateDriversMonthly, update_drivers_monthly);
    install_clock_step(kDevelopComputerTeams, develop_computer_teams_step);
    install_clock_step(kRefreshPlayerCarsNewYear, refresh_player_cars_new_year);
    install_clock_step(kUpdateEngineersMonthly, update_engineers_monthly);
    install_clock_step(kPayMonthlySalaries, pay_monthly_salaries);
    install_clock_step(kReturnServicedEngines, return_serviced_engines);
    install_clock_step(kCountDownBuildings, count_down_buildings);
    install_clock_step(kWarnIncompleteTeam, warn_incomplete_team);
}

void retire_old_people(int32_t) {
    // The draws rest on the timer, as every September of the game did.
    random_seed(static_cast<uint32_t>(g_tick_count));
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = g_drivers[d];
        if (r.age <= kRetiringDriverAge) continue;
        const int32_t draw = random_range(1, 100);
        // A person not yet marked retiring is passed over when (age - 30) * 10 is at most the draw
        // from 1..100. At age 33 only draws 1..29 act; from age 41 every draw acts. Someone
        // already retiring always goes on, but still uses up a draw.
        if (r.retiring == 0 && (r.age - kRetiringDriverAge) * 10 <= draw) continue;
        // A free driver with no pending team is replaced at once in the same slot and loses the
        // title first. Otherwise the driver is only marked retiring, and the current team gets one
        // fax on the first marking.
        if (r.free_mark == 1 && r.pending_team == 0) {
            if (g_drivers_champion == d) g_drivers_champion = 0;
            generate_new_driver(d);
        } else if (r.retiring == 0) {
            r.retiring = 1;
            if (r.team != 0 && r.team == g_current_team) updates_post_fax(kFaxDriverRetires, d);
        }
    }
    for (int e = 1; e <= kEngineerCount; ++e) {
        EngineerRecord& r = g_engineers[e];
        if (r.age <= kRetiringEngineerAge) continue;
        const int32_t draw = random_range(1, 100);
        // Engineers follow the same rule from age 48, with no fax and no title to clear.
        if (r.retiring == 0 && (r.age - kRetiringEngineerAge) * 10 <= draw) continue;
        if (r.free_mark != 1 || r.pending_team != 0)
            r.retiring = 1;
        else
            generate_new_engineer(e);
    }
}

void age_people_this_month(int32_t) {
    const int32_t month = g_date.month;
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = g_drivers[d];
        // Only people born in the current month age, so each ages once a year if this step runs
        // once a month.
        if (r.birth_month != month) continue;
        ++r.age;
        // After the birthday a driver older than 31 loses 10..15 concentration on 69 of 100 draws.
        // The floor of 10 is applied on every birthday.
        if (random_range(1, 100) < 70 && r.age > 31) r.concentration -= random_range(10, 15);
        if (r.concentration < 10) r.concentration = 10;
    }
    for (int e = 1; e <= kEngineerCount; ++e) {
        EngineerRecord& r = g_engineers[e];
        if (r.birth_month != month) continue;
        ++r.age;
        // Engineers without a team age but gain no years. Quality rises by one on 9 of 100 draws
        // and only while below 5, so it never passes 5.
        if (r.team == 0) continue;
        ++r.experience_years;
        ++r.championship_years;
        if (random_range(1, 100) < 10 && r.quality < 5) ++r.quality;
    }
}

void update_drivers_monthly(int32_t) {
    const int32_t month = g_date.month;
    // In October computer drivers' contracts are extended before this month's countdown runs.
    if (month == 10 && g_world_turn) extend_computer_driver_contracts();
    // An offer a free driver made and nobody took up lapses.
    if (month == 4)
        for (int d = 1; d <= kDriverCount; ++d) g_drivers[d].pledged_money = 0;
    if (!g_world_turn) return;
    for (int d = 1; d <= kDriverCount; ++d) {
        // In January offered seats are cleared before the contracts count down.
        if (month == 1) g_drivers[d].offered_seat = 0;
        count_down_driver_contract(d, month);
    }
}

void update_engineers_monthly(int32_t) {
    const int32_t month = g_date.month;
    if (month == 10 && g_world_turn) extend_computer_section_leaders();
    if (!g_world_turn) return;
    for (int e = 1; e <= kEngineerCount; ++e) count_down_engineer_contract(e, month);
}

int32_t sum_section_salaries(int32_t team, int32_t section) {
    // Out-of-range teams or sections give 0; sections 1..5 map to sections[0..4].
    if (team < 1 || team > kTeamCount || section < 1 || section > 5) return 0;
    int64_t sum = 0;
    // Each count * wage product is formed in 64 bits: 200 staff at 20,000,000 come to
    // 4,000,000,000 before saturate_to_int32.
    for (const StaffGrade& g : g_teams[team].sections[section - 1].grades)
        sum += static_cast<int64_t>(g.count) * g.wage;
    // A large staff's bill stays a large bill: a wrapped one would pay the team.
    return saturate_to_int32(sum);
}

void pay_monthly_salaries(int32_t) {
    TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    // Salaries are not booked: the balance sheet reads them from the contracts.
    int32_t drivers = 0, staff = 0;
    // Only slots holding a valid driver index pay. Each annual salary is cut to a twelfth by
    // integer division, so 1,000,006 pays 83,333 a month.
    for (int32_t d : t->driver_slots)
        if (d >= 1 && d <= kDriverCount) drivers += g_drivers[d].salary / 12;
    for (int32_t section = 1; section <= 5; ++section) {
        const int32_t e = find_team_engineer(g_current_team, section);
        if (e != 0) staff += g_engineers[e].salary / 12;
        staff += sum_section_salaries(g_current_team, section) / 12;
    }
    // The two totals are added in 64 bits before pay_money.
    pay_money(g_current_team, int64_t{drivers} + staff, LedgerEntry::None);
    plat::trace("books", "salaries drivers %d staff %d", drivers, staff);
}

void refresh_player_cars_new_year(int32_t) {
    for (int id = 1; id <= kMaxPlayers; ++id) {
        const int32_t team = g_player_team[id];
        if (team < 1 || team > kTeamCount) continue;
        // An empty seat k makes car k + 1 of that player's setups sit out (race_entry -1). Start
        // numbers are then dealt and only afterwards copied.
        for (int k = 0; k < 2; ++k)
            if (g_teams[team].driver_slots[k] == 0) g_car_setups[id][k + 1].race_entry = -1;
    }
    assign_start_numbers();
    copy_start_numbers();
}

void purge_read_faxes(int32_t) {
    // Every letter the player did not keep goes; the tray starts empty.
    for (int32_t i = 0; i < count_faxes();) {
        if (g_faxes[i].keep == 0) remove_fax(i);
        else ++i;
    }
    g_fax_tray_reset = 1;
    g_unread_fax = 0;
    g_new_fax_count = 0;
}

void count_down_buildings(int32_t) {
    TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    // Slots 1..kBuildingSlots count down by one a day and stop at 0.
    for (int s = 1; s <= kBuildingSlots; ++s)
        if (t->buildings[s].days_left > 0) --t->buildings[s].days_left;
}

void return_serviced_engines(int32_t) {
    // Skipped during the race weekend. Each pass moves one own engine that is back from service
    // into the store, so the next search finds another. The loop stops at kPartSlots passes, when
    // the store is full or when no such engine is left.
    if (g_game_state == kStateRaceWeekend) return;
    for (int n = 0; n < kPartSlots && store_has_room_for_engine(); ++n) {
        const int32_t engine = find_part_record(kEntryOwn, kPartEngine, kBackFromService);
        if (engine == 0) return;
        g_parts[engine].location = kInStore;
    }
}

void warn_incomplete_team(int32_t) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    // The fax carries the number of empty seats, 1 or 2. At most one missing-leader fax is sent,
    // however many of the five sections lack a leader.
    const int32_t empty = (t->driver_slots[0] == 0 ? 1 : 0) + (t->driver_slots[1] == 0 ? 1 : 0);
    if (empty >= 1) updates_post_fax(kFaxEmptySeats, empty);
    for (int32_t section = 1; section <= 5; ++section)
        if (find_team_engineer(g_current_team, section) == 0) {
            updates_post_fax(kFaxNoLeader, 0);
            return;
        }
}
