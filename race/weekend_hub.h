// The weekend hub: the team's pit garage between sessions, its hot zones,
// the requests they make and the click dispatcher of every weekend screen.
#pragma once
#include <cstdint>

struct ScreenElement;

constexpr int32_t kWeekendHubElements = 18;
constexpr int32_t kWeekendGlobalElements = 31;
constexpr int32_t kWeekendLocationHotspots = 20;

// The click dispatcher every weekend screen reports to (action code of the
// clicked screen): the handler of the screen that is open.
void dispatch_weekend_command(ScreenElement* element, int32_t action);
// Hotspots and elements; with redraw the picture, the background and the
// palette too (faded back in when a sub-screen replaced it).
void build_weekend_hub(int32_t redraw);
// Frees the hub's frames; fades out when either flag is set.
void leave_weekend_hub(int32_t fade_a, int32_t fade_b);
// Runs the hub until it is done (a session starts, a screen of a session
// is asked for, the weekend ends).
void run_weekend_hub(int32_t element_count);
void on_weekend_hub_click(ScreenElement* element, int32_t id);
// A hot zone as a request (zones 1..4, 8 and 12 keep their number).
int32_t translate_weekend_hub_zone(int32_t zone);
// Runs one request of the hub; a runner's follow-on goes to g_hub_follow_request.
void run_weekend_hub_request(int32_t request);
