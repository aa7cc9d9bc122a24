// The transporter's loading against its volume, the tyre sets handed to the
// race entries and back after the race, the start checks in their order,
// the trip's price and the departure itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <iterator>
#include <vector>

#include "development/departure.h"
#include "test_paths.h"
#include "development/part_repair.h"
#include "development/parts_store_layout.h"
#include "development/transporter_layout.h"
#include "development/transporter_loading.h"
#include "development/transporter_unload.h"
#include "race/session_lifecycle.h"
#include "race/track_path.h"
#include "world/car_weight.h"
#include "world/calendar_words.h"
#include "engine/frame_cycle.h"
#include "platform/display.h"
#include "world/game_state.h"
#include "world/initial_parts.h"
#include "screens/location_loops.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/test_drive_state.h"
#include "world/transporter_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kTransporterTeam = 7;
constexpr int32_t kTransporterPlayer = 2;
constexpr int32_t kEntry1 = 12, kEntry2 = 13;

// The world tables the cases change, put back afterwards so that no later
// test sees them.
struct TransporterWorldCopy {
    std::vector<TrackRecord> tracks{std::begin(g_tracks), std::end(g_tracks)};
    std::vector<DriverRecord> drivers{std::begin(g_drivers), std::end(g_drivers)};
    std::vector<TeamRecord> teams{std::begin(g_teams), std::end(g_teams)};
    std::vector<CarSlot> slots{std::begin(g_car_slots), std::end(g_car_slots)};
    std::vector<PartRecord> parts{std::begin(g_parts), std::end(g_parts)};
    std::vector<int32_t> ledger{std::begin(g_ledger), std::end(g_ledger)};
    std::vector<int32_t> stock{std::begin(g_tyre_stock), std::end(g_tyre_stock)};
    CarSetup setup = g_car_setups[2][1];
    int32_t min_weight = g_min_weight, team = g_current_team, position = g_turn_position, order = g_turn_order[1];
    int32_t player_team = g_player_team[2], test_run = g_test_run;
    int32_t loaded[3] = {g_car1_loaded[2], g_car2_loaded[2], g_spare_car_taken[2]};
    void restore() const {
        std::copy(tracks.begin(), tracks.end(), g_tracks);
        std::copy(drivers.begin(), drivers.end(), g_drivers);
        std::copy(teams.begin(), teams.end(), g_teams);
        std::copy(slots.begin(), slots.end(), g_car_slots);
        std::copy(parts.begin(), parts.end(), g_parts);
        std::copy(ledger.begin(), ledger.end(), g_ledger);
        std::copy(stock.begin(), stock.end(), g_tyre_stock);
        g_car_setups[2][1] = setup;
        g_min_weight = min_weight;
        g_current_team = team;
        g_turn_position = position;
        g_turn_order[1] = order;
        g_player_team[2] = player_team;
        g_test_run = test_run;
        g_car1_loaded[2] = loaded[0];
        g_car2_loaded[2] = loaded[1];
        g_spare_car_taken[2] = loaded[2];
    }
};

struct Transporter : ::testing::Test {
    static inline const TransporterWorldCopy* s_kept = nullptr;
    static void SetUpTestSuite() { s_kept = new TransporterWorldCopy; }
    static void TearDownTestSuite() {
        s_kept->restore();
        delete s_kept;
        s_kept = nullptr;
    }
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
        for (int c = 1; c <= kTyreCompounds; ++c) g_tyre_stock[c] = 18;
        g_teams[kTransporterTeam] = TeamRecord{};
        TeamRecord& t = g_teams[kTransporterTeam];
        t.buildings[3].type = 5;   // one finished store
        t.race_entries[0] = kEntry1;
        t.race_entries[1] = kEntry2;
        t.driver_slots[0] = 4;
        t.driver_slots[1] = 5;
        g_car_slots[kEntry1] = CarSlot{};
        g_car_slots[kEntry2] = CarSlot{};
        g_current_team = kTransporterTeam;
        g_player_team[kTransporterPlayer] = kTransporterTeam;
        g_turn_order[1] = kTransporterPlayer;
        g_turn_position = 1;
        g_car1_loaded[kTransporterPlayer] = 1;
        g_car2_loaded[kTransporterPlayer] = 1;
        g_spare_car_taken[kTransporterPlayer] = 0;
        g_test_run = 0;
        compute_transporter_capacity();
        compute_loaded_volume();
    }
    void TearDown() override {
        std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
        g_transporter_capacity = kNewGameTransporterCapacity;
        g_transporter_full = 0;
        g_tyres_fitted = 0;
    }
    static int32_t put(int32_t kind, int32_t location, int32_t quality = 3) {
        int32_t p = 1;
        while (g_parts[p].kind != 0) ++p;
        g_parts[p].kind = kind;
        g_parts[p].entry_kind = kEntryOwn;
        g_parts[p].location = location;
        g_parts[p].quality = quality;
        return p;
    }
    static int32_t count_at(int32_t kind, int32_t location) {
        int32_t list[kPartListSize];
        return list_parts(list, kEntryOwn, kind, location);
    }
    // 9 slick sets of compound A and the rain sets for each car.
    static void fit_tyres(int16_t rain1, int16_t rain2) {
        g_tyres_loaded[0] = 9;
        g_tyres_loaded[kCar1RainButton] = rain1;
        g_tyres_loaded[5] = 9;
        g_tyres_loaded[kCar2RainButton] = rain2;
        g_tyres_fitted = tyres_are_fitted();
        fill_race_tyre_sets();
        compute_loaded_volume();
    }
    // Every kind but tyres mounted on the car.
    static void assemble(int32_t car, int32_t skip_kind = 0) {
        for (int32_t kind = 1; kind <= kPartKinds; ++kind)
            if (kind != kPartTyres && kind != skip_kind) put(kind, kOnCar1 + car - 1);
    }
};

TEST_F(Transporter, LoadAllStopsAtTheFirstPartThatDoesNotFitAndTheLastFitMarksFull) {
    fit_tyres(6, 6);   // 30 sets and two cars: 1,500 of 2,000
    ASSERT_EQ(g_transporter_capacity, 2'000);
    for (int i = 0; i < 12; ++i) put(kPartMonocoque, kInStore);
    EXPECT_EQ(move_parts_by_quality(kPartMonocoque, kOnTransporter, 1), 6);
    EXPECT_EQ(g_transporter_volume, 1'980);
    EXPECT_EQ(g_transporter_full, 0);
    EXPECT_EQ(count_at(kPartMonocoque, kInStore), 6);

    // Two electronics fill it exactly; a third is refused until one comes off.
    const int32_t e1 = put(kPartElectronics, kInStore), e2 = put(kPartElectronics, kInStore);
    const int32_t e3 = put(kPartElectronics, kInStore);
    EXPECT_EQ(load_part(e1), 1);
    EXPECT_EQ(g_transporter_full, 0);
    EXPECT_EQ(load_part(e2), 1);
    EXPECT_EQ(g_transporter_full, 1);
    EXPECT_EQ(load_part(e3), 0);
    EXPECT_EQ(unload_part(e2), 1);
    EXPECT_EQ(g_transporter_full, 0);
    EXPECT_EQ(load_part(e3), 1);
    EXPECT_EQ(unload_part(e3), 1);
    EXPECT_EQ(unload_part(e3), 0) << "already in the store";
}

TEST_F(Transporter, BulkMovesFollowTheQualityThreshold) {
    g_teams[kTransporterTeam].buildings[4].type = 5;   // room enough
    compute_transporter_capacity();
    for (int32_t q : {1, 2, 3, 4, 5, 3}) put(kPartBrakes, kInStore, q);
    EXPECT_EQ(move_parts_by_quality(kPartBrakes, kOnTransporter, 3), 4);
    for (int32_t p = 1; p <= 6; ++p)
        EXPECT_EQ(g_parts[p].location, g_parts[p].quality >= 3 ? kOnTransporter : kInStore) << p;
    EXPECT_EQ(move_parts_by_quality(kPartBrakes, kInStore, 3), 2);   // the two of quality 3
    EXPECT_EQ(count_at(kPartBrakes, kOnTransporter), 2);
    // A part of another team's entry or kind is not touched.
    const int32_t market = put(kPartBrakes, kInStore, 5);
    g_parts[market].entry_kind = kEntryMarket;
    EXPECT_EQ(load_part(market), 0);
}

TEST_F(Transporter, TyreSetsLoadPerCarWithinTheirLimitsAndStock) {
    struct Step {
        int32_t button, direction;
        TyreLoad expected;
    };
    g_tyre_stock[3] = 0;
    for (int i = 0; i < 9; ++i) ASSERT_EQ(load_tyre_set(i % 2, +1), TyreLoad::loaded);
    const Step steps[] = {
        {1, +1, TyreLoad::refused},        // a tenth slick set for car 1
        {kCar1RainButton, +1, TyreLoad::loaded},
        {kCar1RainButton, +1, TyreLoad::loaded},   // rain sets have no limit
        {7, +1, TyreLoad::out_of_stock},   // car 2, compound C
        {2, +1, TyreLoad::refused},        // car 1 is still full, whatever the stock
        {8, -1, TyreLoad::refused},        // nothing of D loaded
        {kCar1RainButton, -1, TyreLoad::unloaded},
        {5, +1, TyreLoad::loaded},
        {-1, +1, TyreLoad::refused},
        {10, +1, TyreLoad::refused},
    };
    for (const Step& s : steps) EXPECT_EQ(load_tyre_set(s.button, s.direction), s.expected) << s.button;
    EXPECT_EQ(count_slick_sets(1), 9) << "unloading a rain set leaves the slick count";
    EXPECT_EQ(count_slick_sets(2), 1);
    EXPECT_EQ(g_tyre_stock[1], 18 - 5 - 1) << "both cars' A buttons draw on one stock";
    EXPECT_EQ(g_tyre_stock[5], 17);
    EXPECT_EQ(g_transporter_volume, 600 + 30 * 11);
}

TEST_F(Transporter, TheLastTyreSetMayPassTheCapacityAndThenNothingLoads) {
    for (int i = 0; i < 4; ++i) put(kPartMonocoque, kOnTransporter);   // 320
    for (int i = 0; i < 2; ++i) put(kPartEngine, kOnTransporter);      // 140
    put(kPartSides, kOnTransporter);                                     // 40
    for (int i = 0; i < 2; ++i) put(kPartElectronics, kOnTransporter);  // 20
    g_tyres_loaded[kCar1RainButton] = 29;                                // 870, and 600 for the cars: 1,990
    ASSERT_EQ(compute_loaded_volume(), 1'990);
    EXPECT_EQ(load_tyre_set(kCar2RainButton, +1), TyreLoad::loaded);
    EXPECT_EQ(g_transporter_volume, 2'020);
    EXPECT_EQ(g_transporter_full, 1);
    EXPECT_EQ(load_tyre_set(kCar2RainButton, +1), TyreLoad::refused);
    // Cars count too: unloading car 2 clears the flag, loading it back is refused.
    EXPECT_EQ(load_car(2, 0), 1);
    EXPECT_EQ(g_transporter_full, 0);
    EXPECT_EQ(load_car(2, 1), 0);
    EXPECT_EQ(g_car2_loaded[kTransporterPlayer], 0);
    EXPECT_EQ(load_car(3, 1), 0) << "1,720 + 300 is more than 2,000";
}

TEST_F(Transporter, LoadedSetsReachTheRaceEntriesAndUnusedOnesComeBackAfterTheRace) {
    // A stale ninth set from an earlier race must not come back.
    g_car_slots[kEntry1].tyre_sets[9] = TyreSet{0, 2, 100, 0, 0};
    g_tyres_loaded[0] = 3;
    g_tyres_loaded[2] = 2;
    g_tyres_loaded[kCar1RainButton] = 2;
    g_tyres_loaded[6] = 4;
    g_tyres_loaded[kCar2RainButton] = 1;
    for (int b : {0, 2, 4, 6, 9}) g_tyre_stock[tyre_button_compound(b)] -= g_tyres_loaded[b];
    fill_race_tyre_sets();
    const CarSlot& car1 = g_car_slots[kEntry1];
    const int32_t expected1[10] = {0, 1, 1, 1, 3, 3, 0, 0, 0, 0};
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(car1.tyre_sets[s].compound, expected1[s]) << s;
    EXPECT_EQ(car1.tyre_sets[10].compound, 5);
    EXPECT_EQ(car1.tyre_sets[10].rain_sets_left, 1);
    EXPECT_EQ(car1.race_compound, 1);
    EXPECT_EQ(g_car_slots[kEntry2].race_compound, 2);

    // The race: car 1 used set 2 for a lap, car 2 its rain set.
    g_car_slots[kEntry1].tyre_sets[2].condition = 99;
    g_car_slots[kEntry2].tyre_sets[10].condition = 80;
    g_car_slots[kEntry1].tyre_set = 2;
    const int32_t part = put(kPartGearbox, kOnTransporter);
    unload_after_race();
    EXPECT_EQ(g_tyre_stock[1], 18 - 1);
    EXPECT_EQ(g_tyre_stock[2], 18);
    EXPECT_EQ(g_tyre_stock[3], 18);
    EXPECT_EQ(g_tyre_stock[5], 18 - 1) << "car 2's used rain set stays on the car";
    EXPECT_EQ(g_car_slots[kEntry1].tyre_set, 1);
    EXPECT_EQ(count_loaded_tyre_sets(), 0);
    EXPECT_EQ(g_tyres_fitted, 0);
    EXPECT_EQ(g_parts[part].location, kInStore);
    EXPECT_EQ(g_transporter_volume, 600);
    unload_after_race();
    EXPECT_EQ(g_tyre_stock[1], 17) << "a second call counts nothing twice";
}

TEST_F(Transporter, UnloadingTheTransporterReturnsItsTyreSets) {
    g_tyres_loaded[1] = 4;
    g_tyres_loaded[kCar2RainButton] = 2;
    g_transporter_full = 1;
    unload_transporter(1);
    EXPECT_EQ(g_tyre_stock[2], 22);
    EXPECT_EQ(g_tyre_stock[5], 20);
    EXPECT_EQ(count_loaded_tyre_sets(), 0);
    EXPECT_EQ(g_transporter_full, 0);
    EXPECT_EQ(g_car1_loaded[kTransporterPlayer], 0);
    EXPECT_EQ(g_transporter_volume, 0);
}

TEST_F(Transporter, StartChecksRunInTheirOrder) {
    struct Case {
        const char* what;
        void (*arrange)();
        int32_t code;
    };
    const Case cases[] = {
        {"ready", [] {}, kReadyToDepart},
        {"car 1 not loaded before the tyres", [] { g_car1_loaded[kTransporterPlayer] = 0; std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0}); }, kCar1NotLoaded},
        {"car 2 not loaded", [] { g_car2_loaded[kTransporterPlayer] = 0; }, kCar2NotLoaded},
        {"no rain set for car 2, before the assembly", [] { g_tyres_fitted = 0; g_parts[1].location = kInStore; }, kTyresNotFitted},
        {"compounds A, B and C on car 1", [] { g_tyres_loaded[0] = 7; g_tyres_loaded[1] = 1; g_tyres_loaded[2] = 1; }, kTooManySlickCompounds},
        {"three compounds in a test run", [] { g_tyres_loaded[5] = 7; g_tyres_loaded[6] = 1; g_tyres_loaded[7] = 1; g_test_run = 1; }, kReadyToDepart},
        {"car 1 without its radiator", [] { g_parts[1].location = kInStore; }, kCar1NotAssembled},
        {"car 2 without its gearbox", [] { for (PartRecord& p : g_parts) if (p.kind == kPartGearbox && p.location == kOnCar1 + 1) p.location = kInStore; }, kCar2NotAssembled},
        {"spare car along but bare", [] { g_spare_car_taken[kTransporterPlayer] = 1; }, kSpareCarNotAssembled},
        {"second driver missing", [] { g_teams[kTransporterTeam].driver_slots[1] = 0; }, kTooFewDrivers},
    };
    for (const Case& c : cases) {
        SetUp();
        assemble(1);
        assemble(2);
        fit_tyres(1, 1);
        c.arrange();
        EXPECT_EQ(check_departure(), c.code) << c.what;
    }
    SetUp();
    assemble(1, kPartTyres);
    assemble(2);
    fit_tyres(1, 1);
    EXPECT_EQ(check_departure(), kReadyToDepart) << "no tyre part is needed on a car";
}

TEST_F(Transporter, TheTripIsPricedByTheHomeTestTracksCountry) {
    g_tracks[3].country = 11;
    g_tracks[4].country = 11;
    g_tracks[6].country = 12;
    g_tracks[5].country = 11;
    g_teams[kTransporterTeam].home_test_track = 4;
    struct Case {
        int32_t race, cost;
    };
    for (const Case& c : {Case{1, 500'000}, Case{5, 500'000}, Case{7, 500'000}, Case{3, 200'000},
                          Case{6, 300'000}, Case{0, 300'000}})
        EXPECT_EQ(compute_travel_cost(c.race), c.cost) << c.race;
}

TEST_F(Transporter, UnderweightCarsReportTheirShortfall) {
    g_min_weight = kNewGameMinWeight;
    g_drivers[4].weight = 75;
    g_car_slots[kEntry1].driver = 4;
    CarSetup& car = g_car_setups[kTransporterPlayer][1];
    car.race_entry = kEntry1;
    car.weight = 560'000;
    EXPECT_EQ(is_car_underweight(kTransporterPlayer, 1), 1);
    EXPECT_EQ(g_ballast_shortfall, 20'000);
    car.weight = 580'000;
    EXPECT_EQ(is_car_underweight(kTransporterPlayer, 1), 0);
    EXPECT_EQ(g_ballast_shortfall, 0);
    car.race_entry = -1;   // the spare car: no driver to take off
    car.weight = 504'999;
    EXPECT_EQ(is_car_underweight(kTransporterPlayer, 1), 1);
    EXPECT_EQ(g_ballast_shortfall, 1);
    EXPECT_EQ(is_car_underweight(kTransporterPlayer, 4), 0);
}

TEST_F(Transporter, StoredLoadingWordsAreCheckedAndTravelWithTheBlock) {
    PlayerState* block = new PlayerState{};
    struct Case {
        const char* what;
        void (*spoil)(PlayerState&);
        bool valid;
    };
    const Case cases[] = {
        {"fitted", [](PlayerState& b) { b.tyres_loaded[0] = 9; b.tyres_loaded[4] = 3; b.tyres_fitted = 1; }, true},
        {"ten slicks", [](PlayerState& b) { b.tyres_loaded[5] = 5; b.tyres_loaded[8] = 5; }, false},
        {"negative", [](PlayerState& b) { b.tyres_loaded[9] = -1; }, false},
        {"rain beyond any store", [](PlayerState& b) { b.tyres_loaded[4] = 2'000; }, false},
        {"capacity", [](PlayerState& b) { b.transporter_capacity = 48'001; }, false},
        {"full flag", [](PlayerState& b) { b.transporter_full = 2; }, false},
    };
    for (const Case& c : cases) {
        *block = PlayerState{};
        block->transporter_capacity = 2'000;
        c.spoil(*block);
        EXPECT_EQ(transporter_words_valid(*block), c.valid) << c.what;
    }
    g_tyres_loaded[3] = 6;
    g_transporter_full = 1;
    g_transporter_capacity = 4'000;
    store_live_player(*block);
    TearDown();
    take_live_player(*block);
    EXPECT_EQ(g_tyres_loaded[3], 6);
    EXPECT_EQ(g_transporter_full, 1);
    EXPECT_EQ(g_transporter_capacity, 4'000);
    delete block;
}

// From a quick start: race 1 departs, and with two players the first
// departure hands the turn over.
struct TransporterDeparture : ::testing::Test {
    HeadlessPlatform platform{true};
    // The departure's words and the second player's block go with the case.
    void TearDown() override {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
        g_player_count = g_players_left = 1;
        g_screen_done = g_site_leave = g_hq_leave = g_goto_screen = g_turn_start_pending = 0;
        g_game_state = kStateHeadquarters;
        std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
        g_tyres_fitted = 0;
    }
    static void load_for_race() {
        for (int32_t b : {0, 0, 0, 0, 0, 0, 0, 0, 0, kCar1RainButton, 5, 5, 5, 5, 5, 5, 5, 5, 5, kCar2RainButton})
            ASSERT_EQ(load_tyre_set(b, +1), TyreLoad::loaded);
    }
};

TEST_F(TransporterDeparture, RaceOneDepartsForHalfAMillion) {
    start_one_player_world(9);
    compute_transporter_capacity();
    load_for_race();
    const int32_t money = g_teams[9].money;
    g_game_state = kStateDevelopmentSite;
    EXPECT_EQ(depart_transporter(), 1);
    EXPECT_EQ(g_game_state, kStateRaceWeekend);
    EXPECT_EQ(g_teams[9].money, money - 500'000);
    EXPECT_EQ(ledger_amount(LedgerEntry::RaceTransport), 500'000);
}

// The leaders prepare a trip only once it is due: the chief mechanic fits a
// stored engine into the car whose own went to its maker, then the technical
// director loads cars, tyres and spares, and the team may leave.
TEST_F(TransporterDeparture, TheLeadersPrepareTheTripOnceItIsDue) {
    start_one_player_world(9);
    make_engine_part(kEntryOwn);
    const int32_t engine = find_part_record(kEntryOwn, kPartEngine, kOnCar1 + 1);
    ASSERT_NE(engine, 0);
    g_parts[engine].location = kAwayForRepair;
    g_game_state = kStateDevelopmentSite;
    g_trip_pending = 0;
    run_departure_leaders();
    EXPECT_EQ(check_departure(), kTyresNotFitted) << "nothing loaded before the trip is due";
    EXPECT_EQ(count_loaded_tyre_sets(), 0);
    g_trip_pending = 1;
    run_departure_leaders();
    EXPECT_NE(find_part_record(kEntryOwn, kPartEngine, kOnCar1 + 1), 0) << "car 2 has an engine again";
    EXPECT_EQ(count_loaded_tyre_sets(), 28);
    EXPECT_EQ(check_departure(), kReadyToDepart);
    g_trip_pending = 0;
}

// The departure rolls each race car's technical defect with what the team
// has that day (the parts mounted, the staff, the buildings): a car whose
// engine is worn out always takes one into the race (its lap x 100 strikes
// only there). The weekend's arrival plans the computer cars' defects and
// leaves the human cars' as the departure made them.
TEST_F(TransporterDeparture, TheDepartureRollsTheRaceCarsDefectsAndTheArrivalKeepsThem) {
    start_one_player_world(9);
    compute_transporter_capacity();
    load_for_race();
    const int32_t* entries = g_teams[9].race_entries;
    const int32_t engine = find_part_record(kEntryOwn, kPartEngine, kOnCar1);
    ASSERT_NE(engine, 0);
    g_parts[engine].condition = 0;
    for (int32_t k = 0; k < 2; ++k) g_car_slots[entries[k]].defect_lap = 7;
    g_game_state = kStateDevelopmentSite;
    ASSERT_EQ(depart_transporter(), 1);
    const int32_t laps = g_tracks[g_race_number].laps;
    int32_t planned[2];
    for (int32_t k = 0; k < 2; ++k) {
        planned[k] = g_car_slots[entries[k]].defect_lap;
        EXPECT_NE(planned[k], 7) << "car " << k + 1 << " kept an old plan";
        if (planned[k] == -1) continue;
        EXPECT_EQ(planned[k] % 100, 0) << "car " << k + 1;
        EXPECT_GE(planned[k] / 100, 3) << "car " << k + 1;
        EXPECT_LE(planned[k] / 100, laps - 3) << "car " << k + 1;
    }
    EXPECT_NE(planned[0], -1) << "a worn-out engine takes its defect along";
    g_parts[engine].condition = 100;
    load_track_path(g_race_number);
    prepare_weekend_cars();
    for (int32_t k = 0; k < 2; ++k) EXPECT_EQ(g_car_slots[entries[k]].defect_lap, planned[k]) << "car " << k + 1;
}

TEST_F(TransporterDeparture, TheFirstOfTwoPlayersHandsTheTurnOn) {
    start_new_world({9, 4});
    compute_transporter_capacity();
    const int32_t first = g_current_team;
    load_for_race();
    g_game_state = kStateDevelopmentSite;
    EXPECT_EQ(depart_transporter(), 1);
    EXPECT_NE(g_game_state, kStateRaceWeekend);
    EXPECT_EQ(g_turn_position, 2);
    EXPECT_NE(g_current_team, first);
    EXPECT_EQ(count_loaded_tyre_sets(), 0) << "the second player's transporter is empty";
    load_for_race();
    EXPECT_EQ(depart_transporter(), 1);
    EXPECT_EQ(g_game_state, kStateRaceWeekend);
}

// A test run departs for the track its player booked, whatever another
// player's booking left in the weekend's word.
TEST_F(TransporterDeparture, ATestRunGoesToTheTrackItsPlayerBooked) {
    start_one_player_world(9);
    compute_transporter_capacity();
    load_for_race();
    g_test_run = 1;
    g_test_drive_track = 8;
    g_test_track = 11;
    g_game_state = kStateDevelopmentSite;
    EXPECT_EQ(depart_transporter(), 1);
    EXPECT_EQ(g_game_state, kStateRaceWeekend);
    EXPECT_EQ(g_test_track, 8);
    g_test_run = 0;
}

// The ramp goes on answering its buttons after the loading requester has
// closed: its back button leads to the site.
TEST(TransporterRamp, AnswersItsButtonsAfterTheLoadingRequesterClosed) {
    const ProgramRun r = Program().run(std::string(kHeadquartersToSite) +
                                           "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\n"
                                           "wait_picture 0x1490D24\nwait 30\nclick 266 417\nwait_picture 0x6BABBC\n"
                                           "wait 30\nclick 479 422\nwait_picture 0x2E6694\nwait 30\nquit\n",
                                       kQuickStartTeam9, "ramp");
    EXPECT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(count_of(r.trace, "picture 0x2E6694"), 2) << "the site again after the ramp";
}

// The requester's date lets six weeks pass in January and February, through
// the month's books and the letters they bring (the bank's, offers, a
// driver's application): it stays open until its close button.
TEST(TransporterRamp, LettersArrivingLeaveTheLoadingRequesterOpen) {
    std::string days;
    for (int d = 0; d < 40; ++d) days += "click 448 27\nwait 20\n";
    const ProgramRun r = Program().run(std::string(kHeadquartersToSite) +
                                           "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\n"
                                           "wait_picture 0x1490D24\nwait 30\n" + days +
                                           "click 266 417\nwait_picture 0x6BABBC\nwait 30\nquit\n",
                                       kQuickStartTeam9, "letters");
    EXPECT_EQ(r.code, 0) << r.trace;
    const size_t opened = r.trace.find("screen open loading");
    const size_t closed = r.trace.find("transporter closed");
    ASSERT_NE(closed, std::string::npos) << r.trace;
    const std::string open = r.trace.substr(opened, closed - opened);
    EXPECT_GE(count_of(open, " fax posted "), 3) << open;
    EXPECT_EQ(count_of(open, " clock +24 hours"), 40) << open;
    EXPECT_EQ(count_of(r.trace, "transporter closed"), 1);
}

// The middle of a car picture's zone on the screen: the loading
// requester's car, or another's by its zones' places.
std::string car_zone_click(int32_t id,
                           transporter_layout::Rect (*zone_rect)(const transporter_layout::CarZone&) = transporter_layout::car_zone_rect) {
    for (const transporter_layout::CarZone& z : transporter_layout::kCarZones)
        if (z.id == id) {
            const transporter_layout::Rect r = zone_rect(z);
            return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 10\n";
        }
    return "";
}

// The tyres' zone of the loading's car is its whole rear wheel, as the car
// drawing (content/art/car_side.svg, its view from y 24) draws it: the
// wheel's largest circle lies inside the zone, which leaves at most two
// pixels beside it.
TEST(TransporterLayout, TheTyresZoneIsTheWholeRearWheel) {
    std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/content/art/car_side.svg");
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const size_t wheels = svg.find("<g id=\"wheels\"");
    ASSERT_NE(wheels, std::string::npos);
    double cx = 0, cy = 0, r = 0;
    for (size_t at = svg.find("<circle", wheels); at != std::string::npos; at = svg.find("<circle", at + 1)) {
        double x = 0, y = 0, radius = 0;
        ASSERT_EQ(std::sscanf(svg.c_str() + at, "<circle cx=\"%lf\" cy=\"%lf\" r=\"%lf\"", &x, &y, &radius), 3);
        if (x > cx || (x == cx && radius > r)) cx = x, cy = y, r = radius;
    }
    ASSERT_GT(r, 0.0);
    const transporter_layout::CarZone& tyres = transporter_layout::kCarZones[7];
    ASSERT_EQ(tyres.id, 58);
    const double top = 24.0;   // the drawing's first row in the SVG's view
    const double edge[4] = {cx - r, cy - r - top, cx + r, cy + r - top};
    EXPECT_LE(tyres.drawing.x1, edge[0]);
    EXPECT_LE(tyres.drawing.y1, edge[1]);
    EXPECT_GE(tyres.drawing.x2 + 1, edge[2]);
    EXPECT_GE(tyres.drawing.y2 + 1, edge[3]);
    EXPECT_GE(tyres.drawing.x1, edge[0] - 2);
    EXPECT_GE(tyres.drawing.y1, edge[1] - 2);
    EXPECT_LE(tyres.drawing.x2, edge[2] + 2);
    EXPECT_LE(tyres.drawing.y2, std::min(edge[3] + 2, 121.0));
}

// The tyres' zone, the whole rear wheel, clicked low on the wheel: the rear
// bodywork's zone, a later one, takes the wheel's top.
std::string tyres_click(transporter_layout::Rect (*zone_rect)(const transporter_layout::CarZone&) = transporter_layout::car_zone_rect) {
    const transporter_layout::Rect r = zone_rect(transporter_layout::kCarZones[7]);
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string(r.y2 - 4) + "\nwait 10\n";
}

// The kinds the loading requester showed, in order.
std::vector<int> shown_kinds(const std::string& trace) {
    std::vector<int> kinds;
    for (size_t at = trace.find("transporter kind "); at != std::string::npos; at = trace.find("transporter kind ", at + 1)) {
        const int kind = std::atoi(trace.c_str() + at + 17);
        if (kinds.empty() || kinds.back() != kind) kinds.push_back(kind);
    }
    return kinds;
}

// The loading requester: each part of the car picture shows its kind (the
// interior group's, then the exterior's), the rows show the parts'
// pictures and an engine its wear, a row's name its part's data sheet, and
// a warning blinks.
TEST(TransporterRamp, TheCarPicturesPartsPickTheKindsAndTheRowsShowTheirParts) {
    Program p;
    std::string script = std::string(kHeadquartersToSite) +
                         "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n";
    // The first store row's name: its part's data sheet, closed by the next press.
    script += "click 250 130\nwait 10\nclick 300 30\nwait 10\n";
    for (int32_t id : {51, 54, 55, 56, 57, 59, 60}) script += car_zone_click(id);
    script += "shot blink1.png\nwait 25\nshot blink2.png\nwait 25\nshot blink3.png\nwait 25\nshot blink4.png\n";
    script += "click 480 335\nwait 20\n";
    for (int32_t id : {52, 53, 61, 62, 63, 64, 65, 66, 67, 68}) script += car_zone_click(id);
    script += tyres_click() + "wait_picture 0x14EBC03\nwait 20\nquit\n";
    const ProgramRun r = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "car-zones");
    ASSERT_EQ(r.code, 0) << r.trace;
    // Opened on the radiator; then the interior's parts, the exterior's (the
    // group opens on the nose, its last kind), and the tyres leave for the
    // tyre view.
    const std::vector<int> want = {1, 4, 5, 6, 7, 9, 10, 14, 2, 3, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(shown_kinds(r.trace), want) << r.trace;
    EXPECT_NE(r.trace.find("screen open ramp_tyres"), std::string::npos) << "the tyres zone";
    // The radiator's row shows the radiator's picture (frame 70), the
    // engines' rows an engine's (75..78) and its wear.
    const size_t radiator = r.trace.find("transporter kind 1 tops ");
    ASSERT_NE(radiator, std::string::npos);
    int rows[4] = {}, frames[4] = {};
    ASSERT_EQ(std::sscanf(r.trace.c_str() + radiator, "transporter kind 1 tops %*d %*d rows %d %d %d %d pictures %d %d %d %d", &rows[0],
                          &rows[1], &rows[2], &rows[3], &frames[0], &frames[1], &frames[2], &frames[3]),
              8);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frames[i], rows[i] != 0 ? 70 : 0) << "row " << i;
    const std::string sheet = "transporter data sheet part " + std::to_string(rows[0]) + " kind 1";
    EXPECT_NE(r.trace.find(sheet), std::string::npos) << "the row's name shows its part's sheet";
    EXPECT_NE(r.trace.find("datasheet part " + std::to_string(rows[0]) + " kind 1 "), std::string::npos);
    const size_t engines = r.trace.find("transporter kind 9 tops ");
    ASSERT_NE(engines, std::string::npos);
    ASSERT_EQ(std::sscanf(r.trace.c_str() + engines, "transporter kind 9 tops %*d %*d rows %d %d %d %d pictures %d %d %d %d", &rows[0],
                          &rows[1], &rows[2], &rows[3], &frames[0], &frames[1], &frames[2], &frames[3]),
              8);
    ASSERT_NE(rows[0], 0) << "the store holds a spare engine";
    EXPECT_GE(frames[0], 75);
    EXPECT_LE(frames[0], 78);
    EXPECT_NE(r.trace.find("transporter engine " + std::to_string(rows[0]) + " worn "), std::string::npos);
    // The tyres are not fitted: their warning comes and goes.
    std::vector<std::vector<uint8_t>> warning;
    for (const char* shot : {"blink1.png", "blink2.png", "blink3.png", "blink4.png"}) {
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(plat::read_png_rgb((p.dir / shot).string(), w, h, rgb)) << shot;
        const int y = transporter_layout::kWarningY + transporter_layout::kWarningStep;
        warning.emplace_back(rgb.begin() + (y * w + transporter_layout::kWarningX) * 3,
                             rgb.begin() + (y * w + transporter_layout::kWarningX + transporter_layout::kWarningWidth) * 3);
    }
    EXPECT_TRUE(std::any_of(warning.begin() + 1, warning.end(), [&](const auto& a) { return a != warning.front(); }))
        << "the tyres' warning blinks";
}

// The loading opens with only the warnings its troubles call for, from its
// first frame: as it fades in after a quick start (nothing loaded, far
// from full) the line of "transporter full" shows the car panel's bare face,
// and so do the others' lines before their blinking starts.
TEST(TransporterRamp, TheLoadingFadesInWithoutAWarningOfATroubleItHasNot) {
    Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) +
                                   "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 10\n"
                                   "shot fading.png\nquit\n",
                               kQuickStartTeam9, "fading");
    ASSERT_EQ(r.code, 0) << r.trace;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(plat::read_png_rgb((p.dir / "fading.png").string(), w, h, rgb));
    namespace TL = transporter_layout;
    const auto at = [&](int x, int y) { return std::vector<uint8_t>(rgb.begin() + (y * w + x) * 3, rgb.begin() + (y * w + x) * 3 + 3); };
    const std::vector<uint8_t> face = at(TL::kWarningX - 2, TL::kWarningY);
    ASSERT_NE(face, std::vector<uint8_t>(3, 0)) << "the shot is black: not yet fading in";
    int off = 0;
    for (int y = TL::kWarningY; y < TL::kWarningY + TL::kWarningHeight; ++y)
        for (int x = TL::kWarningX; x < TL::kWarningX + TL::kWarningWidth; ++x) off += at(x, y) != face;
    EXPECT_EQ(off, 0) << "pixels of a \"transporter full\" warning";
}

// The tyre view's car: INTERIOR and EXTERIOR show that side's parts and
// leave the view open; the tyres are loaded where they are; any other part
// opens the loading on its kind, which stays the last of its side.
TEST(TransporterRamp, TheTyreViewsCarOffersEachSidesPartsToLoad) {
    namespace TL = transporter_layout;
    const auto middle = [](const TL::Rect& r) {
        return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 20\n";
    };
    Program p;
    p.env = text_check_env();
    const std::string script = std::string(kHeadquartersToSite) +
                               "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n"
                               "click 412 267\nwait_picture 0x14EBC03\nwait 30\nmove 600 470\nwait 5\nshot interior.png\nprobe\n" +
                               middle(TL::kTyreExterior) + "move 600 470\nwait 5\nshot exterior.png\n" +
                               tyres_click(TL::tyre_car_zone_rect) + "wait 10\n" + car_zone_click(61, TL::tyre_car_zone_rect) +
                               "wait_picture 0x1490D24\nwait 30\nquit\n";
    const ProgramRun r = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "tyre-car");
    ASSERT_EQ(r.code, 0) << r.trace;
    EXPECT_EQ(count_of(r.trace, "screen close ramp_tyres"), 1) << r.trace;
    EXPECT_NE(r.trace.find("screen close ramp_tyres next 11"), std::string::npos) << "the monocoque's kind";
    const std::vector<int> kinds = shown_kinds(r.trace);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), 11) << "the loading opens on the monocoque";
    // The side shown is outlined on the car: its parts differ.
    const auto panel = [&p](const char* shot) {
        return shot_area(p.dir / shot, TL::kTyreCarPanel.x1, TL::kTyreCarPanel.y1, TL::kTyreCarPanel.x2 - TL::kTyreCarPanel.x1 + 1,
                         TL::kTyreCarPanel.y2 - TL::kTyreCarPanel.y1 + 1);
    };
    EXPECT_TRUE(panel("interior.png") != panel("exterior.png"));
    EXPECT_EQ(text_findings(r.trace), "");
}

// The loading's scroll bars: a thumb dragged sets its list's top row, the
// store's and then, all loaded, the transporter's.
TEST(TransporterRamp, DraggingTheScrollBarsMovesTheLists) {
    namespace TL = transporter_layout;
    namespace SL = parts_store_layout;
    // Six radiators more bought: seven in the store.
    std::string buy = std::string(kSiteToPartsStore) + "click 238 393\nwait 30\n";
    for (int i = 0; i < 5; ++i)
        buy += "click " + std::to_string(SL::kPlusX + 9) + " " + std::to_string(SL::kQuantityY + 9) + "\nwait 5\n";
    buy += "click " + std::to_string(SL::kBuyPartsX + 50) + " " + std::to_string(SL::kBuyPartsY + 10) + "\nwait 30\n";
    const auto drag = [](const TL::Rect& bar, int rows) {
        const std::string x = std::to_string((bar.x1 + bar.x2) / 2);
        return "move " + x + " 150\ndown left\nwait 5\nmove " + x + " " + std::to_string(150 + rows) +
               "\nwait 5\nup left\nwait 10\nmove 600 470\nwait 5\n";
    };
    Program p;
    const std::string script = std::string(kHeadquartersToSite) + buy +
                               "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n"
                               "move 600 470\nwait 5\nshot top.png\n" + drag(TL::kRowScroll[0], 2) + "shot dragged.png\n" +
                               "click 433 81\nwait 20\n" + drag(TL::kRowScroll[1], 3) + "quit\n";
    const ProgramRun r = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "scroll");
    ASSERT_EQ(r.code, 0) << r.trace;
    ASSERT_NE(r.trace.find("parts-store buy 6 x "), std::string::npos) << r.trace;
    const size_t store = r.trace.find("transporter kind 1 tops 2 0 rows ");
    ASSERT_NE(store, std::string::npos) << "the store's top two rows down\n" << r.trace;
    EXPECT_NE(r.trace.find("transporter kind 1 tops 0 3 rows 0 0 ", store), std::string::npos)
        << "all loaded, the transporter's top three rows down\n" << r.trace;
    const auto bar = [&p](const char* shot) {
        const TL::Rect& b = TL::kRowScroll[0];
        return shot_area(p.dir / shot, b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1);
    };
    EXPECT_TRUE(bar("top.png") != bar("dragged.png")) << "the thumb moved";
}

// With the trip due, the track's box plays the track's film and the
// requester opens again.
TEST(TransporterRamp, TheTrackBoxPlaysTheTripsFilm) {
    std::string script = std::string(kHeadquartersToSite) + depart_script(1, 1, 2);
    const std::string depart = "click 372 417\nwait 30\n";
    ASSERT_EQ(script.substr(script.size() - depart.size()), depart);
    script.resize(script.size() - depart.size());
    script += "click 485 390\nwait 60\nquit\n";
    const ProgramRun r = Program().run(script, kQuickStartTeam9, "film");
    ASSERT_EQ(r.code, 0) << r.trace;
    const size_t film = r.trace.find("transporter film of track 1");
    ASSERT_NE(film, std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("screen open loading", film), std::string::npos) << "the requester comes back";
}

} // namespace

namespace {

std::string click_rect_middle(const transporter_layout::Rect& r, int32_t wait = 20) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait " +
           std::to_string(wait) + "\n";
}

// The per-car view: each car from above with its slots; the spare car's
// radiator taken off in the hall shows as a red slot; a slot chosen shows
// its kind and part in the panel, on either side of the car; the data sheet
// button opens the part's sheet; the spare car is unloaded by its toggle.
TEST(TransporterRamp, TheCarsViewShowsEachCarsSlotsAndTheChosenSlotsPart) {
    namespace TL = transporter_layout;
    const auto slot_of = [](int32_t kind) {
        int32_t s = 0;
        while (TL::kTopSlots[s].kind != kind) ++s;
        return TL::kTopSlots[s];
    };
    Program p;
    std::string script = std::string(kHeadquartersToSite) +
                         // The hall, car 1's requester on the radiator, the spare car, its empty
    // second row (its radiator taken off), car 1 again.
                         "click 90 250\nwait_picture 0x4B522B\nwait 60\nclick 300 320\nwait_picture 0x48BA6E\nwait 60\n"
                         "click 578 71\nwait 20\nclick 470 278\nwait 20\nclick 378 71\nwait 20\nclick 87 445\nwait_picture 0x4B522B\n"
                         "wait 60\n"
                         "click 320 240 right\nwait_picture 0x2E6694\nwait 60\n"
                         // The ramp, the loading, the cars.
                         "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n" +
                         click_rect_middle(TL::kCarsLink, 0) + "wait_picture 0x14BDC83\nwait 30\nmove 630 470\nwait 5\n"
                         "shot cars.png\n" +
                         click_rect_middle(TL::car_side_button(3, 2)) +
                         click_rect_middle(TL::top_slot_rect(3, slot_of(11))) + "move 630 470\nwait 5\nshot monocoque.png\n" +
                         click_rect_middle(TL::kPartSheet) + click_rect_middle(TL::load_toggle(1), 10) +
                         click_rect_middle(TL::load_toggle(3)) + click_rect_middle(TL::car_side_button(3, 1)) + "quit\n";
    const ProgramRun r = p.run(script, "--shots '" + p.dir.string() + "' " + kQuickStartTeam9, "cars-view");
    ASSERT_EQ(r.code, 0) << r.trace;
    // The spare car's radiator slot framed red; car 2's (it has its radiator)
    // not framed; car 1's, the current car's chosen slot, gold.
    const auto top_line = [&slot_of](const std::filesystem::path& shot, int32_t car) {
        const TL::Rect r = TL::top_slot_rect(car, slot_of(1));
        return shot_area(shot, r.x1, r.y1, r.x2 - r.x1 + 1, 2);
    };
    const std::filesystem::path cars = p.dir / "cars.png";
    const TL::Rect spare = TL::top_slot_rect(3, slot_of(1));
    EXPECT_TRUE(shot_area_plain(cars, spare.x1, spare.y1, spare.x2 - spare.x1 + 1, 2)) << "the missing part's frame";
    EXPECT_TRUE(top_line(cars, 3) != top_line(cars, 2)) << "car 2 has its radiator";
    EXPECT_TRUE(top_line(cars, 3) != top_line(cars, 1)) << "car 1's radiator is the chosen slot";
    // Each column shows its car; the panel the chosen slot's kind and part.
    for (int32_t car = 1; car <= 3; ++car)
        EXPECT_FALSE(shot_area_plain(cars, TL::top_car_x(car), TL::kTopCarY, TL::kTopCarWidth, TL::kTopCarHeight)) << car;
    const std::filesystem::path monocoque = p.dir / "monocoque.png";
    EXPECT_FALSE(shot_area_plain(monocoque, TL::kKindPictureX, TL::kPanelPictureY, 50, 50)) << "the kind's picture";
    EXPECT_FALSE(shot_area_plain(monocoque, TL::kPartPictureX, TL::kPanelPictureY, 50, 50)) << "the part's picture";
    int part = 0;
    const size_t chosen = r.trace.find("transporter cars car 3 side 2 kind 11 part ");
    ASSERT_NE(chosen, std::string::npos) << r.trace;
    ASSERT_EQ(std::sscanf(r.trace.c_str() + chosen, "transporter cars car 3 side 2 kind 11 part %d", &part), 1);
    EXPECT_NE(part, 0);
    EXPECT_NE(r.trace.find("transporter data sheet part " + std::to_string(part) + " kind 11", chosen), std::string::npos);
    // The press that closed the sheet is spent; the next one unloads the spare car.
    EXPECT_EQ(r.trace.find("transporter car 1 loaded", chosen), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("transporter car 3 loaded 0 volume 600", chosen), std::string::npos) << r.trace;
    // Back inside, the spare car's slot is its last interior one: the radiator, missing.
    EXPECT_NE(r.trace.find("transporter cars car 3 side 1 kind 1 part 0", chosen), std::string::npos) << r.trace;
}

} // namespace
