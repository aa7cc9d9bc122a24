// The car set-up screen, its rules, the presets and the developer screen:
// values within their bounds, the brake knob's scale, gear marks that never
// pass each other, linking with the fuel cut to the target's tank, presets
// in the player's block and through a save, and the screens driven by
// scripted clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine/text_log.h"
#include "engine/text_check.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/script.h"
#include "race/car_model.h"
#include "race/car_screen_chain.h"
#include "race/car_setup_rules.h"
#include "race/developer_screen.h"
#include "race/setup_presets_panel.h"
#include "race/setup_presets_panel_layout.h"
#include "race/setup_screen.h"
#include "race/setup_screen_layout.h"
#include "race/sim_words.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/car_usable.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/season.h"
#include "world/setup_presets.h"
#include "world/weekend_state.h"
#include "world/world_link.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

TEST(SetupRules, BrakeKnobWingFramesAndLampBands) {
    // Knob x 445 is 0, x 381 is 94, 47 sits 32 pixels left of 445.
    EXPECT_EQ(brake_offset_to_value(445 - 445), 0);
    EXPECT_EQ(brake_offset_to_value(445 - 381), 94);
    EXPECT_EQ(brake_value_to_offset(47), 32);
    for (int32_t v = 0; v <= 94; ++v) EXPECT_LE(std::abs(brake_offset_to_value(brake_value_to_offset(v)) - v), 1) << v;
    EXPECT_EQ(wing_picture_frame(0), 90);
    EXPECT_EQ(wing_picture_frame(1), 90);
    EXPECT_EQ(wing_picture_frame(90), 1);
    const struct {
        SetupLamp kind;
        int32_t value;
        bool in_band;
        int32_t first, second, third;
    } lamps[] = {
        {SetupLamp::wing, 0, true, 29, 6, 38},       {SetupLamp::wing, 61, true, 39, 7, 37},
        {SetupLamp::wing, 91, false, 0, 0, 0},       {SetupLamp::suspension, 12, true, 31, 7, 37},
        {SetupLamp::compound, 5, true, 32, 8, 36},   {SetupLamp::ignition, 66, true, 26, 14, 15},
        {SetupLamp::ignition, 67, false, 0, 0, 0},   {SetupLamp::brake, 64, true, 9, 23, 38},
        {SetupLamp::fuel, 20, true, 35, 0, 0},       {SetupLamp::fuel, 71, true, 33, 0, 0},
    };
    for (const auto& l : lamps) {
        int32_t f[3] = {};
        EXPECT_EQ(setup_lamp_frames(l.kind, l.value, f), l.in_band) << l.value;
        if (!l.in_band) continue;
        EXPECT_EQ(f[0], l.first) << l.value;
        if (l.kind != SetupLamp::fuel) {
            EXPECT_EQ(f[1], l.second) << l.value;
            EXPECT_EQ(f[2], l.third) << l.value;
        }
    }
}

TEST(SetupRules, GearMarksKeepFiveApartAndFuelStaysInTheTank) {
    int32_t g[5] = {8, 17, 25, 35, 45};
    move_gear_mark(g, 2, 0);   // marker 3 dragged far left stops 5 right of marker 2
    EXPECT_EQ(g[2], 22);
    move_gear_mark(g, 2, 99);
    EXPECT_EQ(g[2], 30);
    move_gear_mark(g, 4, 200);
    EXPECT_EQ(g[4], kGearMarkMax);
    move_gear_mark(g, 0, -5);
    EXPECT_EQ(g[0], 0);
    int32_t bad[5] = {50, 10, -4, 90, 90};
    clamp_gear_marks(bad);
    for (int k = 1; k < 5; ++k) EXPECT_GE(bad[k] - bad[k - 1], kGearGap) << k;
    EXPECT_LE(bad[4], kGearMarkMax);

    CarSetup car{};
    CarSlot entry{};
    car.tank_capacity = 100;
    car.fuel = 995000;   // 99.5 l after driving: one more litre stops at the tank
    EXPECT_TRUE(raise_setup_fuel(car, &entry, false));
    EXPECT_EQ(car.fuel, 1000000);
    EXPECT_FALSE(raise_setup_fuel(car, &entry, false));
    // Qualifying: 31 litres mark the entry heavy, 30 keeps the mark, 29 clears it.
    car.fuel = 300000;
    raise_setup_fuel(car, &entry, true);
    EXPECT_EQ(entry.heavy_fuel_flag, 1);
    lower_setup_fuel(car, &entry, true);
    EXPECT_EQ(entry.heavy_fuel_flag, 1);
    lower_setup_fuel(car, &entry, true);
    EXPECT_EQ(entry.heavy_fuel_flag, 0);
    car.fuel = 0;
    EXPECT_FALSE(lower_setup_fuel(car, &entry, true));

    // A linked car takes every value, the fuel cut to its own tank; the
    // compound only outside the weekend.
    CarSetup from{}, to{};
    from.front_wing = 33;
    from.rear_wing = 44;
    from.suspension = 12;
    from.brake_balance = 60;
    from.ignition = 20;
    from.tyre_compound = 4;
    from.fuel = 900000;
    to.tank_capacity = 70;
    to.tyre_compound = 2;
    copy_setup_values(from, to, true);
    EXPECT_EQ(to.front_wing, 33);
    EXPECT_EQ(to.fuel, 700000);
    EXPECT_EQ(to.tyre_compound, 2);
    copy_setup_values(from, to, false);
    EXPECT_EQ(to.tyre_compound, 4);
}

// The cars of a new one-player game (team 9) and the engine's screens.
struct SetupScreen : ::testing::Test {
    InputScreen screen;
    SetupScreen() {
        // A case saves a slot: the game folder is the case's own.
        plat::set_root(make_game_root(screen.platform.dir));
        start_editors_engine();
        random_seed(54);
        start_one_player_world(9);
        g_game_state = kStateDevelopmentSite;
        g_setup_car = 1;
        g_dev_switches = kAllDevSwitches;
        g_dev_master_switch = 1;
        g_track_preset_mode = 1;
        for (int32_t& l : g_setup_linked) l = 0;
    }
    ~SetupScreen() override {
        g_game_state = kStateNewGame;
        g_in_weekend_workshop = 0;
        g_overdue_mode = 0;
        g_dev_switches = kAllDevSwitches;
        g_dev_master_switch = 1;
        g_quit_requested = 0;
        clear_setup_presets();
        stop_game_timer();
    }
    CarSetup& car(int32_t n) { return g_car_setups[current_player_id()][n]; }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
};

// Is the usable table: outside the weekend every car; in it the spare car
// only when taken along, never a dropped-out car, a car with an entry only
// standing still.
TEST_F(SetupScreen, WhichCarsAreUsable) {
    const int32_t p = current_player_id();
    EXPECT_EQ(is_car_usable(3), 1);
    EXPECT_EQ(find_next_usable_car(3), 3);
    g_game_state = kStateRaceWeekend;
    g_spare_car_taken[p] = 0;
    EXPECT_EQ(is_car_usable(3), 0);
    g_spare_car_taken[p] = 1;
    EXPECT_EQ(is_car_usable(3), 1);
    car(1).dropped_out = 1;
    EXPECT_EQ(is_car_usable(1), 0);
    EXPECT_EQ(is_car_dropped_out(1), 1);
    EXPECT_EQ(find_next_usable_car(1), 2);
    car(1).dropped_out = 0;
    ASSERT_GE(car(2).race_entry, 0);
    g_car_slots[car(2).race_entry].speed = 120.0f;
    EXPECT_EQ(is_car_usable(2), 0);
    g_car_slots[car(2).race_entry].speed = 0.0f;
    EXPECT_EQ(is_car_usable(2), 1);
    EXPECT_EQ(is_car_usable(4), 0);
    g_spare_car_taken[p] = 0;
    // No usable car in the weekend: the set-up screen does not open.
    car(1).dropped_out = car(2).dropped_out = 1;
    EXPECT_EQ(find_next_usable_car(2), 0);
    EXPECT_EQ(run_setup_screen(rsc::car_setup_picture, kCarSetupCode), 0);
    EXPECT_NE(screen.platform.trace_text().find("setup no usable car"), std::string::npos);
    car(1).dropped_out = car(2).dropped_out = 0;
}

// Scripted clicks on the screen change the shown car within the bounds;
// linking car 2 copies at once with the fuel cut to its tank.
TEST_F(SetupScreen, ClicksAndDragsChangeTheCarWithinItsBounds) {
    car(1).front_wing = 89;
    car(1).brake_balance = 47;
    car(1).tank_capacity = 120;
    car(1).fuel = 1000000;
    const int32_t gear2 = car(1).gears[1];
    std::string s = "wait 30\n";
    s += "click 250 100\nwait 3\nclick 250 100\nwait 3\nclick 250 100\nwait 3\n";   // front wing +3: stops at 90
    s += "click 250 183\nwait 3\n";                                                 // rear wing -1
    s += "move 447 249\ndown\nwait 2\nmove 381 249\nwait 2\nup\nwait 2\n";          // beside the knob: nothing
    s += "move 414 249\ndown\nwait 2\nmove 381 249\nwait 2\nup\nwait 2\n";          // brake knob to 381: 94
    s += "shot setup.png\n";
    s += "move 406 170\ndown\nwait 2\nmove 381 170\nwait 2\nup\nwait 2\n";          // gear 3 far left
    s += "click 470 388\nwait 5\n";                                                 // link car 2
    s += "shot setup_linked.png\nclick 567 17\nwait 5\nshot setup_spare.png\n";    // the spare car
    s += "click 580 440\nwait 10\n";                                                 // leave
    script(s);
    const int32_t rear = car(1).rear_wing;
    // The knob starts at 47: x 445 - 32 = 413.
    const int32_t next = run_setup_screen(rsc::car_setup_picture, kCarSetupCode);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(car(1).front_wing, 90);
    EXPECT_EQ(car(1).rear_wing, rear - 1);
    EXPECT_EQ(car(1).brake_balance, 94);
    EXPECT_EQ(car(1).gears[2], gear2 + kGearGap);
    EXPECT_EQ(car(2).front_wing, 90);
    EXPECT_EQ(car(2).brake_balance, 94);
    EXPECT_EQ(car(2).fuel, std::min(car(1).fuel, car(2).tank_capacity * kFuelPerLitre));
    EXPECT_EQ(std::memcmp(car(2).gears, car(1).gears, sizeof car(1).gears), 0);
    EXPECT_EQ(g_setup_car, 3);
    EXPECT_EQ(g_setup_linked[2], 0) << "showing another car ends the links";
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("screen 8923 car set-up"), std::string::npos) << t;
}

// The link lamps as the screen shows them: the shown car's is on from the
// start and stays on when pressed, a linked car's lights beside it, and
// showing another car leaves only that car's on.
TEST_F(SetupScreen, TheShownCarsLinkLampIsOnAndALinkedCarsBesideIt) {
    static std::vector<std::vector<int32_t>> lamps;
    lamps.clear();
    plat::set_script_probe([] {
        const uint8_t* shown = plat::display_memory();
        std::vector<int32_t> on;
        // The lamp lit: the toggle's green (colour 93).
        for (const setup_layout::Box& t : setup_layout::kLinks) on.push_back(shown[(t.y + 10) * kScreenWidth + t.x + 9] == 93 ? 1 : 0);
        lamps.push_back(on);
    });
    std::string s = "wait 30\nprobe\n";
    s += "click 470 388\nwait 5\nprobe\n";   // link car 2
    s += "click 470 362\nwait 5\nprobe\n";   // the shown car's own toggle
    s += "click 567 17\nwait 5\nprobe\n";    // the spare car
    s += "click 580 440\nwait 10\n";
    script(s);
    run_setup_screen(rsc::car_setup_picture, kCarSetupCode);
    plat::set_script_probe(nullptr);
    const std::vector<std::vector<int32_t>> expected = {{1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(lamps, expected);
    EXPECT_EQ(g_setup_linked[3], 1);
    EXPECT_EQ(g_setup_linked[2], 0);
}

// Presets for tracks 3 and 5 lie in the player's block at 0x42E74 + 168 x t,
// go through a save and come back; 80 litres into a 70-litre car give 70.
TEST_F(SetupScreen, TrackPresetsLiveInThePlayersBlockAndSurviveASave) {
    install_world_link();
    g_overdue_mode = kOverdueMode;
    car(1).front_wing = 31;
    car(2).rear_wing = 42;
    car(3).fuel = 800000;
    int32_t toggles[kTrackPresetCount] = {};
    toggles[3] = toggles[5] = 1;
    store_track_presets(toggles);
    EXPECT_EQ(g_track_presets[4].in_use, 0);
    ASSERT_EQ(save_game(3, "Presets"), 1);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::read_whole("save\\SAVE.003", bytes, 8u << 20));
    ASSERT_EQ(bytes.size(), kSaveFixedBytes + sizeof(PlayerState));
    for (int32_t t : {3, 5}) {
        CarSetupPreset p;
        std::memcpy(&p, bytes.data() + (kSaveFixedBytes - kSaveWorldBytes) + 0x42E74 + 168 * t, sizeof p);
        EXPECT_EQ(std::memcmp(&p, &g_track_presets[t], sizeof p), 0) << t;
        EXPECT_EQ(p.in_use, 1);
        EXPECT_EQ(p.front_wing[0], 31);
        EXPECT_EQ(p.rear_wing[1], 42);
        EXPECT_EQ(p.date.year, g_date.year);
    }
    const CarSetupPreset kept = g_track_presets[5];
    clear_setup_presets();
    ASSERT_EQ(load_game(3, 1), 1);
    EXPECT_EQ(std::memcmp(&g_track_presets[5], &kept, sizeof kept), 0);
    car(3).tank_capacity = 70;
    car(1).front_wing = 0;
    EXPECT_TRUE(load_track_preset(0, 5));
    EXPECT_EQ(car(3).fuel, 700000);
    EXPECT_EQ(car(1).front_wing, 31);
    // On departure the question comes first: no loads nothing, yes loads
    // every value but the compound.
    car(1).front_wing = 5;
    car(1).tyre_compound = 2;
    g_track_presets[5].tyre_compound[0] = 4;
    EXPECT_FALSE(load_track_preset(1, 5));   // message boxes answer no while overdue events run
    EXPECT_EQ(car(1).front_wing, 5);
    g_overdue_mode = 0;
    script("wait 30\nclick 376 230\nwait 5\n");
    EXPECT_TRUE(load_track_preset(1, 5));
    EXPECT_EQ(car(1).front_wing, 31);
    EXPECT_EQ(car(1).tyre_compound, 2);
    EXPECT_TRUE(load_track_preset(0, 5));
    EXPECT_EQ(car(1).tyre_compound, 4) << "taken over on the development site";
    // A damaged preset cannot put a value outside its bounds.
    g_track_presets[5].front_wing[0] = 500;
    g_track_presets[5].suspension[0] = -3;
    load_track_preset(0, 5);
    EXPECT_EQ(car(1).front_wing, kWingMax);
    EXPECT_EQ(car(1).suspension, kSuspensionMin);
    for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
}

// The presets panel: save mode stores the current race's track, a named
// set-up typed into slot 2 and loaded into a linked car.
TEST_F(SetupScreen, ThePresetsPanelStoresAndLoads) {
    g_race_number = 4;
    car(1).ignition = 12;
    std::string s = "wait 30\n";
    s += "click 580 412\nwait 10\nshot presets.png\nclick 480 390\nwait 60\n";   // track presets, OK
    s += "click 580 412\nwait 10\nclick 166 57\nwait 5\nclick 150 178\nwait 3\nshot presets_load.png\n";
    s += "click 480 390\nwait 60\n";                                               // load mode, track 4, OK
    s += "click 580 382\nwait 10\nclick 125 140\nwait 5\ntype Wet\nkey Enter\nwait 60\n";   // save named, slot 2
    s += "shot named.png\nclick 125 165\nwait 3\ntype Dry\nwait 2\nclick 166 66\nwait 5\n";  // slot 3, LOAD cancels
    s += "click 480 390\nwait 10\n";                                                      // close
    s += "click 431 100\nwait 3\nclick 470 388\nwait 3\n";                              // ignition 50, link car 2
    s += "click 580 358\nwait 10\nclick 125 140\nwait 60\n";                            // load named slot 2
    s += "click 580 440\nwait 10\n";
    script(s);
    EXPECT_EQ(run_setup_screen(rsc::car_setup_picture, kCarSetupCode), 0);
    EXPECT_EQ(g_track_presets[4].in_use, 1);
    EXPECT_EQ(g_track_presets[4].ignition[0], 12);
    EXPECT_EQ(g_track_presets[3].in_use, 0);
    EXPECT_EQ(g_named_setups[1].in_use, 1);
    EXPECT_STREQ(g_named_setups[1].name, "Wet");
    EXPECT_EQ(g_named_setups[1].ignition, 12);
    EXPECT_EQ(g_track_preset_mode, 2) << "the mode is kept for the next opening";
    EXPECT_EQ(g_named_setups[2].in_use, 0) << "a click on LOAD while typing cancels the name";
    EXPECT_NE(screen.platform.trace_text().find("name entry of slot 3 cancelled"), std::string::npos);
    EXPECT_NE(screen.platform.trace_text().find("presets track 4 loaded"), std::string::npos);
    // Loaded while car 2 was linked: both cars have the stored ignition.
    EXPECT_EQ(car(1).ignition, 12);
    EXPECT_EQ(car(2).ignition, 12);
    EXPECT_NE(screen.platform.trace_text().find("presets named 2 loaded"), std::string::npos);
}

// The named set-ups panel as it opens: every name well empty and plain, the
// left column's too (the right column's slot numbers 11..20 stood on their
// ends), and each slot's number beside its column, the right column's right
// of its wells.
TEST_F(SetupScreen, TheNamedSetUpsNumbersStandClearOfTheNameWells) {
    namespace P = presets_layout;
    static std::vector<uint8_t> shown;
    shown.clear();
    plat::set_script_probe([] { shown.assign(g_work_buffer, g_work_buffer + kScreenBytes); });
    script("wait 30\nclick 580 358\nwait 20\nprobe\nclick 480 390\nwait 10\nclick 580 440\nwait 10\n");
    EXPECT_EQ(run_setup_screen(rsc::car_setup_picture, kCarSetupCode), 0);
    plat::set_script_probe(nullptr);
    ASSERT_EQ(shown.size(), static_cast<size_t>(kScreenBytes));
    auto colours = [](int32_t x, int32_t y, int32_t w, int32_t h) {
        std::set<uint8_t> c;
        for (int32_t row = y; row < y + h; ++row)
            for (int32_t col = x; col < x + w; ++col) c.insert(shown[row * kScreenWidth + col]);
        return c.size();
    };
    for (int32_t slot = 1; slot <= 20; ++slot) {
        const int32_t well_x = P::slot_x(slot) + P::kSlotTextDx - 2, well_y = P::slot_y(slot) + P::kSlotTextDy - 2;
        EXPECT_EQ(colours(well_x, well_y, P::kSlotTextWidth + 2, 13), 1u) << "slot " << slot << "'s well";
        const int32_t number_x = slot <= 10 ? P::slot_x(slot) - 18 : well_x + P::kSlotTextWidth + 5;
        EXPECT_GT(colours(number_x, P::slot_y(slot) + 3, 16, 12), 1u) << "slot " << slot << "'s number";
    }
}

// The shown car's driver by a name of the widest letter, his short name at
// the record's nineteen characters: his name stands under his photo within
// its box, clear of the track film's button (a short name wider than the
// box is shortened, and only that). The name's box ran under the button.
TEST_F(SetupScreen, TheDriversNameKeepsClearOfTheFilmsButton) {
    const int32_t entry = car(1).race_entry;
    ASSERT_GE(entry, 0);
    DriverRecord& d = g_drivers[g_car_slots[entry].driver];
    std::snprintf(d.name, sizeof d.name, "%s", "Wwwwwwwww Wwwwwwwwwwwwwwwwww");
    std::memset(d.short_name, 'W', 19);
    d.short_name[19] = '\0';
    plat::set_script_probe(trace_text_check);
    text_log::set_text_log_on(true);
    script("wait 30\nprobe\nshot setup-driver.png\nclick 580 440\nwait 10\n");
    EXPECT_EQ(run_setup_screen(rsc::car_setup_picture, kCarSetupCode), 0);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    const std::string findings = text_findings(screen.platform.trace_text());
    size_t at = 0, driver = 0;
    for (std::string line; at < findings.size(); at += line.size() + 1) {
        line = findings.substr(at, findings.find('\n', at) - at);
        if (line.find("\"W") == std::string::npos) continue;
        ++driver;
        EXPECT_EQ(line.rfind("probe text shortened ", 0), 0u) << line;
    }
    EXPECT_LE(driver, 1u) << findings;
}

// In the weekend's workshop the key sequence opens the developer screen;
// its master switch turns all sixteen off, one switch on again is that one.
TEST_F(SetupScreen, DeveloperSequenceOpensTheSwitches) {
    g_game_state = kStateRaceWeekend;
    g_in_weekend_workshop = 1;
    g_test_run = 0;
    std::string s = "wait 30\nkey Q\nwait 2\nkey X\nwait 2\nkey D\nwait 2\nkey V\nwait_picture 0xFB06F6\nwait 30\n";
    s += "click 129 376\nwait 5\nclick 129 72\nwait 5\nshot developer.png\nclick 480 417\n";
    s += "wait_picture 0x1271867\nwait 30\nclick 580 440\nwait 10\n";
    script(s);
    run_weekend_workshop_state(WeekendState::Setup);
    EXPECT_EQ(g_dev_master_switch, 0);
    EXPECT_EQ(g_dev_switches, 1u << 3);
    const std::string t = screen.platform.trace_text();
    EXPECT_NE(t.find("screen 8922 developer"), std::string::npos) << t;
    EXPECT_NE(t.find("developer master off"), std::string::npos) << t;
    char line[96];
    format_developer_team_line(0, line, sizeof line);
    EXPECT_NE(std::string(line).find(" md:"), std::string::npos) << line;
    // A computer team's downforce and drag are truncated, not rounded.
    const int32_t team = g_team_list[2];
    g_team_aero_1[team] = 12.9f;
    g_team_aero_2[team] = 40.99f;
    format_developer_team_line(1 * 5 + 2, line, sizeof line);
    EXPECT_EQ(std::string(line).substr(0, 24), "Mod An: 012  Mod CW: 040") << line;
}

}  // namespace
