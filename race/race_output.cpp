/*
 * Forwards what the simulation step shows to two receivers: the 3D view's car actors through the
 * call slots in g_race_actor_calls, and the open screen through g_race_shown_words, which starts
 * on the "nothing shown" words. The actor calls also keep each car's view state.
 */
#include "race/race_output.h"

#include "engine/slot_tables.h"
#include "race/sim_words.h"

RaceActorCalls g_race_actor_calls{};
RaceShownWords g_race_shown_words{no_panel_bar_shown, no_panel_bar_shown, no_timing_rows_shown};

void no_panel_bar_shown(int32_t, int32_t) {}
void no_timing_rows_shown(int32_t, int32_t) {}

void reset_race_shown_words() { g_race_shown_words = {no_panel_bar_shown, no_panel_bar_shown, no_timing_rows_shown}; }

void show_element_frame(int32_t element, int32_t frame) { g_race_shown_words.set_element_frame(element, frame); }

void show_element_value(int32_t element, int32_t value) { g_race_shown_words.set_element_value(element, value); }

void show_car_actor(int32_t car) {
    // A car outside the view-state table still reaches the actor call; only its view state is
    // skipped.
    if (car >= 0 && car < kCarViewStates) g_car_view_states[car].visible = 1;
    call_service("race-actor", g_race_actor_calls.show_car_actor, "show_car_actor", car);
}

void hide_car_actor(int32_t car) {
    if (car >= 0 && car < kCarViewStates) {
        g_car_view_states[car].visible = 0;
        g_car_view_states[car].distance = 100000.0f;
    }
    call_service("race-actor", g_race_actor_calls.hide_car_actor, "hide_car_actor", car);
}

void place_car_actor(int32_t car) {
    if (car >= 0 && car < kCarViewStates && g_car_view_states[car].visible) {
        CarViewState& v = g_car_view_states[car];
        // Only a visible car moves: the old distance is kept, so consecutive placements span one
        // step's travel.
        v.previous_distance = v.distance;
        v.distance = g_car_slots[car].lap_distance;
    }
    call_service("race-actor", g_race_actor_calls.place_car_actor, "place_car_actor", car);
}

void refresh_timing_rows(int32_t first, int32_t last) { g_race_shown_words.refresh_timing_rows(first, last); }
