// The car workshop's screens: the assembly hall (site sub-screen 4), the
// part-slot requester (1..16), the exterior and interior views (104, 105),
// the chain of car screens by request code that the hall, the weekend's
// workshop and the wind tunnel run, and the weekend workshop itself.
#pragma once
#include <cstdint>

#include "engine/screen_codes.h"

struct ScreenElement;

constexpr int32_t kPartSlotCode = kPartSlotScreen;
constexpr int32_t kSetupRequest = kCarSetupScreen;
constexpr int32_t kTyreSetsRequest = kTyreSetsScreen;
constexpr int32_t kDeveloperRequest = kDeveloperScreen;

// The requester's words that outlive it: the view shown (1 interior, 2
// exterior) and the last kind of each view; with g_setup_car (the current
// car) and the remembered slot they are shared with the hall and the views.
extern int32_t g_part_slot_view;
extern int32_t g_last_interior_kind;
extern int32_t g_last_exterior_kind;
// The part slot the hall opens when a car is clicked (0..16).
extern int32_t g_remembered_slot;
// The program-start values (car 1, interior, kinds 1 and 11).
void reset_part_slot_state();

// The hall: its runner, click handler and closer.
int32_t run_assembly_hall_screen(uint32_t picture, int32_t code);
void on_assembly_hall_click(ScreenElement* element, int32_t id);

// One car screen by request; returns the follow-on request (0 none).
// 1..16 the requester on that kind (8 opens it on 1), 104 the exterior view,
// 105 and 20 the interior view, 8922..8924 the race folder's car screens;
// anything else opens nothing.
int32_t run_car_screen(int32_t request);
// Requests one after another until one returns 0 or the location is left;
// the car view (104 or 105) shown last, 0 when none was.
int32_t run_workshop_chain(int32_t first_request);

// The requester on a kind and a view by its code, each in its own frame
// cycle; they return the follow-on request.
int32_t run_part_slot_requester(int32_t kind);
int32_t run_car_view(int32_t code);

// The requester and the views: builders, click handlers and closers.
void draw_part_slot_screen(uint32_t picture, int32_t element_count);
void on_part_slot_click(ScreenElement* element, int32_t id);
void close_part_slot_screen();
void draw_car_exterior_screen(uint32_t picture, int32_t element_count);
void draw_car_interior_screen(uint32_t picture, int32_t element_count);
void on_car_view_click(ScreenElement* element, int32_t id);
void close_car_view_screen();

// The weekend's car workshop (g_development_services.run_weekend_workshop):
// the travelling parts written back into the part table, so that the part
// screens work on the cars as they are, then the chain run from the first
// request. The race prepares both race entries again afterwards.
int32_t run_weekend_workshop_screen(int32_t first_request);

void install_workshop_screens();
