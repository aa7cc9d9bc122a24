// The program as a player starts it, headless: console lines, exit codes,
// the files it leaves, and its walk through the state loop read from the
// trace (main states, pictures by offset, the settings file written).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "development/parts_store_layout.h"
#include "engine/settings.h"
#include "platform/files.h"
#include "world/driver_record.h"
#include "world/records/player_state.h"
#include "world/records/save_header.h"
#include "world/records/save_tables.h"
#include "world/save_slots.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string config_file(const ConfigRecord& c) {
    std::string b(kConfigFileBytes, '\0');
    encode_settings(c, reinterpret_cast<uint8_t*>(b.data()));
    return b;
}

std::vector<std::string> list(std::initializer_list<const char*> items) { return {items.begin(), items.end()}; }

// From the development site to the parts store: a set more of each compound
// the next trip loads and of rain tyres (a click each, the counter's order
// kept from visit to visit), bought, and back to the site.
std::string store_tyres_script(int compound1, int compound2) {
    namespace L = parts_store_layout;
    auto one_more = [](int compound) {
        return "click " + std::to_string(L::counter_button_x(1)) + " " + std::to_string(L::counter_button_y(compound)) +
               "\nwait 5\n";
    };
    return kSiteToPartsStore + one_more(compound1) + one_more(compound2) + one_more(5) +
           "click " + std::to_string(L::kBuyX + L::kBuyWidth / 2) + " " + std::to_string(L::kBuyY + L::kBuyHeight / 2) +
           "\nwait 10\nclick 18 458\nwait_picture 0x2E6694\nwait 30\n";
}

// The first file in the folder with this name in any case.
fs::path find_any_case(const fs::path& folder, const std::string& name) {
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string a = e.path().filename().string(), b = name;
        for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (a == b) return e.path();
    }
    return {};
}

constexpr const char* kQuitAtStartMenu = "wait_picture 0xA76D4D\nquit\n";

std::string box_line() {
    std::string line;
    for (int i = 0; i < 56; ++i) line += "\u2500";
    return line + "\n";
}

} // namespace

TEST(ProgramStartup, FirstAndLaterStartToTheStartMenuAndOut) {
    Program p;
    const ProgramRun first = p.run(kQuitAtStartMenu, "", "first");
    ASSERT_EQ(first.code, 0) << first.out;

    const std::string version = read_text_file(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "VERSION.INF");
    ASSERT_EQ(version.size(), 14u) << "the content step writes 4 version and 10 date characters";
    EXPECT_EQ(first.out.find(box_line() + "Korvanta  Version " + version.substr(0, 4) + " EV1 of " + version.substr(4) +
                             " \n" + box_line() + "Mouse driver found.\n"),
              0u)
        << first.out;
    EXPECT_NE(first.out.find("start sound system ... successful \n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Start program." + std::string(10, '.') + "\n"), std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("No video."), std::string::npos);

    // The first start leaves its marker and plays the long intro.
    const fs::path marker = find_any_case(p.root / "SAVE", "intro.inf");
    ASSERT_FALSE(marker.empty());
    EXPECT_EQ(read_text_file(marker), std::string(1, '\x01'));
    EXPECT_NE(first.trace.find(" movie 100 intro.mov\n"), std::string::npos) << first.trace;
    EXPECT_EQ(trace_events(first.trace, "state"), list({"4"}));
    EXPECT_NE(first.trace.find(" sprites cursor 0x5F5BC 18 frames, help pointers 0xAFFFB3 2 frames\n"),
              std::string::npos)
        << first.trace;
    EXPECT_NE(first.trace.find(" sprites turn bar 0xBB7891 1 frames\n"), std::string::npos);
    EXPECT_NE(first.trace.find(" samples 1..11 loaded 11\n"), std::string::npos);
    EXPECT_EQ(trace_events(first.trace, "picture"), list({"0xA76D4D"}));
    EXPECT_EQ(read_text_file(p.save("QX.CFG")), config_file(kDefaultConfig)) << "defaults when there was no file";

    // A later start: the short intro, and the settings go back as they came.
    const ConfigRecord mine = {0, 1, 0, 1, 80, 0, 3};
    write_text_file(p.save("QX.CFG"), config_file(mine));
    const ProgramRun later = p.run(kQuitAtStartMenu, "NOVIDEO", "later");
    ASSERT_EQ(later.code, 0) << later.out;
    EXPECT_NE(later.out.find("No video.\nMouse driver found.\n"), std::string::npos) << later.out;
    EXPECT_NE(later.trace.find(" movie 200 intro_s1.mov skipped\n"), std::string::npos) << later.trace;
    EXPECT_EQ(later.trace.find(" movie 100"), std::string::npos);
    EXPECT_EQ(read_text_file(p.save("QX.CFG")), config_file(mine));
    EXPECT_NE(later.trace.find(" file save\\QX.CFG 28\n"), std::string::npos);
}

// The films come with the music: a game folder whose CD folder is gone or
// holds no track starts without music and without the intro film, and
// still leaves the first start's marker.
TEST(ProgramStartup, WithoutMusicTheIntroFilmIsSkipped) {
    for (const bool empty_folder : {false, true}) {
        SCOPED_TRACE(empty_folder ? "an empty CD folder" : "no CD folder");
        Program p;
        fs::remove(p.root / "CD");
        if (empty_folder) fs::create_directory(p.root / "CD");
        const ProgramRun r = p.run(kQuitAtStartMenu);
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.trace.find(" music off no tracks\n"), std::string::npos) << r.trace;
        EXPECT_NE(r.trace.find(" movie 100 intro.mov skipped: no music\n"), std::string::npos) << r.trace;
        EXPECT_EQ(r.trace.find(" movie 100 end"), std::string::npos) << "no film shown";
        EXPECT_FALSE(find_any_case(p.root / "SAVE", "intro.inf").empty());
        EXPECT_EQ(trace_events(r.trace, "picture"), list({"0xA76D4D"}));
    }
}

TEST(ProgramStartup, WithoutSoundTheSwitchesAreWrittenAsRead) {
    Program p;
    const ConfigRecord mine = {1, 1, 0, 1, 120, 1, 2};
    write_text_file(p.save("QX.CFG"), config_file(mine));
    const ProgramRun r = p.run(kQuitAtStartMenu, "--nosound NOVIDEO");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("start sound system ... failed !\nNo sound.\n"
                         "Sound is switched off (--nosound).\nStart program..........."),
              std::string::npos)
        << r.out;
    EXPECT_EQ(read_text_file(p.save("QX.CFG")), config_file(mine));
}

TEST(ProgramStartup, NoMouseDriverEndsTheStartWithCodeOne) {
    Program p;
    const ProgramRun r = p.run(kQuitAtStartMenu, "--nomouse NOVIDEO");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("No video.\nNo mouse driver found. Terminated.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Start program"), std::string::npos);
    EXPECT_FALSE(fs::exists(p.save("QX.CFG"))) << "a failed start writes no settings";
    EXPECT_TRUE(trace_events(r.trace, "state").empty());
}

TEST(ProgramStartup, AMissingOrEmptyDataFileEndsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* file;
        bool empty;   // else missing
        const char* line;
    };
    const Case cases[] = {
        {"FAHRER.DAT", true, "DATA97_E\\FAHRER.DAT: holds no whole record"},
        {"INGS.DAT", true, "DATA97_E\\INGS.DAT: holds no whole record"},
        {"SPONSOR.DAT", true, "DATA97_E\\SPONSOR.DAT: holds no whole record"},
        {"STRINFO.DAT", false, "the data file DATA97_E\\STRINFO.DAT is missing"},
        {"STRECKEN.DAT", false, "the data file DATA97_E\\STRECKEN.DAT is missing"},
    };
    for (const Case& c : cases) {
        Program p;
        // The data folder of this game only: a copy in place of the link.
        const fs::path data = p.root / "DATA97_E";
        fs::remove(data);
        fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
        const fs::path file = data / c.file;
        fs::remove(file);
        if (c.empty) write_text_file(file, "");
        const ProgramRun r = p.run(kQuitAtStartMenu, "NOVIDEO", c.file);
        EXPECT_EQ(r.code, 1) << c.file;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
        EXPECT_TRUE(trace_events(r.trace, "state").empty()) << c.file;
    }
}

// A value out of its range in a data file is replaced and the game goes on;
// the player is told on the screen on show (the start menu, or the
// headquarters of a quick start), not only on the console.
TEST(ProgramStartup, ADataFileWithBadValuesIsToldOnTheScreen) {
    struct Case {
        const char* name;
        const char* args;
        const char* script;
    };
    const Case cases[] = {
        {"menu", "NOVIDEO", "wait_picture 0xA76D4D\nwait 100\nclick 376 230\nwait 50\nquit\n"},
        {"quick", kQuickStartTeam9, "wait_picture 0x4ED5DB\nwait 100\nclick 376 230\nwait 50\nquit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        const fs::path data = p.root / "DATA97_E";
        fs::remove(data);
        fs::copy(fs::path(KORVANTA_GAME_DIR) / "DATA97_E", data);
        std::string drivers = read_text_file(data / "FAHRER.DAT");
        ASSERT_GE(drivers.size(), sizeof(DriverRecord));
        const int32_t talent = 999;
        drivers.replace(offsetof(DriverRecord, talent), sizeof talent, reinterpret_cast<const char*>(&talent),
                        sizeof talent);
        write_text_file(data / "FAHRER.DAT", drivers);
        const ProgramRun r = p.run(c.script, c.args, c.name);
        ASSERT_EQ(r.code, 0) << r.out << r.trace;
        EXPECT_NE(r.out.find("FAHRER.DAT: record 1: talent 999 lies outside 0..100"), std::string::npos) << r.out;
        EXPECT_NE(r.trace.find("box 0x26F754 Bad values in a data file:"), std::string::npos) << r.trace;
        EXPECT_EQ(trace_events(r.trace, "box").size(), 1u) << "told once";
    }
}

TEST(ProgramStartup, AWindowRunWithoutADisplaySaysSoAndFails) {
    Program p;
    const fs::path out = p.dir / "no-display.txt";
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '") + KORVANTA_BINARY +
                            "' NOVIDEO --nosound --root '" + p.root.string() + "' > '" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    EXPECT_NE(read_text_file(out).find("korvanta: cannot open a window"), std::string::npos) << read_text_file(out);
}

TEST(ProgramStartup, AMissingOrBrokenArchiveEndsTheStartWithOneLine) {
    Program p;
    fs::remove(p.root / "3D.RSC");
    ProgramRun r = p.run(kQuitAtStartMenu);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("korvanta: 3D.RSC: missing\n"), std::string::npos) << r.out;
    EXPECT_TRUE(trace_events(r.trace, "state").empty());

    write_text_file(p.root / "3D.RSC", std::string("\x03\0\0\0\x01\0\0\0", 8));
    r = p.run(kQuitAtStartMenu);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("korvanta: 3D.RSC: shorter than its index\n"), std::string::npos) << r.out;
}

TEST(ProgramStateLoop, TimeUpThenANewGameThenQuitFromTheStartMenu) {
    Program p;
    // Start menu: its confirm button plays alone; headquarters: E ends the playing time;
    // the notice (left button), "Begin new game ?" (right: yes); the start
    // menu again: its quit entry leaves.
    const ProgramRun r = p.run(
        std::string(kStartMenuNewGame) +
        "wait_picture 0x4ED5DB\nwait 30\nkey E\n"
        "wait_picture 0xAFD2EE\nwait 100\nclick 266 230\nwait 150\nclick 376 230\n" +
        kStartMenuQuit + "wait 100\n",
        "NOVIDEO");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "state"), list({"4", "3", "5", "6"})) << r.trace;
    EXPECT_EQ(trace_events(r.trace, "picture"), list({"0xA76D4D", "0x4ED5DB", "0xAFD2EE", "0xAFD2EE", "0xA76D4D"}));
    EXPECT_EQ(trace_events(r.trace, "end-of-game"), list({"2"}));
    EXPECT_EQ(trace_events(r.trace, "question"), list({"Begin new game ? yes"}));
    EXPECT_EQ(trace_events(r.trace, "file").back(), "save\\QX.CFG 28");
    EXPECT_EQ(r.trace.find(" quit\n"), std::string::npos) << "the state loop ended by itself, not by the platform";
}

TEST(ProgramStateLoop, MissionAchievedKeepPlayingThroughTheSiteAndAWeekend) {
    Program p;
    // Headquarters: W marks the objective achieved and goes to the site; the
    // guard there opens the dialogue; yes keeps playing at the site; R runs
    // the weekend (played through its hub), which ends back at the site; Esc leaves. The race's
    // notice pictures (points, a retirement) wait for a left click: two
    // clicks beside every hot zone of the site's hub close what comes.
    const ProgramRun r = p.run(
        std::string(kStartMenuNewGame) +
        "wait_picture 0x4ED5DB\nwait 30\nkey W\n"
        "wait_picture 0xAFD2EE\nwait 100\nclick 376 230\n"
        "wait_picture 0x2E6694\nwait 30\n" + depart_script(1, 2, 2) + weekend_script() +
        "wait 100\nclick 20 140\nwait 100\nclick 20 140\nwait 100\nkey Esc\nwait 100\n",
        "NOVIDEO");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "state"), list({"4", "3", "1", "5", "1", "2", "1"})) << r.trace;
    EXPECT_EQ(trace_events(r.trace, "end-of-game"), list({"3"}));
    std::vector<std::string> pictures = trace_events(r.trace, "picture");
    std::erase_if(pictures, [](const std::string& p) { return p == "0x2A00000" || p == "0x2A40000"; });
    // The weekend's own pictures: the arrival, hub, "GARAGE", timing monitor, overview, results, race session,
    // inspection, the pit box of the qualifying's runs, the pit wall of the race's tactics and the pit-stop
    // screen of the planned stops in the race.
    std::erase_if(pictures, [](const std::string& p) {
        for (const char* w : {"0x94057B", "0x9764AF", "0x6FFD28", "0xDB01C8", "0x6F5AE1", "0x8D8F8B", "0x8ECF95",
                              "0x761B3B", "0xD81D26", "0x3900000", "0x20265A1", "0x1CF7CEC", "0x89B787"})
            if (p == w) return true;
        return false;
    });
    EXPECT_EQ(pictures, list({"0xA76D4D", "0x4ED5DB", "0xAFD2EE", "0x2E6694", "0x6BABBC", "0x1490D24", "0x14EBC03",
                              "0x1490D24", "0x14BDC83", "0x1490D24", "0x2E6694"}));
    EXPECT_EQ(trace_events(r.trace, "departure"), list({"race 1 travel 500000"}));
    EXPECT_EQ(trace_events(r.trace, "race-weekend"), list({"100"}));
    EXPECT_TRUE(trace_events(r.trace, "question").empty());
    EXPECT_TRUE(fs::exists(p.save("QX.CFG")));
}

// Without a sponsor the quick start's team is out of money in spring: the
// newspaper's date moves the clock a month a click (the boxes of the races
// it misses answered no), and on 1 April the bank ends the career. The
// end-of-game dialogue follows at once with its picture and the question
// of a new game, here answered no, which ends the program.
TEST(ProgramStateLoop, ACareerEndedByDebtLeadsToTheEndOfGameDialogue) {
    Program p;
    std::string script = "wait_picture 0x4ED5DB\nwait 30\non_picture 0x26F754 30 265 229\n";
    for (int month = 0; month < 12; ++month) script += "click 300 350\nwait 40\nclick 470 27\nwait 110\n";
    const ProgramRun r = p.run(script + "wait 500\n", "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "finance"), list({"career ended by debt"}));
    EXPECT_EQ(trace_events(r.trace, "state"), list({"4", "3", "5"})) << r.trace;
    EXPECT_EQ(trace_events(r.trace, "end-of-game"), list({"1"}));
    const std::vector<std::string> pictures = trace_events(r.trace, "picture");
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(pictures.end() - 2, pictures.end()), list({"0x69D750", "0xAFD2EE"}));
    EXPECT_EQ(trace_events(r.trace, "question"), list({"Begin new game ? no"}));
    EXPECT_EQ(r.trace.find(" quit\n"), std::string::npos) << "the state loop ended by itself, not by the platform";
}

TEST(ProgramQuickStart, StartsAOnePlayerGameWithoutTheStartMenuOnce) {
    Program p;
    // Straight to the headquarters; the time up and a new game then show the
    // start menu as usual, whose quit entry leaves.
    const ProgramRun r = p.run(
        "wait_picture 0x4ED5DB\nwait 30\nkey E\n"
        "wait_picture 0xAFD2EE\nwait 100\nclick 266 230\nwait 150\nclick 376 230\n" +
            std::string(kStartMenuQuit) + "wait 100\n",
        "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "quick-start"), list({"9"}));
    EXPECT_EQ(trace_events(r.trace, "state"), list({"4", "3", "5", "6"})) << r.trace;
    EXPECT_EQ(trace_events(r.trace, "picture"), list({"0x4ED5DB", "0xAFD2EE", "0xAFD2EE", "0xA76D4D"}));
    // The other folders' parts of the opening position, each once.
    for (const char* step : {"new-game init_leader_settings", "fax posted kind 1 about 0 at 0",
                             ": group 6 id 15 "})
        EXPECT_EQ(count_of(r.trace, step), 1) << step;
}

// The transporter departs from the ramp for the weekend, whose race runs
// through the session step with the player's cars; the weekends are booked
// once a race, the same twice. The cars take compounds A and B, then C and
// D, as far as the new game's tyres carry them while no store sells more.
// The clicks beside every hot zone close the race's notice pictures.
TEST(ProgramQuickStart, WeekendsFromTheRampAreBookedOnceARaceTheSameEachRun) {
    Program p;
    const std::string close_notices = "wait 100\nclick 20 140\nwait 30\nclick 20 140\nwait 30\nclick 20 140\n";
    // Three weekends, their tyres bought in the parts store before the first trip.
    // Without a sponsor's money the team is too deep in debt to buy more after the
    // first race, and its debts end the career in May. The sanitizer build plays
    // the first two (test_support.h).
    const int kRaces = sample_of(LongRun::quick_start_races, 3);
    std::string script = "wait_picture 0x4ED5DB\nwait 30\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n" +
                         store_tyres_script(1, 2) + store_tyres_script(3, 4) + depart_script(1, 2, 2) + weekend_script();
    for (int race = 2; race <= kRaces; ++race)
        script += close_notices + "wait 100\n" + (race % 2 == 0 ? depart_script(3, 4) : depart_script(1, 2)) +
                  weekend_script();
    script += close_notices + "wait 200\nquit\n";
    // Both runs start as a later start does (the dice seeded from the clock).
    write_text_file(p.save("INTRO.INF"), std::string(1, '\1'));
    const ProgramRun first = p.run(script, "NOVIDEO --clock 1000 --quick-start 9", "first");
    ASSERT_EQ(first.code, 0) << first.out << first.trace;
    std::vector<std::string> booked;
    for (int race = 1; race <= kRaces; ++race) booked.push_back("race " + std::to_string(race) + " mode 0");
    std::vector<std::string> evaluated;
    for (const std::string& e : trace_events(first.trace, "race-evaluation"))
        if (e.rfind("race ", 0) == 0) evaluated.push_back(e);
    EXPECT_EQ(evaluated, booked);
    // The weekends' race lines (the clock's lines of events taken off are kind "weekend" too).
    const auto race_lines = [](const std::string& trace) {
        std::vector<std::string> out;
        for (const std::string& w : trace_events(trace, "weekend"))
            if (w.rfind("race ", 0) == 0) out.push_back(w);
        return out;
    };
    const std::vector<std::string> weekends = race_lines(first.trace);
    EXPECT_EQ(count_of(first.trace, " departure race "), kRaces);
    ASSERT_EQ(weekends.size(), static_cast<size_t>(kRaces));
    EXPECT_EQ(weekends[kRaces - 1].rfind("race " + std::to_string(kRaces) + " ", 0), 0u) << weekends[kRaces - 1];
    const ProgramRun second = p.run(script, "NOVIDEO --clock 1000 --quick-start 9", "second");
    EXPECT_EQ(race_lines(second.trace), weekends);
}

// --- a whole season ------------------------------------------------------------------


// A season of seventeen weekends through the screens from a quick start:
// five sponsors signed at the headquarters (their money carries the team
// through the year's costs and its credit rating), the leaders' spending
// switched off but the technical director's, one set of each compound bought
// in the parts store before every trip, each race booked once. The
// sanitizer build plays its first weekends (test_support.h).
TEST(ProgramSeason, SeventeenWeekendsBuyTheirTyresInTheStoreAndAreEachBookedOnce) {
    Program p;
    const int kRaces = sample_of(LongRun::recipe_season_races, 17);
    write_text_file(p.save("INTRO.INF"), std::string(1, '\1'));
    const ProgramRun r = p.run(recipe_season_script(kRaces), kRecipeSeasonArguments, "season");
    ASSERT_EQ(r.code, 0) << r.out;

    EXPECT_EQ(count_of(r.trace, " offer signed sponsor "), 5);
    // Pennick's only leaders are its chief mechanic and technical director.
    EXPECT_EQ(count_of(r.trace, " leaders job 4 delegated 0\n"), 1);
    std::vector<std::string> bought;
    for (const std::string& e : trace_events(r.trace, "parts-store"))
        if (e.rfind("buy tyres ", 0) == 0) bought.push_back(e);
    EXPECT_EQ(bought, std::vector<std::string>(static_cast<size_t>(kRaces), "buy tyres 1 1 1 1 1 paid 40000"));
    std::vector<std::string> booked, evaluated, departed;
    for (int race = 1; race <= kRaces; ++race) booked.push_back("race " + std::to_string(race) + " mode 0");
    for (const std::string& e : trace_events(r.trace, "race-evaluation"))
        if (e.rfind("race ", 0) == 0) evaluated.push_back(e);
    EXPECT_EQ(evaluated, booked);
    for (const std::string& e : trace_events(r.trace, "departure")) departed.push_back(e.substr(0, e.find(" travel")));
    std::vector<std::string> trips;
    for (int race = 1; race <= kRaces; ++race) trips.push_back("race " + std::to_string(race));
    EXPECT_EQ(departed, trips);
    EXPECT_EQ(r.trace.find("career ended by debt"), std::string::npos);
    // Only a car with a qualifying place starts: in the season some of the
    // 24 miss the 107 % (which ones and when the session's chance decides,
    // and its seed follows the screens' timing), and every race starts its
    // grid.
    const std::vector<std::string> starts = trace_events(r.trace, "session");
    std::vector<std::string> grids;
    for (const std::string& e : starts)
        if (e.rfind("race starts ", 0) == 0) grids.push_back(e);
    ASSERT_EQ(grids.size(), static_cast<size_t>(kRaces));
    int fewest = 24;
    for (const std::string& g : grids) {
        int cars = 0, own = 0;
        ASSERT_EQ(std::sscanf(g.c_str(), "race starts %d cars, %d of the players'", &cars, &own), 2) << g;
        EXPECT_GE(cars, 18) << g;
        EXPECT_LE(cars, 24) << g;
        EXPECT_LE(own, 2) << g;
        fewest = std::min(fewest, cars);
    }
    if (kRaces == 17) { EXPECT_LT(fewest, 24); }
}

// The departure from the ramp leads to main state 2 and the weekend hub under its
// palette; its overview zone opens the overview, whose right button goes
// back; the weekend then runs through its hub to the race's result.
TEST(ProgramWeekend, TheHubOpensTheOverviewAndTheWeekendRunsToTheResult) {
    Program p;
    const std::string script = "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) +
                               "wait_picture 0x6FFD28 20000\nwait 60\n"
                               "click 520 418\nwait_picture 0x8ECF95\nwait 40\nclick 160 2 right\n"
                               "wait_picture 0x6FFD28\nwait 40\n" +
                               weekend_script() + "wait 100\nclick 20 140\nwait 30\nclick 20 140\nwait 100\nquit\n";
    const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const std::vector<std::string> states = trace_events(r.trace, "state");
    ASSERT_GE(states.size(), 2u);
    EXPECT_NE(std::find(states.begin(), states.end(), "2"), states.end());
    EXPECT_NE(r.trace.find("palette 0x9C7087\n"), std::string::npos);
    // Hub, overview, hub again.
    const std::vector<std::string> pictures = trace_events(r.trace, "picture");
    const auto hub = std::find(pictures.begin(), pictures.end(), "0x6FFD28");
    ASSERT_NE(hub, pictures.end());
    ASSERT_LT(hub + 2, pictures.end());
    EXPECT_EQ(*(hub + 1), "0x8ECF95");
    EXPECT_EQ(*(hub + 2), "0x6FFD28");
    std::vector<std::string> booked;
    for (const std::string& e : trace_events(r.trace, "race-evaluation"))
        if (e.rfind("race ", 0) == 0) booked.push_back(e);
    EXPECT_EQ(booked, list({"race 1 mode 0"}));
    std::vector<std::string> raced;
    for (const std::string& w : trace_events(r.trace, "weekend"))
        if (w.rfind("race ", 0) == 0) raced.push_back(w);
    EXPECT_EQ(raced.size(), 1u);
    EXPECT_EQ(states.back(), "1") << "the game goes on at the development site";
}

// In the race at the fastest speed the right button leaves nothing: the race
// runs on its own screen only (the team's garage steps the other sessions),
// and every frame that runs no step waits for the tick, so the run goes on
// to the race's result.
TEST(ProgramWeekend, TheRightButtonInTheRaceAtFullSpeedLeavesTheRaceRunning) {
    Program p;
    const std::string right = "wait 40\nclick 160 2 right\n";
    const std::string script = "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) + weekend_to_race_script() +
                               "on_picture 0x3900000 400 320 240\n" + kRaceAtFastest + right + right +
                               "wait_picture 0x761B3B 400000\non_picture 0x3900000 off\non_picture 0x26F754 off\n" +
                               kRaceFastestAgainOff + right + "wait 100\nquit\n";
    const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(r.trace.find("session 6 left for the garage"), std::string::npos);
    std::vector<std::string> booked;
    for (const std::string& e : trace_events(r.trace, "race-evaluation"))
        if (e.rfind("race ", 0) == 0) booked.push_back(e);
    EXPECT_EQ(booked, list({"race 1 mode 0"}));
}

// The race screen comes back at the slowest speed from a stop in the box
// and from the garage's 3D view, however fast the race ran before: its
// slider's knob stands where the race began, at the slowest place (the hub
// left it there). The race runs at the fastest place between.
TEST(ProgramWeekend, TheRaceComesBackAtTheSlowestSpeedFromAStopAndFromTheGarage) {
    Program p;
    const std::string right = "wait 40\nclick 160 2 right\n";
    // Each shot with the pointer off the slider.
    const std::string shot = "move 320 240\nwait 40\nshot ";
    const std::string script = "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) + weekend_to_race_script() +
                               "wait 80\n" + shot + "start.png\ndrag 172 19 430 19\n"
                               "wait_picture 0x89B787 400000\nwait_picture 0xD81D26 100000\n" + shot + "stop.png\n"
                               "drag 172 19 430 19\nwait 10\nclick 500 330\nwait_picture 0x8E2AC4\nwait 100\n" +
                               right + "wait_picture 0xD81D26\n" + shot + "garage.png\nquit\n";
    const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    ASSERT_NE(r.trace.find("weekend-screen 3 pit stop car"), std::string::npos) << r.trace;
    ASSERT_NE(r.trace.find("garage 3D view opens: session 6"), std::string::npos) << r.trace;
    // The slider's groove across the top, clear of the date and the gauges.
    const std::vector<uint8_t> slowest = shot_area(p.dir / "start.png", 150, 0, 300, 36);
    ASSERT_FALSE(slowest.empty());
    EXPECT_TRUE(shot_area(p.dir / "stop.png", 150, 0, 300, 36) == slowest) << "after the stop in the box";
    EXPECT_TRUE(shot_area(p.dir / "garage.png", 150, 0, 300, 36) == slowest) << "after the garage";
}

// With online help on, as a new game has it, the right button leaves the
// screens that have no leave button of their own wherever the pointer is on
// none of their objects: the agency, the telemetry viewer and the weekend's
// schedule, beneath which the session runs on (its clock moves).
TEST(ProgramHelp, TheRightButtonLeavesTheAgencyTheTelemetryAndTheScheduleWithHelpOn) {
    Program p;
    const std::string right = "wait 10\nclick 20 20 right\n";
    std::string script = "wait_picture 0x4ED5DB\nwait 30\nclick 500 160\nwait_picture 0x413F30\nwait 40\nmove 20 440\n" +
                         std::string("wait 10\nclick 20 440 right\nwait_picture 0x4ED5DB\nwait 30\n") +
                         "click 400 458\nwait_picture 0x2E6694\nwait 30\nclick 590 377\nwait_picture 0xC76064\nwait 40\n"
                         "move 20 20\n" + right + "wait_picture 0x2E6694\nwait 30\n" + depart_script(1, 2, 2) +
                         first_session_from_hub() + "wait 60\n"
                         "click 174 383\nwait_picture 0xA194FA\nwait 20\nmove 30 200\nwait 10\nshot schedule-a.png\n"
                         "wait 200\nshot schedule-b.png\nclick 30 200 right\nwait_picture 0xDB01C8\nwait 30\nquit\n";
    const ProgramRun r = p.run(script, "NOVIDEO --quick-start 9 --shots '" + p.dir.string() + "'");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_TRUE(trace_events(r.trace, "help").empty()) << r.trace;
    const std::vector<std::string> pictures = trace_events(r.trace, "picture");
    for (const auto& [screen, back] : {std::pair{"0x413F30", "0x4ED5DB"}, {"0xC76064", "0x2E6694"}, {"0xA194FA", "0xDB01C8"}}) {
        const auto at = std::find(pictures.begin(), pictures.end(), screen);
        ASSERT_NE(at, pictures.end()) << screen;
        ASSERT_NE(at + 1, pictures.end()) << screen;
        EXPECT_EQ(*(at + 1), back) << screen << " is left for the screen it came from";
    }
    const auto shot_hash = [&](const std::string& name) {
        for (const std::string& e : trace_events(r.trace, "shot"))
            if (e.rfind(name + " ", 0) == 0) return e.substr(name.size() + 1);
        return std::string();
    };
    EXPECT_NE(shot_hash("schedule-a.png"), "");
    EXPECT_NE(shot_hash("schedule-a.png"), shot_hash("schedule-b.png")) << "the session's clock moves";
}

TEST(ProgramQuickStart, ATeamOutsideTheChampionshipOrNoTeamIsRefused) {
    Program p;
    const ProgramRun outside = p.run("wait 3000\n", "NOVIDEO --quick-start 15", "outside");
    EXPECT_EQ(outside.code, 1);
    EXPECT_NE(outside.out.find("team 15 does not race in the championship"), std::string::npos) << outside.out;
    EXPECT_TRUE(trace_events(outside.trace, "quick-start").empty());

    const ProgramRun none = p.run("wait 3000\n", "NOVIDEO --quick-start 20", "none");
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("team 20 does not race in the championship"), std::string::npos) << none.out;
}

// A bad value or script line ends the start with one line naming it and a
// code other than 0; no shot is written outside the shots folder.
TEST(ProgramStartup, BadCommandLinesAndScriptsEndWithOneLine) {
    Program p;
    struct Case {
        const char* name;
        std::string script, arguments;
        int code;
        std::string line;
    };
    const Case cases[] = {
        {"ticks", "wait 10\n", "--max-ticks -5", 2, "korvanta: --max-ticks takes a number of ticks of 1 or more"},
        {"clock", "wait 10\n", "--clock 99999999999999999999999", 2, "korvanta: option --clock needs a whole number"},
        {"folder", "wait 10\n", "--script '" + p.dir.string() + "'", 1, "is a folder, not a file"},
        {"hash", "wait 10\nhash extra words\n", "", 1, "script line 2: hash takes no arguments, probe none or screen"},
        {"probe", "wait 10\nprobe zones\n", "", 1, "script line 2: hash takes no arguments, probe none or screen"},
        {"shot", "wait 10\nshot ../../x.png\n", "", 1, "script line 2: shot takes a file name inside the shots folder"},
        {"type", "type " + std::string(2'000'000, 'a') + "\n", "", 1, "script line 1: longer than 4096 characters"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = p.run(c.script, "--shots '" + (p.dir / "shots").string() + "' " + c.arguments, c.name);
        EXPECT_EQ(r.code, c.code) << c.name << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.name << r.out;
        EXPECT_EQ(count_of(r.out, "korvanta:"), 1) << c.name << r.out;
    }
    EXPECT_FALSE(fs::exists(p.dir.parent_path() / "x.png"));
}

TEST(ProgramLocations, HeadquartersToTheSiteItsRoomsAndStubScreensAndBack) {
    Program p;
    // Headquarters hub; the bottom bar to the site; the assembly hall zone;
    // the navigation bar's hub button; the test drive zone; its Close
    // button; the hub's bottom bar back to the headquarters.
    const ProgramRun r = p.run(
        std::string(kStartMenuNewGame) +
        "wait_picture 0x4ED5DB\nwait 60\nclick 400 460\n"
        "wait_picture 0x2E6694\nwait 60\nclick 100 250\n"
        "wait_picture 0x4B522B\nwait 60\nclick 10 460\n"
        "wait_picture 0x2E6694\nwait 60\nclick 250 420\n"
        "wait_picture 0xD59E67\nwait 60\nclick 540 415\n"
        "wait_picture 0x2E6694\nwait 60\nclick 220 460\n"
        "wait_picture 0x4ED5DB\nwait 60\nquit\n",
        "NOVIDEO");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "state"), list({"4", "3", "1", "3"})) << r.trace;
    // A new game starts on 1 January at 9:00: 6 hours of travel and 3 for
    // the hub; only the engine supplier is under contract, and the welcome
    // letter waits unread.
    EXPECT_EQ(trace_events(r.trace, "hub"),
              list({"headquarters 01.01.1997 18:00 lights 11000000", "development site 02.01.1997 03:00 lights 11000000",
                    "development site 02.01.1997 10:00 lights 11000000",
                    "headquarters 02.01.1997 20:00 lights 11000000"}))
        << r.trace;
    EXPECT_EQ(trace_events(r.trace, "screen"),
              list({"open main_menu", "close main_menu next 0", "open player", "close player next 0",
                    "open team_choice", "close team_choice next 0", "open objectives", "close objectives next 0",
                    "open headquarters_hub", "close headquarters_hub next 0", "open development_hub",
                    "close development_hub next 0", "open assembly_hall", "close assembly_hall next 0", "open development_hub", "open test_drive",
                    "close test_drive next 0", "close development_hub next 0", "open headquarters_hub"}));
    EXPECT_EQ(trace_events(r.trace, "test-drive").size(), 1u);
    // Travel 6 + hub 3; travel 6 + hub 3; assembly hall 4; hub 3; test
    // drive 1; travel 6 + hub 3.
    EXPECT_EQ(trace_events(r.trace, "clock"), list({"+6 hours", "+3 hours", "+6 hours", "+3 hours", "+4 hours", "+3 hours",
                                              "+1 hours", "+6 hours", "+3 hours"}))
        << r.trace;
    EXPECT_EQ(trace_events(r.trace, "picture"), list({"0xA76D4D", "0x4ED5DB", "0x2E6694", "0x4B522B", "0x2E6694", "0xD59E67",
                                                "0x2E6694", "0x4ED5DB"}))
        << r.trace;
}

// --- the options screen ---------------------------------------------------------------

namespace {

// Quick start into the headquarters, then its options zone.
constexpr const char* kToOptions = "wait_picture 0x4ED5DB\nwait 60\nclick 510 380\nwait_picture 0x15190F0\nwait 60\n";
constexpr const char* kBoxYes = "wait 20\nclick 370 230\nwait 20\n";

std::vector<std::string> options_events(const std::string& trace) { return trace_events(trace, "options"); }

bool has_event(const std::vector<std::string>& list, const std::string& what) {
    for (const auto& e : list)
        if (e.compare(0, what.size(), what) == 0) return true;
    return false;
}

} // namespace

TEST(ProgramOptions, SwitchesChangeTheSettingsWithTheirSamplesAndQuitWritesThem) {
    Program p;
    // Race sound off, CD music off and on, controls off, texture quality
    // 3, then Quit and yes.
    const ProgramRun r = p.run(std::string(kToOptions) +
                                   "click 127 101\nwait 10\nclick 127 55\nwait 10\nclick 127 55\nwait 10\n"
                                   "click 335 101\nwait 10\nclick 477 99\nwait 10\nclick 378 412\n" +
                                   kBoxYes + "wait 100\n",
                               "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    // The switches click off with sample 6 (three times) and on with sample 5.
    EXPECT_EQ(count_of(r.trace, " sample 6 key=5 "), 3) << r.trace;
    EXPECT_EQ(count_of(r.trace, " sample 5 key=5 "), 1) << r.trace;
    EXPECT_TRUE(has_event(options_events(r.trace), "quit")) << r.trace;
    const std::string cfg = read_text_file(find_any_case(p.root / "SAVE", "QX.CFG"));
    ASSERT_EQ(cfg.size(), kConfigFileBytes);
    const ConfigRecord c = decode_settings(reinterpret_cast<const uint8_t*>(cfg.data()), cfg.size());
    EXPECT_EQ(c.controls_visible, 0);
    EXPECT_EQ(c.sound_effects, 1);
    EXPECT_EQ(c.race_sound_effects, 0);
    EXPECT_EQ(c.cd_music, 1);
    EXPECT_EQ(c.texture_quality, 3);
    EXPECT_EQ(count_of(r.trace, " quit"), 1) << "the orderly exit, not the script's";
}

TEST(ProgramOptions, ATypedNameSavesItsSlotAndEscOrAnotherButtonKeepsTheOldOne) {
    Program p;
    const std::string long_name(60, '.');
    // Slot 3: a name and Enter. Slot 4: Esc. Slot 5: 60 narrow characters
    // typed (the box and the 50-character bound cut them).
    // Slot 1: the OK button ends the entry before Enter.
    const ProgramRun r = p.run(std::string(kToOptions) + "click 200 245\n" + kBoxYes +
                                   "type Monaco run\nwait 10\nkey Enter\nwait 20\n"
                                   "click 200 279\n" + kBoxYes + "type abc\nwait 10\nkey Esc\nwait 20\n"
                                   "click 200 313\n" + kBoxYes + "type " + long_name + "\nwait 10\nkey Enter\nwait 20\n"
                                   "click 200 177\n" + kBoxYes + "type zz\nwait 10\nclick 480 412\n"
                                   "wait_picture 0x4ED5DB\nwait 30\nquit\n",
                               "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const auto e = options_events(r.trace);
    EXPECT_TRUE(has_event(e, "save slot 3 \"Monaco run\"")) << r.trace;
    EXPECT_TRUE(has_event(e, "name entry of slot 4 cancelled")) << r.trace;
    bool slot5 = false;
    for (const auto& line : e) {
        if (line.compare(0, 13, "save slot 5 \"") != 0) continue;
        const size_t dots = line.find_first_not_of('.', 13) - 13;
        slot5 = dots >= 40 && dots <= 50 && line[13 + dots] == '"';
    }
    EXPECT_TRUE(slot5) << r.trace;
    EXPECT_TRUE(has_event(e, "name entry of slot 1 cancelled")) << r.trace;
    EXPECT_FALSE(has_event(e, "save slot 4")) << r.trace;
    EXPECT_FALSE(has_event(e, "save slot 1")) << r.trace;
    // A save that reports success has its name in the slot table.
    if (has_event(e, "save slot 3 \"Monaco run\": saved")) {
        const std::string table = read_text_file(find_any_case(p.root / "SAVE", "save.ini"));
        EXPECT_NE(table.find("Monaco run"), std::string::npos);
    }
}

TEST(ProgramOptions, ALoadModeSlotIsLoadedAfterTheQuestionAndTheHubComesBack) {
    Program p;
    // A first run saves slot 2.
    const ProgramRun saved = p.run(std::string(kToOptions) + "click 200 211\n" + kBoxYes +
                                       "type Fixture\nwait 10\nkey Enter\nwait 20\nquit\n",
                                   "NOVIDEO --quick-start 9");
    ASSERT_EQ(saved.code, 0) << saved.out << saved.trace;
    ASSERT_TRUE(has_event(options_events(saved.trace), "save slot 2 \"Fixture\": saved")) << saved.trace;
    // LOAD; an empty slot does not answer; slot 2 asks and loads.
    const ProgramRun r = p.run(std::string(kToOptions) + "click 200 130\nwait 10\nclick 140 178\nwait 20\n"
                                   "click 140 212\n" + kBoxYes + "wait_picture 0x4ED5DB\nwait 30\nquit\n",
                               "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const auto e = options_events(r.trace);
    EXPECT_TRUE(has_event(e, "load slot 2")) << r.trace;
    EXPECT_FALSE(has_event(e, "load slot 1")) << r.trace;
    EXPECT_EQ(count_of(r.trace, " picture 0x4ED5DB"), 2) << "the hub is built again after the load";
}

// A game saved at the development site and loaded at the headquarters
// shows the site, and one saved at the headquarters loaded at the site the
// headquarters: the running hub ends and the state loop takes the location.
TEST(ProgramOptions, ALoadedGameShowsTheLocationItWasSavedAt) {
    Program p;
    const std::string site_options = "click 327 363\nwait_picture 0x15190F0\nwait 60\n";
    const std::string load_mode = "click 200 130\nwait 10\n";
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) + site_options + "click 200 211\n" + kBoxYes +
                                   "type Site\nwait 10\nkey Enter\nwait 20\nclick 480 412\nwait_picture 0x2E6694\n"
                                   "wait 50\nclick 225 458\n" + kToOptions + "click 200 245\n" + kBoxYes +
                                   "type Office\nwait 10\nkey Enter\nwait 20\n" + load_mode + "click 140 212\n" +
                                   kBoxYes + "wait_picture 0x2E6694\nwait 60\n" + site_options + load_mode +
                                   "click 140 246\n" + kBoxYes + "wait_picture 0x4ED5DB\nwait 60\nquit\n",
                               kQuickStartTeam9);
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    const std::vector<std::string> states = trace_events(r.trace, "state");
    auto state_after = [&](const char* load) {
        const size_t at = r.trace.find(load);
        return at == std::string::npos ? std::string("no load") : trace_events(r.trace.substr(at), "state").front();
    };
    EXPECT_EQ(state_after("load-game 2\n"), "1") << r.trace;
    EXPECT_EQ(state_after("load-game 3\n"), "3") << r.trace;
}

// A save damaged on disk (a race entry's tyre set 77) is refused where it
// was chosen, with its message box: over the options, after which the game
// goes on to the site, and over the start menu's load screen, after which
// the menu goes on.
TEST(ProgramOptions, ADamagedSaveIsRefusedWhereItWasChosenAndTheGameGoesOn) {
    Program p;
    const ProgramRun saved = p.run(std::string(kToOptions) + "click 200 211\n" + kBoxYes +
                                       "type Damaged\nwait 10\nkey Enter\nwait 20\nquit\n",
                                   kQuickStartTeam9, "save");
    ASSERT_NE(saved.trace.find("options save slot 2 \"Damaged\": saved"), std::string::npos) << saved.trace;
    const fs::path file = find_any_case(p.root / "SAVE", "SAVE.002");
    std::string bytes = read_text_file(file);
    const size_t tyre_set = sizeof(SaveHeader) + sizeof(PlayerState) + offsetof(SaveTables, car_slots) +
                            4 * sizeof(CarSlot) + offsetof(CarSlot, tyre_set);
    ASSERT_LT(tyre_set + 4, bytes.size());
    plat::put_le32(reinterpret_cast<uint8_t*>(bytes.data()) + tyre_set, 77);
    write_text_file(file, bytes);

    const ProgramRun options = p.run(std::string(kToOptions) + "click 200 130\nwait 10\nclick 140 212\n" + kBoxYes +
                                         "wait 40\nshot refused_options.png\nclick 376 230\nwait 30\n"
                                         "click 480 412\nwait_picture 0x4ED5DB\nwait 30\nclick 400 458\n"
                                         "wait_picture 0x2E6694\nwait 30\nquit\n",
                                     std::string(kQuickStartTeam9) + " --shots '" + p.dir.string() + "'", "options");
    ASSERT_EQ(options.code, 0) << options.out << options.trace;
    EXPECT_EQ(count_of(options.trace, "load-game 2 refused: tyre sets"), 1) << options.trace;
    EXPECT_EQ(count_of(options.trace, "box 0x26F754 This save is damaged"), 1);
    EXPECT_TRUE(has_event(options_events(options.trace), "load slot 2: not loaded"));

    const ProgramRun menu = p.run(std::string(kStartMenuIn) + "click 300 250\nwait 80\n" + kStartMenuConfirm +
                                      "wait 120\nclick 133 205\nwait 60\nshot refused_menu.png\nclick 376 230\n"
                                      "wait 30\nclick 50 430\nwait 160\n" + kStartMenuQuit + "wait 100\n",
                                  "NOVIDEO --shots '" + p.dir.string() + "'", "menu");
    ASSERT_EQ(menu.code, 0) << menu.out << menu.trace;
    EXPECT_EQ(count_of(menu.trace, "load-game 2 refused: tyre sets"), 1) << menu.trace;
    EXPECT_EQ(count_of(menu.trace, "state 2"), 0) << "no game was loaded";
}

// A save whose files cannot be written (a folder stands where the new save
// goes) says so in a message box over the options; the slot keeps its game.
TEST(ProgramOptions, ASaveThatCannotBeWrittenSaysSo) {
    Program p;
    fs::create_directories(p.root / "SAVE" / "SAVE.003.NEW" / "x");
    const ProgramRun r = p.run(std::string(kToOptions) + "click 200 245\n" + kBoxYes +
                                   "type Blocked\nwait 10\nkey Enter\nwait 40\nshot not_saved.png\n"
                                   "click 376 230\nwait 30\nclick 480 412\nwait_picture 0x4ED5DB\nwait 30\nquit\n",
                               std::string(kQuickStartTeam9) + " --shots '" + p.dir.string() + "'");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(count_of(r.trace, "box 0x26F754 The game was not saved:"), 1) << r.trace;
    EXPECT_TRUE(has_event(options_events(r.trace), "save slot 3 \"Blocked\": not saved")) << r.trace;
    EXPECT_TRUE(find_any_case(p.root / "SAVE", "SAVE.003").empty());
}

TEST(ProgramRegulations, TheZoneOpensTheDesignTabWithoutANoticeAndTheTabsSwitch) {
    Program p;
    const ProgramRun r = p.run("wait_picture 0x4ED5DB\nwait 60\nclick 460 320\nwait_picture 0x1153024\nwait 30\n"
                               "click 400 60\nwait_picture 0x1128FE3\nwait 30\nclick 180 60\n"
                               "wait_picture 0x1153024\nwait 30\nclick 480 410\nwait_picture 0x4ED5DB\nwait 30\nquit\n",
                               "NOVIDEO --quick-start 9");
    ASSERT_EQ(r.code, 0) << r.out << r.trace;
    EXPECT_EQ(trace_events(r.trace, "regulations"), list({"design limits", "flags", "design limits"})) << r.trace;
    // One hour for the zone; the tabs follow without the hub between them.
    EXPECT_EQ(trace_events(r.trace, "picture"), list({"0x4ED5DB", "0x1153024", "0x1128FE3", "0x1153024", "0x4ED5DB"}));
}
