// What the development-site hub and the headquarters hub share: their
// dispatch of screen codes with the hours each costs, the start of a
// hot-seat turn, the long-press reveal of every hot zone and the test of a
// decided mission.
#pragma once
#include <cstdint>

#include "screens/screen_runners.h"

struct HubZone;
struct ScreenElement;

extern int32_t g_long_press_active;   // every hot zone is lit while the left button is held long

// A screen code of a hub: hours charged before its runner, the screen, its picture.
struct HubRoute {
    int32_t code;
    int32_t hours;
    HubScreen screen;
    uint32_t picture;
};

// What a hub's element is built as.
enum class HubElementKind {
    hover,     // the highlight at its zone's hover place, answering the zone
    toggle,    // a bar button at (x, y), answering its id with the bar's click
    image,     // the bar's button of the hub itself, drawn pressed
    overlay,   // drawn over the picture while the team has no building of type id
    tray,      // sprites at (x, y) the hub animates itself
    ambient,   // a random animation of id frames, delay ticks apart
    inert,     // a click area answering id
    date,      // the hub's date text at (x, y)
};

// A row of a hub's element table.
struct HubElement {
    HubElementKind kind;
    int32_t id;      // hotspot id; the frame count of an ambient animation; an overlay's building type
    int32_t x, y;
    int32_t delay;   // ambient animations
    uint32_t sprites;
};

// Builds the screen elements 1 .. count from the table's rows 1 .. count;
// the zones give the hover highlights their places.
void build_hub_elements(const HubElement* table, int32_t count, const HubZone* zones);

// The row of code, null when the table has none.
const HubRoute* find_hub_route(const HubRoute* routes, int32_t count, int32_t code);

// One hub's dispatch: the codes, the location given to the calendar, the
// hub's done and leave flags, and how a runner's result is read.
struct HubDispatch {
    const HubRoute* routes;
    int32_t route_count;
    int32_t location;
    int32_t* done;
    int32_t* leave;
    // The route for a code the table cannot tell alone (telemetry), or null.
    const HubRoute* (*special)(int32_t code);
    // A runner's result as this hub numbers it.
    int32_t (*remap_result)(int32_t code, int32_t result);
};

// Steps D1..T4 from request: every found code charges its hours and runs;
// follow-on codes chain without the hub between them. A follow-on code the
// table does not hold ends the chain (traced). Returns with the hub's
// status panel shown again unless the hub is done.
void dispatch_hub_request(const HubDispatch& hub, int32_t request);

// Entry steps 2 and 3: a hot-seat turn that begins at the hub.
void start_hub_turn();
// Entry step: a turn that began runs the clock to race day when the team
// waits for it.
void finish_hub_turn_start();
// A quick icon pressed at a hub opens its screen through open_shortcut;
// during the long-press reveal it does nothing.
void take_hub_quick_icon(int32_t icon, void (*open_shortcut)(int32_t icon));
// The long-press reveal over up to four element ranges (first 0 = none).
void update_long_press_buttons(int32_t first1, int32_t last1, int32_t first2, int32_t last2, int32_t first3,
                               int32_t last3, int32_t first4, int32_t last4);
// The first of the current team's building slots 1..24 holding type, 0 none.
int32_t find_building_slot(int32_t type);
// The hub's date text at (x, y): day and month only, showing g_date, or
// g_date plus 87 hours while the team's clock runs to race day.
void make_hub_date_text(ScreenElement& e, int32_t x, int32_t y);
// Hours the clock runs on at a hub (calendar event and global checks after it).
void advance_hub_clock(int32_t hours, int32_t location);

// Keys for the scripts that drive the game (never while a player plays):
// at a hub, E ends the playing time and W marks the active player's
// objective achieved and moves to the other location (the objective guard
// of the next entry acts on it), the game's ends without a season played to
// its end. Returns 1 when the key ended the hub.
int32_t take_hub_script_key(int32_t here, int32_t* done, int32_t* leave);
// The trace line of a hub's entry: its name, the date and hour, the lights.
void trace_hub_entry(const char* name);
// The end of a hub's build: the lit status icons, the screen presented with
// the cursor, and, back from a screen of its own, the hub's palette faded in.
void finish_hub_build(uint32_t palette);
// A hub entered to open another screen at once (a goto) stays black: it
// counts as faded out, so that an event falling due meanwhile waits for a
// screen that shows its box.
void keep_hub_dark();
