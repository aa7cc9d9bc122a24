// The bank's runner and its quick icons.
#include "content/resources.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/status_panel.h"
#include "world/locations.h"
#include "world/status_lights.h"

namespace {

// The two displays of the bank that follow the credit panel every frame.
constexpr int32_t kBankDisplays[2] = {74, 75};

// Ends the bank and the location loop around it together. The screen-done flag and the active
// leave flag stop the screens now running, and the office chain is closed so the next office
// screen fades its palette in again. *leave is set to 1, which is the loop flag that
// run_development_site or run_headquarters polls. The target loop's screen word and the jump are
// then written. For the fax icon: state headquarters, g_site_leave = 1, g_hq_screen =
// kHqHubScreen, g_goto_screen = kFaxInboxScreen.
void end_bank_for(int32_t game_state, int32_t* leave, int32_t* screen_word, int32_t screen, int32_t goto_screen) {
    g_screen_done = 1;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_sub_screen_open = 0;
    *leave = 1;
    g_game_state = game_state;
    *screen_word = screen;
    g_goto_screen = goto_screen;
}

} // namespace

void open_shortcut_from_bank(int32_t icon) {
    // A pending screen request and location hit are cleared first, so nothing queued before the
    // press is acted on once the bank ends.
    g_screen_request = 0;
    g_location_hit = 0;
    // Indexed by the icon number and read only by the first case, so only the indices of those
    // five icons need a real screen.
    static const int32_t kHeadquartersScreen[9] = {
        kNoScreen, kSupplierContractScreen, kFaxInboxScreen, kBuildingsScreen, kHqBalanceSheetScreen,
        kNoScreen, kNoScreen, kNoScreen,   kDriverMarketFromStatus};
    switch (icon) {
    case kStatusSupplierIcon:
    case kStatusFaxIcon:
    case kStatusBuildingsIcon:
    case kStatusMoneyIcon:
    case kStatusDriverIcon:
        // The headquarters loop starts at its hub, and the jump opens the icon's screen from
        // there.
        end_bank_for(kStateHeadquarters, &g_site_leave, &g_hq_screen, kHqHubScreen, kHeadquartersScreen[icon]);
        break;
    case kStatusCountdownIcon:
        // The development site starts in the ramp room, with the site hub screen as the jump.
        end_bank_for(kStateDevelopmentSite, &g_hq_leave, &g_site_screen, kRampScreen, kSiteHubScreen);
        break;
    case kStatusRulesIcon:
    case kStatusDepartureIcon:
        // The development site starts in the assembly hall, and the jump opens its exterior view.
        end_bank_for(kStateDevelopmentSite, &g_hq_leave, &g_site_screen, kAssemblyHallScreen, kExteriorViewScreen);
        break;
    // Any other icon changes nothing and the bank keeps running.
    default: break;
    }
}

namespace {

// The bank running now and its credit panel's word.
const HubScreenPlan* g_bank_spec = nullptr;
// Shared with build_bank, step_bank and close_bank. run_bank_hub_screen saves and restores these
// words so that a nested bank leaves the outer one's words intact.
uint32_t g_bank_picture = 0;
const int32_t* g_credit_panel_open = nullptr;

// A null panel word counts as a closed panel.
bool credit_panel_open() { return g_credit_panel_open && *g_credit_panel_open; }

void show_status_panel_unless_in_session() {
    // The status panel is shown only outside sessions, and only while the credit panel is closed.
    g_game_link.status_panel_shown = g_location_mode == kInSession || credit_panel_open() ? 0 : 1;
}

void build_bank() {
    show_status_panel_unless_in_session();
    g_bank_spec->build(g_bank_picture, g_bank_spec->element_count);
    // The hall shows the headquarters' warnings; their zones are live wherever
    // it stands. Icons a room before left loaded are freed first.
    hide_status_panel();
    load_status_icons(kHqStatusIconSets);
    show_status_panel();
    // A plan palette of 0 falls back to the bank's own palette.
    load_palette(g_current_palette, kMainResourceFile, g_bank_spec->palette ? g_bank_spec->palette : rsc::bank_palette);
    fade_in_palette(kScreenFadeStep);
}

// The status icons are tested outside sessions, and only while the credit
// panel (which hides them) is closed; a pressed one leaves the bank for its
// screen.
bool bank_icons_live() { return g_location_mode != kInSession && !credit_panel_open(); }

void step_bank() {
    if (g_bank_spec->frame_step) g_bank_spec->frame_step();
    // Displays past the plan's element count are skipped, so a smaller bank plan never marks
    // elements it does not have.
    for (int32_t e : kBankDisplays)
        if (e <= g_bank_spec->element_count) g_screen_elements[e].dirty = 1;
    show_status_panel_unless_in_session();
}

void close_bank() {
    g_game_link.status_panel_shown = 0;
    // With a follow-on screen the office chain ends, so that screen fades its own palette in.
    if (g_next_screen != 0) g_sub_screen_open = 0;
    g_bank_spec->close(g_bank_picture);
    hide_status_panel();
}

} // namespace

// Saves the outer bank's words, runs the bank with both hub fades, then restores the outer words.
// Only the outermost run rebuilds the running hub.
int32_t run_bank_hub_screen(const HubScreenPlan& s, uint32_t picture, int32_t code, const int32_t* credit_panel_open) {
    const HubScreenPlan* const outer_spec = g_bank_spec;
    const uint32_t outer_picture = g_bank_picture;
    const int32_t* const outer_panel = g_credit_panel_open;
    g_bank_spec = &s;
    g_bank_picture = picture;
    g_credit_panel_open = credit_panel_open;
    // This first value looks only at the mode. build_bank then also takes the credit panel into
    // account.
    g_game_link.status_panel_shown = g_location_mode == kInSession ? 0 : 1;
    leave_running_hub(1, 1);
    ScreenRun run = make_hub_screen_run(s, code);
    run.build = build_bank;
    run.after_input = step_bank;
    run.close = close_bank;
    // The bank always waits for the tick or a key, whatever the plan says.
    run.wait = FrameWait::tick_or_key;
    run.quick_icon = open_shortcut_from_bank;
    run.quick_icons_live = bank_icons_live;
    const int32_t next = run_screen(run);
    g_bank_spec = outer_spec;
    g_bank_picture = outer_picture;
    g_credit_panel_open = outer_panel;
    if (running_screen_depth() == 0) {
        const int32_t* hub_done = g_active_leave_flag;
        // The hub is painted only when nothing follows: no jump, no follow-on code, a turn that
        // goes on, and a hub that is not already leaving. For example, a bank closed by a status
        // icon has set the leave flag, so paint is false.
        const bool paint = g_goto_screen == 0 && next == 0 && !turn_is_ending() && !(hub_done && *hub_done);
        // The timer word is held at 1 while the hub is built again, and cleared afterwards.
        g_timer_paused = 1;
        build_running_hub(paint ? 1 : 0);
        g_timer_paused = 0;
    }
    return next;
}

void reset_bank_runner_words() {
    // Part of reset_hub_runner_words, which resets these three words together with the hub run.
    reset_to_zero(g_bank_spec);
    reset_to_zero(g_bank_picture);
    reset_to_zero(g_credit_panel_open);
}
