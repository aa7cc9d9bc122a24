// The benchmarks: each prints its own line(s) of figures, such as
// "3d frame: 1.23 ms". Add one by writing a function and listing it in
// the table of main.cpp.
#pragma once

// The mean time to render one 480 x 294 frame of the kit's test track scene
// with 24 cars along a fixed camera path, then of the generated track scenes
// through the race view over a race ("3d track frame").
void bench_3d_frame();
// The garage screen's whole frame, headless, on a race in progress: the
// 3D view with the automatic cameras, the steps, monitor, panels and the
// present ("garage frame: S ms").
void bench_garage_frame();
// A full race of 24 cars on each of the 17 tracks through the headless
// harness: one line per track, then the mean steps per second and CPU
// seconds per race.
void bench_race();
// The wing search of all cars at a weekend start on each of the 17 tracks:
// the mean CPU seconds ("wing search: S CPU seconds").
void bench_wing_search();
// A quick-start season of the one-player game through the race weekend
// (run at the end of bench_race): retirements of the player's and the
// computer cars, poles by car slot, and the services the season found
// missing.
void bench_race_season();
// The project's recipe season through the screens, as the program's season
// test plays it, in the game program: its CPU seconds and peak memory
// ("season: S s CPU, M MB peak").
void bench_season();
// Three quick-start careers of an ordinary player (tests/ordinary_player_support.h)
// through the game program, a top, a midfield and a back-marker team: one
// line each with the money at every month's end, the races, the player's
// starts, finishes and points, and the pole positions by team.
void bench_economy();
