// Shared by the clock and calendar tests: a log of the update steps the
// clock runs, recorders for every slot, and a calendar set up from dates.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/calendar.h"
#include "world/clock_steps.h"

inline GameDate clock_date(int32_t hour, int32_t day, int32_t month, int32_t year) {
    return {hour, day, month, year, hour * 360000};
}

// "name argument" per step run, in order.
inline std::vector<std::string>& clock_step_log() {
    static std::vector<std::string> log;
    return log;
}

// What a recorder does besides logging (for instance end the career).
inline void (*&clock_step_side_effect())(int32_t step) {
    static void (*effect)(int32_t) = nullptr;
    return effect;
}

template <ClockStep step>
void record_clock_step(int32_t argument) {
    clock_step_log().push_back(std::string(clock_step_name(step)) + " " + std::to_string(argument));
    if (clock_step_side_effect()) clock_step_side_effect()(step);
}

template <int32_t... steps>
void install_recorders(std::integer_sequence<int32_t, steps...>) {
    (install_clock_step(static_cast<ClockStep>(steps), record_clock_step<static_cast<ClockStep>(steps)>), ...);
}

// Every slot logs into clock_step_log().
inline void install_clock_step_recorders() {
    install_recorders(std::make_integer_sequence<int32_t, kClockStepCount>{});
    clock_step_log().clear();
}
