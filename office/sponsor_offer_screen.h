// The offer screens over the car's advertising areas: the sponsor offer
// (201, a new contract with the courted sponsor or the renewal of a running
// one), the supplier offers (203, the areas a supplier gets for its terms)
// and the advertising-areas screen (202, who holds an area). They run
// through world's offer runner with the area picker in the frame step.
#pragma once
#include <cstdint>

struct ScreenElement;

void on_sponsor_offer_click(ScreenElement* element, int32_t id);
void on_supplier_offers_click(ScreenElement* element, int32_t id);
void on_advertising_areas_click(ScreenElement* element, int32_t id);
int32_t run_sponsor_offer_screen(uint32_t picture, int32_t code);
int32_t run_supplier_offers_screen(uint32_t picture, int32_t code);
int32_t run_advertising_areas_screen(uint32_t picture, int32_t code);

void install_offer_screens();

// The file's own words back to their start-up values.
void reset_sponsor_offer_screen_words();
