// The start menu's and hubs' globals back to their start-up values.
#include "screens/screens_state_reset.h"

#include "screens/headquarters_hub.h"
#include "screens/hub_common.h"
#include "screens/hub_runner.h"
#include "screens/options_screen.h"
#include "screens/screen_runners.h"
#include "screens/start_menu.h"
#include "screens/start_menu_kit.h"
#include "screens/start_setup.h"
#include "screens/team_panels.h"
#include "screens/regulation_screens.h"
#include "world/own_team.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_options_mode{g_options_mode};
const StartValue s_own_team_full_edit{g_own_team_full_edit};
const StartValue s_own_team_list{g_own_team_list};
const StartValue s_own_team_list_length{g_own_team_list_length};
const StartValue s_own_team_list_top{g_own_team_list_top};
const StartValue s_player_count_setting{g_player_count_setting};

} // namespace

// The per-file resets run first. reset_screen_runners empties both the runner and the click
// tables, so the install calls must run again before any hub screen can open. Next, the loaded
// start values are put back and the remaining words are zeroed.
void reset_screens_state() {
    reset_headquarters_hub_words();
    reset_hub_runner_words();
    reset_objectives_screen_words();
    reset_options_screen_words();
    reset_own_team_screen_words();
    reset_regulation_screens_words();
    reset_replace_team_screen_words();
    reset_start_menu_screens_words();
    reset_menu_runner_words();
    reset_team_choice_screen_words();
    reset_team_panels_words();
    reset_screen_runners();
    s_options_mode.put_back();
    s_own_team_full_edit.put_back();
    s_own_team_list.put_back();
    s_own_team_list_length.put_back();
    s_own_team_list_top.put_back();
    s_player_count_setting.put_back();
    reset_team_panels_record();
    // With both hub routines null, leave_running_hub and build_running_hub do nothing until a
    // RunningHub names a hub again.
    reset_to_zero(g_hub_build_callback);
    reset_to_zero(g_hub_leave_callback);
    reset_start_menu_record();
    reset_to_zero(g_long_press_active);
    reset_to_zero(g_own_colour_pos);
    reset_to_zero(g_own_driver_pos);
    reset_to_zero(g_own_engine_pos);
    reset_to_zero(g_own_team);
    reset_to_zero(g_own_team_pending);
    reset_to_zero(g_previous_action);
    reset_to_zero(g_slider_digits);
}
