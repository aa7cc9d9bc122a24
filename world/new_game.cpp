#include "world/new_game.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/contracts.h"
#include "world/credits.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/initial_parts.h"
#include "world/ledger.h"
#include "world/live_player.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/new_game_services.h"
#include "world/objectives.h"
#include "world/part_tables.h"
#include "world/pit_options.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/press_words.h"
#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "world/regulations.h"
#include "world/season_end.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/setup_presets.h"
#include "world/team_buildings.h"
#include "world/team_money.h"
#include "world/test_drive_state.h"
#include "world/world_database.h"
#include "world/world_tables.h"
#include "world/office_services.h"
#include "world/stats_services.h"

NewGameServices g_new_game_services = {};

namespace {

constexpr int32_t kEngineSupplierSlot = 1;   // TeamRecord contract slot of the engines
constexpr int32_t kRubberBandStart = 50;
constexpr int32_t kTyreSetsAtStart = 18;
constexpr int32_t kStartingDriversChampion = 1;

// The sponsor record of the company that supplies engine 1..10.
constexpr int32_t kEngineSupplier[kEngineCount + 1] = {0, 21, 23, 23, 29, 42, 32, 21, 52, 57, 77};

TeamRecord* team_record(int32_t team) { return team >= 1 && team <= kTeamCount ? &g_teams[team] : nullptr; }

// Building slots still under construction in the file are taken out; the
// standing ones get distinct places 1..24 on the site plan.
void set_up_buildings(TeamRecord& team) {
    bool taken[kBuildingSlots + 1] = {};
    for (int j = 1; j <= kBuildingSlots; ++j) {
        BuildingSlot& b = team.buildings[j];
        if (b.type == 0) continue;
        if (b.word_0 != 0) {
            b.word_0 = 0;
            b.word_4 = 0;
            b.days_left = 0;
            continue;
        }
        int32_t site = random_range(1, kBuildingSlots);
        while (taken[site]) site = random_range(1, kBuildingSlots);
        taken[site] = true;
        b.site = site;
    }
}

// Bounds of a draw.
struct DrawRange {
    int32_t lo, hi;
};

void roll_staff_market() {
    static constexpr DrawRange kByGrade[5] = {{300, 500}, {200, 400}, {100, 250}, {50, 110}, {20, 50}};
    for (int s = 0; s < 5; ++s)
        for (int g = 0; g < 5; ++g) {
            g_staff_market[s][g] = random_range(kByGrade[g].lo, kByGrade[g].hi);
            g_staff_market_base[s][g] = g_staff_market[s][g];
        }
}

void make_merch_products() {
    struct Product {
        const char* name;
        int32_t category, cost, price, pieces, grade;
    };
    static constexpr Product kProducts[kMerchProducts] = {
        {"Trophy", 2, 2, 4, 1000, 3},         {"CD", 1, 3, 10, 1000, 3},
        {"Mascot", 4, 2, 5, 100, 1},          {"Lighter", 2, 2, 4, 1000, 1},
        {"Drinks", 3, 2, 4, 1000, 4},         {"Books", 1, 5, 10, 1000, 2},
        {"T-shirt", 1, 5, 10, 100, 4},        {"Computer games", 3, 50, 60, 100, 2},
        {"Calendar", 4, 50, 60, 100, 4},      {"Glasses", 3, 10, 15, 100, 4},
        {"Gloves", 1, 2, 4, 1000, 1},         {"Key ring", 1, 3, 5, 1000, 2},
        {"Model racing car", 1, 10, 12, 100, 1}, {"Jacket", 5, 90, 100, 10, 3},
        {"Video", 3, 10, 15, 100, 5},         {"Sticker", 1, 1, 2, 1000, 3},
        {"Board game", 2, 30, 40, 100, 3},    {"Racetrack", 3, 40, 50, 10, 3},
        {"Poster", 2, 10, 12, 1000, 3},       {"Action doll", 4, 10, 12, 100, 2},
        {"Phone card", 1, 10, 15, 1000, 5},
    };
    for (int i = 0; i < kMerchProducts; ++i) {
        const Product& p = kProducts[i];
        make_merch_product(p.name, i, p.category, p.cost, p.price, p.pieces, p.grade);
    }
}

// The current team's fee for the season.
void charge_entry_fee(const TeamRecord& team) {
    pay_money(g_current_team, entry_fee_for_place(team.last_constructors_place), LedgerEntry::EntryFees);
}

void clear_sponsor_contracts() {
    for (int s = 0; s <= kSponsorCount; ++s) {
        SponsorRecord& r = g_sponsors[s];
        r.contract_state = 0;
        r.recruiting = 0;
        // Every word from the stake to the end of the performance clause.
        auto* first = reinterpret_cast<unsigned char*>(&r) + offsetof(SponsorRecord, contract_days);
        auto* last = reinterpret_cast<unsigned char*>(&r) + offsetof(SponsorRecord, signing_date);
        std::memset(first, 0, static_cast<size_t>(last - first));
        r.level_at_signing = 0;
        r.fax_offer_amount = 0;
        r.notice = 0;
    }
}

// Places from this season's points: 1 + the championship teams with more.
void store_championship_places() {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        TeamRecord* team = team_record(g_team_list[i]);
        if (team == nullptr) continue;
        int32_t place = 1;
        for (int j = 1; j < g_team_count && j <= kChampionshipTeams; ++j) {
            const TeamRecord* other = team_record(g_team_list[j]);
            if (other != nullptr && other != team && other->points > team->points) ++place;
        }
        team->last_constructors_place = place;
    }
}

// The shared tables of the season: drivers' and teams' points, the race
// results, the team statistics' new year.
void reset_shared_season() {
    for (int d = 1; d <= kDriverCount; ++d) {
        DriverRecord& r = g_drivers[d];
        r.season_points = 0;
        std::fill(std::begin(r.race_points), std::end(r.race_points), 0);
        std::fill(std::begin(r.season_words), std::end(r.season_words), 0);
        std::fill(std::begin(r.results), std::end(r.results), DriverRaceResult{});
        r.test_drive_days = 0;
    }
    for (int r = 0; r <= kTrackCount; ++r) {
        RaceResultRecord& res = g_race_results[r];
        res.pole_driver = res.pole_team = res.pole_time = 0;
        res.fastest_driver = res.fastest_team = res.fastest_time = 0;
        res.winner_time = 0;
    }
    start_team_statistics_year();
}

void reset_championship_points() {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        TeamRecord* team = team_record(g_team_list[i]);
        if (team == nullptr) continue;
        team->points = 0;
        std::fill(std::begin(team->race_points), std::end(team->race_points), 0);
        if (g_players_left > 1) team->test_days_left = g_training_day_allowance;
    }
}

// The player's words of the world's own and the weekend's screens a new
// game gives him (the folders above put back their screens' choices).
void put_new_player_words() {
    g_courted_sponsor = 0;
    g_last_main_state = 0;
    g_session_start_due = 0;
    g_test_track_open = 0;
    g_offer_state = 0;
    g_rule_notice = 0;
    std::fill(std::begin(g_race_notices), std::end(g_race_notices), 0);
    // The weekend overview's sessions to sit out and its lock.
    std::fill(std::begin(g_live_player.session_skip), std::end(g_live_player.session_skip), 0);
    g_live_player.overview_locked = 0;
}

} // namespace

void set_car_defaults(int32_t player) {
    const int32_t team = g_player_team[player];
    for (int car = 1; car <= kCarsPerPlayer; ++car) {
        CarSetup& s = g_car_setups[player][car];
        s.race_entry = car <= 2 && team_record(team) != nullptr ? g_teams[team].race_entries[car - 1] : -1;
        s.rear_wing = 22;
        s.front_wing = 22;
        s.suspension = 9;
        s.brake_balance = 47;
        s.dropped_out = 0;
        s.ignition = 30;
        s.tyre_compound = 2;
        s.fuel = 150'000;
        static constexpr int32_t kGears[5] = {8, 17, 25, 35, 45};
        std::copy(std::begin(kGears), std::end(kGears), std::begin(s.gears));
    }
}

int32_t entry_fee_for_place(int32_t position) {
    if (position < 1 || position > kChampionshipTeams) position = kChampionshipTeams;
    return (kChampionshipTeams - position) * 30'000 + 100'000;
}

void init_new_game_globals() {
    g_location = kAtHeadquarters;
    g_site_screen = 1;
    g_hq_screen = 2;
    std::copy(std::begin(g_team_class_defaults), std::end(g_team_class_defaults), std::begin(g_team_class));
    g_drivers_champion = kStartingDriversChampion;
    g_constructors_champion = 6;
    g_end_reason = kEndNone;
    g_total_laps = 0;
    g_season_ended = 0;
    g_season_reset_year = 0;
    g_objectives_off = 1;
    g_player_count = 1;
    g_turn_position = 1;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        g_turn_order[p] = p;
        g_player_team[p] = p;
        g_car1_loaded[p] = 1;
        g_car2_loaded[p] = 1;
        g_spare_car_taken[p] = 1;
        g_mission_achieved[p] = 0;
        g_mission_failed[p] = 0;
    }
    g_missed_race_count = 0;
    g_garage_large_layout = 0;
    // Nothing of a game that ended reaches the next, nor its start menu: an
    // event its clock had found, its career's end, its turn's end.
    g_pending_event = 0;
    g_career_over = 0;
    g_turn_signal = 0;
    g_time_up_handled = 0;
    g_turn_time_up = 0;
    g_run_to_race_day = 0;
    // The evaluation's and contracts' words of a game played before.
    g_offer_state = 0;
    g_seasons_total = 0;
    std::fill(std::begin(g_race_notices), std::end(g_race_notices), 0);
    static constexpr int32_t kTeamList[kChampionshipTeams + 1] = {0, 9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};
    std::copy(std::begin(kTeamList), std::end(kTeamList), std::begin(g_team_list));
    for (CarSlot& slot : g_car_slots) slot = CarSlot{};
    reset_regulations();
    reset_pit_options();
}

void set_up_team(int32_t p) {
    TeamRecord* team = team_record(g_current_team);
    g_design_model_preset = -1;
    if (p == 0) g_car_slots[0].rubber_band = kRubberBandStart;
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
    std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
    std::fill(std::begin(g_credits), std::end(g_credits), CreditRecord{});
    g_bank_block = BankBlock{};
    clear_setup_presets();

    if (p != 0 && team != nullptr) {
        load_team_record(g_current_team, false);
        std::copy(std::begin(g_teams[0].contract_slots), std::end(g_teams[0].contract_slots),
                  std::begin(team->contract_slots));
    }
    if (team != nullptr) {
        set_up_buildings(*team);
        // Team 3 finds its engine's optima on the test bench exactly.
        roll_engine_test_values(*team, g_current_team == 3);
        set_opening_money(g_current_team, kNewGameMoney);
        team->test_days_left = g_training_day_allowance;
        // Each player's test drives start from his own team's test track.
        g_test_drive_track = team->home_test_track;
    }
    call_service("new-game", g_new_game_services.init_leader_settings, "init_leader_settings");
    if (p == 0) g_date = {9, 1, 1, 1997, 9 * 360000};

    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (p != 0 && id != p) continue;
        set_car_defaults(id);
    }
    if (p >= 1 && p <= kMaxPlayers) {
        g_mission_achieved[p] = 0;
        g_mission_failed[p] = 0;
        // A joiner on a freed id loads as a new game's player does, not as
        // the removed player's transporter stood.
        g_car1_loaded[p] = 1;
        g_car2_loaded[p] = 1;
        g_spare_car_taken[p] = 1;
    }
    std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
    std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
    // Every class numbers its designs from 1 in each game, and a joining
    // player's from his own 1, not on from the game before or the active
    // player's.
    std::fill(std::begin(g_design_counter), std::end(g_design_counter), 1);
    roll_staff_market();
    for (auto& area : g_advertising_areas) area[0] = area[1] = 0;
    if (p == 0) {
        g_race_number = 1;
        g_trip_track = 1;
    }
    g_weekend_session = 1;
    g_pending_event = 0;
    g_run_to_race_day = 0;
    // A joining player's state is a copy of the active player's: no trip of
    // his (a test drive under way, a departure due) is the newcomer's, nor
    // what the active player chose on his screens or was told.
    g_trip_pending = 0;
    g_test_run = 0;
    g_test_drive_state = 1;
    g_departure_urgent = 0;
    g_weekend_left = 0;
    put_new_player_words();
    call_service("new-game", g_new_game_services.reset_player_office_choices, "reset_player_office_choices");
    if (p == 0) return;

    g_seasons_played = 0;
    g_drivers_title_progress = 0;
    g_constructors_title_progress = 0;
    g_season_points_progress = 0;
    g_season_places_progress = 0;

    // A player joins a running game, his team in the class he chose for it.
    rerate_joining_team(g_current_team);
    refill_parts_market();
    call_service("new-game", g_new_game_services.rate_sponsor_satisfaction, "rate_sponsor_satisfaction");
    clear_ledger();
    std::fill(std::begin(g_transporter_stock), std::end(g_transporter_stock), 0);
    make_merch_products();
    if (team != nullptr) charge_entry_fee(*team);
    clear_sponsor_contracts();
    start_player_team();
}

void set_up_player_team(int32_t p) {
    if (p < 1 || p > kMaxPlayers) return;
    const int32_t kept = g_current_team;
    g_current_team = g_player_team[p];
    set_up_team(p);
    g_current_team = kept;
}

void start_new_season(int32_t new_game) {
    if (new_game) set_up_team(0);
    TeamRecord* team = team_record(g_current_team);

    const GameDate new_year = {1, 1, 1, g_date.year + 1, 360000};
    if (add_calendar_event(new_year, kNewYearEvent, 1, 1, 0) == 0)
        plat::trace("new-game", "calendar full: no new-year event");
    // The season that ended is over once every player has begun the new
    // one: each stops at the new year's change of player, so the last to
    // cross finds the others on his own day, not ahead of him.
    if (new_game || others_in_this_year()) g_season_ended = 0;
    g_test_drive_state = 1;
    // The objectives per season count this season's points and places only.
    g_season_points_progress = 0;
    g_season_places_progress = 0;
    // The drivers' title headline belongs to the first season only.
    if (!new_game) set_press_given(kPressDriversTitle);

    refill_parts_market();
    call_service("new-game", g_new_game_services.rate_sponsor_satisfaction, "rate_sponsor_satisfaction");

    // The first player to reach the new year closes the old season for all:
    // the places are taken before the points go.
    const bool first_crossing = new_game || g_season_reset_year != g_date.year;
    if (first_crossing) {
        if (!new_game) store_championship_places();
        reset_shared_season();
        g_season_reset_year = g_date.year;
    }
    if (team != nullptr && team->contract_slots[kEngineSupplierSlot] != 0) make_engine_part(kEntryMarket);

    if (new_game) {
        clear_ledger();
        std::fill(std::begin(g_transporter_stock), std::end(g_transporter_stock), 0);
        make_merch_products();
    }
    if (team != nullptr) charge_entry_fee(*team);
    if (first_crossing) reset_championship_points();
}

void start_player_team() {
    TeamRecord* team = team_record(g_current_team);
    if (team == nullptr) return;
    if (team->engine >= 1 && team->engine <= kEngineCount)
        create_first_sponsor_contract(g_current_team, kEngineSupplier[team->engine], 3, 1);
    make_engine_part(kEntryMarket);

    const int32_t level = strength_to_level(team->strength);
    for (int32_t c : {0, 1, 3, 4, 5, 6, 7, 8}) create_initial_design(0, c, random_range(3, 4), level);
    create_initial_design(0, 2, random_range(3, 4), level);
    create_initial_design(1, 2, random_range(3, 4), level);

    // 3, 4 or 5 of each: one more while a fresh draw of 3..5 reaches the count.
    using Maker = void (*)(int32_t, int32_t);
    static constexpr Maker kStockMakers[] = {make_market_electronics, make_market_radiator, make_market_brakes,
                                             make_market_suspension, make_market_gearbox};
    for (Maker make : kStockMakers)
        for (int32_t n = 1; random_range(3, 5) >= n; ++n) make(kEntryOwn, level);
    for (int32_t n = 1; random_range(3, 5) >= n; ++n) make_engine_part(kEntryOwn);

    for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
        int32_t list[kPartListSize];
        const int32_t count = list_parts(list, kEntryOwn, kind, kInStore);
        for (int32_t i = 0; i < count && i < kCarsPerPlayer; ++i) g_parts[list[i]].location = kOnCar1 + i;
    }

    for (int c = 1; c <= kTyreCompounds; ++c) g_tyre_stock[c] = kTyreSetsAtStart;
    g_tyres_fitted = 0;
    const int32_t player = current_player_id();
    if (player != 0) g_car1_loaded[player] = g_car2_loaded[player] = g_spare_car_taken[player] = 1;
    std::fill(std::begin(g_weekend_schedule), std::end(g_weekend_schedule), 0);
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    g_transporter_capacity = kNewGameTransporterCapacity;
    g_transporter_full = 0;
    std::fill(std::begin(g_pit_words), std::end(g_pit_words), 0);
    call_service("new-game", g_new_game_services.clear_faxes, "clear_faxes");
    call_service("office", g_office_services.post_fax, "post_fax", 1, 0);
    // The new manager's headline comes first: no headline is given yet.
    clear_press_state();
    call_service("stats", g_stats_services.make_press_headline, "make_press_headline");
    call_service("calendar", g_calendar_services.assemble_cars_by_leader, "assemble_cars_by_leader", 1);
}

void roll_engine_test_values(TeamRecord& team, bool exact) {
    const EngineRecord& engine = g_engines[team.engine >= 1 && team.engine <= kEngineCount ? team.engine : 0];
    team.engine_test_speed = engine.optimum_speed;
    team.engine_test_load = engine.optimum_load;
    if (!exact) {
        team.engine_test_speed += 4 - random_range(0, 8);
        team.engine_test_load += 4 - random_range(0, 8);
    }
    team.engine_test_gap = 0;
}

void create_first_sponsor_contract(int32_t team, int32_t s, int32_t years, int32_t flag) {
    TeamRecord* t = team_record(team);
    if (t == nullptr || s < 1 || s > kSponsorCount) return;
    t->contract_slots[kEngineSupplierSlot] = s;
    t->engine_variant = 3;
    SponsorRecord& r = g_sponsors[s];
    r.mood = flag;
    r.base_mood = flag;
    r.mood_at_signing = flag;   // the renewal modifier
    r.contract_state = 4;
    r.signing_date = g_date;
    const int32_t days = count_days_until({0, 31, 12, g_date.year, 0});
    r.days_left = days;
    r.contract_days = days;
    // The months still to run this year (never negative).
    r.period_months = 12 - g_date.month;
    r.team_slot = kEngineSupplierSlot;
    r.promised_races = r.promised_points = r.promise_races_counted = r.promise_points_counted = 0;
    static constexpr int32_t kFactor[6] = {0, 15, 20, 30, 40, 50};
    static constexpr int32_t kAmount[6] = {0, 100'000, 150'000, 200'000, 250'000, 300'000};
    const int32_t level = r.level >= 0 && r.level <= 5 ? r.level : 0;
    r.cover_budget = kFactor[level] * kAmount[level];
    r.technology = years;
    r.cover_percent = 100;
    for (int area = 9; area <= 11; ++area) {
        g_advertising_areas[area][0] = s;
        g_advertising_areas[area][1] = 1;
    }
}

void make_merch_product(const char* name, int32_t product, int32_t category, int32_t unit_cost, int32_t unit_price,
                        int32_t pieces, int32_t grade) {
    if (product < 0 || product >= kMerchProducts) return;
    MerchProduct& m = g_merch_products[product];
    std::memset(m.name, 0, sizeof m.name);
    join_strings(m.name, sizeof m.name, name, "");
    m.on_sale = 0;
    static constexpr DrawRange kDemand[6] = {{0, 0}, {70, 100}, {50, 80}, {30, 60}, {20, 40}, {5, 30}};
    if (category >= 1 && category <= 5) m.base_demand = random_range(kDemand[category].lo, kDemand[category].hi);
    m.unit_cost = unit_cost;
    m.unit_price = unit_price;
    m.batch_size = pieces;
    m.price_class = grade;
    m.year_cost = 0;
    m.year_turnover = 0;
}

void set_up_new_game() {
    g_players_left = g_player_count;
    g_missed_race_count = 0;
    g_turn_position = 1;
    for (int32_t p = 1; p <= kMaxPlayers; ++p) g_turn_order[p] = p;
    for (int32_t p = 1; p <= g_player_count && p <= kMaxPlayers; ++p) {
        clear_calendar();
        for (int32_t q = 1; q <= kMaxPlayers; ++q) g_live_player_tables[q] = q == p ? 1 : 0;
        g_turn_position = p;
        g_current_team = g_player_team[g_turn_order[p]];
        start_new_season(1);
        set_opening_money(g_current_team, kNewGameMoney);
        schedule_race_weekend();
        g_game_state = kStateHeadquarters;
        start_player_team();
        pack_player_state(1, p);
    }
    g_turn_position = 1;
}
