// The frame cycle the requester and the car views share, and the small
// painting helpers they draw their figures with over a kept copy of their
// picture.
#pragma once
#include <cstdint>

#include "development/workshop_layout.h"
#include "engine/screen_element.h"

struct WorkshopScreen {
    int32_t code;        // the action code
    const char* name;    // the runner's trace name
    int32_t elements;
    int32_t hotspots;
    uint32_t picture;
    void (*build)(uint32_t picture, int32_t elements);
    void (*click)(int32_t id);
    void (*close)();
    void (*repaint)();   // the whole screen again, after a data sheet closed
};

// The screen through the screen runner: the car development palette, the
// build, the fade in; frames until the screen is done (its close, the right
// button, its leave flag or the program's quit); the fade out, the close.
// The clicks of the screen's elements go to its click handler whatever
// location runs it. Returns the follow-on request.
int32_t run_workshop_screen(const WorkshopScreen& screen);
// Ends the running workshop screen with a follow-on request.
void end_workshop_screen(int32_t next);
// The part's data sheet over the screen at (x, y) (kept inside it) as the
// element given, until the next press; then the screen is painted again.
void open_workshop_sheet(int32_t element, int32_t part, int32_t x, int32_t y);

// Painting into the work buffer (the repaint copies the clean picture first).
void load_clean_picture(uint32_t picture);
void paint_clean_picture();
void fill_box(const workshop_layout::Box& b, uint8_t colour);
void outline_box(const workshop_layout::Box& b, uint8_t colour);
void write_text(int32_t colour, int32_t x, int32_t y, const char* text);
void write_text_centred(int32_t colour, const workshop_layout::Box& b, const char* text);
// A bar of value / full of the box's width, the rest dark.
void paint_bar(const workshop_layout::Box& b, int32_t value, int32_t full, uint8_t colour);
// The repaint's end: background saved, every element drawn, the screen presented.
void present_repaint(int32_t elements);
// A click area with its hot zone.
void make_zone(int32_t element, int32_t id, const workshop_layout::Box& b, int32_t active);
// A control's sprite set at its box with its hot zone (active, named for the
// trace); the caller makes it the kind it is.
ScreenElement& place_workshop_control(int32_t element, int32_t id, uint32_t sprites, const workshop_layout::Box& b,
                                      const char* zone_name);
// A drawn button with its hot zone (named for the trace): a push button
// while active, else its third picture, which takes no press.
void set_workshop_button(int32_t element, int32_t id, const workshop_layout::Box& b, const char* zone_name, bool active);
// A button pressed as its screen gives way to the next: it stays down.
void press_workshop_button(int32_t element);
// The scale markers' sprites (the engine's condition), as the marker sprite
// while the screen is up.
void open_condition_markers();
// A condition (0..100) on its scale at (x, y): the ruler painted under the
// marker element, which shows it (new at the ruler's left end).
void show_condition_marker(ScreenElement& marker, int32_t x, int32_t y, int32_t condition);
// The marker element kept in the screen's list, showing nothing.
void clear_condition_marker(ScreenElement& marker);
void close_condition_markers();
void open_workshop_fonts();
void close_workshop_fonts();

// Colours of the car development palette.
constexpr uint8_t kInkWhite = 31, kInkGrey = 22, kInkGold = 62, kInkRed = 77, kInkGreen = 92, kInkDark = 2;

// The file's own words back to their start-up values.
void reset_workshop_frame_words();
