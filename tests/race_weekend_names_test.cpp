// The race weekend's screens that name drivers and teams, played through as
// one player and as the second of two in hot seat, with the world's own
// names and with the widest the editors take (tests/widest_names_support.h):
// each screen's texts checked as it shows (engine/text_check.h). A name
// keeps to its place, whole or fitted (the first name to its initial, the
// short name where even that is too wide), never cut letter by letter nor
// run over its neighbour.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/fonts.h"
#include "engine/main_state.h"
#include "engine/random.h"
#include "engine/screen_probe.h"
#include "engine/sprite_sets.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "program_walk_support.h"
#include "race/garage_session_screen.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/setup_screen_layout.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "weekend_tyres_support.h"
#include "widest_names_support.h"
#include "world/hot_seat.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

enum class Names { own, widest };

std::string names_label(Names n) { return n == Names::widest ? "widest" : "own"; }

// A look at the running screen: its texts checked, its picture kept as a
// shot named after the names, the players and the screen.
struct Looks {
    std::string prefix;
    std::string operator()(const std::string& screen) const {
        return "move 630 5\nwait 5\nprobe\nshot " + prefix + "-" + screen + ".png\n";
    }
};

std::string click_in(const setup_layout::Box& b) {
    return "click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\n";
}

// What the text check finds that the screens' own places make, not the
// names (it shows with any names): the gear scale's figures stand on the
// gear markers' lines, the speed slider's knob at its fastest covers
// the label "fast" beside the groove.
bool known_finding(const std::string& screen, const std::string& text) {
    return (screen == "SETUP1.HLP" && (text == "across \"2\"" || text == "across \"5\"")) ||
           (screen == "KOMMAND.HLP" && text == "covered \"fast\"");
}

struct WeekendNames : ::testing::TestWithParam<Names> {
    InputScreen screen;
    std::string who;
    void start(std::initializer_list<int32_t> teams) {
        start_editors_engine();
        random_seed(52);
        start_new_world(teams);
        g_objectives_off = 1;
        g_scripted_result_count = 0;
        reset_race_session_words();
        if (GetParam() == Names::widest) {
            // The short names as the editors make them, from font D's widths.
            load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
            unpack_font_glyphs();
            give_widest_names();
            // The tracks' special features at their record's sixty characters.
            for (TrackRecord& t : g_tracks) std::memset(t.features, 'W', sizeof t.features);
            // The podiums of the races as such a world runs them.
            for (RaceResultRecord& r : g_race_results)
                for (PodiumEntry& p : r.podium) {
                    std::snprintf(p.driver, sizeof p.driver, "%s", kWidestPersonName);
                    std::snprintf(p.team, sizeof p.team, "%s", kWidestTeamShortName);
                }
            free_element_frames(g_font_d, kCodedFontGlyphs);
            free_element_frames(g_font_d_source, kCodedFontGlyphs);
        }
        who = names_label(GetParam()) + (teams.size() > 1 ? "-2p" : "-1p");
        plat::set_script_probe(trace_screen_probe);
        text_log::set_text_log_on(true);
    }
    ~WeekendNames() override {
        plat::set_script_probe(nullptr);
        text_log::reset_text_log();
        g_garage_session_live = 0;
        g_sim_speed = 159;
        g_weekend_left = g_weekend_over = 0;
        g_quit_requested = 0;
        reset_race_session_words();
        stop_game_timer();
    }
    // The screens the script looked at, in order, and every finding of the
    // text check on them but the screens' own. The pit stop, which the
    // walks never reach, has its help where a player points, as theirs.
    void expect_screens(const std::vector<std::string>& expected) {
        const std::string trace = screen.platform.trace_text();
        std::vector<std::string> seen;
        for (const walk::Probe& p : walk::read_probes(trace)) {
            seen.push_back(p.name);
            for (size_t i = 0; i < p.texts.size(); ++i)
                if (!known_finding(p.name, p.texts[i])) ADD_FAILURE() << who << " " << p.name << ": " << p.text_details[i];
            if (p.name != "PSTAND.HLP") continue;
            const std::filesystem::path game = KORVANTA_GAME_DIR;
            EXPECT_TRUE(p.help_on) << who;
            EXPECT_EQ(walk::help_mismatch(game, p), "") << who;
            for (const walk::HelpFinding& f : walk::help_cover_findings(game, p))
                ADD_FAILURE() << who << " " << p.name << " " << f.check << ": " << f.detail;
        }
        EXPECT_EQ(seen, expected) << trace.substr(trace.size() > 6000 ? trace.size() - 6000 : 0);
    }
};

// One player's weekend: the first training's "GARAGE" and every screen it
// opens (the set-up of each car, the tyre sets, the presets, the pit box
// before and after the cars went out, the participants, the laptop, the
// schedule, the timing monitor and the 3D garage), the hub and the pit wall
// before the qualifying, the qualifying's results and the overview after
// them, the race on its screen, a stop in the box, the inspection and the
// results.
TEST_P(WeekendNames, OnePlayerSeesEveryNameInItsPlace) {
    start({9});
    namespace S = setup_layout;
    const Looks look{who};
    const std::string back = "click 160 2 right\nwait_picture 0xDB01C8\nwait 40\n";
    const std::string garage =
        "wait 40\n" + look("garage") +
        // The set-up of car 1 and car 2 in their boxes, and the presets.
        "click 320 427\nwait 80\n" + click_in(S::kCarButtons[0]) + "wait 20\n" + look("setup-car1") +
        click_in(S::kCarButtons[1]) + "wait 20\n" + look("setup-car2") + click_in(S::kTyrePanel) + "wait 80\n" +
        look("tyre-sets") + back + "click 320 427\nwait 80\n" + click_in(S::kPresets) + "wait 40\n" +
        look("presets") + "click 160 2 right\nwait 40\n" + click_in(S::kLeave) + "wait_picture 0xDB01C8\nwait 40\n" +
        // The pit box, both cars sent out.
        "click 320 447\nwait_picture 0x20265A1\nwait 40\n" + look("pit-box") + "on_picture 0x26F754 40 376 230\n" +
        pit_box_runs_script() + "wait 200\n" + look("pit-box-out") + "on_picture 0x26F754 off\n" + back +
        // The session a twelfth of the fastest speed on, so that the cars
        // are timed meanwhile: the participants, the laptop, the schedule,
        // the monitor, and the 3D garage, whose view follows car 1 across
        // its timing points.
        "click 300 350\nwait 20\n" + "click 263 427\nwait 80\n" + look("participants") + back +
        "click 60 383\nwait 80\n" + look("laptop") + back + "click 170 383\nwait 80\n" + look("schedule") + back +
        "click 390 383\nwait 400\n" + look("monitor") + back + "click 280 383\nwait 600\n" + look("garage-3d") + back +
        "click 159 350\nwait 20\n";
    const std::string hub = look("hub") + "click 419 216\nwait_picture 0x1CF7CEC\nwait 30\n" + look("pit-wall") +
                            "click 160 2 right\nwait_picture 0x6FFD28\nwait 40\n";
    const std::string overview = look("overview") + "click 160 411\nwait 80\n" + look("season-history") +
                                 "click 209 448\nwait 40\n" + look("constructors") +
                                 "click 160 2 right\nwait_picture 0x8ECF95\nwait 40\n";
    std::string s = weekend_to_race_script(true, garage, hub, "wait 400\n" + look("qualifying-results"), overview);
    s += "wait 100\n" + look("race") + "drag 172 19 430 19\nwait 150\n" + look("race-running") + kRaceFastestAgain +
         "wait_picture 0x89B787 100000\nwait 60\n" + look("pit-stop") +
         "wait_picture 0x3900000 400000\nwait 60\n" + look("inspection") + "wait 400\nclick 320 240\n" +
         "wait_picture 0x761B3B 200000\nwait 400\n" + look("race-results") + kRaceFastestAgainOff + "on_picture 0x26F754 off\nclick 160 2 right\nwait 100\nquit\n";
    play_scripted_weekend(s);
    expect_screens({"GARAGE.HLP", "SETUP1.HLP", "SETUP1.HLP", "REIFEN.HLP", "SETUP4.HLP", "TAKTIK.HLP", "TAKTIK.HLP",
                    "TAKTIK2.HLP", "LAPTOP.HLP", "WETTER.HLP", "QUALIFY.HLP", "RACE3D.HLP", "RENBUERO.HLP",
                    "TAKTIK1.HLP", "FIA.HLP", "RTERMINE.HLP", "STAT.HLP", "STAT.HLP", "KOMMAND.HLP", "KOMMAND.HLP", "PSTAND.HLP", "DUMMY.HLP", "FIA.HLP"});
}

// The second of two players in hot seat: the turns' screens answered as
// they come (the turn cards, the questions, the hub's way to the overview,
// the "GARAGE" at the fastest speed, the timing monitor left) until the
// qualifying runs for both on the race session screen, where the second
// player's block of the panel bar opens his pit box, set-up and drivers
// (the first's sends his cars out too); the qualifying's results; the race
// and its results.
TEST_P(WeekendNames, TheSecondOfTwoPlayersSeesEveryNameInItsPlace) {
    start({2, 3});
    g_hot_seat = 1;
    g_turn_time_minutes = 30;
    const Looks look{who};
    const std::string race_screen = "wait_picture 0xD81D26\nwait 20\n";
    std::string s = "on_picture 0xA76D4D 150 250 436\non_picture 0x26F754 40 376 230\n"
                    "on_picture 0x6FFD28 60 580 455\non_picture 0xDB01C8 40 172 351 drag 430 351\n"
                    "on_picture 0x8D8F8B 40 160 2 right\non_picture 0x3900000 400 320 240\n";
    s += start_sessions_until("0xD81D26", 120, 100) + "wait_picture 0xD81D26 400000\nwait 20\n" + look("qualifying");
    s += "click 216 430\nwait_picture 0x20265A1\nwait 40\n" + look("pit-box") + pit_box_runs_script() + look("pit-box-out") +
         "click 160 2 right\n" + race_screen + "click 231 451\nwait 80\n" + look("setup") + "click 160 2 right\n" +
         race_screen + "click 263 430\nwait 80\n" + look("participants") + "click 160 2 right\n" + race_screen + "click 56 430\nwait_picture 0x20265A1\nwait 40\n" + pit_box_runs_script() +
         "click 160 2 right\n" + race_screen;
    s += "drag 172 19 430 19\nwait_picture 0x761B3B 400000\nwait 400\n" + look("qualifying-results") + "click 160 2 right\n";
    s += "wait 100\n" + start_sessions_until("0xD81D26", 120, 100) + "wait_picture 0xD81D26 400000\nwait 100\n" +
         look("race") + "drag 172 19 430 19\nwait 150\n" + look("race-running") + kRaceFastestAgain +
         "wait_picture 0x761B3B 400000\nwait 400\n" + look("race-results") + kRaceFastestAgainOff +
         "on_picture 0x761B3B off\nclick 160 2 right\nwait 100\nquit\n";
    play_scripted_weekend(s);
    expect_screens({"MKOMMAND.HLP", "TAKTIK.HLP", "TAKTIK.HLP", "SETUP1.HLP", "TAKTIK2.HLP", "FIA.HLP", "MKOMMAND.HLP",
                    "MKOMMAND.HLP", "FIA.HLP"});
}

INSTANTIATE_TEST_SUITE_P(Names, WeekendNames, ::testing::Values(Names::own, Names::widest),
                         [](const ::testing::TestParamInfo<Names>& i) { return names_label(i.param); });

} // namespace
