// The program's start-up state, put back: each folder's globals, top layer
// first, then the game's hooks as the program installs them. A test case and
// a benchmark start from it whatever ran before them in the process.
#include "development/development_state_reset.h"
#include "editors/editors_state_reset.h"
#include "engine/engine_state_reset.h"
#include "game/game_state_reset.h"
#include "game/run_game.h"
#include "office/office_state_reset.h"
#include "race/race_state_reset.h"
#include "screens/screens_state_reset.h"
#include "stats/stats_state_reset.h"
#include "view3d/view3d_state_reset.h"
#include "world/world_state_reset.h"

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
