// The one runner every screen a hub opens goes through: it takes the hub
// down, builds the screen, fades the common office palette in once per chain
// of screens (a chain of office screens does not flash black between them),
// runs the frame cycle until the screen is done, closes the screen, puts the
// hub back up and hands the hub the screen's follow-on code. Game time is
// not charged here: the hub charges a screen's hours before its runner.
//
// The folders that own a screen fill a HubScreenSpec with its builder,
// closer and per-frame step and run it through run_hub_screen.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/screen_runners.h"

// Which hub a runner leaves and rebuilds: the running hub's callbacks (the
// screens both hubs open), or the headquarters directly (its own screens:
// no location hotspots, no global elements, events at the headquarters).
enum class HubSide : int32_t { callbacks, headquarters };
// The frame's wait: the timer tick, or the tick or a key (screens that take typing).
enum class TickWait : int32_t { timer, tick_or_key };
// When the hub is painted on the way back: always; only without a
// follow-on screen; only without a follow-on and while the turn goes on;
// only without a follow-on and when no new turn begins (after a load).
enum class HubRedraw : int32_t { always, without_follow_on, without_follow_on_or_turn_end, without_follow_on_or_new_turn };

struct HubScreenSpec {
    void (*build)(uint32_t picture, int32_t element_count);
    void (*close)(uint32_t picture);
    int32_t element_count;
    int32_t hotspot_count;
    HubSide side;
    TickWait wait;
    HubRedraw redraw;
    // The screen's own work once a frame, after the element input (may be null).
    void (*frame_step)();
    // 1: the right button is tested after the global checks (the options).
    int32_t right_button_last;
};

// The common runner (picture offset, screen code): returns g_next_screen.
int32_t run_hub_screen(const HubScreenSpec& spec, uint32_t picture, int32_t code);
// The offer screens' runner: the hub always fades out, the offer palette
// comes in, no right-button exit and no calendar events (only the screen's
// own buttons end it); the screen's frame step runs its area picker.
int32_t run_offer_screen(const HubScreenSpec& spec, uint32_t picture, int32_t code);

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
