// The start menu driven by scripted clicks: the players slider and the
// player cards, the load screen over a slot table, the films, the slides of
// the screen kit, the turn card; and the slot table's reader.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/element_placement.h"
#include "engine/element_slides.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/global_sprites.h"
#include "engine/hotspots.h"
#include "engine/fonts.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/element_behaviours.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "game/run_game.h"
#include "platform/display.h"
#include "start_menu_support.h"
#include "program_run_support.h"
#include "test_support.h"
#include "engine/message_box.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "engine/random.h"
#include "world/save_games.h"
#include "world/save_slots.h"
#include "world_game_support.h"
#include "screens/start_menu.h"
#include "screens/start_menu_kit.h"
#include "screens/start_menu_layout.h"
#include "screens/start_setup.h"
#include "world/season.h"
#include "game/state_loop.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/world_database.h"

namespace fs = std::filesystem;

namespace {

void write_slot_table(const fs::path& root, const SaveSlotTable& t, size_t bytes = sizeof(SaveSlotTable)) {
    write_binary_file(root / "SAVE" / "save.ini", &t, bytes);
}

SaveSlotTable empty_slot_table() {
    SaveSlotTable t{};
    for (int i = 1; i <= kSaveSlots; ++i) t.state[i] = kSaveSlotEmpty;
    return t;
}

// Per player card: a click on its confirm button, then it goes and the next
// one comes in with its confirm button.
std::string confirm_card() { return std::string(kStartMenuConfirm) + "wait 160\n"; }

} // namespace

TEST(StartMenuSlider, EachPlayerCountCovers99Pixels) {
    struct Case {
        int32_t offset, minimum, maximum, value;
    } cases[] = {
        {0, 1, 4, 1},   {98, 1, 4, 1},   {99, 1, 4, 2},  {197, 1, 4, 2}, {198, 1, 4, 3},
        {296, 1, 4, 3}, {297, 1, 4, 4},  {396, 1, 4, 4},  // the right end would give 5
        {-20, 1, 4, 1}, {0, 0, 10, 0},   {396, 0, 10, 10}, {200, 5, 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slider_value_at(c.offset, c.minimum, c.maximum), c.value)
            << c.offset << " in " << c.minimum << ".." << c.maximum;
}

TEST(StartMenuKit, AGroupArrivesAfterTheRampAndItsLongestDelay) {
    MenuRun run;
    g_timer_paused = 0;
    for (int32_t i : {1, 2}) {
        ScreenElement& e = g_screen_elements[i];
        e = ScreenElement{};
        e.width = 30;
        e.height = 20;
        allocate_element_frame(e, 1, e.width * e.height);
        std::memset(e.frames[1], 7, 600);
    }
    place_element_clipped(g_screen_elements[1], 100 + g_slide_distance, 50, 1, 0);
    place_element_clipped(g_screen_elements[2], 200, 60 - g_slide_distance, 1, 0);
    const PieceSlide group[2] = {{1, 100, 50, -1, 0}, {2, 200, 60, 1, 4}};
    const int32_t before = g_frame_counter;
    run_slide_group(group, 2);
    EXPECT_EQ(g_frame_counter - before, 24 + 4 + 1) << "24 ramp steps after 4 frames of delay, and the still frame";
    EXPECT_EQ(g_screen_elements[1].x, 100);
    EXPECT_EQ(g_screen_elements[2].y, 60);
    // Both are on the screen now, in their colour.
    EXPECT_EQ(g_work_buffer[50 * 640 + 100], 7);
    EXPECT_EQ(g_work_buffer[60 * 640 + 200], 7);
    free_all_screen_element_frames();
}

// The menu runner over one hotspot (zone 1, x 100..199, y 100..149, set up
// by the screen's build) whose press answers 7: the press counts once
// however long the button is held, a press from before the screen does not
// count, the answering frame is finished unless the screen answers at once,
// and a quit answers at once (the frame it came in ends there).
TEST(StartMenuKit, TheMenuRunnerAnswersWhatItsStepAnswers) {
    struct Case {
        const char* name;
        const char* script;
        bool at_once;
        bool stale_press;
        int32_t answer;
        int32_t presses;          // steps that saw the press
        bool answering_frame;     // the frame of the answer ran its render and tick
    } cases[] = {
        {"click", "wait 200\nclick 150 120 left 20\nwait 50\n", false, false, 7, 1, true},
        {"click at once", "wait 200\nclick 150 120 left 20\nwait 50\n", true, false, 7, 1, false},
        {"stale press, then a click", "wait 200\nclick 150 120\nwait 50\n", false, true, 7, 1, true},
        {"click beside the zone, then quit", "wait 200\nclick 250 120\nwait 10\n", false, false, -5, 1, false},
    };
    for (const Case& c : cases) {
        MenuRun run(c.script);
        g_timer_paused = 0;
        g_left_pressed = c.stale_press ? 1 : 0;
        int32_t steps = 0, presses = 0, afters = 0, answered_afters = 0, frame_at_answer = -1;
        const auto step = [&](int32_t hit, bool pressed) -> std::optional<int32_t> {
            ++steps;
            presses += pressed ? 1 : 0;
            if (pressed && hit == 1) {
                frame_at_answer = g_frame_counter;
                return 7;
            }
            return std::nullopt;
        };
        const auto after = [&](bool answered) {
            ++afters;
            answered_afters += answered ? 1 : 0;
        };
        const int32_t result =
            run_menu_screen({.zone_count = 1, .element_count = 0, .action = 0, .quit_answer = -5,
                             .answer_at_once = c.at_once,
                             .build = [] { set_hotspot_rect(1, "zone", 100, 100, 199, 149, 1); }},
                            step, after);
        EXPECT_EQ(result, c.answer) << c.name;
        EXPECT_EQ(presses, c.presses) << c.name;
        EXPECT_GT(steps, 10) << c.name << ": a frame a tick until the click";
        if (c.answer == 7) {
            EXPECT_EQ(g_frame_counter - frame_at_answer, c.answering_frame ? 1 : 0) << c.name;
            EXPECT_EQ(answered_afters, c.answering_frame ? 1 : 0) << c.name;
            EXPECT_EQ(afters, c.answering_frame ? steps : steps - 1) << c.name;
        } else {
            EXPECT_EQ(afters, steps - 1) << c.name << ": every frame before the quit's finished";
        }
        EXPECT_EQ(g_left_pressed, 0) << c.name;
        set_hotspots_active(0, 1, kScreenHotspotMax);
    }
}

TEST(StartMenu, DraggingTheSliderToX330GivesThreePlayersAndThreeCards) {
    // The knob stands at x 120 (offset 0), y 113; grabbed 10 pixels in and
    // dragged so that its left edge comes to x 330.
    std::string script = std::string(kStartMenuIn) + "move 130 120\ndown\nwait 2\n";
    for (int x = 140; x <= 340; x += 20) script += "move " + std::to_string(x) + " 120\nwait 1\n";
    script += "wait 5\nshot slider.png\nup\nwait 5\n" + std::string(kStartMenuConfirm) + "wait 200\nshot card.png\n";
    // Each player takes the first free team of the top group.
    for (int p = 0; p < 3; ++p) script += confirm_card() + "wait 100\n" + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    // The objectives as they stand, then the multi-player settings.
    script += std::string(kObjectivesConfirm) + "wait 250\n" + kStartMenuConfirm + "wait 200\n";
    MenuRun run(script);
    EXPECT_EQ(run_start_menu(), 3);
    EXPECT_EQ(g_player_count, 3);
    EXPECT_EQ(g_player_count_setting.value, 3);
    EXPECT_EQ(g_player_count_setting.knob_offset, 210);
    EXPECT_STREQ(g_player_count_setting.text, "3");
    EXPECT_EQ(g_quit_requested, 0);
    EXPECT_EQ(g_load_requested, 0);
    const std::string trace = run.trace();
    EXPECT_EQ(lines_of(trace, "player-card"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lines_of(trace, "main-menu"), (std::vector<std::string>{"1 players 3"}));
    // Each player took a team of his own: the top group's teams in its order.
    EXPECT_EQ(g_player_team[1], 2);
    EXPECT_EQ(g_player_team[2], 3);
    EXPECT_EQ(g_player_team[3], 1);
    EXPECT_EQ(g_player_team[4], 0);
    EXPECT_EQ(lines_of(trace, "multiplayer-screen"), (std::vector<std::string>{"0"}));
}

TEST(StartMenu, OnePlayerSkipsTheCardAndTakesTeamThree) {
    MenuRun run(kStartMenuNewGame);
    EXPECT_EQ(run_start_menu(), 1);
    EXPECT_EQ(g_player_team[1], 3);
    EXPECT_TRUE(lines_of(run.trace(), "player-card").empty());
}

TEST(StartMenu, TheLoadScreenIgnoresEmptySlotsRefusesADamagedSaveAndGoesBack) {
    // Back first (the back button), then the load screen again: a click on
    // the empty slot 2 and one beside slot 3's picture do nothing; slot 4's
    // damaged save is refused over the load screen (its OK closes the
    // message), which stays; slot 3 is chosen.
    const std::string to_load = "click 300 250\nwait 80\n" + std::string(kStartMenuConfirm) + "wait 120\n";
    const std::string script = std::string(kStartMenuIn) + to_load + "shot load.png\nclick 50 430\nwait 160\n" +
                               to_load + "click 133 205\nwait 10\nclick 170 239\nwait 10\n" +
                               "click 133 273\nwait 60\nshot refused.png\nclick 376 230\nwait 30\nshot after.png\n" +
                               "click 133 239\nwait 200\n";
    MenuRun run(script);
    random_seed(4711);
    start_new_world({5});
    std::vector<uint8_t> image = build_save_image();
    write_binary_file(run.root / "SAVE" / "SAVE.003", image);
    image.resize(image.size() / 2);
    write_binary_file(run.root / "SAVE" / "SAVE.004", image);
    SaveSlotTable t = empty_slot_table();
    t.state[3] = 2 * 5 - 1;
    std::strcpy(t.name[3], "Season two");
    t.state[4] = 2 * 7 - 1;
    std::strcpy(t.name[4], "Cut short");
    write_slot_table(run.root, t);
    EXPECT_EQ(run_start_menu(), 1);
    EXPECT_EQ(g_load_requested, 1);
    EXPECT_EQ(g_start_load_slot, 3);
    EXPECT_EQ(g_quit_requested, 0);
    const std::string trace = run.trace();
    EXPECT_EQ(lines_of(trace, "load-screen"), (std::vector<std::string>{"slot 3"}));
    EXPECT_EQ(lines_of(trace, "load-game"), (std::vector<std::string>{"4 refused: file size"}));
    EXPECT_EQ(lines_of(trace, "main-menu"), (std::vector<std::string>{"3 players 1", "3 players 1"}));
    // The load screen shows again once the message is closed.
    EXPECT_NE(shot_hash(trace, "refused.png"), shot_hash(trace, "after.png"));
    // The slot table is read, never written.
    EXPECT_EQ(count_of(trace, "file save\\save.ini"), 0);
}

// The load screen's pixels beside slot 1's name, from the start of the
// second column to the panel's right edge, with that name in slot 1.
std::vector<uint8_t> second_column_beside_slot_1(const char* name) {
    const std::string script = std::string(kStartMenuIn) + "click 300 250\nwait 80\n" + kStartMenuConfirm + "wait 120\nshot load_slot_name.png\n";
    MenuRun run(script);
    SaveSlotTable t = empty_slot_table();
    t.state[1] = 2 * 5 - 1;
    t.state[6] = 2 * 7 - 1;
    std::strcpy(t.name[6], "Second column");
    std::strncpy(t.name[1], name, kSaveSlotNameBytes - 1);
    write_slot_table(run.root, t);
    run_start_menu();
    std::vector<uint8_t> pixels;
    const uint8_t* screen = plat::display_memory();
    for (int32_t y = kSlotPanelY + kSlotTop; y < kSlotPanelY + kSlotTop + kSlotSize; ++y)
        for (int32_t x = kSlotPanelX + kSlotColumnX[1]; x < kSlotPanelX + kSlotPanelWidth; ++x) pixels.push_back(screen[y * 640 + x]);
    return pixels;
}

TEST(StartMenu, ALongSlotNameStaysInItsColumn) {
    const std::vector<uint8_t> short_name = second_column_beside_slot_1("W");
    EXPECT_EQ(second_column_beside_slot_1(std::string(kSaveSlotNameBytes - 1, 'W').c_str()), short_name);
}

TEST(StartMenu, FilmsComeBackToTheMainMenuAndQuitLeaves) {
    const std::string film = "wait 80\n" + std::string(kStartMenuConfirm) + "wait 300\n";
    // A click beside the entries first takes the choice back and drops the
    // confirm button, which then answers no click.
    MenuRun run(std::string(kStartMenuIn) + "click 50 200\nwait 60\n" + kStartMenuConfirm + "wait 20\nclick 300 154\n" + film + "click 300 202\n" + film +
                "click 300 346\nwait 80\n" + kStartMenuConfirm + "wait 100\n");
    run_start_menu();
    EXPECT_EQ(g_quit_requested, 1);
    const std::string trace = run.trace();
    EXPECT_NE(trace.find("movie 100"), std::string::npos) << trace;
    EXPECT_NE(trace.find("movie 107"), std::string::npos);
    EXPECT_LT(trace.find("movie 100"), trace.find("movie 107"));
    EXPECT_EQ(lines_of(trace, "main-menu"), (std::vector<std::string>{"11 players 1", "2 players 1", "4 players 1"}));
    EXPECT_EQ(count_of(trace, "picture 0xA76D4D"), 3) << "the menu, and again after each film";
}

TEST(StartMenu, TheTurnCardShowsTheTeamAndGivesBackTheWordsItBorrows) {
    MenuRun run(std::string("wait 100\nshot turn.png\n") + kStartMenuConfirm + "wait 80\n");
    // The film player's id 999 shows the card of the player whose turn it is.
    g_turn_order[1] = 3;
    g_turn_order[2] = 2;
    g_turn_position = 2;
    g_player_team[2] = 5;
    g_hot_seat = 1;
    g_game_link.status_panel_shown = 1;
    g_cursor_enabled = 1;
    play_movie(999);
    EXPECT_EQ(g_hot_seat, 1);
    EXPECT_EQ(g_game_link.status_panel_shown, 1);
    EXPECT_EQ(g_cursor_enabled, 1);
    EXPECT_EQ(g_timer_paused, 1);
    EXPECT_FALSE(plat::quit_requested()) << "the click ended the card, not the script's end";
    EXPECT_NE(run.trace().find("turn-card 2"), std::string::npos);
}

// A game that ended (a career ended in debt at a month change, the clock
// stopped short of an event it had found ahead) leaves nothing of itself to
// the new game: no box of its calendar over the start menu, no career end.
TEST(StartMenu, ANewGameShowsNothingOfTheGameThatEnded) {
    MenuRun run(std::string("on_picture 0x26F754 20 376 230\n") + kStartMenuQuit + "wait 100\n");
    clear_calendar();
    add_calendar_event(GameDate{9, 5, 3, 1997, 9 * 360000}, 8, 1, 0, 0);
    g_pending_event = g_calendar_order[0];
    ASSERT_NE(g_pending_event, 0);
    g_career_over = 1;
    g_game_state = kStateNewGame;
    run_new_game_or_load(0);
    EXPECT_EQ(g_quit_requested, 1);
    const std::string trace = run.trace();
    EXPECT_EQ(trace.find("box 0x26F754"), std::string::npos) << trace;
    EXPECT_EQ(g_pending_event, 0);
    EXPECT_EQ(g_career_over, 0);
}

// The objectives' and the multi-player settings' sliders show as their
// screens come in, the knobs at their start too, with the rows they stand
// on whole: each screen as it opens looks as it does after its knobs were
// dragged away and back and its settings switched off and on again.
TEST(StartSetup, SlidersShowAsTheirScreensComeIn) {
    const std::string away = "move 600 300\nwait 60\n";
    auto drag_back = [](int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        return "move " + at + "\ndown\nwait 2\nmove " + std::to_string(x + 70) + " " + std::to_string(y) +
               "\nwait 3\nmove " + at + "\nwait 3\nup\nwait 5\n";
    };
    std::string two_players = "move 130 120\ndown\nwait 2\n";
    for (int x = 150; x <= 290; x += 20) two_players += "move " + std::to_string(x) + " 120\nwait 1\n";
    two_players += "wait 5\nup\nwait 5\n";
    const std::string card = std::string(kStartMenuConfirm) + "wait 260\n";
    std::string s = std::string(kStartMenuIn) + two_players + card;
    for (int p = 0; p < 2; ++p) s += card + kPlayerScreenTopGroup + kTeamChoiceConfirm;
    // The seasons to play switched on: its knob at the start of its track,
    // on the row's lower edge.
    s += "click 300 160\nwait 60\n" + away + "shot objectives.png\n" + drag_back(135, 175) + away +
         "shot objectives-dragged.png\n";
    s += "click 300 160\nwait 60\nclick 300 113\nwait 60\n" + std::string(kStartMenuConfirm) + "wait 400\n" + away +
         "shot settings.png\n";
    for (int k = 0; k < 4; ++k) {
        const std::string row = "click 300 " + std::to_string(66 + 47 * k) + "\nwait 60\n";
        s += row + row;
    }
    s += away + "shot settings-switched.png\n" + drag_back(133, 80) + away + "shot settings-dragged.png\nquit\n";
    Program p;
    const ProgramRun r = p.run(s, "NOVIDEO --max-ticks 100000", "sliders");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(shot_hash(r.trace, "objectives.png"), shot_hash(r.trace, "objectives-dragged.png"));
    EXPECT_EQ(shot_hash(r.trace, "settings.png"), shot_hash(r.trace, "settings-switched.png"));
    EXPECT_EQ(shot_hash(r.trace, "settings.png"), shot_hash(r.trace, "settings-dragged.png"));
    EXPECT_NE(shot_hash(r.trace, "objectives.png"), shot_hash(r.trace, "settings.png"));
}

// A quick start is set up as the menu's choice of one player: the set-up
// made afresh, the team taken, the objectives and the several-players
// settings as they stand by default (a player added later finds them).
TEST(StartSetup, AQuickStartIsTheMenusChoiceOfOnePlayer) {
    MenuRun run;
    for (SliderSetting& s : g_multiplayer_settings) s = SliderSetting{};
    g_turn_time_minutes = g_training_day_allowance = 0;
    g_mission[0] = 0;
    g_team_taken[5] = 1;
    choose_one_player_game(3);
    EXPECT_EQ(g_player_count, 1);
    EXPECT_EQ(g_current_team, 3);
    EXPECT_EQ(g_player_team[1], 3);
    EXPECT_EQ(g_player_team[2], 0);
    EXPECT_EQ(g_team_taken[3], 1);
    EXPECT_EQ(g_team_taken[5], 0);
    EXPECT_EQ(g_turn_time_minutes, 5);
    EXPECT_EQ(g_training_day_allowance, 25);
    EXPECT_EQ(g_weekend_turn_minutes_a, 5);
    EXPECT_EQ(g_weekend_turn_minutes_b, 5);
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) EXPECT_EQ(g_multiplayer_settings[k].enabled, 1) << k;
    EXPECT_EQ(g_objectives_off, 1);
    EXPECT_EQ(g_mission[0], 1);
}

// Without save files a bad table reads as empty slots (a table of another
// size is written again, with nothing in it to lose).
TEST(SaveSlotTable, BadTablesReadAsEmptySlots) {
    HeadlessPlatform platform;
    const fs::path root = make_game_root(platform.dir);
    plat::set_root(root);
    g_overdue_mode = kOverdueMode;   // the rebuilt table's message answers unseen
    SaveSlotTable good = empty_slot_table();
    good.state[1] = 1;                          // team 1
    good.state[2] = 37;                         // team 19
    good.state[4] = 2;                          // even: no team's picture
    good.state[5] = 40;
    good.state[6] = -3;
    std::memset(good.name[1], 'A', kSaveSlotNameBytes);   // no end
    std::strcpy(good.name[2], "Second");
    write_slot_table(root, good);
    EXPECT_EQ(load_save_slot_table(), 1);
    EXPECT_EQ(g_save_slots.state[1], 1);
    EXPECT_EQ(g_save_slots.state[2], 37);
    for (int i : {3, 4, 5, 6}) EXPECT_EQ(g_save_slots.state[i], kSaveSlotEmpty) << i;
    EXPECT_EQ(std::strlen(g_save_slots.name[1]), static_cast<size_t>(kSaveSlotNameBytes - 1));
    EXPECT_STREQ(g_save_slots.name[2], "Second");

    struct Case {
        const char* what;
        size_t bytes;   // 0: no file
    } cases[] = {{"no file", 0}, {"short", sizeof(SaveSlotTable) - 1}, {"long", sizeof(SaveSlotTable) + 1}};
    for (const Case& c : cases) {
        fs::remove(root / "SAVE" / "save.ini");
        if (c.bytes != 0) {
            std::vector<uint8_t> bytes(c.bytes, 0);
            std::memcpy(bytes.data(), &good, std::min(c.bytes, sizeof good));
            write_binary_file(root / "SAVE" / "save.ini", bytes);
        }
        EXPECT_EQ(load_save_slot_table(), 0) << c.what;
        for (int i = 1; i <= kSaveSlots; ++i) EXPECT_EQ(g_save_slots.state[i], kSaveSlotEmpty) << c.what;
        EXPECT_EQ(plat::file_size(kSaveSlotTableFile), int64_t{sizeof(SaveSlotTable)}) << c.what;
    }
}
