/*
 * Holds the open offer field and the moving marker id; select_offer_field keeps fields 8..13 and
 * clears anything else.
 */
#include "office/negotiation_room_words.h"

int32_t g_offer_field = 0;
int32_t g_moving_marker = 0;

void select_offer_field(int32_t field) { g_offer_field = field >= 8 && field <= 13 ? field : 0; }
