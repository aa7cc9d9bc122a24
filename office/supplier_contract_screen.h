// The supplier contract screen (11, headquarters): the four kinds' tabs,
// the suppliers of a kind one at a time with their self-description and
// terms, the points promise, the way to the supplier offer (203) and the
// signing; a running contract shown and, after the season, ended.
#pragma once
#include <cstdint>

struct ScreenElement;

// The supplier text element: the self-description and terms of supplier
// value (kind p1, answer p9), lines broken to the element's width.
void draw_supplier_description(ScreenElement& e);
void on_supplier_contract_click(ScreenElement* element, int32_t id);
int32_t run_supplier_contract_screen(uint32_t picture, int32_t code);
void install_supplier_contract_screen();

// The file's own words back to their start-up values.
void reset_supplier_contract_screen_words();
