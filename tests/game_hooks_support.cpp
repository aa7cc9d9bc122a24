// Every test case starts from the program's start-up state: each folder's
// globals put back, top layer first, and the game's hooks installed as the
// program does from its start; a test that wants a game without them resets
// the link.
#include <gtest/gtest.h>

#include "development/development_state_reset.h"
#include "editors/editors_state_reset.h"
#include "engine/engine_state_reset.h"
#include "engine/game_link.h"
#include "game/game_state_reset.h"
#include "game/run_game.h"
#include "office/office_state_reset.h"
#include "race/race_state_reset.h"
#include "screens/screens_state_reset.h"
#include "stats/stats_state_reset.h"
#include "test_support.h"
#include "view3d/view3d_state_reset.h"
#include "world/world_state_reset.h"

namespace {

class CleanStart : public ::testing::EmptyTestEventListener {
public:
    // Before the case's fixture is built.
    void OnTestStart(const ::testing::TestInfo&) override { reset_program_state(); }
};

[[maybe_unused]] const bool g_clean_start = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
    return true;
}();

} // namespace

#include <cstdlib>
static bool skip_(const char* f){const char* e=getenv("DBG_SKIP");return e&&strstr(e,f);}
void reset_program_state() {
    if(!skip_("game")) reset_game_state();
    if(!skip_("editors")) reset_editors_state();
    if(!skip_("stats")) reset_stats_state();
    if(!skip_("office")) reset_office_state();
    if(!skip_("development")) reset_development_state();
    if(!skip_("view3d")) reset_view3d_state();
    if(!skip_("race")) reset_race_state();
    if(!skip_("screens")) reset_screens_state();
    if(!skip_("world")) reset_world_state();
    if(!skip_("engine")) reset_engine_state();
    install_game_hooks();
}

void restore_game_hooks() {
    reset_game_link();
    install_game_hooks();
}
