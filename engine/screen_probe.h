// The script's "probe" of the running screen, for runs that walk the screens
// as a player does without knowing each screen's code: its elements (how many
// take messages, how many are hidden), the hot zones its loop tests, the
// kind and click of each element that takes input, the
// online help's rectangles and the date texts with their click zones.
#pragma once

// Writes the report as "probe ..." trace lines; installed as the platform's
// script probe at start-up.
void trace_screen_probe();
// Its first line alone and its end (the script's "probe screen"): which
// screen runs, its elements and hidden ones, help, its loop.
void trace_screen_glance();
// The running screen's name for scripts: its help file's name ("BANK.HLP";
// the picture loader and the screens' states choose the file).
const char* running_screen_name();
