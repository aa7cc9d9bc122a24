/*
 * Hands the negotiation screen's offer-field selector to the engine's callback table.
 */
#include "office/office_link.h"

#include "engine/game_link.h"
#include "office/negotiation_screen.h"

void install_office_link() { g_game_callbacks.select_offer_field = select_offer_field; }
