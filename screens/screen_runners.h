// The screens the locations open that other folders own (workshop rooms,
// office screens, statistics). World keeps a table of their runners; each
// folder fills its slots at start-up (install_<folder>_screens, called from
// install_game_hooks). A screen whose slot is empty opens nothing.
#pragma once
#include <cstdint>

#include "engine/slot_tables.h"

struct ScreenElement;

enum class HubScreen : int32_t {
    // Development-site rooms, run by the site's loop.
    design_office, factory, assembly_hall, store, wind_tunnel, ramp,
    // Headquarters rooms, run by the headquarters' loop.
    merchandising, agency,
    // Screens a hub opens by screen code.
    test_drive, options, balance_sheet, season_history, sponsor_contacts, driver_market,
    engineer_market, notebook, negotiation, sponsor_contracts, sponsor_offer, advertising_areas,
    bank, two_way_choice, regulations, telemetry_graph, telemetry_details, telemetry_choice,
    section_leaders, newspaper, section_staff, supplier_contract, fax_inbox, team_morale,
    buildings, supplier_offers,
    // The car screens the race folder owns, opened by the assembly hall,
    // the weekend's workshop and the wind tunnel by request 8923, 8924, 8922.
    car_setup, tyre_sets, developer,
    count
};

// A runner gets its picture and the screen code it was opened with and
// returns a follow-on code for the hub (0 = back to the hub).
using ScreenRunner = int32_t (*)(uint32_t picture, int32_t code);

void install_screen_runner(HubScreen screen, ScreenRunner runner);
// Empties every slot (tests).
void reset_screen_runners();
bool location_screen_installed(HubScreen screen);
// The screen's name in traces ("design_office").
const char* hub_screen_name(int32_t screen);
// Runs the screen's runner; an empty slot traces
// "screen-runner.<name> not installed" once and returns 0.
int32_t run_location_screen(HubScreen screen, uint32_t picture, int32_t code);

// The running hub: the location loop that shows a hub names its build and
// leave routines here for as long as it runs (RunningHub); screens opened
// from it leave it before they build (fades as given) and build it again
// (redraw 1) when they go back to it. Empty words are no hub: a screen
// opened straight from the start menu, or alone in a test, has nothing
// under it to leave or build.
extern void (*g_hub_build_callback)(int32_t redraw);
extern void (*g_hub_leave_callback)(int32_t fade_a, int32_t fade_b);
void leave_running_hub(int32_t fade_a, int32_t fade_b);
void build_running_hub(int32_t redraw);

// Names a hub for the scope of its loop and puts back the one it found
// (an inner hub, as the agency's lobby in the headquarters, gives the
// outer one back).
class RunningHub {
public:
    RunningHub(void (*build)(int32_t redraw), void (*leave)(int32_t fade_a, int32_t fade_b));
    ~RunningHub();
    RunningHub(const RunningHub&) = delete;
    RunningHub& operator=(const RunningHub&) = delete;

private:
    void (*outer_build_)(int32_t);
    void (*outer_leave_)(int32_t, int32_t);
};

// The click handlers of those screens, reached through the locations'
// dispatchers; an empty slot ignores the click (traced once as
// "screen-click.<name> not installed").
using ScreenClickHandler = void (*)(ScreenElement* element, int32_t id);
void install_screen_click(HubScreen screen, ScreenClickHandler handler);
void click_location_screen(HubScreen screen, ScreenElement* element, int32_t id);

// The runners' and the click handlers' slots, by the screens' names.
SlotTable describe_screen_runner_slots();
SlotTable describe_screen_click_slots();

// The options and the regulations, world's own screens, and the hot-seat
// turn card the engine shows when a turn begins.
void install_world_screens();
