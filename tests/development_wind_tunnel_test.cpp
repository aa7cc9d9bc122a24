// The wind tunnel's rules: the wing terms and the three modes, a
// measurement that leaves the car as it was, the experience and pending
// gains a test gives the body designs, and the chief aerodynamicist's
// monthly tests and departure instructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include <string>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/screens.h"
#include "development/wind_tunnel.h"
#include "development/wind_tunnel_layout.h"
#include "editors_support.h"
#include "engine/game_link.h"
#include "engine/global_sprites.h"
#include "engine/random.h"
#include "engine/screen_codes.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/screen_runners.h"
#include "world/calendar.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/locations.h"
#include "test_support.h"
#include "world/player_blocks.h"
#include "world/records/player_state.h"
#include "world/save_checks.h"
#include "world_game_support.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The team, player slot and engineer index the fixture works on. SetUp points the current team and
// turn-order slot 1 at them, so every call under test acts on team 8's player 1.
constexpr int32_t kTunnelTeam = 8;
constexpr int32_t kTunnelPlayer = 1;
constexpr int32_t kAeroEngineer = 30;

// Value the efficiency hook below reports. Each experience test sets it before awarding, and SetUp
// puts it back to zero.
float g_tunnel_test_efficiency = 0.0f;
// SetUp installs this as the office's compute_section_efficiency, so the tunnel code reads
// whatever factor the test chose. The first argument is ignored, and the return is always 1.
int32_t tunnel_test_efficiency(int32_t, float* factor) {
    *factor = g_tunnel_test_efficiency;
    return 1;
}

// The fields copy the globals at construction, before SetUp overwrites them, so TearDown can put
// them back. g_parts, g_designs, g_ledger, team 8 and the car setups are not restored.
struct WindTunnel : ::testing::Test {
    int32_t game_state = g_game_state;
    int32_t team = g_current_team;
    int32_t turn_position = g_turn_position;
    int32_t turn_player = g_turn_order[1];
    LeaderSettings leaders = g_leader_settings;
    EngineerRecord engineer = g_engineers[kAeroEngineer];
    OfficeServices office = g_office_services;

    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        g_teams[kTunnelTeam] = TeamRecord{};
        g_teams[kTunnelTeam].money = 1'000'000;
        g_current_team = kTunnelTeam;
        g_turn_position = 1;
        g_turn_order[1] = kTunnelPlayer;
        // Every setup of player 1 is cleared, then race_entry is set to -1 on each.
        for (CarSetup& s : g_car_setups[kTunnelPlayer]) s = CarSetup{};
        for (CarSetup& s : g_car_setups[kTunnelPlayer]) s.race_entry = -1;
        g_game_state = 1;
        g_leader_settings = LeaderSettings{};
        // Frees every engineer on team 8, so a test starts with none on the team;
        // hire_aerodynamicist then adds engineer 30 when a case needs one.
        for (EngineerRecord& e : g_engineers)
            if (e.team == kTunnelTeam) e.team = 0;
        g_tunnel_test_efficiency = 0.0f;
        // Routes the tunnel's efficiency lookup through tunnel_test_efficiency.
        g_office_services.compute_section_efficiency = tunnel_test_efficiency;
        reset_tunnel_settings();
        // A fixed seed makes the random parts of the leader's gain repeat from run to run.
        random_seed(11);
    }
    void TearDown() override {
        g_game_state = game_state;
        g_current_team = team;
        g_turn_position = turn_position;
        g_turn_order[1] = turn_player;
        g_leader_settings = leaders;
        g_engineers[kAeroEngineer] = engineer;
        g_office_services = office;
        reset_tunnel_settings();
    }

    // A mounted part of the kind on the car with a design of its own.
    static int32_t mount_designed(int32_t car, int32_t kind, int32_t design_slot) {
        // Searches from index 1 for the first slot whose kind is zero, so slot 0 is never filled.
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        g_parts[i].kind = kind;
        g_parts[i].entry_kind = kEntryOwn;
        g_parts[i].location = kOnCar1 + car - 1;
        g_parts[i].design = design_slot;
        DesignRecord& d = g_designs[design_slot];
        d.part_kind = kind;
        // Ratings rise with the design slot so designs differ; for example, slot 3 gives attribute
        // 43 and air resistance 33.
        d.attribute_rating = 40 + design_slot;
        d.air_resistance = 30 + design_slot;
        d.stabilizing = 20;
        return i;
    }
    // Mounts the nine kTunnelBodyKinds using designs first_design to first_design + 8. On the
    // empty g_parts left by SetUp, the first call fills part slots 1 to 9 in order, which the
    // missing-part test relies on.
    static void mount_body(int32_t car, int32_t first_design) {
        for (int32_t k = 0; k < 9; ++k) mount_designed(car, kTunnelBodyKinds[k], first_design + k);
    }
    // Puts engineer 30 on the tunnel team with job 3 and the given quality.
    static void hire_aerodynamicist(int32_t quality) {
        g_engineers[kAeroEngineer].team = kTunnelTeam;
        g_engineers[kAeroEngineer].job = 3;
        g_engineers[kAeroEngineer].quality = quality;
    }
};

TEST_F(WindTunnel, TheWingTermsAndTheModesGiveTheGForces) {
    // The wing term is about 100 at 45 and zero at 0 and 90. At 30 it is 30 × 2.222222, about
    // 66.7.
    EXPECT_FLOAT_EQ(tunnel_wing_term(45), 99.99999f);
    EXPECT_EQ(tunnel_wing_term(0), 0.0f);
    EXPECT_EQ(tunnel_wing_term(90), 0.0f);
    EXPECT_FLOAT_EQ(tunnel_wing_term(30), 30 * 2.222222f);
    mount_body(1, 1);
    copy_parts_to_car_setup(kTunnelPlayer, 1);
    const CarSetup& s = g_car_setups[kTunnelPlayer][1];
    struct Case {
        int32_t mode, rear, front;
    };
    // Mode 1 reads only the wing terms: 0.3 × 99.99999 truncates to 29 at both ends. Mode 2
    // returns the car's own downforce. Mode 3 adds 0.6 of the wing term to the car's downforce and
    // takes off 30, so 59.99999 + downforce − 30.
    const Case cases[] = {
        {1, 29, 29},   // 0.3 x 99.99999, truncated
        {2, s.downforce_rear, s.downforce_front},
        {3, static_cast<int32_t>(0.6 * 99.99999f + s.downforce_rear - 30),
         static_cast<int32_t>(0.6 * 99.99999f + s.downforce_front - 30)},
    };
    for (const Case& c : cases) {
        TunnelSettings t{45, 45, 9, c.mode, 1};
        const TunnelMeasure m = measure_car_in_wind_tunnel(t, 1);
        EXPECT_EQ(m.rear, c.rear) << "mode " << c.mode;
        EXPECT_EQ(m.front, c.front) << "mode " << c.mode;
        // The reported rear wing is the tunnel's 45, whatever the mode.
        EXPECT_EQ(m.rear_wing, 45);
        EXPECT_GE(m.air_resistance, 0);
        // Air resistance must stay within 0 to 100000, the same bound the save check enforces.
        EXPECT_LE(m.air_resistance, 100'000);
    }
}

TEST_F(WindTunnel, AMeasurementLeavesTheCarsOwnSettingsAndRatings) {
    mount_body(2, 20);
    CarSetup& s = g_car_setups[kTunnelPlayer][2];
    // The car's own wings and suspension differ from the tunnel's values, so any write-back by a
    // measurement would show up in s.
    s.rear_wing = 12;
    s.front_wing = 70;
    s.suspension = 3;
    copy_parts_to_car_setup(kTunnelPlayer, 2);
    // The snapshot is taken after copy_parts_to_car_setup, so the byte comparison covers the
    // copied ratings too.
    const CarSetup before = s;
    // A soft suspension in the tunnel changes the stability it measures.
    const TunnelMeasure soft = measure_car_in_wind_tunnel({40, 40, 17, 3, 2}, 2);
    // The two measurements differ only in the third setting, 17 against 1.
    const TunnelMeasure hard = measure_car_in_wind_tunnel({40, 40, 1, 3, 2}, 2);
    EXPECT_NE(soft.stabilising, hard.stabilising);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << "the car is as it was";
}

TEST_F(WindTunnel, APlayersTestGivesTheBodyDesignsExperienceAndAPendingGain) {
    struct Case {
        float efficiency;
        int32_t gain;
    };
    // A higher efficiency lowers the pending gain: 0 gives 3, 1.4 gives 2, and 2.5 or more gives
    // 0.
    for (const Case& c : {Case{0.0f, 3}, Case{1.4f, 2}, Case{2.5f, 0}, Case{3.6f, 0}}) {
        // Calling SetUp again clears parts and designs between cases. The fixture's saved fields
        // were captured only once, at construction.
        SetUp();
        g_tunnel_test_efficiency = c.efficiency;
        mount_body(1, 1);
        g_designs[1].experience = 159;
        g_designs[2].pending_air_gain = 2;   // tested before: nothing more until the race
        // A player's test (first argument 0) adds 3 experience per design. The count of 8 leaves
        // out design 2, which already holds a pending gain and earns nothing. Design 1 still
        // counts, though it only rises from 159 to the cap of 160.
        EXPECT_EQ(award_tunnel_experience(0, 1), 8) << c.efficiency;
        EXPECT_EQ(g_designs[1].experience, 160) << "capped";
        EXPECT_EQ(g_designs[3].experience, 3);
        EXPECT_EQ(g_designs[3].pending_air_gain, c.gain) << c.efficiency;
        EXPECT_EQ(g_designs[2].experience, 0);
        EXPECT_EQ(g_designs[2].pending_air_gain, 2);
    }
}

// Of the nine body parts, part 3 is off the car and part 5 has design 0, so seven designs earn and
// the count is 7. Design 3, part 3's design, gets nothing, and design 0 is never written.
TEST_F(WindTunnel, AMissingBodyPartEarnsNothingAndNeverTouchesDesignZero) {
    mount_body(1, 1);
    g_parts[3].location = kInStore;   // the monocoque comes off
    g_parts[5].design = 0;            // the hood has no design
    // The body counts as full only while every body part is on the car.
    EXPECT_EQ(has_full_tunnel_body(1), 0);
    EXPECT_EQ(award_tunnel_experience(0, 1), 7);
    EXPECT_EQ(g_designs[0].experience, 0);
    EXPECT_EQ(g_designs[0].pending_air_gain, 0);
    EXPECT_EQ(g_designs[3].experience, 0);
    // Car 3 carries no parts, so the award is 0.
    EXPECT_EQ(award_tunnel_experience(1, 3), 0) << "a bare car";
}

TEST_F(WindTunnel, TheLeadersGainFollowsHisQuality) {
    struct Case {
        int32_t quality, lo, hi;
    };
    // Pending gain by quality: 1 gives 0 to 1, 3 and 4 give exactly 1, and 5 gives 1 to 2.
    for (const Case& c : {Case{1, 0, 1}, Case{3, 1, 1}, Case{4, 1, 1}, Case{5, 1, 2}}) {
        SetUp();
        hire_aerodynamicist(c.quality);
        mount_body(1, 1);
        // A leader's test (first argument 1) adds 2 experience to each of the nine designs, and
        // all nine are counted.
        EXPECT_EQ(award_tunnel_experience(1, 1), 9);
        for (int32_t d = 1; d <= 9; ++d) {
            EXPECT_EQ(g_designs[d].experience, 2);
            EXPECT_GE(g_designs[d].pending_air_gain, c.lo) << c.quality;
            EXPECT_LE(g_designs[d].pending_air_gain, c.hi) << c.quality;
        }
    }
    // With no engineer on the team, experience still rises by 2, but no gain is pending.
    SetUp();   // no chief aerodynamicist: experience, no gain
    mount_body(1, 1);
    award_tunnel_experience(1, 1);
    EXPECT_EQ(g_designs[1].experience, 2);
    EXPECT_EQ(g_designs[1].pending_air_gain, 0);
}

TEST_F(WindTunnel, TheAerodynamicistTestsTheSelectedCarsEveryMonth) {
    hire_aerodynamicist(3);
    g_leader_settings.tunnel_delegated = 1;
    g_leader_settings.tunnel_cars.region = 4;
    mount_body(1, 1);
    test_in_wind_tunnel_by_leader(1);
    // The money lost equals the two ledger entries, 150000 + 360000 = 510000.
    EXPECT_EQ(g_teams[kTunnelTeam].money, 1'000'000 - 510'000);
    EXPECT_EQ(g_ledger[26], 150'000);
    EXPECT_EQ(g_ledger[27], 360'000);
    EXPECT_EQ(g_designs[1].experience, 2);

    struct Case {
        const char* what;
        void (*arrange)();
    };
    // Each case removes one condition the monthly test needs. With that condition missing, the
    // call must charge nothing.
    const Case idle[] = {
        {"not delegated", [] { g_leader_settings.tunnel_delegated = 0; }},
        {"at the weekend", [] { g_game_state = kStateRaceWeekend; }},
        {"no aerodynamicist", [] { g_engineers[kAeroEngineer].team = 0; }},
    };
    for (const Case& c : idle) {
        // Every condition is restored before a case, so only the arranged one is missing.
        g_teams[kTunnelTeam].money = 1'000'000;
        g_leader_settings.tunnel_delegated = 1;
        g_game_state = 1;
        g_engineers[kAeroEngineer].team = kTunnelTeam;
        c.arrange();
        test_in_wind_tunnel_by_leader(1);
        EXPECT_EQ(g_teams[kTunnelTeam].money, 1'000'000) << c.what;
    }
    // Region 6: car 2 and the spare car.
    g_game_state = 1;
    g_engineers[kAeroEngineer].team = kTunnelTeam;
    g_leader_settings.tunnel_delegated = 1;
    g_leader_settings.tunnel_cars.region = 6;
    test_in_wind_tunnel_by_leader(1);
    // The charge differs from region 4's 510000 even though only car 1 carries a body.
    EXPECT_EQ(g_teams[kTunnelTeam].money, 1'000'000 - 340'000);
}

TEST_F(WindTunnel, AtDepartureTheAerodynamicistSetsTheWingSearch) {
    struct Case {
        int32_t setting, bias;
    };
    // The cases fit setting / 10 − 5 in integer division; for example, 109 / 10 = 10, less 5 gives
    // 5, and 9 gives 0 − 5 = −5.
    for (const Case& c : {Case{54, 0}, Case{109, 5}, Case{0, -5}, Case{9, -5}, Case{10, -4}}) EXPECT_EQ(tunnel_wing_bias(c.setting), c.bias);
    for (int32_t q = 1; q <= 5; ++q) {
        SetUp();
        hire_aerodynamicist(q);
        g_leader_settings.tunnel_delegated = 1;
        g_leader_settings.tunnel_cars.region = 5;   // cars 1 and 2
        g_leader_settings.wing_setting = 109;
        // With argument 2, the bias and spread are written into all three cars, but only the
        // region's cars 1 and 2 are marked tested.
        test_in_wind_tunnel_by_leader(2);
        for (int32_t car = 1; car <= 3; ++car) {
            const CarSetup& s = g_car_setups[kTunnelPlayer][car];
            EXPECT_EQ(s.wing_bias, 5);
            // Spread falls as quality rises: quality 1 gives 5, and quality 5 gives 1.
            EXPECT_EQ(s.wing_spread, 6 - q);
            EXPECT_EQ(s.tunnel_tested, car == 3 ? 0 : 1) << car;
        }
        EXPECT_EQ(g_teams[kTunnelTeam].money, 1'000'000) << "the departure's instructions cost nothing";
    }
}

} // namespace

namespace {

// A save's tunnel and test-drive words out of their ranges refuse the save
// whole; a block from before they were kept (all zero) is sound.
TEST(TunnelSaveWords, ABlockWithWordsOutOfRangeIsRefused) {
    // A headless platform is constructed with true before the one-player world starts.
    HeadlessPlatform platform{true};
    start_one_player_world(4);
    auto block = std::make_unique<PlayerState>();
    // Copies the live player's state into the block. check_player_block returns null for a sound
    // block and non-null for a refused one.
    store_live_player(*block);
    ASSERT_EQ(check_player_block(*block), nullptr);
    EXPECT_EQ(block->wind_tunnel_settings.rear_wing, 22) << "the new game's rear wing";
    auto unset = std::make_unique<PlayerState>(*block);
    // A zeroed tunnel settings block must pass the check, even though the rear wing, suspension,
    // mode and car are all 0.
    unset->wind_tunnel_settings = {};
    EXPECT_EQ(check_player_block(*unset), nullptr);
    struct Case {
        const char* what;
        void (*spoil)(PlayerState&);
    };
    const Case cases[] = {
        {"rear wing 91", [](PlayerState& b) { b.wind_tunnel_settings.rear_wing = 91; }},
        {"suspension 0", [](PlayerState& b) { b.wind_tunnel_settings.suspension = 0; }},
        {"mode 4", [](PlayerState& b) { b.wind_tunnel_settings.mode = 4; }},
        {"car 0", [](PlayerState& b) { b.wind_tunnel_settings.car = 0; }},
        {"result A stored 2", [](PlayerState& b) { b.wind_tunnel_values[0].stored = 2; }},
        {"result B air resistance", [](PlayerState& b) { b.wind_tunnel_values[1].air_resistance = 100'001; }},
        {"test view 3", [](PlayerState& b) { b.test_drive_settings.view = 3; }},
        {"crew 3", [](PlayerState& b) { b.test_drive_settings.crew = 3; }},
        {"target 5", [](PlayerState& b) { b.test_drive_settings.targets = 5 + 16 * 4; }},
        {"test days", [](PlayerState& b) { b.test_drive_days = -1; }},
    };
    for (const Case& c : cases) {
        // Each case spoils one word in a fresh copy, so no case carries over another's damage.
        auto spoilt = std::make_unique<PlayerState>(*block);
        c.spoil(*spoilt);
        EXPECT_NE(check_player_block(*spoilt), nullptr) << c.what;
    }
    // Clears the game state that start_one_player_world left set.
    g_game_state = 0;
}

} // namespace

namespace {

// A hot-seat turn whose time runs out while the tunnel's film plays: the
// film plays to its end with the turn timer running, the test is measured,
// booked and charged, and only then is the time up.
TEST(WindTunnelRoom, ATimeUpDuringTheFilmWaitsForTheTestsResult) {
    InputScreen screen;
    random_seed(31);
    // Starts a new world for team 9, whose money is checked at the end.
    start_new_world({9});
    start_editors_engine();
    install_development_screens();
    g_game_link.on_click = dispatch_site_command;
    g_hub_build_callback = nullptr;
    g_hub_leave_callback = nullptr;
    g_active_leave_flag = nullptr;
    g_location_mode = kAtDevelopmentSite;
    g_game_state = kStateDevelopmentSite;
    g_sub_screen_open = 0;
    // The turn's last steps: its time runs out a second or so after the room opened.
    g_hot_seat = 1;
    g_turn_time_minutes = 1;
    place_turn_bar(kTurnBarSteps - 10, kTurnBarY);
    const int32_t money = g_teams[9].money;
    // The script clicks the centre of zone 7, computed from the zone's corners.
    const wind_tunnel_layout::Rect& run = wind_tunnel_layout::kZones[7];
    std::string error;
    // The script waits for the pictures, pauses 20, clicks, then waits 600 so the film and the
    // time-up both happen inside the run.
    ASSERT_TRUE(plat::script_parse("on_picture 0x26F754 40 376 230\nwait_picture 0x13492A8\nwait 20\nclick " +
                                       std::to_string((run.x1 + run.x2) / 2) + " " + std::to_string((run.y1 + run.y2) / 2) +
                                       "\nwait 600\n",
                                   error))
        << error;
    run_location_screen(HubScreen::wind_tunnel, rsc::wind_tunnel_picture, kWindTunnelScreen);
    // Stops the timer, resets the screen runners and turns hot seat off, so later tests start
    // without a running turn.
    stop_game_timer();
    reset_screen_runners();
    g_hot_seat = 0;
    const std::string t = screen.platform.trace_text();
    const size_t up = t.find("box 0x26F754 Playing time is up !");
    const size_t tested = t.find("wind-tunnel test car ");
    ASSERT_NE(up, std::string::npos) << t;
    ASSERT_NE(tested, std::string::npos) << "the film was cut off\n" << t;
    // The test's trace line must come before the time-up box.
    EXPECT_LT(tested, up) << t;
    // The test was charged to team 9's money.
    EXPECT_LT(g_teams[9].money, money) << "the test was charged";
    // Clears the calendar the new world filled.
    clear_calendar();
    g_game_state = 0;
}

} // namespace
