// The transporter ramp (site room 7) and the chain of loading screens
// behind it: the departure loading requester (parts by kind), the
// transporter view (tyre sets) and the per-car loading view. Each screen
// returns the code of the next one: 1..16 except 8 the requester on that
// kind, 8 the tyres, 100 the cars, 0 back to the ramp.
#pragma once
#include <cstdint>

struct ScreenElement;

// The ramp's runner, as the site's loop opens it.
int32_t run_ramp_screen(uint32_t picture, int32_t code);
// The clicks of the ramp and its three screens (dispatch codes 7, 100..102).
void on_transporter_click(ScreenElement* element, int32_t id);

// The kind the loading requester shows, per group; thresholds per kind.
extern int32_t& g_loading_group;               // 1 interior, 2 exterior
extern int32_t (&g_loading_kind)[3];             // [group] the kind last shown
extern int32_t (&g_loading_threshold)[17];       // [kind] 1..5
// Puts the requester's remembered choices back to a new game's.
void reset_loading_choices();

// The file's own words back to their start-up values.
void reset_transporter_screens_words();

// The file's words back to their start-up values.
void reset_transporter_screens_record();
