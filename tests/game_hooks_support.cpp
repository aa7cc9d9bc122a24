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

void reset_program_state() {
    reset_game_state();
    reset_editors_state();
    reset_stats_state();
    reset_office_state();
    reset_development_state();
    reset_view3d_state();
    reset_race_state();
    reset_screens_state();
    reset_world_state();
    reset_engine_state();
    install_game_hooks();
}

void restore_game_hooks() {
    reset_game_link();
    install_game_hooks();
}
