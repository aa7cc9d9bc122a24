#include "office/office_link.h"

#include "engine/game_link.h"

namespace {

// Standing in until the negotiation room exists: a field 8..13 becomes the
// open field, anything else (0 closes, 199 when another marker takes over,
// 200 after a confirm) leaves no field open.
void select_offer_field(int32_t field) { g_game_link.offer_field = field >= 8 && field <= 13 ? field : 0; }

} // namespace

void install_office_link() { g_game_link.select_offer_field = select_offer_field; }
