/*
 * Takes the transporter from its location to a race or a booked test run. depart_transporter
 * drives the sequence: prepare_cars_for_departure fills each car's setup, then check_departure
 * returns the first failing start check. show_departure_refusal turns a failing code into a
 * message box. On success the tunnel delegation is copied to the team, a race trip is paid, the
 * location screens are ended, and the weekend or the next player's turn is set up.
 * run_departure_leaders is called separately, from the loading requester.
 */
#include "development/departure.h"

#include <algorithm>

#include "development/chief_mechanic.h"
#include "development/leader_settings.h"
#include "development/leader_work.h"
#include "development/purchasing_leader.h"
#include "development/session_marks.h"
#include "development/transporter_loading.h"
#include "engine/screen_codes.h"
#include "engine/frame_cycle.h"
#include "engine/message_box.h"
#include "platform/trace.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/engine_rule_services.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/setup_presets.h"
#include "world/players.h"
#include "world/hot_seat.h"
#include "world/team_money.h"
#include "world/test_drive_state.h"
#include "world/transporter_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kSameCountryTrip = 200'000;
constexpr int32_t kTripAbroad = 300'000;
constexpr int32_t kLongHaulTrip = 500'000;
// Job number passed to leader_delegation_flag; its flag is copied to the team at departure.
constexpr int32_t kWindTunnelJob = 3;

// Every kind but tyres has an own part mounted on car 1..3.
bool car_complete(int32_t car) {
    // Indexed by kind 1..kPartKinds, with index 0 unused. The scan stops at the first row whose
    // kind is 0.
    bool mounted[kPartKinds + 1] = {};
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        // Only own parts at this car's location count; kOnCar1 + car - 1 maps cars 1..3 to
        // consecutive locations. Kinds outside 1..kPartKinds are ignored so they cannot index past
        // the array.
        if (p.entry_kind == kEntryOwn && p.location == kOnCar1 + car - 1 && p.kind >= 1 && p.kind <= kPartKinds)
            mounted[p.kind] = true;
    }
    // Tyres are skipped here because check_departure tests them separately through g_tyres_fitted.
    for (int32_t kind = 1; kind <= kPartKinds; ++kind)
        if (kind != kPartTyres && !mounted[kind]) return false;
    return true;
}

// The slick compounds car 1 or 2 carries sets of.
int32_t count_slick_compounds(int32_t car) {
    // Car 1's four slick counts start at index 0 and car 2's start right after kCar1RainButton;
    // any car other than 1 reads car 2's. Example: counts {2,0,1,3} give 3 compounds, which a race
    // departure refuses.
    const int32_t first = car == 1 ? 0 : kCar1RainButton + 1;
    return static_cast<int32_t>(std::count_if(g_tyres_loaded + first, g_tyres_loaded + first + 4,
                                              [](int16_t n) { return n > 0; }));
}

void end_location_screens() {
    // Sets every leave flag the location loops watch, including the running loop's own flag when
    // one is registered, so whichever screen loop is active ends.
    g_screen_done = 1;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_site_leave = 1;
    g_hq_leave = 1;
}

} // namespace

int32_t check_departure() {
    const int32_t player = current_player_id();
    // With no player at the turn position there is nothing to check, so departure is allowed.
    if (player == 0) return kReadyToDepart;
    if (!g_car1_loaded[player]) return kCar1NotLoaded;
    if (!g_car2_loaded[player]) return kCar2NotLoaded;
    if (!g_tyres_fitted) return kTyresNotFitted;
    // The checks run in this order and only the first failure is returned. An unloaded car 1 is
    // therefore reported even when car 2 is also incomplete. The slick limit applies to races
    // only.
    if (!g_test_run && (count_slick_compounds(1) > 2 || count_slick_compounds(2) > 2)) return kTooManySlickCompounds;
    if (!car_complete(1)) return kCar1NotAssembled;
    if (!car_complete(2)) return kCar2NotAssembled;
    // The spare car 3 only has to be complete when the player took it.
    if (g_spare_car_taken[player] && !car_complete(3)) return kSpareCarNotAssembled;
    // Both driver slots must be filled; without a team record this check passes.
    if (const TeamRecord* t = current_team_record(); t && (t->driver_slots[0] == 0 || t->driver_slots[1] == 0))
        return kTooFewDrivers;
    return kReadyToDepart;
}

void show_departure_refusal(int32_t code) {
    static const char* const kLines[9][2] = {
        {"", ""},
        {"Car 1 is not loaded.", ""},
        {"Car 2 is not loaded.", ""},
        {"The tyres haven't been put on yet.", ""},
        {"Car 1 not fully assembled.", ""},
        {"Car 2 not fully assembled.", ""},
        {"Your team does not have enough drivers.", ""},
        {"If the TCar is used,", "it should also be assembled."},
        {"Only 2 different types of", "slick allowed per driver."},
    };
    // Code 0 (ready) and any out-of-range code show nothing. The table's second column is an
    // optional second line.
    if (code < 1 || code > 8) return;
    plat::trace("departure", "refused %d", code);
    show_message_box("Start cannot take place.", kLines[code][0], kLines[code][1]);
}

int32_t compute_travel_cost(int32_t race) {
    // These races are priced before the team is looked up, so they cost kLongHaulTrip even with no
    // team record. A missing team, a race outside 1..kTrackCount or a home track out of range all
    // fall back to the abroad price.
    if (race == 1 || race == 5 || race == 7) return kLongHaulTrip;
    const TeamRecord* t = current_team_record();
    if (t == nullptr || race < 1 || race > kTrackCount) return kTripAbroad;
    const int32_t home = t->home_test_track;
    const bool same = home >= 1 && home <= kTrackCount && g_tracks[home].country == g_tracks[race].country;
    return same ? kSameCountryTrip : kTripAbroad;
}

void prepare_cars_for_departure() {
    const int32_t player = current_player_id();
    if (player == 0) return;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) copy_parts_to_car_setup(player, car);
    if (const TeamRecord* t = current_team_record()) {
        for (int32_t seat = 0; seat < 2; ++seat) {
            // Seats 0 and 1 fill setups 1 and 2 with the compound of their race entry's second
            // tyre set. An entry outside 0..kCarSlotCount-1 leaves that setup's compound
            // unchanged.
            const int32_t e = t->race_entries[seat];
            if (e >= 0 && e < kCarSlotCount) g_car_setups[player][seat + 1].tyre_compound = g_car_slots[e].tyre_sets[1].compound;
        }
    }
    // The tunnel marks are cleared first, so the leader's run with argument 2 starts from cars
    // marked untested.
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) g_car_setups[player][car].tunnel_tested = 0;
    test_in_wind_tunnel_by_leader(2);
    // The race cars' defects are rolled now, with this day's parts, staff and
    // buildings.
    if (const TeamRecord* t = current_team_record())
        for (const int32_t e : t->race_entries)
            call_service("engine-rule", g_engine_rule_services.compute_failure_risk, "compute_failure_risk", e);
    // Each setup records, for every kind, the index of the own part mounted on that car, as
    // find_part_record returns it.
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        CarSetup& s = g_car_setups[player][car];
        for (int32_t kind = 1; kind <= kPartKinds; ++kind)
            s.part_records[kind] = find_part_record(kEntryOwn, kind, kOnCar1 + car - 1);
    }
}

void run_departure_leaders() {
    // Nothing happens unless a trip is pending. The chief mechanic sorts by version (rule 0) for a
    // test run and by score (rule 1) for a race.
    if (!g_trip_pending) return;
    assemble_cars_by_leader(g_test_run ? 0 : 1);
    buy_parts_by_leader(2);
}

int32_t depart_transporter() {
    prepare_cars_for_departure();
    const int32_t code = check_departure();
    // On refusal the function returns before any flag is cleared, money is paid or screen is
    // ended.
    if (code != kReadyToDepart) {
        show_departure_refusal(code);
        return 0;
    }
    clear_design_and_part_flags();
    TeamRecord* team = current_team_record();
    if (team != nullptr) {
        // A null flag pointer counts as not delegated.
        const int32_t* delegated = leader_delegation_flag(kWindTunnelJob);
        team->tunnel_delegation = delegated ? *delegated : 0;
    }
    // Test runs are not charged for travel.
    if (!g_test_run && team != nullptr) {
        const int32_t cost = compute_travel_cost(g_race_number);
        pay_money(g_current_team, cost, LedgerEntry::RaceTransport);
        plat::trace("departure", "race %d travel %d", g_race_number, cost);
    }
    end_location_screens();
    prepare_cars_for_departure();
    if (g_test_run) {
        // The test run goes to the track the departing player booked: the
        // weekend's word may hold another player's booking.
        g_test_track = g_test_drive_track;
        // Preset slot 1 is loaded with the booked test track here and with the race's track below.
        load_track_preset(1, g_test_drive_track);
        g_game_state = kStateRaceWeekend;
        g_goto_screen = 1;
        g_turn_start_pending = 1;
        // With more than one player left, the departing player's state is packed at his turn
        // position before the weekend starts.
        if (g_players_left > 1) pack_player_state(0, g_turn_position);
        plat::trace("departure", "test run");
        return 1;
    }
    load_track_preset(1, g_race_number);
    // The next player's turn at his location, or the weekend after the round.
    if (end_turn_at_departure()) {
        g_goto_screen = 1;
        g_turn_signal = 0;
        g_turn_start_pending = 1;
    } else {
        // Otherwise both location loops are sent back to their hub screens.
        g_hq_screen = kHqHubScreen;
        g_site_screen = kSiteHubScreen;
    }
    return 1;
}
