// The staff screen (headquarters, code 9): the five sections' staff by
// grade, the market's supply, an offer of wage and premium to hire or
// dismiss people of the chosen grade, the section's totals.
#pragma once
#include <cstdint>

struct ScreenElement;

int32_t run_section_staff_screen(uint32_t picture, int32_t code);
void draw_section_staff_screen(uint32_t picture, int32_t element_count);
void on_section_staff_click(ScreenElement* element, int32_t id);
void close_section_staff_screen(uint32_t picture);
void install_section_staff_screen();
