// What the pit box and the pit wall share: the header with the
// championship teams' logos, lamps and rain marks and the two cars'
// strips, the option switches, and painting over a kept copy of the
// screen's picture (lamps, dimmed buttons).
#pragma once
#include <cstdint>
#include <vector>

#include "race/pit_box_layout.h"

// The screen's picture as loaded, for painting states over it.
extern std::vector<uint8_t> g_pit_picture;

// The area as the picture has it, darkened (a button that cannot be used).
void paint_pit_dimmed(const pit_box_layout::Box& b);
void paint_pit_restored(const pit_box_layout::Box& b);
// A round lamp filling the box: colour 0 leaves it dark.
void paint_pit_lamp(const pit_box_layout::Box& b, uint8_t colour);
// The three option switches' lamps from the option words.
void paint_pit_switches();
// The car select buttons of the bottom row, car k chosen.
void paint_pit_car_select(int32_t k);

// The header: the teams' logos, lamps (a car of the team on the track) and
// rain marks, and each car's strip with its start number, driver, wings
// and fitted tyres in the text elements first .. first + 9.
constexpr int32_t kPitHeaderTexts = 10;
void draw_pit_panel_header(int32_t first_text, int32_t logo_element);
// The lamps and rain marks again (the cars moved).
void paint_pit_team_lamps();

// The file's own words back to their start-up values.
void reset_pit_panel_words();
