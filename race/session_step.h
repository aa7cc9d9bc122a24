// The step of a running session as every screen that keeps one running
// takes it: the race session screen, the "GARAGE", the timing monitor, the
// laptop, the schedule and the garage's 3D view. Each step moves the
// clocks, frees a test run's repaired cars, runs the simulation and the
// standings and ends with the human cars' pit check, whose result each
// screen turns into its own leave: the pit-stop screen or the inspection,
// both coming back to the screen that left for them. (The headless race
// harness keeps a step of its own, which makes the players' stops from
// their plans.)
#pragma once
#include <cstdint>

#include "world/weekend_state.h"

// One 0.1 s step. Returns the pit check: 0, a human car standing in its box
// for the pit-stop screen (its index + 1), or a car called to the
// inspection (its index + 1,000).
int32_t step_running_session();

// A pit check's result answered on the screen `here`: the pit-stop screen,
// or the inspection screen (checked at once instead while the settings
// switch the inspection's screen off); both come back to `here`. True when
// the screen leaves for one of them.
bool leave_for_pit_check(int32_t result, WeekendState here);

// A session runs for the screens that watch it: started and not over.
bool session_is_running();

// One frame's steps of the running session for a screen that watches it
// (the "GARAGE", and the timing monitor, the laptop and the schedule opened
// over a session), at the speed bar's pace:
// n steps every (11 - n)th frame. A pit check's result ends the steps and
// the screen (`leave` set, the weekend's next state the pit-stop screen or
// the inspection, coming back to `here`); films are the race session
// screen's, so none is waited for. Returns the steps run.
int32_t step_session_beneath(WeekendState here, int32_t& leave);

// Where a screen opened over a session goes back to (its right button, the
// session's end beneath it): the "GARAGE" when that screen opened it, the
// session's own screen while a session runs (the race session screen, which
// gives way to the "GARAGE" in the sessions that one runs), else the hub.
WeekendState watched_session_home();
