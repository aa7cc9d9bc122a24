// The screens a hub opens, as specs over the engine's screen runner
// (engine/screen_runner.h): the hub is taken down, the screen built, the
// common office palette faded in once per chain of screens (a chain of
// office screens does not flash black between them), the frame cycle run
// until the screen is done and the screen closed; the hub is built again
// when the chain is over (by the runner, whose screen the hub is, or here
// for a hub outside it) and gets the screen's follow-on code. Game time is
// not charged here: the hub charges a screen's hours before its runner.
//
// The folders that own a screen fill a HubScreenPlan with its builder,
// closer and per-frame step and run it through run_hub_screen.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/screen_runner.h"
#include "screens/screen_runners.h"

// Which hub a runner leaves and rebuilds: the running hub's callbacks (the
// screens both hubs open), or the headquarters directly (its own screens:
// no location hotspots, no global elements, events at the headquarters).
enum class HubSide : int32_t { callbacks, headquarters };
// The frame's wait: the timer tick, or the tick or a key (screens that take typing).
enum class TickWait : int32_t { timer, tick_or_key };
// When the hub is painted on the way back: always; only without a
// follow-on screen; only without a follow-on and while the turn goes on;
// only without a follow-on and when no new turn begins (after a load).
enum class HubRedraw : int32_t {
    always,
    without_follow_on,
    without_follow_on_or_turn_end,
    without_follow_on_or_new_turn,
};

struct HubScreenPlan {
    void (*build)(uint32_t picture, int32_t element_count);
    void (*close)(uint32_t picture);
    int32_t element_count;
    int32_t hotspot_count;
    HubSide side;
    TickWait wait;
    HubRedraw redraw;
    // The screen's own work once a frame, after the element input (may be null).
    void (*frame_step)();
    // The palette faded in at the start of a chain (0: the common office palette).
    uint32_t palette;
    // The screen's name in the runner's trace.
    const char* name = "hub_screen";
    // What the right button does (null: it leaves the screen).
    void (*right_button)() = nullptr;
    // 1: calendar events and the global checks wait until the screen ends.
    int32_t holds_events = 0;
};

// The runner's words of the planned screen (name, code, counts, wait, the
// location's zones); the routines are the caller's to give.
ScreenRun make_hub_screen_run(const HubScreenPlan& plan, int32_t code);
// The common runner (picture offset, screen code): returns g_next_screen.
int32_t run_hub_screen(const HubScreenPlan& plan, uint32_t picture, int32_t code);
// The offer screens' runner: the hub always fades out, the offer palette
// comes in, no right-button exit and no calendar events (only the screen's
// own buttons end it); the screen's frame step runs its area picker.
int32_t run_offer_screen(const HubScreenPlan& plan, uint32_t picture, int32_t code);

// The action of the screen an offer screen was opened from.
extern int32_t g_previous_action;

// True while the global checks have ended the active player's turn.
bool turn_is_ending();

// --- the advertising-area pickers ---------------------------------------------

constexpr int32_t kAdvertMaskWidth = 640;
constexpr int32_t kAdvertMaskHeight = 480;
constexpr int32_t kFirstAreaElement = 3;
constexpr int32_t kLastAreaElement = 58;
constexpr int32_t kAreaClassDisplay = 65;

// The area code under the point (x, y) of a 640-wide mask of mask_bytes
// bytes; 0 (no area) outside the picture or past the mask's end.
int32_t advert_area_code_at(const uint8_t* mask, size_t mask_bytes, int32_t x, int32_t y);
// The index of an area code into the area class table.
int32_t advert_area_class_index(int32_t code);

// Once a frame: the area under the hit point highlights its element (3..58,
// id = area code, param 1 highlight, param 2 click latch), a left press on it
// reaches handler with id code + 100 once until the button is released. The
// offer screens' picker also shows the area's class in element 65.
void pick_advert_area_in_offer(const uint8_t* mask, size_t mask_bytes, const uint8_t* class_table,
                               size_t class_bytes, ScreenClickHandler handler);
void pick_advert_area(const uint8_t* mask, size_t mask_bytes, ScreenClickHandler handler);

// --- the screens' shapes ------------------------------------------------------------

// What the runner needs of each screen a hub opens: its picture (which also
// selects its help file), its palette, its element and hotspot counts and
// its variant. Counts of 0 are the owning folder's to give.
struct HubScreenShape {
    HubScreen screen;
    uint32_t picture;
    uint32_t palette;
    int32_t elements;
    int32_t hotspots;
    HubSide side;
    TickWait wait;
    HubRedraw redraw;
    int32_t offer;   // 1: run through run_offer_screen
};
const HubScreenShape* find_hub_screen_shape(HubScreen screen);
// A plan of the screen's shape with the owner's builder, closer and step.
HubScreenPlan make_hub_screen_plan(HubScreen screen, void (*build)(uint32_t, int32_t), void (*close)(uint32_t),
                                   void (*frame_step)());

// --- the bank ------------------------------------------------------------------------

// The bank's runner, reachable from both hubs and from the race weekend: the
// hub always fades out, the bank's palette comes in, and outside sessions a
// status icon pressed while the credit panel (*credit_panel_open) is closed
// leaves the bank for that icon's screen.
int32_t run_bank_hub_screen(const HubScreenPlan& plan, uint32_t picture, int32_t code,
                            const int32_t* credit_panel_open);
// A status icon pressed in the bank: the bank, the running location screen
// and the office palette's chain end; icons 1..4 and 8 go to a screen of the
// headquarters, 5 to the ramp, 6 and 7 to the assembly hall.
void open_shortcut_from_bank(int32_t icon);

// The runners' own words back to their start-up values.
void reset_hub_runner_words();
