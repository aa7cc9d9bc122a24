// The 100 Hz game timer and the words it shares with the main flow. The
// timer runs from start-up to exit as a platform timer (our form of the
// sound kit's timer service); screen loops pace themselves on its tick.
#pragma once
#include <cstdint>

extern int32_t& g_timer_paused;       // 1 = the timer only arms g_tick_wanted (a screen is being built)
extern int32_t& g_timer_busy;         // re-entry guard; online help opens its pop-up only while 0
extern int32_t& g_tick_wanted;        // armed by a waiting loop
extern int32_t& g_tick;               // raised by the timer when armed
extern int32_t& g_tick_count;         // 100 Hz counter, wrapped by the frame housekeeping
extern int32_t& g_anim_ticks;         // never wrapped: paces the busy cursor and the accident scene
extern int32_t& g_turn_ticks;         // ticks toward the turn bar's next step
extern int32_t& g_frames_this_second; // counted by some screen loops
extern int32_t& g_frames_last_second; // snapshot once a second
extern int32_t& g_tick_hold;          // set while the 3D view loads its scenery: hotkeys only
// The race sound's switch: F8 toggles it with the setting; the race reads it.
extern int32_t& g_race_sound_on;
extern int32_t& g_help_changed;       // the H key toggled online help

void on_timer_tick();

// Registers on_timer_tick as a 100 Hz platform timer and starts it. Start-up
// calls it once; the sound restart after a film calls it again, because the
// sound kit's shutdown releases every platform timer.
void start_game_timer();
// Releases the game timer (g_timer_handle).
void stop_game_timer();
// Puts the timer's flags and counters back to their state at program start.
void reset_timer_counters();

// The file's words back to their start-up values.
void reset_timer_record();
