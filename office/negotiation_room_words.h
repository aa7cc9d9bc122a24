// Words of the negotiation room that the screen engine's offer markers
// touch. The room itself is not built yet; these are its words and the
// least of its field selection.
#pragma once
#include <cstdint>

// The offer field being edited: 0 none, 8 .. 13 (also the screen element
// index of that field's marker).
extern int32_t g_offer_field;
// The id (5 .. 10) of the offer marker last set moving; its element is
// g_moving_marker + 3.
extern int32_t g_moving_marker;

// Makes the field the one being edited. Standing in until the room exists:
// a field 8 .. 13 becomes g_offer_field, anything else (0 closes, 199 when
// another marker takes over, 200 after a confirm) leaves no field open.
void select_offer_field(int32_t field);
