#include "race/race_output.h"

#include "race/sim_words.h"

RaceOutput g_race_output{};

void show_element_frame(int32_t element, int32_t frame) {
    if (g_race_output.set_element_frame) g_race_output.set_element_frame(element, frame);
}

void show_element_value(int32_t element, int32_t value) {
    if (g_race_output.set_element_value) g_race_output.set_element_value(element, value);
}

void show_car_actor(int32_t car) {
    if (car >= 0 && car < kCarViewStates) g_car_view_states[car].visible = 1;
    if (g_race_output.show_car_actor) g_race_output.show_car_actor(car);
}

void hide_car_actor(int32_t car) {
    if (car >= 0 && car < kCarViewStates) {
        g_car_view_states[car].visible = 0;
        g_car_view_states[car].distance = 100000.0f;
    }
    if (g_race_output.hide_car_actor) g_race_output.hide_car_actor(car);
}

void place_car_actor(int32_t car) {
    if (car >= 0 && car < kCarViewStates && g_car_view_states[car].visible) {
        CarViewState& v = g_car_view_states[car];
        v.previous_distance = v.distance;
        v.distance = g_car_slots[car].lap_distance;
    }
    if (g_race_output.place_car_actor) g_race_output.place_car_actor(car);
}

void refresh_timing_rows(int32_t first, int32_t last) {
    if (g_race_output.refresh_timing_rows) g_race_output.refresh_timing_rows(first, last);
}
