// The weekend panel bar: the strip at the bottom of the weekend's session
// screens (race session, "GARAGE", timing monitor, laptop, schedule, the
// garage's 3D view), kept in the global element list so it stays while
// those screens change. With one player it shows the two race cars side by side (lap, next stop, speed,
// gear, lap and best time, fuel, driving load) with the buttons that move
// the next stop, set the load and ask for the participants, set-up and pit
// screens; with several players a small block per player with three
// buttons, and the eight cars' driving-load sliders. A button that opens a
// screen only leaves a request; the running screen acts on it
// (`take_panel_bar_request`). Also the gears the bar shows.
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

#include "engine/screen_element.h"

// The bar's global elements with one player (the race's step writes the
// pit indicator, the laps, lap and best times and the pit call).
enum PanelBarElement : int32_t {
    kBarStopLater1 = 1,
    kBarStopEarlier1 = 2,
    kBarParticipants1 = 3,
    kBarParticipants2 = 4,
    kBarSetupButton = 5,
    kBarPitIndicator = 6,
    kBarStopLater2 = 8,
    kBarStopEarlier2 = 9,
    kBarLoad1 = 10,
    kBarLoad2 = 11,
    kBarLap1 = 12,
    kBarStop1 = 13,
    kBarLap2 = 14,
    kBarStop2 = 15,
    kBarSpeed1 = 16,
    kBarSpeed2 = 17,
    kBarGear1 = 18,
    kBarGear2 = 19,
    kBarLapTime1 = 20,
    kBarBest1 = 21,
    kBarLapTime2 = 22,
    kBarBest2 = 23,
    kBarFuelBar1 = 24,
    kBarFuelBar2 = 25,
    kBarLitres1 = 26,
    kBarLitres2 = 27,
    kBarPitCall = 28,
    kBarProgress1 = 29,
    kBarProgress2 = 30,
    kBarPitButton = 31,
};
constexpr int32_t kPanelBarElements = kBarPitButton;
constexpr int32_t kPanelBarHotspots = 20;
constexpr int32_t kPanelBarY = 414;   // the bar's top row; its picture is 640 x 66

extern WeekendState g_weekend_screen_request;   // None, or the sub-screen asked for
extern int32_t g_panel_bar_built;          // 1 while a screen shows the bar

// Builds the elements and location hotspots for the current player count;
// with one player it ends with `update_panel_bar_values`. Stamps the bar's
// picture into the background and work buffers first.
void build_weekend_panel_bar();
void free_weekend_panel_bar();
// One player: every value the bar shows from the two race entries.
void update_panel_bar_values();
// The 20-frame refresh: speeds, fuel, gears of every car.
void update_car_panels();
// The start numbers of the player's cars into the bar (one player).
void draw_player_car_panels();
// The gear of the player's cars from their set-up's gear marks.
void update_car_gear();
// Gear of a human car at speed v from its five gear marks; `second` gives
// the second car's rule (a speed exactly at the first mark stays in 1st).
int32_t gear_for_marks(float speed, const int32_t marks[5], bool second);
// The bar's click handler (the weekend dispatcher's action 0).
void on_panel_bar_click(ScreenElement* element, int32_t id);
// A pending request: leaves with 1; a sub-screen code 192..196 becomes the
// weekend state and the request keeps the state to come back to.
int32_t take_panel_bar_request();
// Load of the several players' slider id 13..20 at knob x.
int32_t several_player_load(int32_t id, int32_t x);
// Before a session has started the screens show a plain strip in its place.
void cover_panel_bar();
// The bar's words back to a new weekend's.
void reset_panel_bar_words();
