// The set-up of a new game: the player screen, the team choice, the own team
// with the replace dialog and the start line-up, the objectives with their
// season-end test, and the multi-player settings.
#include <gtest/gtest.h>

#include "start_menu_support.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/objectives.h"
#include "world/start_lineup.h"
#include "world/start_setup.h"
#include "world/team_setup_layout.h"

namespace {

TEST(TeamSetupExplore, Timing) {
    std::string s = std::string(kStartMenuNewGame) + "wait 100\nshot p1.png\nclick 300 160\nwait 30\nshot p2.png\nclick 250 436\nwait 100\nshot t1.png\nwait 150\nshot t2.png\nclick 250 436\nwait 300\nshot o1.png\nclick 250 436\nwait 300\n";
    MenuRun run(s);
    run_start_menu();
    std::printf("%s\n", run.trace().c_str());
}

} // namespace
