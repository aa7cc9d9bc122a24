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
// The desk both screens share, as elements first .. first + 9: OK, the
// second exit, the three option switches (toggles), the wide button
// (refuel, automatic tactics), the two car selects and the plus and minus
// keys (repeat buttons, first after 30 frames, then every 2), with their
// hotspots; each answers its id (the second select and the minus key the
// id after the first's).
struct PitDesk {
    int32_t first_element;
    int32_t ok_id, exit_id, first_switch_id, wide_id, first_select_id, plus_id;
    uint32_t exit_sprites, wide_sprites;
};
constexpr int32_t kPitDeskElements = 10;
void make_pit_desk(const PitDesk& desk);
// The switches from the option words, the car chosen from g_tactics_car.
void show_pit_desk(const PitDesk& desk);

// The header: the teams' logos, lamps (a car of the team on the track) and
// rain marks, and each car's strip with its start number, driver, wings
// and fitted tyres in the text elements first .. first + 9.
constexpr int32_t kPitHeaderTexts = 10;
void draw_pit_panel_header(int32_t first_text, int32_t logo_element);
// The lamps and rain marks again (the cars moved).
void paint_pit_team_lamps();

// The file's own words back to their start-up values.
void reset_pit_panel_words();
