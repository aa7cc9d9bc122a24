// The world's updates over a game year and the people's contracts: a
// headless run of 13 months from a quick start (ages, retirements, the
// contracts' end and start, the computer teams' seats, the salaries, the
// January letter, runs that repeat exactly), the contract routines' guards
// and the computer teams' bounded car development.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/timer.h"
#include "office/staff_market.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/clock_steps.h"
#include "world/computer_teams.h"
#include "world/game_clock.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/regulations.h"
#include "screens/start_menu.h"
#include "world/team_engineer.h"
#include "world/world_database.h"
#include "world/world_tables.h"
#include "world/world_updates.h"

namespace {

constexpr int32_t kPlayerTeam = 9;

// A quick start without the dated events (race weekends, deliveries): they
// are not this test's.
void start_quick_game(int32_t team) {
    start_one_player_world(team);
    clear_calendar();
}

// The current team's salaries of a month, as the books should show them.
int32_t monthly_salaries() {
    const TeamRecord& t = g_teams[g_current_team];
    int32_t sum = 0;
    for (int32_t d : t.driver_slots)
        if (d != 0) sum += g_drivers[d].salary / 12;
    for (int32_t s = 1; s <= 5; ++s) {
        const int32_t e = find_team_engineer(g_current_team, s);
        if (e != 0) sum += g_engineers[e].salary / 12;
        sum += sum_section_salaries(g_current_team, s) / 12;
    }
    return sum;
}

std::string world_bytes() {
    std::string s;
    auto add = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
    add(g_teams, sizeof g_teams);
    add(g_drivers, sizeof g_drivers);
    add(g_engineers, sizeof g_engineers);
    add(g_car_slots, sizeof g_car_slots);
    add(g_team_aero_1, sizeof g_team_aero_1);
    add(g_team_aero_2, sizeof g_team_aero_2);
    add(g_team_aero_3, sizeof g_team_aero_3);
    add(g_team_aero_samples, sizeof g_team_aero_samples);
    return s;
}

struct Failures {
    std::vector<std::string> list;
    int started = 0;    // pending contracts that started in January
    int replaced = 0;   // people replaced in September
    int64_t paid = 0;   // salaries over the run
    void add(const std::string& what) {
        if (list.size() < 20) list.push_back(what);
    }
};

// 13 months from 1 January 1997 with every check at each month change;
// returns the world's tables at the end.
std::string run_thirteen_months(Failures& f, bool with_contracts = false) {
    random_seed(4711);
    start_quick_game(kPlayerTeam);
    g_tick_count = 12345;   // the fixed virtual clock
    // The contracts move money and people of their own (sponsor payments,
    // offers), the chief designer pays for his designs, the development
    // engineer for his parts and the technical director for what he buys:
    // this run watches the world's updates alone.
    const ClockStepFunction designer = g_clock_steps[kDesignPartsByLeader];
    install_clock_step(kDesignPartsByLeader, nullptr);
    const ClockStepFunction producer = g_clock_steps[kOrderProductionByLeader];
    install_clock_step(kOrderProductionByLeader, nullptr);
    // The technical director buys parts and tyres for the team's money.
    const ClockStepFunction buyer = g_clock_steps[kBuyPartsByLeader];
    install_clock_step(kBuyPartsByLeader, nullptr);
    // The chief aerodynamicist's monthly tests are paid from it too.
    const ClockStepFunction aerodynamicist = g_clock_steps[kTestInWindTunnelByLeader];
    install_clock_step(kTestInWindTunnelByLeader, nullptr);
    // The running costs and the bank's month are the office's, not the world's.
    const ClockStepFunction running_costs = g_clock_steps[kPayMonthlyRunningCosts];
    const ClockStepFunction finances = g_clock_steps[kUpdateMonthlyFinances];
    install_clock_step(kPayMonthlyRunningCosts, nullptr);
    install_clock_step(kUpdateMonthlyFinances, nullptr);
    if (!with_contracts)
        for (ClockStep step : {kCloseFinancialYear, kProcessContractsDaily, kGenerateSponsorOffers, kOfferFreeDriver})
            install_clock_step(step, nullptr);

    std::vector<DriverRecord> drivers(g_drivers, g_drivers + kDriverCount + 1);
    std::vector<EngineerRecord> engineers(g_engineers, g_engineers + kEngineerCount + 1);
    int32_t months = 0;
    bool saw_retiring = false;
    while (months < 13) {
        const int32_t money = g_teams[g_current_team].money;
        const int32_t month = g_date.month;
        advance_clock_hours(24, g_date);
        if (g_date.month == month) {
            if (g_teams[g_current_team].money != money) f.add("money moved inside a month");
            continue;
        }
        ++months;
        const int32_t m = g_date.month;
        const std::string when = std::to_string(m) + "/" + std::to_string(g_date.year);
        if (money - g_teams[g_current_team].money != monthly_salaries()) f.add("salaries " + when);
        f.paid += money - g_teams[g_current_team].money;
        for (int d = 1; d <= kDriverCount; ++d) {
            const DriverRecord& now = g_drivers[d];
            const DriverRecord& was = drivers[d];
            const bool replaced = std::strcmp(now.name, was.name) != 0;
            if (replaced) {
                ++f.replaced;
                if (m != 9) f.add("driver " + std::to_string(d) + " replaced in " + when);
                if (was.age <= 30 || was.free_mark != 1 || now.age > 24) f.add("bad replacement " + std::to_string(d));
                continue;
            }
            if (now.age - was.age != (now.birth_month == m ? 1 : 0)) f.add("age of driver " + std::to_string(d) + " " + when);
            if (now.retiring && !was.retiring) {
                saw_retiring = true;
                if (m != 9) f.add("driver " + std::to_string(d) + " retiring in " + when);
            }
            if (now.team != was.team && m != 1 && now.team != 0) f.add("driver changed team in " + when);
            if (was.pending_team != 0 && was.contract_months <= 1 && m == 1 &&
                (now.team != was.pending_team || now.pending_team != 0))
                f.add("pending contract of driver " + std::to_string(d) + " did not start");
            else if (was.pending_team != 0 && m == 1)
                ++f.started;
        }
        for (int e = 1; e <= kEngineerCount; ++e) {
            const EngineerRecord& now = g_engineers[e];
            const EngineerRecord& was = engineers[e];
            if (std::strcmp(now.name, was.name) != 0) {
                if (m != 9 || now.job != was.job) f.add("engineer " + std::to_string(e) + " replaced in " + when);
                continue;
            }
            if (now.age - was.age != (now.birth_month == m ? 1 : 0)) f.add("age of engineer " + std::to_string(e));
            if (now.retiring && !was.retiring && m != 9) f.add("engineer retiring in " + when);
        }
        if (m == 1 && g_date.year == 1998) {
            for (int i = 1; i < g_team_count; ++i) {
                const int32_t team = g_team_list[i];
                const TeamRecord& t = g_teams[team];
                if (team == kPlayerTeam) {
                    if (t.driver_slots[0] != 0 || t.driver_slots[1] != 0) f.add("the player's seats stayed filled");
                    continue;
                }
                for (int k = 0; k < 2; ++k) {
                    const int32_t d = t.driver_slots[k];
                    if (d == 0 || g_drivers[d].team != team || g_drivers[d].race_entry != t.race_entries[k] ||
                        g_car_slots[t.race_entries[k]].driver != d || g_drivers[d].contract_months != 12)
                        f.add("team " + std::to_string(team) + " seat " + std::to_string(k + 1) + " after January");
                    if (t.pending_drivers[k] != 0) f.add("pending slot left");
                }
            }
        }
        drivers.assign(g_drivers, g_drivers + kDriverCount + 1);
        engineers.assign(g_engineers, g_engineers + kEngineerCount + 1);
    }
    if (!saw_retiring) f.add("nobody retires in September");
    if (g_date.year != 1998 || g_date.month != 2) f.add("the run ended on " + std::to_string(g_date.month));
    static const DriverRecord kEmptyDriver{};
    if (std::memcmp(&g_drivers[0], &kEmptyDriver, sizeof kEmptyDriver) != 0) f.add("driver record 0 written");
    if (g_engineers[0].team != 0 || g_engineers[0].pending_team != 0) f.add("engineer record 0 written");
    install_clock_step(kDesignPartsByLeader, designer);
    install_clock_step(kOrderProductionByLeader, producer);
    install_clock_step(kBuyPartsByLeader, buyer);
    install_clock_step(kTestInWindTunnelByLeader, aerodynamicist);
    install_clock_step(kPayMonthlyRunningCosts, running_costs);
    install_clock_step(kUpdateMonthlyFinances, finances);
    return world_bytes();
}

TEST(WorldUpdates, ThirteenMonthsFromAQuickStartRepeatExactly) {
    HeadlessPlatform platform{true};
    Failures first, second;
    const std::string a = run_thirteen_months(first);
    const std::string trace = platform.trace_text();
    const std::string b = run_thirteen_months(second);
    EXPECT_TRUE(first.list.empty()) << testing::PrintToString(first.list);
    EXPECT_TRUE(second.list.empty()) << testing::PrintToString(second.list);
    EXPECT_TRUE(a == b) << "two runs from the same clock differ";
    EXPECT_GT(first.started, 12);
    EXPECT_GT(first.replaced, 0);
    EXPECT_GT(first.paid, 13 * 100'000);
    // The player's race drivers left on 1 January: the letter of 2 January
    // names both empty seats, and only then.
    EXPECT_EQ(count_of(trace, "fax posted kind 12 about 2 "), 1) << trace.substr(0, 2000);
    EXPECT_EQ(count_of(trace, "fax posted kind 12 "), 1);
}

} // namespace

namespace {

// The generated world, loaded as a new game loads it, with team 9 a human
// player's.
struct LoadedWorld {
    HeadlessPlatform platform{true};
    LoadedWorld() {
        random_seed(99);
        init_new_game_globals();
        for (int32_t& team : g_player_team) team = 0;
        g_player_team[1] = kPlayerTeam;
        g_current_team = kPlayerTeam;
        load_game_database();
        reset_regulations();
    }
};

int32_t first_free_driver() {
    for (int d = 1; d <= kDriverCount; ++d)
        if (g_drivers[d].free_mark == 1 && g_drivers[d].pending_team == 0) return d;
    return 0;
}

TEST(PeopleContracts, ContractsStartOnlyFromAPendingSlotAndLeaveNoDriverBehind) {
    LoadedWorld world;
    const int32_t d = first_free_driver();
    ASSERT_NE(d, 0);

    // Not signed ahead: refused, nothing changes.
    const std::string before = world_bytes();
    start_driver_contract(4, d);
    EXPECT_TRUE(world_bytes() == before);
    EXPECT_NE(world.platform.trace_text().find("start_driver_contract 4 " + std::to_string(d) + " refused"),
              std::string::npos);

    // A computer team's race seat 2: entry, car slot, re-rolled salary.
    TeamRecord& t = g_teams[4];
    const int32_t old = t.driver_slots[1];
    const int32_t entry = t.race_entries[1];
    const int32_t salary = g_drivers[d].salary;
    t.pending_drivers[1] = d;
    t.pending_driver_months[1] = 12;
    g_drivers[d].pending_team = 4;
    start_driver_contract(4, d);
    EXPECT_EQ(t.driver_slots[1], d);
    EXPECT_EQ(t.pending_drivers[1], 0);
    EXPECT_EQ(g_drivers[d].race_entry, entry);
    EXPECT_EQ(g_car_slots[entry].driver, d);
    EXPECT_EQ(g_drivers[d].team, 4);
    EXPECT_EQ(g_drivers[d].contract_months, 12);
    EXPECT_EQ(g_drivers[d].free_mark, 0);
    EXPECT_EQ(g_drivers[d].pending_team, 0);
    EXPECT_GE(g_drivers[d].salary, salary / 100 * 80);
    EXPECT_LE(g_drivers[d].salary, salary / 100 * 120);

    // The seat's former driver runs out: he leaves no trace in the seat.
    g_drivers[old].contract_months = 1;
    count_down_driver_contract(old, 5);
    EXPECT_EQ(g_drivers[old].team, 0);
    EXPECT_EQ(g_drivers[old].race_entry, -1);
    EXPECT_EQ(g_car_slots[entry].driver, d);

    // A human team's race seat 1 takes the pending terms and the player's car.
    const int32_t h = first_free_driver();
    TeamRecord& own = g_teams[kPlayerTeam];
    own.pending_drivers[0] = h;
    own.pending_driver_months[0] = 24;
    g_drivers[h].pending_team = kPlayerTeam;
    g_drivers[h].pending_salary = 777'000;
    g_car_setups[1][1].race_entry = -1;
    start_driver_contract(kPlayerTeam, h);
    EXPECT_EQ(g_drivers[h].salary, 777'000);
    EXPECT_EQ(g_car_setups[1][1].race_entry, own.race_entries[0]);
    EXPECT_EQ(g_car_slots[own.race_entries[0]].car_number, 1);

    // Released at once: the player's car and the entry lose him.
    g_turn_order[1] = 1;
    g_turn_position = 1;
    release_driver_from_team(kPlayerTeam, h);
    EXPECT_EQ(own.driver_slots[0], 0);
    EXPECT_EQ(g_car_setups[1][1].race_entry, -1);
    EXPECT_EQ(g_car_slots[own.race_entries[0]].driver, 0);
    EXPECT_EQ(g_drivers[h].post_release, 2);
    EXPECT_EQ(g_drivers[h].free_mark, 1);
}

TEST(PeopleContracts, SearchesThatFindNobodyLeaveSeatsEmptyAndRecordZeroAlone) {
    LoadedWorld world;
    // Every driver and engineer is signed ahead elsewhere; all contracts end soon.
    for (int d = 1; d <= kDriverCount; ++d) {
        g_drivers[d].pending_team = 19;
        if (g_drivers[d].team != 0) g_drivers[d].contract_months = 3;
    }
    for (int e = 1; e <= kEngineerCount; ++e) {
        g_engineers[e].pending_team = 19;
        g_engineers[e].contract_months = 3;
    }
    const DriverRecord driver_zero = g_drivers[0];
    const EngineerRecord engineer_zero = g_engineers[0];
    EXPECT_EQ(find_best_free_driver(), 0);
    EXPECT_EQ(find_free_engineer_for_job(1), 0);
    extend_computer_driver_contracts();
    extend_computer_section_leaders();
    for (int i = 1; i < g_team_count; ++i) {
        const TeamRecord& t = g_teams[g_team_list[i]];
        for (int k = 0; k < 5; ++k) EXPECT_EQ(t.pending_drivers[k], 0);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(t.pending_leaders[j], 0);
    }
    EXPECT_EQ(std::memcmp(&g_drivers[0], &driver_zero, sizeof driver_zero), 0);
    EXPECT_EQ(std::memcmp(&g_engineers[0], &engineer_zero, sizeof engineer_zero), 0);
    // A contract ending for a driver with no team never touches the scratch team.
    const TeamRecord scratch = g_teams[0];
    g_drivers[5].team = 0;
    g_drivers[5].contract_months = 1;
    g_drivers[5].pending_team = 0;
    count_down_driver_contract(5, 3);
    EXPECT_EQ(std::memcmp(&g_teams[0], &scratch, sizeof scratch), 0);
}

TEST(PeopleContracts, NewPeopleAreWholeStrangers) {
    LoadedWorld world;
    for (int n = 0; n < 40; ++n) {
        DriverRecord& r = g_drivers[7];
        r.season_points = 55;
        r.results[3] = {1, 1001};
        r.pledged_money = 3;
        r.offered_seat = 1;
        generate_new_driver(7);
        EXPECT_EQ(r.season_points, 0);
        EXPECT_EQ(r.results[3].place, 0);
        EXPECT_EQ(r.pledged_money, 0);
        EXPECT_EQ(r.offered_seat, 0);
        EXPECT_EQ(r.race_entry, -1);
        EXPECT_GE(r.photo, 56);
        EXPECT_LE(r.photo, 114);
        EXPECT_GE(r.age, 18);
        EXPECT_LE(r.age, 24);
        EXPECT_EQ(r.weight >= r.height - 120 && r.weight <= r.height - 90, true);
        int32_t salary = driver_score(7) * 4'000;
        if (r.talent > 80) salary += 500'000;
        if (r.talent > 95) salary += 2'000'000;
        if (r.talent == 100) salary += 2'000'000;
        EXPECT_EQ(r.salary, salary);
        // "Given Surname" and the surname in capitals.
        const std::string name = r.name;
        const std::string surname = name.substr(name.find(' ') + 1);
        std::string capitals = surname;
        for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(std::string(r.short_name), capitals);

        const int32_t job = g_engineers[9].job;
        generate_new_engineer(9);
        const EngineerRecord& e = g_engineers[9];
        EXPECT_EQ(e.job, job);
        EXPECT_EQ(e.salary % 1000, 0);
        EXPECT_GE(e.salary, e.quality * 80'000);
        EXPECT_LE(e.salary, e.quality * 120'000);
        EXPECT_GE(e.quality, 3);
        EXPECT_EQ(e.team, 0);
        EXPECT_EQ(e.free_mark, 1);
    }
    generate_new_driver(0);
    generate_new_engineer(0);
    EXPECT_EQ(g_drivers[0].name[0], '\0');
    EXPECT_EQ(g_engineers[0].name[0], '\0');
}

TEST(ComputerTeams, DevelopmentStaysInsideTheRulesAndAlwaysEnds) {
    LoadedWorld world;
    // Rules at the reference sizes leave full room.
    for (int c = 0; c < kDesignClasses; ++c) {
        g_max_length[c] = g_max_width[c] = g_max_height[c] = 5000;
        EXPECT_EQ(score_rule_limits(c), 100);
    }
    g_max_width[1] = 1400;   // half the room between minimum and reference
    EXPECT_EQ(score_rule_limits(1), 15 + 25 + 35);
    g_max_width[1] = 100;    // far below the minimum: never below 0
    EXPECT_EQ(score_rule_limits(1), 0);
    reset_regulations();

    struct Case {
        int32_t weight;
        int32_t min_weight;
        int32_t budget;
        int months;
    };
    const Case cases[] = {
        {0, 505'000, 500, 12},         // a weight of 0 must not hang the month
        {480'000, 540'000, 500, 1},    // below a raised minimum: climbs to it at once
        {530'000, 505'000, 500, 12},
        {530'000, 505'000, 5, 1},      // out of budget: only the averages move
    };
    for (const Case& c : cases) {
        g_min_weight = c.min_weight;
        for (int i = 1; i < g_team_count; ++i) {
            g_teams[g_team_list[i]].car_weight = c.weight;
            g_team_aero_samples[g_team_list[i]] = c.budget;
        }
        for (int month = 0; month < c.months; ++month) develop_computer_teams();
        for (int i = 1; i < g_team_count; ++i) {
            const int32_t team = g_team_list[i];
            if (team == kPlayerTeam) {
                EXPECT_EQ(g_teams[team].car_weight, c.weight);   // a player's team is never developed
                continue;
            }
            if (c.budget >= 30) {
                EXPECT_GE(g_teams[team].car_weight, c.min_weight) << team;
                EXPECT_LE(g_team_aero_1[team], 100.0f);
            } else {
                EXPECT_EQ(g_teams[team].car_weight, c.weight);
            }
        }
    }
    // One team in five changes engine; team 3 never, the others within their lists.
    int changes = 0;
    for (int year = 0; year < 50; ++year) {
        int32_t before[kTeamCount + 1];
        for (int t = 1; t <= kTeamCount; ++t) before[t] = g_teams[t].engine;
        change_computer_team_engines();
        for (int t = 1; t <= kTeamCount; ++t) {
            const TeamRecord& r = g_teams[t];
            if (r.engine == before[t]) continue;
            ++changes;
            EXPECT_NE(t, 3);
            EXPECT_NE(t, kPlayerTeam);
            const std::vector<int32_t> list = r.strength >= 5   ? std::vector<int32_t>{5, 8, 9}
                                              : r.strength >= 3 ? std::vector<int32_t>{2, 6, 7, 10}
                                                                : std::vector<int32_t>{3, 4};
            EXPECT_NE(std::find(list.begin(), list.end(), r.engine), list.end()) << t;
        }
    }
    EXPECT_GT(changes, 0);
}

TEST(WorldUpdates, EnginesBackFromServiceWaitForStoreRoomAndEmptyPlacesAreReported) {
    LoadedWorld world;
    TeamRecord& t = g_teams[kPlayerTeam];
    for (int s = 1; s <= 24; ++s) t.buildings[s] = BuildingSlot{};
    t.buildings[4].type = 5;        // one finished store: ten engines
    auto engine = [](int32_t i, int32_t location) {
        g_parts[i].kind = kPartEngine;
        g_parts[i].entry_kind = kEntryOwn;
        g_parts[i].location = location;
    };
    constexpr int32_t kAwayAtService = 20, kBackFromService = 21;
    // The engines the team keeps take the store's places wherever they
    // are (the store, the transporter, the cars); one away at service does
    // not. Two come back from service.
    struct Case {
        const char* what;
        std::vector<int32_t> kept;
        int32_t taken;
    };
    const Case cases[] = {
        {"nine in the store", {kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore}, 1},
        {"seven in the store, one on the transporter, one on a car",
         {kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kOnTransporter, kOnCar1 + 1}, 1},
        {"ten on the transporter and the cars",
         {kOnTransporter, kOnTransporter, kOnTransporter, kOnTransporter, kOnTransporter, kOnTransporter, kOnCar1,
          kOnCar1, kOnCar1 + 1, kOnCar1 + 2},
         0},
        {"eight in the store, one away at service",
         {kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kInStore, kAwayAtService}, 2},
    };
    for (const Case& c : cases) {
        std::memset(g_parts, 0, sizeof g_parts);
        int32_t i = 1;
        for (int32_t location : c.kept) engine(i++, location);
        const int32_t first_back = i;
        engine(i++, kBackFromService);
        engine(i++, kBackFromService);
        return_serviced_engines();
        int32_t taken = 0;
        for (int32_t k = first_back; k < i; ++k) taken += g_parts[k].location == kInStore;
        EXPECT_EQ(taken, c.taken) << c.what;
    }

    // A store going up takes the engine that waits once it is finished.
    t.buildings[7].type = 5;
    t.buildings[7].days_left = 2;
    std::memset(g_parts, 0, sizeof g_parts);
    for (int i = 1; i <= 9; ++i) engine(i, kInStore);
    engine(10, kBackFromService);
    engine(11, kBackFromService);
    return_serviced_engines();
    EXPECT_EQ(g_parts[10].location, kInStore);
    EXPECT_EQ(g_parts[11].location, 21);   // the store is full: it waits
    count_down_buildings();
    count_down_buildings();
    EXPECT_EQ(t.buildings[7].days_left, 0);
    return_serviced_engines();
    EXPECT_EQ(g_parts[11].location, kInStore);   // the new store took it

    // 2 January: one empty race seat and a section without leader.
    const int32_t leader = find_team_engineer(kPlayerTeam, 4);
    ASSERT_NE(leader, 0);
    release_engineer(leader);
    release_driver_from_team(kPlayerTeam, t.driver_slots[1]);
    warn_incomplete_team();
    const std::string trace = world.platform.trace_text();
    EXPECT_EQ(count_of(trace, "fax posted kind 12 about 1 "), 1);
    EXPECT_EQ(count_of(trace, "fax posted kind 13 about 0 "), 1);
}

} // namespace

// With the contracts at work too, a second game from the same clock repeats
// the first: nothing of the first game's offers leaks into the next.
TEST(WorldUpdates, ASecondGameWithTheContractsRepeatsTheFirst) {
    HeadlessPlatform platform{true};
    Failures first, second;
    const std::string a = run_thirteen_months(first, true);
    const std::string b = run_thirteen_months(second, true);
    EXPECT_TRUE(a == b) << "two games from the same clock differ";
}

// The staff market hires up to 500 of a grade at up to 1,000,000 a year: a
// section so staffed costs more a year than an int32 holds, and its month's
// bill is paid as the most it holds, not wrapped round into a payment to
// the team.
TEST(WorldUpdates, ASectionsBillPastTheInt32RangeIsPaidNotWrapped) {
    HeadlessPlatform platform{true};
    start_quick_game(kPlayerTeam);
    for (StaffGrade& g : g_teams[g_current_team].sections[4].grades) {
        g.count = kStaffSupplyCeiling;
        g.wage = kStaffWageLimit;
    }
    EXPECT_EQ(sum_section_salaries(g_current_team, 5), INT32_MAX);
    const int32_t before = g_teams[g_current_team].money;
    pay_monthly_salaries();
    EXPECT_LE(g_teams[g_current_team].money, before - INT32_MAX / 12);
}
