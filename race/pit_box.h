// The pit box's orders to the team's two cars in training, qualifying and a
// test run: calling a car in, sending it out for a run of laps, refuelling it
// for a number of laps, and the three pit option switches (shared with the
// pit wall). No simulation runs here: the orders take effect when a session
// screen steps the simulation again.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/records/car_setup.h"
#include "world/records/car_slot.h"

// The laps a car may cross in the session: 12, 99 in a test run.
extern int32_t& g_flying_laps_allowed;
// The refuel laps of car 1 and car 2, and the car chosen for refuelling and
// for automatic tactics (0 car 1, 1 car 2). The pit box sets them anew each
// time it is built.
extern int32_t (&g_refuel_laps)[2];
extern int32_t& g_tactics_car;
// Clears the words above (a new game, tests).
void reset_pit_box_words();

// The turn player's race entry of seat k (0, 1); -1 when there is none.
int32_t pit_box_entry(int32_t k);
// Flying laps the car has left, 0 when none.
int32_t flying_laps_left(const CarSlot& car);
// Run laps of seat k one up (while below the laps left - 2) or down (while above 1).
void step_run_laps(int32_t k, int32_t step);
// Calls the car of seat k in from the track; false when it stands or is in the pit process.
bool call_in_car(int32_t k);

// Why a car cannot be sent out, in the order the checks run.
enum class SendOutCheck {
    ok,
    tyres_unspecified,   // qualifying day: the tyres must be specified first
    disqualified,
    engine_faulty,
    tyres_used_up,
    no_laps_left,
    qualifying_tyres,    // the fitted tyres are not the qualifying compound
    fuel_short,          // a question: the fuel may not last the run
};
// The first check that stops the car of seat k going out (the question of
// the qualifying tyres is answered by `change_tyres` first).
SendOutCheck check_send_out(int32_t k, bool change_tyres);
// The lines of a refusal's message box.
void send_out_refusal_text(SendOutCheck c, const char* lines[3]);
// Sends the car of seat k out (the checks passed): it leaves its box at the
// next step, 2 s later when the team's other car left just before or is out.
void send_out_car(int32_t k);

// The car back in its box for a new run (not in a race): one lap, waiting.
void reset_car_for_run(int32_t entry);
// 1 when the set-up's fuel lasts fewer laps than its entry's run + 2.
int32_t fuel_short_for_run(const CarSetup& setup);
// Fills the chosen car for its refuel laps (the fuel is replaced, not added):
// the most whole litres that last no more than the laps, at most the tank.
enum class RefuelResult { filled, tank_full, not_usable };
RefuelResult refuel_for_laps(int32_t k);
// The screen's build: each car's refuel laps := the laps its whole litres on
// board last (1..99), car 1 chosen.
void take_refuel_laps_from_fuel();
// Whether the present fuel of seat k lasts exactly its refuel laps.
bool fuel_lasts_refuel_laps(int32_t k);

// The session's time left as mm:ss:cc below 800,001, hh:mm:ss:cc above.
void format_time_remaining(int32_t t, char* out, size_t size);

// The option switches (0 pit-stop screen, 1 films, 2 automatic crew) turned
// to `on`: the pit-stop screen and the automatic crew are never both off,
// the second one turned off springs back on. Returns the switch's state.
int32_t set_pit_option(int32_t which, int32_t on);

// Tyres: the turn team's tyres count as specified once both race entries
// hold slick sets of one compound each.
void check_uniform_tyre_sets();

// The file's words back to their start-up values.
void reset_pit_box_record();
