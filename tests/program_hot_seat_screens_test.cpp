// Screens of a hot-seat game as the program shows them: the multi-player
// settings' class plate on the set-up screens' stage, the section leaders'
// boards clear of the turn bar along the screen's foot, and the screens
// that name people and teams with the widest names the editors take, for
// the first player and for the next one after the first has departed; and
// the loading a player whose time ran out before his trip departs from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "development/test_drive_layout.h"
#include "engine/random.h"
#include "development/transporter_layout.h"
#include "engine/global_sprites.h"
#include "office/fax_inbox_layout.h"
#include "program_run_support.h"
#include "program_walk_support.h"
#include "screens/team_setup_layout.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "widest_names_support.h"
#include "world/calendar.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/locations.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/save_games.h"
#include "world/season.h"
#include "world/world_link.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// A whole shot, read once; its pixels as RGB (empty when the shot is missing).
struct HotSeatShot {
    std::vector<uint8_t> rgb;
    explicit HotSeatShot(const std::filesystem::path& png) : rgb(shot_area(png, 0, 0, 640, 480)) {}
    std::vector<uint8_t> at(int x, int y) const {
        if (rgb.empty()) return {};
        const auto p = rgb.begin() + (y * 640 + x) * 3;
        return {p, p + 3};
    }
};

} // namespace

// The plate "Class of each team" stands over the stage the setting rows and
// the class cards arrive on: all round it the shot shows the stage's own
// colour, as between the last row and the cards, not the wall behind.
TEST(HotSeatScreens, TheClassPlateStandsOnTheStage) {
    Program program;
    const ProgramRun r = program.run(hot_seat_setup_script() + "shot multiplayer.png\nquit\n",
                                     "NOVIDEO --max-ticks 100000", "multiplayer");
    ASSERT_EQ(r.code, 0) << r.out;
    ASSERT_NE(r.trace.find("screen open multiplayer_settings"), std::string::npos) << r.trace;
    const HotSeatShot shot(program.dir / "multiplayer.png");
    ASSERT_FALSE(shot.rgb.empty());
    const std::vector<uint8_t> stage = shot.at(320, 300);
    const int x1 = kLabelPlateX - 2, y1 = kLabelPlateY - 2;
    const int x2 = kLabelPlateX + kLabelPlateWidth + 1, y2 = kLabelPlateY + kLabelPlateHeight + 1;
    int off = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y : {y1, y2}) off += shot.at(x, y) != stage;
    for (int y = y1; y <= y2; ++y)
        for (int x : {x1, x2}) off += shot.at(x, y) != stage;
    EXPECT_EQ(off, 0) << "pixels round the plate off the stage";
}

// At the section leaders' building in a hot-seat game every board stands
// whole above the turn bar's place (y 458): the rows from there down show
// the bare wall (one colour a row, but for its seams every 32 pixels), the
// screen's hot zones and help rectangles lie above it, and no label of the
// screen is covered or cut.
TEST(HotSeatScreens, TheLeadersBoardsStandAboveTheTurnBar) {
    Program program;
    program.env = text_check_env();
    const std::string script = hot_seat_game_script() + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
                               "click 400 200\nwait_picture 0x1215F1A\nwait 30\nshot leaders.png\nprobe\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 100000", "leaders");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 1u) << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const walk::Probe& p = probes[0];
    ASSERT_EQ(p.name, "AUTO.HLP");
    const HotSeatShot shot(program.dir / "leaders.png");
    ASSERT_FALSE(shot.rgb.empty());
    // The turn bar shows at the foot, left, over the wall.
    EXPECT_NE(shot.at(40, 476), shot.at(637, 476)) << "no turn bar";
    int off = 0;
    for (int y = kTurnBarY; y < 480; ++y) {
        const std::vector<uint8_t> wall = shot.at(637, y);
        // The bar's rows only right of where the bar can have come by now.
        for (int x = y < 471 ? 0 : 300; x < 640; ++x) off += x % 32 != 0 && shot.at(x, y) != wall;
    }
    EXPECT_EQ(off, 0) << "pixels of boards or controls below the turn bar's top";
    for (const walk::Zone& z : p.zones)
        EXPECT_TRUE(z.r.x1 >= 0 && z.r.x2 < 640 && z.r.y1 >= 0 && z.r.y2 < kTurnBarY)
            << "zone " << z.table << z.id << " " << z.r.x1 << " " << z.r.y1 << " " << z.r.x2 << " " << z.r.y2;
    ASSERT_FALSE(p.help.empty());
    for (const walk::Rect& h : p.help)
        EXPECT_TRUE(h.x1 >= 0 && h.x2 < 640 && h.y1 >= 0 && h.y2 < kTurnBarY)
            << "help " << h.x1 << " " << h.y1 << " " << h.x2 << " " << h.y2;
    EXPECT_EQ(p.texts, std::vector<std::string>{});
}

namespace {

// A look at the running screen: its texts checked, its picture kept.
std::string look(const std::string& shot) { return "move 630 5\nwait 5\nprobe\nshot " + shot + ".png\n"; }

// The fax machine's letter, read to its end, and back to the headquarters.
std::string read_letter(const std::string& player) {
    std::string s = "click 160 320\nwait_picture 0xFDD585\nwait 30\n" + look(player + "-letter");
    const fax_inbox_layout::Rect& down = fax_inbox_layout::kTextDown;
    for (int i = 0; i < 40; ++i) s += "click " + std::to_string((down.x1 + down.x2) / 2) + " " + std::to_string((down.y1 + down.y2) / 2) + "\nwait 4\n";
    return s + look(player + "-letter-end") + "click 480 412\nwait_picture 0x4ED5DB\nwait 40\n";
}

} // namespace

// A hot-seat game whose data files hold the editors' widest names
// (tests/widest_names_support.h), every team and person named so. The first
// player reads the welcome letter and departs from the ramp through the
// tyre view; then the next player, the turn passed to him, reads his
// letter, looks at a driver in the negotiation room, a sponsor's offer, the
// section leaders, the assembly hall's car and its interior view, and the
// test drive's booking. Every screen shows its names within their places:
// the text check finds nothing there but the letter lines' own closeness.
TEST(HotSeatScreens, TheWidestNamesKeepToTheirPlacesForEveryPlayer) {
    Program program;
    write_widest_names_data(program.dir, program.root);
    program.env = text_check_env();
    const std::string ramp_to_tyres = "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n"
                                      "click 470 27\nwait 20\nclick 470 27\nwait 20\nclick 412 267\nwait_picture 0x14EBC03\nwait 30\n";
    std::string depart = tyre_set_click(1, 0) + "wait 4\n" + tyre_set_click(2, 1) + "wait 4\n" + tyre_set_click(1, 4) + "wait 4\n" +
                         tyre_set_click(2, 4) + "wait 4\n" +
                         look("p1-tyres") + "click 210 376\nwait_picture 0x1490D24\nwait 30\nclick 412 286\nwait_picture 0x14BDC83\nwait 30\n";
    for (int d = 0; d < 25; ++d) depart += "click 548 418\nwait 8\n";
    depart += "wait 60\nclick 372 417\nwait 30\n";
    const std::string second =
        // The next player's turn card, confirmed, and his headquarters.
        std::string("wait_picture 0xA76D4D 20000\nwait 100\n") + kStartMenuConfirm + "wait_picture 0x4ED5DB 20000\nwait 100\n" +
        look("p2-headquarters") + read_letter("p2") +
        // The agency, its drivers' market, a driver's negotiation; left.
        "click 500 160\nwait_picture 0x413F30\nwait 60\nclick 584 422\nwait_picture 0x15E73F7\nwait 60\n" +
        look("p2-market") + "click 387 400\nwait 90\n" + look("p2-negotiation") +
        "click 470 387\nwait 60\nclick 20 470 right\nwait 60\nclick 50 440 right\nwait_picture 0x4ED5DB\nwait 40\n" +
        // The sponsors: the choice, the contacts, the first sponsor courted, its offer; left.
        "click 180 380\nwait_picture 0x356405\nwait 30\nclick 390 249\nwait 10\nclick 438 282\nwait_picture 0x137CD1F\n"
        "wait 30\nclick 159 225\nwait 30\nclick 400 110\nwait_picture 0x13CE504\nwait 40\n" +
        look("p2-sponsor-offer") + "click 470 454\nwait_picture 0x137CD1F\nwait 30\nclick 480 410\nwait_picture 0x4ED5DB\nwait 40\n" +
        // The site: the section leaders, the assembly hall's car 1 and its
        // interior view, the test drive.
        "click 400 458\nwait_picture 0x2E6694\nwait 50\nclick 400 200\nwait_picture 0x1215F1A\nwait 30\n" + look("p2-leaders") +
        "click 20 470 right\nwait_picture 0x2E6694\nwait 50\nclick 90 250\nwait_picture 0x4B522B\nwait 60\n"
        "click 300 320\nwait_picture 0x48BA6E\nwait 60\n" + look("p2-part-slot") +
        "click 240 445\nwait_picture 0x5AA765\nwait 60\n" + look("p2-interior") +
        "click 20 470 right\nwait_picture 0x4B522B\nwait 60\nclick 15 455\nwait_picture 0x2E6694\nwait 50\n"
        "click 270 420\nwait_picture 0xD59E67\nwait 60\n" + look("p2-test-drive") +
        "click 137 63\nwait 40\n" + look("p2-test-drive-booking") + "quit\n";
    const ProgramRun r = program.run(hot_seat_game_script() + look("p1-headquarters") + read_letter("p1") + ramp_to_tyres +
                                         depart + second,
                                     "NOVIDEO --max-ticks 400000", "widest-hot-seat");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    const std::vector<std::string> screens = {"ORGBUERO.HLP", "MELDUNG.HLP", "MELDUNG.HLP", "E27.HLP",      "ORGBUERO.HLP",
                                              "MELDUNG.HLP",  "MELDUNG.HLP", "VFAHRER.HLP", "LOCA1V.HLP",   "SPONSOR3.HLP",
                                              "AUTO.HLP",     "MHREQ.HLP",   "E55B.HLP",    "M12B.HLP",
                                              "M12.HLP"};
    std::vector<std::string> seen;
    for (const walk::Probe& p : probes) seen.push_back(p.name);
    EXPECT_EQ(seen, screens) << r.trace.substr(r.trace.size() > 6000 ? r.trace.size() - 6000 : 0);
    for (const walk::Probe& p : probes)
        for (const std::string& t : p.texts) {
            // A letter's lines stand 8 pixels apart in a font of 9-pixel cells
            // (the walk's list holds it too).
            if (p.name == "MELDUNG.HLP" && t.rfind("overlap ", 0) == 0) continue;
            ADD_FAILURE() << p.name << ": " << t;
        }
    // The tyre view keeps both drivers' columns, their names and buttons, on
    // its board: right of the board, from the headings down to the slick
    // counts, the shot shows the bare wall (one colour a row).
    namespace TL = transporter_layout;
    const HotSeatShot tyres(program.dir / "p1-tyres.png");
    ASSERT_FALSE(tyres.rgb.empty());
    int off = 0;
    for (int y = 70; y <= TL::kCarStatusY + 22; ++y)
        for (int x = TL::kBoard.x2 + 1; x < 640; ++x) off += tyres.at(x, y) != tyres.at(639, y);
    EXPECT_EQ(off, 0) << "pixels of the tyre view's columns right of its board";
}

// A turn of the first of three players runs out at the development site on
// 2 January, his trip two months off: the loading opens by itself, its
// Close and Depart ("no trip due") lead nowhere, and the date is his way
// on. Its month steps bring the race week (its notice answered), and his
// departure hands the turn to the next player, whose card shows.
TEST(HotSeatScreens, APlayerWhoseTimeRanOutBeforeHisTripMovesHisDateAndDeparts) {
    Program program;
    std::string script = hot_seat_game_script() + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
                         // The time up: its box answered, the loading opens.
                         "wait_picture 0x26F754 40000\nwait 30\nclick 376 230\nwait_picture 0x1490D24\nwait 60\n"
                         // Close and Depart.
                         "click 266 417\nwait 30\nclick 372 417\nwait 30\nprobe\n"
                         "on_picture 0x26F754 30 376 230\n";
    for (int m = 0; m < 3; ++m) script += "click 470 27\nwait 60\n";
    script += "on_picture 0x26F754 off\nprobe\nclick 372 417\nwait_picture 0xA76D4D 2000\nwait 30\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 200000", "time-up-before-trip");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const size_t up = r.trace.find("box 0x26F754 Playing time is up !");
    ASSERT_NE(up, std::string::npos) << r.trace;
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 2u);
    for (const walk::Probe& p : probes) EXPECT_EQ(p.name, "ABFREQ.HLP") << "the loading stays until the departure";
    const size_t first_probe = r.trace.find("probe screen ABFREQ.HLP");
    const size_t departure = r.trace.find("departure race 1 ");
    ASSERT_NE(departure, std::string::npos) << r.trace.substr(up);
    EXPECT_LT(first_probe, departure) << "Close or Depart left the loading before the trip was due";
    EXPECT_EQ(r.trace.find("departure race", departure + 1), std::string::npos);
    EXPECT_NE(r.trace.find("turn-card 2", departure), std::string::npos) << r.trace.substr(departure);
    EXPECT_EQ(r.trace.find("You have missed the start."), std::string::npos);
}

// The same with a test drive booked for his racing team: the time running
// out calls the test off (its days are no trip for a turn that has ended)
// and tells him so ("Training has been cancelled."), so the loading shows
// no trip due until the race's; his departure goes to the race and hands
// the turn on, as any other time-up's.
TEST(HotSeatScreens, APlayerWhoseTimeRanOutWithATestBookedDepartsForTheRace) {
    namespace T = test_drive_layout;
    auto zone = [](const T::Zone& z) {
        return "click " + std::to_string((z.x1 + z.x2) / 2) + " " + std::to_string((z.y1 + z.y2) / 2) + "\nwait 20\n";
    };
    Program program;
    std::string script = hot_seat_game_script() + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
                         // The test drive booked at his home track; the booking leads to the ramp.
                         "click 272 421\nwait_picture 0xD59E67\nwait 40\n" + zone(T::kZones[24]) + zone(T::kZones[4]) +
                         zone(T::kZones[31]) + "wait_picture 0x6BABBC\nwait 30\n" +
                         "wait_picture 0x26F754 40000\nwait 30\nclick 376 230\nwait_picture 0x1490D24\nwait 60\n"
                         // The test called off: its box over the loading.
                         "click 376 230\nwait 30\n"
                         "click 372 417\nwait 30\nprobe\n"
                         "on_picture 0x26F754 30 376 230\n";
    for (int m = 0; m < 3; ++m) script += "click 470 27\nwait 60\n";
    script += "on_picture 0x26F754 off\nprobe\nclick 372 417\nwait_picture 0xA76D4D 2000\nwait 30\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 200000", "time-up-with-test");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    ASSERT_NE(r.trace.find(" test-drive booked track "), std::string::npos) << r.trace;
    const size_t up = r.trace.find("box 0x26F754 Playing time is up !");
    ASSERT_NE(up, std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find(" test-drive called off", up), std::string::npos) << r.trace.substr(up);
    EXPECT_EQ(r.trace.find("departure test run"), std::string::npos) << r.trace.substr(up);
    const std::vector<walk::Probe> probes = walk::read_probes(r.trace);
    ASSERT_EQ(probes.size(), 2u);
    for (const walk::Probe& p : probes) EXPECT_EQ(p.name, "ABFREQ.HLP") << "the loading stays until the departure";
    const size_t departure = r.trace.find("departure race 1 ");
    ASSERT_NE(departure, std::string::npos) << r.trace.substr(up);
    EXPECT_LT(r.trace.find("probe screen ABFREQ.HLP"), departure) << "Depart left before the race's trip was due";
    EXPECT_NE(r.trace.find("turn-card 2", departure), std::string::npos) << r.trace.substr(departure);
    const size_t called_off = r.trace.find(" test-drive called off", up);
    const size_t cancelled = r.trace.find("box 0x26F754 You have not appeared", up);
    ASSERT_NE(cancelled, std::string::npos) << r.trace.substr(up);
    EXPECT_LT(called_off, cancelled);
    EXPECT_LT(r.trace.find("picture 0x1490D24", called_off), cancelled) << "the box over the loading";
    EXPECT_LT(cancelled, departure);
    EXPECT_EQ(count_of(r.trace, "You have not appeared"), 1) << "said once";
}

// Three players on the last evening of 1997, the season over, each a few
// hours before the new year, saved and loaded from the start menu. The
// first crosses the new year with the date; each of the others crosses it
// on his way into the headquarters, whose entry costs hours. Every turn
// begins with its card: a change of player those hours bring is taken at
// the hub, after the card, and the next player's turn shows his card
// before his headquarters.
TEST(HotSeatScreens, EveryPlayerCrossingTheNewYearOnHisWayInSeesHisCardFirst) {
    Program program;
    {
        HeadlessPlatform platform(program.dir, program.root);
        install_world_link();
        g_overdue_mode = kOverdueMode;
        random_seed(4711);
        start_new_world({9, 5, 3});
        for (int32_t r = 0; r <= kTrackCount; ++r) g_tracks[r].race_week.year += 1;
        g_season_ended = 1;
        for (int32_t p = 1; p <= 3; ++p) {
            g_turn_position = p;
            unpack_player_state(0, p);
            g_current_team = g_player_team[g_turn_order[p]];
            sign_season_sponsor();
            g_race_number = 1;
            g_location = kAtHeadquarters;
            g_date = {18 + p, 31, 12, 1997, (18 + p) * 360'000};
            clear_calendar();
            ASSERT_NE(schedule_race_weekend(), 0);
            add_calendar_event(GameDate{1, 1, 1, 1998, 0}, kNewYearEvent, 1, 1, 0);
            pack_player_state(0, p);
        }
        g_turn_position = 1;
        unpack_player_state(0, 1);
        g_current_team = g_player_team[g_turn_order[1]];
        g_overdue_mode = 0;
        ASSERT_EQ(save_game(1, "New year"), 1);
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
    // Each card and each box answered as it comes; the first player's date
    // a day on from his headquarters.
    const std::string script = std::string(kStartMenuIn) + "click 300 250\nwait 80\nclick 250 436\nwait 120\n" +
                               "on_picture 0xA76D4D 130 250 436\non_picture 0x26F754 30 376 230\nclick 133 171\n" +
                               "wait_picture 0x4ED5DB 4000\nwait 60\nclick 95 176\nwait 3000\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 100000", "new-year");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const std::vector<std::string> turns = trace_lines_after(r.trace, "turn-card ");
    EXPECT_EQ(turns.size(), 4u) << "the loaded turn and one for each change of player";
    int32_t changes = 0;
    for (size_t at = r.trace.find("Change of player !"); at != std::string::npos; at = r.trace.find("Change of player !", at + 1)) {
        ++changes;
        const size_t hub = r.trace.find("hub headquarters ", at);
        ASSERT_NE(hub, std::string::npos) << r.trace.substr(at);
        const size_t card = r.trace.find("turn-card ", at);
        EXPECT_LT(card, hub) << "a headquarters without its player's card\n" << r.trace.substr(at, hub - at + 60);
    }
    EXPECT_EQ(changes, 3) << "each of the three stops at the new year";
    const std::vector<std::string> hubs = trace_lines_after(r.trace, "hub headquarters ");
    ASSERT_FALSE(hubs.empty());
    EXPECT_EQ(hubs.back().substr(0, 10), "01.01.1998") << "every player has begun the new year";
}

// A player's time runs out at the hub of the test run he drives (his
// racing team's, one day): the day closes, the test is over and he is back
// at the site, where his turn goes on from where it stood before the test;
// when that runs out too, the loading opens for his departure, as at any
// other turn's end.
TEST(HotSeatScreens, APlayerWhoseTestRanOutOfTimeFindsHisTurnAtHomeEnding) {
    namespace T = test_drive_layout;
    auto zone = [](const T::Zone& z) {
        return "click " + std::to_string((z.x1 + z.x2) / 2) + " " + std::to_string((z.y1 + z.y2) / 2) + "\nwait 20\n";
    };
    // Nine slick sets of compound A and a rain set a car, back to the
    // loading by car 1's radiator.
    std::string tyres = "click 412 267\nwait_picture 0x14EBC03\nwait 30\n";
    for (int i = 0; i < 9; ++i) tyres += tyre_set_click(1, 0) + "wait 4\n" + tyre_set_click(2, 0) + "wait 4\n";
    tyres += tyre_set_click(1, 4) + "wait 4\n" + tyre_set_click(2, 4) + "wait 4\n";
    tyres += "click 210 376\nwait_picture 0x1490D24\nwait 30\n";
    Program program;
    const std::string script =
        hot_seat_game_script() + "click 400 458\nwait_picture 0x2E6694\nwait 50\n" +
        // The racing team's test booked at his home track; the booking leads to the ramp.
        "click 272 421\nwait_picture 0xD59E67\nwait 40\n" + zone(T::kZones[24]) + zone(T::kZones[4]) +
        zone(T::kZones[31]) + "wait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 60\n" +
        tyres + "click 372 417\n" +
        // "The track is open." at the test's hub; then the time runs out there.
        "wait_picture 0x26F754 4000\nwait 40\nclick 376 230\nwait_picture 0x6FFD28 4000\n" +
        "wait_picture 0x26F754 40000\nwait 30\nclick 376 230\nwait_picture 0x2E6694 4000\nwait 60\n" +
        // At home: the turn's own end, and the loading it opens.
        "wait_picture 0x26F754 40000\nwait 30\nclick 376 230\nwait_picture 0x1490D24 2000\nwait 30\nquit\n";
    const ProgramRun r = program.run(script, "NOVIDEO --max-ticks 200000", "test-time-up");
    ASSERT_EQ(r.code, 0) << r.out << r.trace.substr(r.trace.size() > 4000 ? r.trace.size() - 4000 : 0);
    const std::string up = "box 0x26F754 Playing time is up !";
    const size_t at_test = r.trace.find(up);
    ASSERT_NE(at_test, std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("race-weekend test day closed", at_test), std::string::npos) << r.trace.substr(at_test);
    const size_t home = r.trace.find("hub development site", at_test);
    ASSERT_NE(home, std::string::npos) << r.trace.substr(at_test);
    const size_t at_home = r.trace.find(up, home);
    ASSERT_NE(at_home, std::string::npos) << "the turn at home never ended\n" << r.trace.substr(home);
    EXPECT_NE(r.trace.find("screen open loading", at_home), std::string::npos) << r.trace.substr(at_home);
}
