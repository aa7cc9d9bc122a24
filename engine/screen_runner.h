// The one runner every screen goes through. It starts the screen clean,
// builds it, runs the frame cycle in the frame's order until the screen is
// done, takes it down and returns its follow-on code.
//
// A screen is a ScreenRun of plain words and routines, written with
// designated initialisers so that fields added later keep their neutral
// value:
//
//     const ScreenRun kBench = {.name = "engine_bench", .code = kEngineBenchScreen,
//                               .elements = 60, .zones = 40, .build = draw_bench,
//                               .after_input = step_bench, .close = close_bench};
//     int32_t next = run_screen(kBench);
//
// The clean start (start_screen_clean) puts back what any screen before may
// have left: every screen element 1..179 empty (frames freed, no behaviour,
// not hidden, no text, values and parameters 0), every screen hotspot
// inactive with a zero rectangle, no modal capture, no help rectangles (the
// screen's picture loads its own), the help pointer off, no text entry, the
// buttons' pressed words and the behaviours' latches cleared, no key, the
// status panel not shown, g_screen_done and g_next_screen 0 and
// g_right_button_kept 0. It keeps what the game carries across screens: the
// turn bar and its position, the location's own elements and hotspots (the
// site's navigation bar), the status panel's icons, the race's words.
//
// Each screen has its own leave flag, made g_active_leave_flag while it
// runs; the one before is given back when it ends. Setting the active leave
// flag means: leave this screen and every screen it was opened from, up to
// the location's loop (a navigation button, a change of player, a loaded
// game): a screen left by its leave flag sets the one that was active when
// it opened. A screen that only ends itself sets g_screen_done (end_screen).
//
// A screen opened from a running screen (from its click handler or its
// frame work) runs through run_screen as well; when that work returns, the
// outer screen is built again from its own words (its rebuild, else its
// build) within the same frame, unless it is being left too: a chain of
// screens run one after another shows nothing of the outer screen between
// them. Builders therefore build from state, never from what earlier
// screens left behind.
//
// Every screen traces "screen open <name>" and "screen close <name> next
// <code>".
#pragma once
#include <cstdint>

struct ScreenElement;

// What a frame waits for after its render.
enum class FrameWait : int32_t {
    tick,                  // the next tick of the 100 Hz timer
    tick_or_key,           // the next tick, or a key before it (screens that take typing)
    tick_unless_stepped,   // no wait in a frame whose work ran simulation steps (note_simulation_steps)
};

struct ScreenRun {
    const char* name = "screen";   // the trace's name
    int32_t code = 0;              // g_screen_action: the action code of the input pass
    int32_t elements = 0;          // screen elements 1..n take input and are rendered
    int32_t zones = 0;             // screen hotspots 1..n are hit-tested

    // Builds the screen after the clean start, the frame cycle paused:
    // picture (which selects the help file), palette, elements, hotspots,
    // and the fade in.
    void (*build)() = nullptr;
    // Built again after a screen opened over this one returns (null: build).
    void (*rebuild)() = nullptr;
    // The screen's own work once a frame: before the input pass (after the
    // hit tests and the housekeeping; a screen it ends leaves at once) and
    // after it (before the render; the frame is finished).
    void (*before_input)() = nullptr;
    void (*after_input)() = nullptr;
    // Once a frame after the wait, the calendar and the global checks.
    void (*after_frame)() = nullptr;
    // Takes down what the screen holds beyond its elements (fonts, sounds,
    // buffers, the fade out). The runner frees the elements' frames after it.
    void (*close)() = nullptr;

    // The frame's wait.
    FrameWait wait = FrameWait::tick;
    // 1: the location's hotspots (the site's navigation bar) are hit-tested.
    int32_t location_zones = 0;
    // A status-panel icon pressed this frame (null: the icons are not tested).
    void (*quick_icon)(int32_t icon) = nullptr;
    // Whether the icons are tested this frame (null: always, with
    // quick_icon): a panel laid over the screen that hides them says no.
    bool (*quick_icons_live)() = nullptr;
    // What the right button does (pressed while the pointer is not the help
    // pointer, and g_right_button_kept clear); null: it leaves the screen.
    void (*right_button)() = nullptr;
    // 1: calendar events wait until the screen ends (the offer screens,
    // which only their own buttons end).
    int32_t holds_calendar = 0;
    // 1: the global checks (a rule notice, the turn's end, a change of
    // player) wait until the screen ends too (the negotiation room at the
    // development site, which only its own buttons end).
    int32_t holds_global_checks = 0;
    // The dispatcher of the screen's clicks while it runs (null: the one
    // the location installed).
    void (*on_click)(ScreenElement* element, int32_t action) = nullptr;
    // The screen's own leave flag, when others must reach it by name (the
    // hubs' done flags); null: the runner's own for this run.
    int32_t* leave = nullptr;
};

// Runs the screen; returns the follow-on code it left in g_next_screen,
// the frame cycle paused (g_timer_paused) for what is built next.
int32_t run_screen(const ScreenRun& screen);

// Ends the running screen with a follow-on code.
void end_screen(int32_t next);
// A right-button routine for screens the right button does not leave.
void keep_right_button();
// The running screen's work ran this many simulation steps this frame (a
// screen waiting tick_unless_stepped then reads the input without waiting).
void note_simulation_steps(int32_t steps);

// Puts back what a screen leaves behind (see above). run_screen calls it
// before every build and after every close.
void start_screen_clean();

// How many screens of the runner run now, the innermost counted.
int32_t running_screen_depth();
// Whether the location's elements (the site's navigation bar, the
// weekend's panel bar) are the running screen's: it tests their hotspots.
// A screen opened over a room covers the bar, which stays set up, unhidden,
// for the room it goes back to. Without a running screen, they are.
bool running_screen_takes_location();
// Setting the active leave flag sets this one too: it is the active one, or
// that of a screen (or a loop) the running screens were opened from.
bool leave_flag_reached(const int32_t* flag);

// While not 0 the right button does not end the running screen: a screen
// that takes the button for itself (ending a building's placing) sets it
// until the button is released. Cleared when a screen starts.
extern int32_t g_right_button_kept;

// The runner's words back to their start-up values.
void reset_screen_runner_words();
