// What the car screens share (set-up, tyre sets, developer, tyre
// compounds) over the engine's screen runner: palette and picture in, fade,
// one frame after another until the screen's done flag (or the runner's
// end), fade out, close. The screen's controls are elements answering its
// hotspots 1 .. zones; their clicks reach its click routine with the id.
// The frame step handles the right button and the keys. Returns the
// follow-on request the screen left in g_next_screen.
#pragma once
#include <cstdint>

struct ScreenElement;

struct CarScreenLoop {
    int32_t code;                        // the screen's action code (traced "screen <code> <name>")
    const char* name;
    uint32_t palette;
    int32_t elements;
    void (*build)(uint32_t picture);
    void (*frame)();                     // once a frame, after the housekeeping
    void (*close)();
    int32_t* done;                       // the screen's own done flag, cleared at the start
    // 1: calendar events and the global checks wait until the screen ends
    // (the compound choice opened from a running session's pits).
    int32_t holds_checks = 0;
    // The screen hotspots hit-tested each frame, and the routine an
    // element's click reaches with the element and its id (null: a screen
    // that takes its clicks by place; its elements only show).
    int32_t zones = 0;
    void (*click)(ScreenElement* element, int32_t id) = nullptr;
};

int32_t run_car_screen_loop(const CarScreenLoop& screen, uint32_t picture);
// A left press began this frame (the pointer went down since the last frame).
bool car_screen_left_press();

// The file's own words back to their start-up values.
void reset_car_screen_loop_words();
