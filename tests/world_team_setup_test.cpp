// The set-up of a new game: the team choice between players, the own team
// with the replace dialog and the start line-up, the objectives with their
// season-end test and end dialogue, and the driver exchange.
#include <gtest/gtest.h>

#include <cstring>

#include "content/resources.h"
#include "engine/main_state.h"
#include "game/state_loop.h"
#include "editors_support.h"
#include "engine/resources.h"
#include "engine/screen_probe.h"
#include "platform/platform.h"
#include "program_run_support.h"
#include "start_menu_support.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/season.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/start_lineup.h"
#include "screens/start_setup.h"
#include "screens/team_panels.h"
#include "screens/team_setup_layout.h"
#include "engine/element_lists.h"
#include "engine/sprite_sets.h"
#include "world/world_database.h"

namespace {

// The main menu's confirm with two players: the slider's knob dragged to
// the second place first.
constexpr const char* kTwoPlayers = "move 130 120\ndown\nwait 2\nmove 235 120\nwait 3\nup\nwait 5\n";
constexpr const char* kCardConfirm = "click 250 436\nwait 260\n";

void set_mission(std::initializer_list<int32_t> words) {
    int32_t i = 0;
    for (int32_t w : words) g_mission[i++] = w;
    for (; i < kMissionWords; ++i) g_mission[i] = 0;
}

struct SeasonCase {
    const char* what;
    std::initializer_list<int32_t> mission;
    int32_t seasons_played, drivers_titles, points, places;
    int32_t failed, achieved;
};

TEST(SeasonObjectives, TheSeasonEndTestDecidesByModeAndSeasonsLeft) {
    const SeasonCase cases[] = {
        {"50 points, all: 49 points fail", {1, 0, 0, 0, 0, 0, 50}, 1, 1, 49, 0, 1, 0},
        {"50 points, all: 50 points achieve", {1, 0, 0, 0, 0, 0, 50}, 1, 0, 50, 0, 0, 1},
        {"all: points met but placings missed fail", {1, 0, 0, 0, 0, 0, 50, 3, 5}, 1, 0, 60, 4, 1, 0},
        {"one: 50 points and no title achieve", {0, 0, 1, 1, 0, 0, 50}, 1, 0, 50, 0, 0, 1},
        {"one: nothing met yet, the title still open", {0, 0, 1, 1, 0, 0, 50}, 1, 0, 10, 0, 0, 0},
        {"2 seasons, 1 title: season 1 decides nothing", {1, 2, 1, 1}, 1, 0, 0, 0, 0, 0},
        {"2 seasons, 1 title: none by season 2 fails", {1, 2, 1, 1}, 2, 0, 0, 0, 1, 0},
        {"2 seasons, 1 title: won in season 2 achieves", {1, 2, 1, 1}, 2, 1, 0, 0, 0, 1},
        {"3 seasons only: season 2 goes on", {1, 3}, 2, 0, 0, 0, 0, 0},
        {"3 seasons only: the time is up after season 3", {1, 3}, 3, 0, 0, 0, 1, 0},
        {"no objective: nothing", {1}, 5, 0, 0, 0, 0, 0},
    };
    for (const SeasonCase& c : cases) {
        set_mission(c.mission);
        g_objectives_off = 0;
        g_seasons_played = c.seasons_played;
        g_drivers_title_progress = c.drivers_titles;
        g_constructors_title_progress = 0;
        g_season_points_progress = c.points;
        g_season_places_progress = c.places;
        g_mission_failed[2] = g_mission_achieved[2] = 0;
        test_season_objectives(2);
        EXPECT_EQ(g_mission_failed[2], c.failed) << c.what;
        EXPECT_EQ(g_mission_achieved[2], c.achieved) << c.what;
    }
    // Objectives switched off are not assessed.
    set_mission({1, 0, 0, 0, 0, 0, 50});
    g_objectives_off = 1;
    g_season_points_progress = 0;
    g_mission_failed[2] = 0;
    test_season_objectives(2);
    EXPECT_EQ(g_mission_failed[2], 0);
}

TEST(SeasonObjectives, CommitTakesTheSwitchedRecordsAndTheCountsFollowTheSeasons) {
    reset_objective_settings();
    commit_objectives();
    EXPECT_EQ(std::vector<int32_t>(g_mission, g_mission + kMissionWords), std::vector<int32_t>({1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Seasons 3 lowers a drivers' count of 5 to 3 and moves its knob.
    g_objective_settings[1].enabled = 0;
    g_objective_settings[3].enabled = g_objective_settings[8].enabled = 1;
    g_objective_settings[3].value = 2;
    g_objective_settings[8].value = 5;
    g_objective_settings[2].enabled = 1;
    g_objective_settings[2].value = 3;
    limit_title_counts();
    EXPECT_EQ(g_objective_settings[8].value, 3);
    EXPECT_EQ(g_objective_settings[8].maximum, 3);
    EXPECT_EQ(g_objective_settings[8].knob_offset, 396);
    g_objective_settings[6].enabled = g_objective_settings[7].enabled = 1;
    g_objective_settings[6].value = 4;
    g_objective_settings[7].value = 6;
    g_objective_settings[5].value = 99;   // switched off: not committed
    g_objectives_off = 0;
    g_mission[0] = 0;
    g_season_points_progress = 12;
    commit_objectives();
    EXPECT_EQ(std::vector<int32_t>(g_mission, g_mission + kMissionWords), std::vector<int32_t>({0, 3, 3, 2, 0, 0, 0, 6, 4}));
    EXPECT_EQ(g_season_points_progress, 0);
    EXPECT_EQ(has_several_objectives(), 1);
    reset_objective_settings();
    EXPECT_EQ(has_no_objective(), 0) << "row 1 is on";
    EXPECT_EQ(g_objectives_off, 1);
}

TEST(OwnTeamDrivers, ExchangeKeepsEveryDriverInOneSeat) {
    auto seat = [](int32_t team, int32_t s) { return g_teams[team].driver_slots[s]; };
    for (TeamRecord& t : g_teams) std::memset(t.driver_slots, 0, sizeof t.driver_slots);
    g_teams[5].driver_slots[0] = 10;
    g_teams[5].driver_slots[1] = 11;
    g_teams[7].driver_slots[0] = 20;
    g_teams[8].driver_slots[3] = 30;   // a test driver
    g_drivers[0].team = 0;
    g_drivers[10].team = g_drivers[11].team = 5;

    g_own_driver_slot = 0;
    exchange_team_driver(5, 20);   // from another team's race seat
    EXPECT_EQ(seat(5, 0), 20);
    EXPECT_EQ(seat(7, 0), 10);
    EXPECT_EQ(g_drivers[10].team, 7);
    EXPECT_EQ(g_drivers[20].team, 5);

    g_own_driver_slot = 1;
    exchange_team_driver(5, 20);   // the own other seat: the seats swap
    EXPECT_EQ(seat(5, 0), 11);
    EXPECT_EQ(seat(5, 1), 20);

    g_teams[9].driver_slots[0] = 40;
    g_own_driver_slot = 1;
    exchange_team_driver(12, 40);   // team 12's seat 2 was empty
    EXPECT_EQ(seat(12, 1), 40);
    EXPECT_EQ(seat(9, 0), 0);
    EXPECT_EQ(g_drivers[0].team, 0) << "record 0 is never written";

    exchange_team_driver(12, 30);   // a test driver leaves his test seat
    EXPECT_EQ(seat(12, 1), 30);
    EXPECT_EQ(seat(8, 3), 40);
    EXPECT_EQ(g_drivers[40].team, 8);
}

TEST(StartLineup, TheSnapshotIsDealtOutAfterTheReloadWithoutTouchingRecordZero) {
    MenuRun run;
    g_own_driver_slot = 0;
    exchange_team_driver(3, 7);
    g_teams[3].driver_slots[1] = 0;   // an empty seat
    g_teams[3].engine = 9;
    g_teams[3].palettes[0] = static_cast<int32_t>(colour_scheme_palette(5, 1));
    store_start_lineup();
    load_game_database();
    const DriverRecord zero = g_drivers[0];
    assign_start_lineup();
    EXPECT_EQ(g_teams[3].driver_slots[0], 7);
    EXPECT_EQ(g_teams[3].engine, 9);
    EXPECT_EQ(find_colour_scheme_index(g_teams[3].palettes[0]), 5);
    EXPECT_EQ(g_drivers[7].team, 3);
    EXPECT_EQ(g_drivers[7].contract_months, 12);
    const int32_t e1 = g_teams[3].race_entries[0], e2 = g_teams[3].race_entries[1];
    ASSERT_GE(e1, 0);
    ASSERT_GE(e2, 0);
    EXPECT_EQ(g_car_slots[e1].driver, 7);
    EXPECT_EQ(g_drivers[7].race_entry, e1);
    EXPECT_EQ(g_car_slots[e2].driver, 0) << "the empty seat leaves its entry empty";
    EXPECT_EQ(std::memcmp(&zero, &g_drivers[0], sizeof zero), 0);
}

TEST(TeamChoice, ATeamPlayerOneTookCannotBePickedByPlayerTwo) {
    // Both players open the top group; player 1 confirms its first team (2).
    // Player 2's list starts on team 3; a press on team 2's empty row does
    // nothing, so the confirm takes team 3.
    std::string s = std::string(kStartMenuIn) + kTwoPlayers + kStartMenuConfirm + "wait 200\n";
    s += std::string(kCardConfirm) + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    s += std::string(kCardConfirm) + kPlayerScreenTopGroup + "click 60 70\nwait 240\n" + kTeamChoiceConfirm;
    s += std::string(kObjectivesConfirm) + "wait 250\n" + kStartMenuConfirm + "wait 200\n";
    MenuRun run(s);
    EXPECT_EQ(run_start_menu(), 2);
    EXPECT_EQ(g_player_team[1], 2);
    EXPECT_EQ(g_player_team[2], 3);
    EXPECT_EQ(lines_of(run.trace(), "team-choice"),
              (std::vector<std::string>{"player 1 group 2 -> 2", "player 2 group 2 -> 3"}));
}

TEST(OwnTeam, ReplacesAChampionshipTeamAndRacesWithItsDriversAfterTheReload) {
    // Player screen: own team. The team list scrolled to team 13 (outside
    // the championship) and it picked; panel 2 opens the driver list: the
    // first offered driver (7) into seat 1, the second seat's button, then
    // the second offered driver (8). Confirm; the replace dialog's OK takes
    // the last computer team (12); the objectives as they stand.
    std::string s = std::string(kStartMenuIn) + kStartMenuConfirm + "wait 250\n";
    s += "click 300 300\nwait 30\nclick 250 436\nwait 330\n";
    s += "move 105 50\ndown\nwait 2\nmove 105 200\nwait 2\nmove 105 308\nwait 3\nup\nwait 40\n";
    s += "click 60 70\nwait 320\nshot team.png\n";
    s += "click 250 300\nwait 40\nclick 60 70\nwait 20\nclick 156 324\nwait 20\nclick 60 167\nwait 20\nshot drivers.png\n";
    s += "move 250 436\nwait 30\nclick 250 436\nwait 300\nshot replace.png\nprobe\nclick 380 290\nwait 200\n";
    s += kObjectivesConfirm;
    MenuRun run(s);
    plat::set_script_probe(trace_screen_probe);
    EXPECT_EQ(run_start_menu(), 1);
    plat::set_script_probe(nullptr);
    const std::string trace = run.trace();
    // The dialog keeps the own team's help, no other screen's.
    const size_t probe = trace.find("probe screen ");
    ASSERT_NE(probe, std::string::npos) << trace;
    EXPECT_EQ(trace.substr(probe, trace.find(' ', probe + 13) - probe), "probe screen EIGENES.HLP");
    EXPECT_EQ(lines_of(trace, "own-team"), (std::vector<std::string>{"player 1 -> 13"})) << trace;
    EXPECT_EQ(lines_of(trace, "replace-team"), (std::vector<std::string>{"13 replaces 12"}));
    // The dialog opened with its last button, computer team 12, chosen:
    // its picture the chosen look, the one before it not.
    const auto slot_picture = [&](int x, int y, int frame) {
        return shot_shows_sprite(run.platform.dir / "replace.png", x, y, g_resource_files[kUserResourceFile],
                                 rsc::save_slot_pictures, frame, rsc::start_menu_palette_2);
    };
    EXPECT_TRUE(slot_picture(424, 241, 2 * 12)) << "team 12 chosen";
    EXPECT_FALSE(slot_picture(424, 241, 2 * 12 - 1));
    EXPECT_TRUE(slot_picture(382, 241, 2 * 11 - 1)) << "team 11 not chosen";
    EXPECT_EQ(g_player_team[1], 13);
    EXPECT_EQ(g_team_list[12], 13);
    EXPECT_EQ(g_new_game_lineup, 1);
    // As the state loop does before the game: the tables loaded again and
    // the line-up dealt.
    load_game_database();
    assign_start_lineup();
    EXPECT_EQ(is_championship_team(13), 1);
    EXPECT_EQ(is_championship_team(12), 0);
    EXPECT_EQ(g_teams[13].driver_slots[0], 7);
    EXPECT_EQ(g_teams[13].driver_slots[1], 8);
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t entry = g_teams[13].race_entries[seat];
        ASSERT_GE(entry, 0);
        ASSERT_LT(entry, kCarSlotCount);
        EXPECT_EQ(g_car_slots[entry].driver, 7 + seat);
        EXPECT_EQ(g_drivers[7 + seat].race_entry, entry);
        EXPECT_EQ(g_drivers[7 + seat].team, 13);
    }
}

// A new game of one player (team 3) whose objectives are set on the screen,
// then a season end and the next location entry's end dialogue; the
// dialogue's boxes are answered no.
struct EndDialogueCase {
    const char* what;
    const char* objective_clicks;   // on the objectives screen
    std::vector<int32_t> mission;
    int32_t points;
    uint32_t picture;
    bool lost_film;
};

void run_end_dialogue_case(const EndDialogueCase& c) {
    std::string s = std::string(kStartMenuIn) + kStartMenuConfirm + "wait 250\n" + kPlayerScreenTopGroup +
                    kTeamChoiceSecondRow + kTeamChoiceConfirm + c.objective_clicks + kObjectivesConfirm;
    s += "wait_picture " + std::to_string(c.picture) + "\nwait 100\nclick 266 230\nwait 150\nclick 266 230\nwait 100\n";
    MenuRun run(s);
    g_game_state = kStateFirstStart;
    g_location = 0;
    run_new_game_or_load(1);
    ASSERT_EQ(g_current_team, 3) << c.what;
    EXPECT_EQ(std::vector<int32_t>(g_mission, g_mission + kMissionWords), c.mission) << c.what;
    EXPECT_EQ(g_objectives_off, 0);
    // Season ends as the race evaluation counts them, until one decides.
    int32_t decided_after = 0;
    for (int32_t season = 1; season <= 3 && decided_after == 0; ++season) {
        g_seasons_played = season;
        g_season_points_progress = c.points;
        test_season_objectives(1);
        if (check_player_objectives()) decided_after = season;
    }
    EXPECT_EQ(decided_after, c.lost_film ? 1 : 3) << c.what;
    EXPECT_EQ(g_end_reason, kEndObjectiveMissed) << c.what;
    run_end_of_game_dialogue();
    const std::string trace = run.trace();
    EXPECT_EQ(trace.find("movie 108") != std::string::npos, c.lost_film) << c.what << "\n" << trace;
    EXPECT_NE(trace.find("picture 0x" + [&] {
                  char hex[16];
                  std::snprintf(hex, sizeof hex, "%X", c.picture);
                  return std::string(hex);
              }()),
              std::string::npos)
        << c.what;
    EXPECT_EQ(g_quit_requested, 1) << c.what << ": no new game";
}

TEST(SeasonObjectives, FiftyPointsForAllWithFortyNineGiveTheLostDialogue) {
    // Row 5 (points) on, its knob dragged to 50; mode all.
    run_end_dialogue_case({"50 points, all, 49 points",
                           "click 300 290\nwait 60\nmove 130 315\ndown\nwait 2\nmove 202 315\nwait 3\nup\nwait 5\n",
                           {1, 0, 0, 0, 0, 0, 50, 0, 0}, 49, rsc::end_dialogue_lost_picture, true});
}

TEST(SeasonObjectives, ThreeSeasonsOnlyEndThePlayingTimeAfterTheThird) {
    // Row 2 (seasons) on, its knob dragged to 3.
    run_end_dialogue_case({"3 seasons only", "click 300 150\nwait 60\nmove 130 172\ndown\nwait 2\nmove 210 172\nwait 3\nup\nwait 5\n",
                           {1, 3, 0, 0, 0, 0, 0, 0, 0}, 0, rsc::end_dialogue_standard_picture, false});
}

} // namespace

namespace {

// Four players' cards rise past the corner plate: it stands whole, as on
// the objectives screen before. Back from the settings, the objectives
// show no track or knob of theirs across their rows.
TEST(MultiplayerSettings, TheCornerPlateStandsWholeAndBackLeavesTheObjectivesClean) {
    std::string s = players_setup_script(4);
    // The pointer off the pieces; the confirm button it leaves drops and
    // comes back meanwhile.
    const std::string away = "move 5 5\nwait 80\n";
    s += "wait 100\n" + away + "shot objectives_first.png\n" + kObjectivesConfirm + "wait 250\n" + away +
         "shot multiplayer_four.png\nclick 50 430\nwait 300\n" + away + "shot objectives_back.png\n" +
         kObjectivesConfirm + "wait 250\n" + kStartMenuConfirm + "wait 400\n";
    MenuRun run(s);
    EXPECT_EQ(run_start_menu(), 4);
    const auto area = [&](const char* shot, int x1, int y1, int x2, int y2) {
        return shot_area(run.platform.dir / shot, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    };
    const std::vector<uint8_t> plate = area("objectives_first.png", 355, 425, 639, 479);
    ASSERT_FALSE(plate.empty());
    EXPECT_EQ(area("multiplayer_four.png", 355, 425, 639, 479), plate) << "the plate whole after the cards passed";
    const std::vector<uint8_t> rows = area("objectives_first.png", 100, 86, 600, 240);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(area("objectives_back.png", 100, 86, 600, 240), rows) << "the rows as the first time";
}

// The engine panel's data face at the engine record's widest name (27
// characters): the name ends within the panel's value column, 14 pixels in
// like the figures below it, its last letter whole.
TEST(TeamChoice, TheEnginePanelKeepsAWideEngineNameInsideIt) {
    MenuRun run;
    load_team_panel_art();
    ScreenElement& panel = g_screen_elements[kTeamFirstPanel + 2];
    panel = ScreenElement{};
    panel.width = kPanelWidth;
    panel.height = kPanelHeight;
    allocate_element_frame(panel, 1, kPanelWidth * kPanelHeight);
    g_team_panel_side[3] = 0;
    g_panel_engine = 1;
    const auto drawn = [&](const char* name) {
        std::snprintf(g_engines[1].name, sizeof g_engines[1].name, "%s", name);
        draw_team_choice_panel(3, 3);
        return std::vector<uint8_t>(panel.frames[1], panel.frames[1] + kPanelWidth * kPanelHeight);
    };
    const std::vector<uint8_t> without = drawn("");
    const std::vector<uint8_t> with = drawn(std::string(27, 'W').c_str());
    int32_t rightmost = -1;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < kPanelWidth; ++x)
            if (with[static_cast<size_t>(y) * kPanelWidth + x] != without[static_cast<size_t>(y) * kPanelWidth + x])
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, 100) << "the name is drawn";
    EXPECT_LE(rightmost, kPanelValueRight) << "the name ends within the value column";
    free_element_frames(panel, kMaxElementFrames);
    free_team_panel_art();
}

TEST(MultiplayerSettings, ASwitchedOffSettingHasNoLimitAndTestDaysKeepTheSmaller) {
    // Settings changed in a running game: row 1 (minutes a turn) switched
    // off, the class cards out of reach, confirmed.
    MenuRun run("wait 220\nclick 300 60\nwait 60\nclick 260 345\nwait 20\nclick 250 436\nwait 150\n");
    reset_game_setup();
    g_player_team[1] = 3;
    g_player_team[2] = 5;
    g_teams[3].test_days_left = 40;
    g_teams[5].test_days_left = 10;
    g_teams[7].test_days_left = 40;
    g_timer_paused = 0;
    apply_multiplayer_settings(2, 3);
    EXPECT_EQ(g_turn_time_minutes, kNoTurnLimitMinutes);
    EXPECT_EQ(g_training_day_allowance, 25);
    EXPECT_EQ(g_weekend_turn_minutes_a, 5);
    EXPECT_EQ(g_weekend_turn_minutes_b, 5);
    EXPECT_EQ(g_teams[3].test_days_left, 25) << "held at the new allowance";
    EXPECT_EQ(g_teams[5].test_days_left, 10) << "fewer days left stay";
    EXPECT_EQ(g_teams[7].test_days_left, 40) << "a computer team is left alone";
    EXPECT_EQ(g_team_class[3], g_team_class_defaults[3]) << "mode 3: the cards do not answer";
    EXPECT_EQ(lines_of(run.trace(), "multiplayer-screen"), (std::vector<std::string>{"0"}));
}

} // namespace

namespace {

TEST(OwnTeam, GoingBackLeavesTheRecordsAsTheyWere) {
    // Own team 1 (the first free) gets the first offered driver (7) in seat
    // 1; back on the own team, back on the player screen, quit.
    std::string s = std::string(kStartMenuIn) + kStartMenuConfirm + "wait 250\n";
    s += "click 300 300\nwait 30\nclick 250 436\nwait 330\n";
    s += "click 250 300\nwait 40\nclick 60 70\nwait 40\nclick 50 430\nwait 320\n";
    s += "click 50 430\nwait 250\nclick 300 346\nwait 80\nclick 250 436\nwait 100\n";
    MenuRun run(s);
    const int32_t seat_1 = g_teams[1].driver_slots[0], team_of_7 = g_drivers[7].team;
    ASSERT_NE(seat_1, 7);
    run_start_menu();
    EXPECT_EQ(g_quit_requested, 1);
    EXPECT_EQ(lines_of(run.trace(), "own-team"), (std::vector<std::string>{"player 1 -> 0"}));
    EXPECT_EQ(g_teams[1].driver_slots[0], seat_1);
    EXPECT_EQ(g_drivers[7].team, team_of_7);
    EXPECT_EQ(g_start_lineup[1].driver_1, seat_1) << "the line-up holds the untouched team";
    EXPECT_EQ(g_team_taken[1], 0);
}

} // namespace
