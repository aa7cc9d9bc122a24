/*
 * Carries out the pit box's orders on the turn team's two race entries. Each order finds its car
 * through pit_box_entry, which maps seat 0 or 1 to a car slot index, and changes only that slot's
 * run plan, pit state, speed or set-up fuel, leaving the simulation to act on them at its next
 * step. Sending out takes two calls: check_send_out returns the first failing check, and the
 * caller shows its text and calls send_out_car only once the answer is ok. The flying-lap limit,
 * the two refuel lap counts and the chosen car live in one record reached through exported
 * references, so replacing the record also changes what the references read.
 */
#include "race/pit_box.h"

#include <algorithm>
#include <cstdio>

#include "platform/trace.h"
#include "race/fuel.h"
#include "race/pit_lane.h"
#include "race/pit_planner.h"
#include "race/race_output.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/tyre_rules.h"
#include "world/calendar_words.h"
#include "world/car_usable.h"
#include "world/development_services.h"
#include "world/hot_seat.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// The three words shared with the screen; these defaults must match reset_pit_box_words, since
// either may be used to clear them.
struct PitBoxWords {
    int32_t flying_laps_allowed = 12;
    int32_t refuel_laps[2] = {10, 10};
    int32_t tactics_car = 0;
};
PitBoxWords g_pit_box_record;

} // namespace

// The references bind to the record's members, so assigning a whole new record in
// reset_pit_box_record changes what they read as well.
int32_t& g_flying_laps_allowed = g_pit_box_record.flying_laps_allowed;
int32_t (&g_refuel_laps)[2] = g_pit_box_record.refuel_laps;
int32_t& g_tactics_car = g_pit_box_record.tactics_car;

namespace {

constexpr int32_t kQualifyingDay = 4;
constexpr int32_t kBoxEnginePart = 9;
// The box wait given to a car put back for a new run outside a race.
constexpr int32_t kPracticeWait = 89999999;
// Upper bound of the refuel laps, the same bound the screen's plus key keeps.
constexpr int32_t kMaxRefuelLaps = 99;
// The magic speed that tells the simulation to start the car from its box.
constexpr float kStartFromBox = 0.0001f;
// The send-out wait of a car whose team mate is about to leave, in the units of stop_time_left;
// otherwise the wait is 1.
constexpr int32_t kSecondCarDelay = 200;

// The same seat lookup as pit_box_entry, as a pointer; nullptr when the seat has no valid entry.
CarSlot* seat_car(int32_t k) {
    const int32_t e = pit_box_entry(k);
    return e >= 0 ? &g_car_slots[e] : nullptr;
}

// Laps the whole litres last for race entry `entry` (0 without one).
int32_t laps_of_litres(int32_t entry, int32_t litres) {
    // Without a fuel model for the entry, compute_fuel_laps gets nullptr instead of an unfilled
    // FuelCar.
    FuelCar fuel_car;
    int32_t load = 0;
    const FuelCar* f = make_entry_fuel_car(entry, fuel_car, load) ? &fuel_car : nullptr;
    return compute_fuel_laps(f, litres, g_track_path.lap_length, load);
}

}  // namespace

void reset_pit_box_words() {
    g_flying_laps_allowed = 12;
    g_refuel_laps[0] = g_refuel_laps[1] = 10;
    g_tactics_car = 0;
}

int32_t pit_box_entry(int32_t k) {
    const int32_t team = g_current_team;
    // Teams count from 1, so team 0, any seat other than 0 or 1, and an entry outside the car
    // slots all give -1.
    if (team < 1 || team > kTeamCount || k < 0 || k > 1) return -1;
    const int32_t e = g_teams[team].race_entries[k];
    return e >= 0 && e < kCarSlotCount ? e : -1;
}

// Example: 12 allowed and 5 crossed gives 7; 14 crossed would give -2, clamped to 0.
int32_t flying_laps_left(const CarSlot& car) { return std::max(g_flying_laps_allowed - car.laps_crossed, 0); }

void step_run_laps(int32_t k, int32_t step) {
    CarSlot* car = seat_car(k);
    if (car == nullptr) return;
    int32_t& laps = car->run_plan[0].laps_left;
    const int32_t before = laps;
    // The top stays two laps below what is left: with 12 allowed and 4 crossed, laps below 6 may
    // rise, so the run tops out at 6.
    if (step > 0 && laps < g_flying_laps_allowed - car->laps_crossed - 2) ++laps;
    if (step < 0 && laps > 1) --laps;
    if (laps != before) plat::trace("pit-box", "car %d run of %d laps", k + 1, laps);
}

bool call_in_car(int32_t k) {
    CarSlot* car = seat_car(k);
    // Only a moving car still on the track can be called in; a standing car, or one already called
    // in or in the pit's work, is refused, so a second click changes nothing.
    if (car == nullptr || car->speed <= 0.0f || car->pit_state != PitState::OnTrack) return false;
    car->pit_state = PitState::CalledIn;
    plat::trace("pit-box", "car %d called in", k + 1);
    return true;
}

void check_uniform_tyre_sets() {
    const int32_t team = g_current_team;
    if (team < 1 || team > kTeamCount) return;
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = seat_car(k);
        // Both seats need a car with uniform sets; the first that fails leaves the flag as it was,
        // and this never clears a flag already set.
        if (car == nullptr || !tyre_sets_uniform(*car)) return;
    }
    g_tyres_specified[team] = 1;
}

SendOutCheck check_send_out(int32_t k, bool change_tyres) {
    CarSlot* car = seat_car(k);
    if (car == nullptr) return SendOutCheck::disqualified;
    // Runs first so that sets made uniform since the last check count before the qualifying test
    // below.
    check_uniform_tyre_sets();
    const int32_t team = g_current_team;
    // Only qualifying on a real weekend demands specified tyres; a test run and the other sessions
    // skip this check.
    if (g_weekend_session == kQualifyingDay && !g_test_run && team >= 1 && team <= kTeamCount &&
        !g_tyres_specified[team])
        return SendOutCheck::tyres_unspecified;
    if (car->disqualified) return SendOutCheck::disqualified;
    CarSetup* setup = car_setup_of(*car);
    if (setup != nullptr && setup->parts[kBoxEnginePart].condition == 0) return SendOutCheck::engine_faulty;
    // Set 0 and indexes past the table are not checked for wear.
    if (car->tyre_set >= 1 && car->tyre_set < kTyreSetCount && car->tyre_sets[car->tyre_set].used_up)
        return SendOutCheck::tyres_used_up;
    // Example: 12 allowed and 10 crossed leaves 2, which refuses the car; 9 crossed leaves 3 and
    // passes.
    if (g_flying_laps_allowed - car->laps_crossed <= 2) return SendOutCheck::no_laps_left;
    if (!qualifying_tyres_ok(*car, g_test_run != 0, g_weekend_session)) {
        if (!change_tyres) return SendOutCheck::qualifying_tyres;
        // With change_tyres the best set is fitted and the checks go on to fuel without testing
        // the tyres again.
        choose_best_tyre_set(*car, setup);
    }
    if (setup != nullptr && fuel_short_for_run(*setup)) return SendOutCheck::fuel_short;
    return SendOutCheck::ok;
}

void send_out_refusal_text(SendOutCheck c, const char* lines[3]) {
    // All three lines start empty, so a two-line message leaves the third blank and ok leaves all
    // blank.
    lines[0] = lines[1] = lines[2] = "";
    switch (c) {
    case SendOutCheck::tyres_unspecified:
        lines[0] = "You have to specify the", lines[1] = "the qualifying and racing", lines[2] = "tyres first !";
        break;
    case SendOutCheck::disqualified:
        lines[0] = "This driver is disqualified", lines[1] = "and must leave", lines[2] = "the racetrack !";
        break;
    case SendOutCheck::engine_faulty: lines[0] = "The built-in engine", lines[1] = "is faulty."; break;
    case SendOutCheck::tyres_used_up: lines[0] = "First you have to", lines[1] = "assemble new tyres."; break;
    case SendOutCheck::no_laps_left:
        lines[0] = "Not enough laps left", lines[1] = "to drive a", lines[2] = "flying lap !";
        break;
    case SendOutCheck::qualifying_tyres:
        lines[0] = "The kind of tyres used is", lines[1] = "No qualifying tyres !", lines[2] = "Change automatically ?";
        break;
    case SendOutCheck::fuel_short:
        lines[0] = "The fuel you have in your tank", lines[1] = "may not be enough.", lines[2] = "Set off anyway ?";
        break;
    case SendOutCheck::ok: break;
    }
}

void send_out_car(int32_t k) {
    CarSlot* car = seat_car(k);
    if (car == nullptr) return;
    // The development service gets the seat counted from 1.
    call_service("development", g_development_services.mark_car_parts_used, "mark_car_parts_used", k + 1);
    // A car marked out is first put back in its box for a fresh run.
    if (car->out) reset_car_for_run(pit_box_entry(k));
    const CarSlot* other = seat_car(1 - k);
    // The second car of a visit leaves 2 s after the first, and so does a
    // car sent out while the other one is not waiting in its box.
    car->stop_time_left = other != nullptr && other->stop_time_left < 2 ? kSecondCarDelay : 1;
    // Being above 0, this speed also makes call_in_car and the screen treat the car as moving at
    // once.
    car->speed = kStartFromBox;
    plat::trace("pit-box", "car %d sent out for %d laps, waits %d", k + 1, car->run_plan[0].laps_left,
                car->stop_time_left);
}

void reset_car_for_run(int32_t entry) {
    // A race never resets a car this way; an entry outside the slots is ignored too.
    if (g_session_kind == SessionKind::Race || entry < 0 || entry >= kCarSlotCount) return;
    CarSlot& car = g_car_slots[entry];
    car.run_plan[0].laps_left = 1;
    car.run_plan[0].box_wait = kPracticeWait;
    put_car_on_track(entry, entry);
    place_car_actor(entry);
    const CarSetup* setup = car_setup_of(car);
    // With no set-up the car counts as not out.
    car.out = setup != nullptr ? setup->dropped_out : 0;
}

int32_t fuel_short_for_run(const CarSetup& setup) {
    const int32_t entry = setup.race_entry;
    if (entry < 0 || entry >= kCarSlotCount) return 0;
    // Fuel is kept in ten-thousandths of a litre and only whole litres count. Example: a run of 5
    // laps with fuel lasting 6 laps is short, as 6 < 5 + 2; fuel for 7 laps is enough.
    const int32_t laps = laps_of_litres(entry, setup.fuel / 10000);
    return laps < g_car_slots[entry].run_plan[0].laps_left + 2 ? 1 : 0;
}

RefuelResult refuel_for_laps(int32_t k) {
    CarSlot* car = seat_car(k == 1 ? 1 : 0);
    CarSetup* setup = car != nullptr ? car_setup_of(*car) : nullptr;
    if (setup == nullptr || !is_car_usable(car->setup_car)) return RefuelResult::not_usable;
    const int32_t entry = pit_box_entry(k == 1 ? 1 : 0);
    // Any k other than 1 means car 1, for the seat, the entry and the laps alike.
    const int32_t laps = std::clamp(g_refuel_laps[k == 1 ? 1 : 0], 1, kMaxRefuelLaps);
    const int32_t tank = std::max(setup->tank_capacity, 0);
    // One litre after the other until the laps are exceeded; a car whose
    // range never grows (no race entry, no consumption) stops at the tank.
    int32_t litres = 0;
    while (litres <= tank && laps_of_litres(entry, litres + 1) <= laps) ++litres;
    // Example, with 3 l burnt each lap, 10 laps and a 100 l tank: 32 l last 10 laps and 33 l would
    // last 11, so 32 l go in. With a 20 l tank the loop passes the tank at 21 l, so 20 l go in and
    // tank_full is reported.
    if (litres > tank) {
        setup->fuel = tank * 10000;
        return RefuelResult::tank_full;
    }
    setup->fuel = litres * 10000;
    plat::trace("pit-box", "car %d refuelled %d l for %d laps", k + 1, litres, laps);
    return RefuelResult::filled;
}

void take_refuel_laps_from_fuel() {
    for (int32_t k = 0; k < 2; ++k) {
        const CarSlot* car = seat_car(k);
        const CarSetup* setup = car != nullptr ? car_setup_of(*car) : nullptr;
        if (setup == nullptr) continue;
        // A seat without a set-up keeps its old refuel laps; the others get their fuel's range,
        // and a range of 0 shows as 1.
        g_refuel_laps[k] = std::clamp(laps_of_litres(pit_box_entry(k), setup->fuel / 10000), 1, kMaxRefuelLaps);
    }
    // Each build of the screen chooses car 1 again.
    g_tactics_car = 0;
}

bool fuel_lasts_refuel_laps(int32_t k) {
    const CarSlot* car = seat_car(k);
    const CarSetup* setup = car != nullptr ? car_setup_of(*car) : nullptr;
    if (setup == nullptr) return false;
    // Only an exact match counts; fuel for more laps than asked gives false.
    return laps_of_litres(pit_box_entry(k), setup->fuel / 10000) == g_refuel_laps[k];
}

void format_time_remaining(int32_t t, char* out, size_t size) {
    t = std::max(t, 0);
    // t counts hundredths of a second. Example: 12345 gives 02:03:45 and 900000 gives 02:30:00:00.
    // Minutes are not wrapped below the limit, so the first field can reach 133.
    if (t < 800001)
        std::snprintf(out, size, "%02d:%02d:%02d", t / 6000, t / 100 % 60, t % 100);
    else
        std::snprintf(out, size, "%02d:%02d:%02d:%02d", t / 360000, t % 360000 / 6000, t % 360000 / 100 % 60,
                      t % 100);
}

int32_t set_pit_option(int32_t which, int32_t on) {
    on = on ? 1 : 0;
    switch (which) {
    case 0:
        // Pit-stop screen: while the automatic crew is off it stays on whatever is asked, so the
        // two are never both off.
        if (!g_option_auto_crew) return g_option_pit_screen = 1;
        return g_option_pit_screen = on;
    case 1: return g_option_films = on;
    case 2:
        // Automatic crew: the same rule, held on while the pit-stop screen is off.
        if (!g_option_pit_screen) return g_option_auto_crew = 1;
        return g_option_auto_crew = on;
    // An unknown switch changes nothing and reports 0.
    default: return 0;
    }
}

void reset_pit_box_record() { g_pit_box_record = PitBoxWords{}; }
