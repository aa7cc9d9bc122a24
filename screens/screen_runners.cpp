/*
 * Keeps two tables indexed by HubScreen, one of screen runners and one of click handlers. Folders
 * fill them with the install calls, and the run and click calls dispatch through them under each
 * screen's name from kHubScreenNames. Separately, the running hub's build and leave routines live
 * in two globals. RunningHub saves the pair it finds and installs its own, and its destructor
 * restores the saved pair, so nested hubs must end in the reverse order of their start.
 * install_world_screens fills the slots of world's own screens and sets the engine's turn-card
 * callback.
 */
#include "screens/screen_runners.h"

#include <iterator>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/game_link.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/options_screen.h"
#include "screens/regulation_screens.h"
#include "screens/start_menu.h"
#include "world/players.h"

void (*g_hub_build_callback)(int32_t redraw) = nullptr;
void (*g_hub_leave_callback)(int32_t fade_a, int32_t fade_b) = nullptr;

// No hub runs: there is nothing to leave or build (see the header).
void leave_running_hub(int32_t fade_a, int32_t fade_b) {
    if (g_hub_leave_callback != nullptr) g_hub_leave_callback(fade_a, fade_b);
}

void build_running_hub(int32_t redraw) {
    if (g_hub_build_callback != nullptr) g_hub_build_callback(redraw);
}

RunningHub::RunningHub(void (*build)(int32_t), void (*leave)(int32_t, int32_t))
    : outer_build_(g_hub_build_callback), outer_leave_(g_hub_leave_callback) {
    g_hub_build_callback = build;
    g_hub_leave_callback = leave;
}

RunningHub::~RunningHub() {
    g_hub_build_callback = outer_build_;
    g_hub_leave_callback = outer_leave_;
}

namespace {

// Slot i belongs to the screen whose HubScreen value is i. A null slot is empty.
ScreenRunner g_runners[static_cast<int>(HubScreen::count)] = {};
ScreenClickHandler g_clicks[static_cast<int>(HubScreen::count)] = {};

// Names must stay in the enum's order. The static_assert below checks only that the counts agree.
constexpr const char* kHubScreenNames[] = {
    "design_office",
    "factory",
    "assembly_hall",
    "store",
    "wind_tunnel",
    "ramp",
    "merchandising",
    "agency",
    "test_drive",
    "options",
    "balance_sheet",
    "season_history",
    "sponsor_contacts",
    "driver_market",
    "engineer_market",
    "notebook",
    "negotiation",
    "sponsor_contracts",
    "sponsor_offer",
    "advertising_areas",
    "bank",
    "two_way_choice",
    "regulations",
    "telemetry_graph",
    "telemetry_details",
    "telemetry_choice",
    "section_leaders",
    "newspaper",
    "section_staff",
    "supplier_contract",
    "fax_inbox",
    "team_morale",
    "buildings",
    "supplier_offers",
    "car_setup",
    "tyre_sets",
    "developer",
};
static_assert(std::size(kHubScreenNames) == static_cast<size_t>(HubScreen::count), "every screen has its name");

// The engine shows the card of the player whose turn begins.
void run_turn_card() {
    // A turn position outside 1 to kMaxPlayers falls back to the first position.
    const int32_t position = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_position : 1;
    run_player_turn_screen(g_turn_order[position]);
}

} // namespace

void install_screen_runner(HubScreen screen, ScreenRunner runner) {
    g_runners[static_cast<int>(screen)] = runner;
}

void reset_screen_runners() {
    for (auto& r : g_runners) r = nullptr;
    for (auto& c : g_clicks) c = nullptr;
}

void install_screen_click(HubScreen screen, ScreenClickHandler handler) {
    g_clicks[static_cast<int>(screen)] = handler;
}

void click_location_screen(HubScreen screen, ScreenElement* element, int32_t id) {
    const int i = static_cast<int>(screen);
    // A screen value outside the table is ignored without a trace.
    if (i >= 0 && i < static_cast<int>(HubScreen::count))
        call_service("screen-click", g_clicks[i], kHubScreenNames[i], element, id);
}

const char* hub_screen_name(int32_t screen) {
    // Takes a plain int32_t so that slot tables and traces can pass raw indices. An out-of-range
    // value gives "?".
    return screen >= 0 && screen < static_cast<int32_t>(HubScreen::count) ? kHubScreenNames[screen] : "?";
}

SlotTable describe_screen_runner_slots() { return describe_slot_array("screen-runner", g_runners, hub_screen_name); }

SlotTable describe_screen_click_slots() {
    SlotTable table = describe_slot_array("screen-click", g_clicks, hub_screen_name);
    // The car screens take their input in their own frame step
    // (race/car_screen_loop.h): no dispatcher passes them a click.
    for (HubScreen screen : {HubScreen::car_setup, HubScreen::tyre_sets, HubScreen::developer})
        table.slots[static_cast<size_t>(screen)].unused = true;
    return table;
}

bool location_screen_installed(HubScreen screen) {
    const int i = static_cast<int>(screen);
    return i >= 0 && i < static_cast<int>(HubScreen::count) && g_runners[i] != nullptr;
}

int32_t run_location_screen(HubScreen screen, uint32_t picture, int32_t code) {
    const int i = static_cast<int>(screen);
    if (i < 0 || i >= static_cast<int>(HubScreen::count)) return 0;
    // The int32_t{0} is the answer used when the slot is empty, which matches the header's rule
    // that an empty slot returns 0.
    return ask_service("screen-runner", g_runners[i], kHubScreenNames[i], int32_t{0}, picture, code);
}

// Overwrites whatever the options and regulations slots held before.
void install_world_screens() {
    g_game_callbacks.run_turn_card = run_turn_card;
    install_screen_runner(HubScreen::options, run_hub_options_screen);
    install_screen_click(HubScreen::options, on_options_click);
    install_screen_runner(HubScreen::regulations, run_regulations_screen);
    install_screen_click(HubScreen::regulations, on_regulations_click);
}
