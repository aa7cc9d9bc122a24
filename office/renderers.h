// Content renderers of office display kinds that the engine's element
// behaviours call on the draw message.
#pragma once

#include "engine/screen_element.h"

// The balance-sheet page chosen by the list's command (`value`, p1).
void draw_balance_page(ScreenElement& e);
// A supplier's self-description and cost-share terms (`value`, p9).
void describe_supplier(ScreenElement& e);
// The text of the fax record `value`, laid out by its kind.
void render_fax(ScreenElement& e);
