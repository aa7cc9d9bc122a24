// Entering a hub on the way to another screen: a chain of office screens
// left through a room of the location, and an event that falls due while
// the hub is still black, both leave the screen that opens drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/random.h"
#include "engine/screen_codes.h"
#include "game/state_loop.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "start_menu_support.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world_game_support.h"

// The section leaders' board (an office screen of the site) left by its
// own "Ramp" button, then the ramp's fax light: the fax inbox opens over the
// headquarters with the office palette, not black.
TEST(LocationEntries, AnOfficeScreenAfterAChainLeftThroughARoomIsNotBlack) {
    Program p;
    const ProgramRun r = p.run(std::string(kHeadquartersToSite) +
                                   "click 400 190\nwait 100\n" + leaders_button_click(3) +
                                   "wait_picture 0x6BABBC\nwait 80\n"
                                   "click 518 15\nwait 300\nprobe\nhash\nquit\n",
                               kQuickStartTeam9, "chain");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.trace.find("screen open fax_inbox"), std::string::npos) << r.trace;
    const size_t hash = r.trace.rfind(" hash ");
    ASSERT_NE(hash, std::string::npos);
    const size_t lit = r.trace.find(" lit ", hash);
    EXPECT_GT(std::strtoll(r.trace.c_str() + lit + 5, nullptr, 10), 100000) << r.trace.substr(hash, 60);
}

// The headquarters entered to open the fax inbox at once (a quick icon of
// another place): a box that falls due in the inbox's hour shows over the
// inbox, after it came in, not over the black hub before it.
TEST(LocationEntries, ABoxFallingDueAsAHubOpensAScreenShowsOverThatScreen) {
    MenuRun run("on_picture 0x26F754 30 376 230\nwait 600\nquit\n");
    random_seed(4711);
    start_new_world({9});
    g_game_state = kStateHeadquarters;
    g_location = kAtHeadquarters;
    g_goto_screen = kFaxInboxScreen;
    // Due in the hour the inbox costs: after the way to the headquarters
    // and the hub's hours.
    GameDate due = g_date;
    add_hours_to_date(kLocationTravelHours + 3 + 1, due);
    add_calendar_event(due, 18, 1, 1, 0);
    run_state_loop();
    g_quit_requested = 0;
    const std::string trace = run.trace();
    const size_t box = trace.find("box 0x26F754 Your engineer is back from");
    ASSERT_NE(box, std::string::npos) << trace;
    const size_t inbox = trace.find("screen open fax_inbox");
    ASSERT_NE(inbox, std::string::npos) << trace;
    EXPECT_LT(inbox, box) << trace.substr(inbox < box ? inbox : box, 600);
}
