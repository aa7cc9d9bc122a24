// The sponsor rooms: the contacts (13 at the headquarters, 14 at the
// development site, 105 in a session; the "Recruiting" tab) and the
// contracts overview (200, 110 in a session; the "Maintenance" tab).
#pragma once
#include <cstdint>

struct ScreenElement;

void on_sponsor_contacts_click(ScreenElement* element, int32_t id);
void on_sponsor_contracts_click(ScreenElement* element, int32_t id);
int32_t run_sponsor_contacts_screen(uint32_t picture, int32_t code);
int32_t run_sponsor_contracts_screen(uint32_t picture, int32_t code);

void install_sponsor_rooms();

// The file's own words back to their start-up values.
void reset_sponsor_rooms_screen_words();
