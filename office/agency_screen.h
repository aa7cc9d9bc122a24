// The agency (headquarters room 1827): the meeting room the negotiations
// happen in, from which the player walks to the driver market (the drivers'
// poster, the agent's desk, the "Drivers" button) and the engineer market
// (the engineers' board, the drafting table, the "Engineers" button). A
// market visit from here costs 5 game hours; the way market -> room ->
// market costs nothing more.
#pragma once
#include <cstdint>

struct ScreenElement;

// The request the agency runs next: 16 driver market, 17 engineer market,
// 1..4 the room's areas; 0 none.
extern int32_t g_agency_request;

int32_t run_agency_screen(uint32_t picture, int32_t code);
void build_agency_hub(int32_t redraw);
void leave_agency_hub(int32_t fade_a, int32_t fade_b);
void on_agency_click(ScreenElement* element, int32_t id);
void install_agency_screen();

// The file's own words back to their start-up values.
void reset_agency_screen_words();
