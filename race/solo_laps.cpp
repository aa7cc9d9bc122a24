/*
 * Drives one car alone against the session clock, with no screen. Each call to drive_solo_step
 * moves the clock and the car on by one step, can take split times through update_ai_split_times,
 * and handles the line: the first crossing only starts timing, and each later one times a lap.
 */
#include "race/solo_laps.h"

#include "engine/utilities.h"
#include "race/car_motion.h"
#include "race/sim_step.h"
#include "race/sim_words.h"
#include "race/track_path.h"

void update_ai_split_times(int32_t index) {
    CarSlot& car = g_car_slots[index];
    if (car.awaiting_line != 0 || car.speed == 0.0f) return;
    const TrackRecord& track = session_track();
    // The first split not yet passed is the one looked for; once both are passed there is nothing
    // to take until the line clears the flags.
    const int32_t point = !car.split1_passed ? 1 : !car.split2_passed ? 2 : 0;
    if (point == 0) return;
    const int32_t at = point == 1 ? track.split_1 : track.split_2;
    if (car.lap_distance < static_cast<float>(at)) return;
    (point == 1 ? car.split1_passed : car.split2_passed) = 1;
    // The time the car spent past the split is taken back off, so the split is timed at the split
    // itself. Example: 2 past the split at speed 72 gives 2*360/72 = 10 hundredths less.
    const int32_t time = g_session_clock - car.lap_start -
                         truncate_to_int(static_cast<float>((car.lap_distance - at) * 360.0 / car.speed));
    (point == 1 ? car.split1 : car.split2) = time;
    car.gap_to_best = time - (point == 1 ? g_best_split1 : g_best_split2);
    int32_t& best = point == 1 ? car.best_split1 : car.best_split2;
    // A best of 0 means no time yet, so the first time always becomes the best.
    if (time < best || best == 0) best = time;
}

bool drive_solo_step(int32_t index, bool splits) {
    CarSlot& car = g_car_slots[index];
    g_session_clock += kStepTime;
    move_car(car, kStepTime, false, index);
    if (splits) update_ai_split_times(index);
    if (!(car.lap_distance > static_cast<float>(g_track_path.lap_length))) return false;
    // The overshoot is kept, so the next lap starts from where the car really is.
    car.lap_distance -= static_cast<float>(g_track_path.lap_length);
    car.split1_passed = car.split2_passed = 0;
    car.section = 0;
    car.section_end = car.sections[0].length;
    // The first crossing only starts the lap clock; no lap is counted or timed.
    if (car.awaiting_line) {
        car.awaiting_line = 0;
        car.lap_start = g_session_clock;
        return false;
    }
    car.lap += 1;
    car.line_crossed = 1;
    car.lap_time = g_session_clock - car.lap_start - overshoot_time(car);
    car.race_time = car.lap_time;
    return true;
}
