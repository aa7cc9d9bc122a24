// The options screen, opened from both hubs: the ten save slots in load or
// save mode with the name entry, the program settings of g_config, adding
// and removing hot-seat players, the objectives box, and quitting.
#pragma once
#include <cstdint>

struct ScreenElement;

constexpr int32_t kOptionsElements = 60;
constexpr int32_t kOptionsHotspots = 41;
constexpr int32_t kOptionsLoadMode = 1;
constexpr int32_t kOptionsSaveMode = 2;
// The longest name a save slot takes.
constexpr int32_t kSaveNameChars = 50;

extern int32_t g_options_mode;   // 1 load, 2 save; kept between openings

// The runner (picture offset, screen code): returns the follow-on code.
int32_t run_hub_options_screen(uint32_t picture, int32_t code);
void draw_options_screen(uint32_t picture, int32_t element_count);
void on_options_click(ScreenElement* element, int32_t id);
void close_options_screen(uint32_t picture);
void draw_options_player_buttons();
// The objectives box until a left click.
void open_missions_box();
// The box's top and height over its fixed bottom at y 422.
void missions_box_extent(int32_t& top, int32_t& height);
// Line i (0-based) of the objectives box's text; false past the last.
bool missions_box_line(int32_t i, char* out, int32_t size);
// Adds a hot-seat player with the team the team choice returns; 1 when added.
int32_t add_player_in_game();

// The file's own words back to their start-up values.
void reset_options_screen_words();
