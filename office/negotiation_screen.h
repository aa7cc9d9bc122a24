// The negotiation room (screen 99): the player edits six offer fields on
// sliding plaques digit by digit, submits offers the person answers with
// his reaction, and leaves with an agreement, a break-off or nothing; the
// outcome is then booked (office/negotiation_conclusion.h).
#pragma once
#include <cstdint>

struct ScreenElement;

// 1 while the player looks at the market with the negotiation kept open.
extern int32_t g_negotiation_paused;
// 1 once the next-season warning has been answered in this negotiation.
extern int32_t g_next_season_warned;

int32_t run_negotiation_screen(uint32_t picture, int32_t code);
void draw_negotiation_screen(uint32_t picture, int32_t element_count);
void on_negotiation_click(ScreenElement* element, int32_t id);
void close_negotiation_screen(uint32_t picture);
// Books the outcome (a contract, a break-off or nothing) and frees the
// room's elements.
void conclude_negotiation();

// Opens offer field 8..13 (places and shows its digit buttons); 0 closes,
// 199 (another plaque takes over) and 200 (after a confirm or restore)
// hide the buttons.
void select_offer_field(int32_t field);

// One digit column of an amount (0 = 10,000,000 .. 4 = 1,000) stepped up
// or down without carry: the column's digit wraps from 9 to 0 and back.
int64_t step_offer_amount(int64_t value, int32_t column, bool up);
// The five digits shown for an amount, 10,000,000 first; -1 for a blank
// (leading zeros while the field is closed).
void split_offer_amount(int64_t value, bool open, int32_t digits[5]);

void install_negotiation_screen();
void reset_negotiation_screen();
