/*
 * Books session outcomes into the world's records and keeps the test run's repair slots.
 * set_car_result marks the car's retire kind, then writes the driver's race result and career
 * counters. record_pole_position relies on g_result_order already being sorted. The slots are
 * cleared at a test run's start and filled by block_car_after_test_stop, indexed by the car's
 * set-up number.
 */
#include "race/car_results.h"

#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/season.h"
#include "world/race_evaluation.h"
#include "world/world_tables.h"

TestRepairSlot g_test_repair_slots[3] = {{kNoRepairDeadline, -1}, {kNoRepairDeadline, -1}, {kNoRepairDeadline, -1}};

void clear_test_repair_slots() {
    for (TestRepairSlot& slot : g_test_repair_slots) slot = {kNoRepairDeadline, -1};
}

void set_car_result(int32_t car, int32_t code) {
    if (car < 0 || car >= kCarSlotCount) return;
    CarSlot& c = g_car_slots[car];
    if (code == 2000) c.retire_kind = 2;
    if (code == 3000) c.retire_kind = 1;
    const int32_t d = c.driver;
    // The car index is checked before the driver, so a car without a valid driver still gets its
    // retire kind.
    if (d < 1 || d > kDriverCount) return;
    DriverRecord& driver = g_drivers[d];
    const int32_t race = g_race_number;
    // A car in position 2 retiring with 3000 stores 3003. A non-zero entry is never overwritten,
    // so only the first booking counts.
    if (race >= 1 && race <= kTrackCount && driver.results[race].result_code == 0)
        driver.results[race].result_code = code + c.position + 1;
    // Laps and counters are added on every call, unlike the result code.
    driver.career_laps += c.lap;
    // The retirement itself the after-race evaluation counts; here its kind.
    if (code == 2000) driver.career_counters[kCareerTechnicalDefects] += 1;
    if (code == 3000) {
        driver.accidents += 1;
        driver.career_counters[kCareerCrashes] += 1;
        driver.career_counters[kCareerDriverErrors] += 1;
    }
}

void record_pole_position() {
    const int32_t race = g_race_number;
    if (race < 1 || race > kTrackCount || g_car_slot_count < 1) return;
    const int32_t e = g_result_order[0];
    if (e < 0 || e >= kCarSlotCount) return;
    const CarSlot& car = g_car_slots[e];
    if (car.best_lap <= 0 || car.driver < 1 || car.driver > kDriverCount) return;
    RaceResultRecord& r = g_race_results[race];
    r.pole_time = car.best_lap;
    r.pole_driver = car.driver;
    r.pole_team = g_drivers[car.driver].team;
    plat::trace("results", "pole race %d team %d driver %d time %d", race, r.pole_team, r.pole_driver, r.pole_time);
}

void block_car_after_test_stop(const CarSlot& car) {
    const int32_t k = car.setup_car - 1;
    // Set-up numbers 1 to 3 map to slots 0 to 2. Any other number leaves the slots unchanged.
    if (k < 0 || k > 2) return;
    g_test_repair_slots[k].until = g_date.time_of_day + 360000;
    // The entry index is taken from the car's address, so the car must be an element of
    // g_car_slots.
    g_test_repair_slots[k].car = static_cast<int32_t>(&car - g_car_slots);
}
