// What the race weekend and the world ask of car development. development/
// fills the slots at start-up (install_development_services); call them
// through call_service / ask_service (world/service_calls.h), which skip an
// empty slot with the trace line `slot development.<name> not installed`.
//
// The section leaders' finding (find_team_engineer) is world's own
// (world/team_engineer.h) and needs no slot.
#pragma once
#include <cstdint>

struct DevelopmentServices {
    // The given car 1..3 when it can be used, else the next usable one in
    // cyclic order, 0 when none; outside the race weekend the car itself.
    int32_t (*find_next_usable_car)(int32_t car);
    // Marks the designs and parts mounted on the turn player's car 1..3 as
    // used in the session (they earn development points afterwards).
    void (*mark_car_parts_used)(int32_t car);
    // Development points for the designs fitted to the player's cars after
    // a test day or a session (mode 0, points 8).
    void (*add_design_development_points)(int32_t mode, int32_t points);
    // Clears the used-in-session marks of every design and part.
    void (*clear_design_and_part_flags)();
    // The section leaders' delegated work: the chief mechanic's assembly
    // (1 from the calendar and the departure, 0 from the test-drive
    // booking), the technical director's purchasing (2 from the booking),
    // the chief aerodynamicist's wind-tunnel test.
    void (*assemble_cars_by_leader)(int32_t mode);
    void (*buy_parts_by_leader)(int32_t mode);
    void (*test_in_wind_tunnel_by_leader)(int32_t mode);
    // The current team pays for one wind-tunnel test (no money check).
    void (*pay_wind_tunnel_test)();
    // After a weekend: the transporter's parts back to the store; with 1
    // the current player's cars are no longer loaded.
    void (*unload_transporter)(int32_t flag);
    // After a race, for the current team's two race entries: the fitted set
    // back to 1, the tyre sets never used back into the store, then the
    // transporter unloaded.
    void (*unload_after_race)();
    // The race weekend's car workshop (its sub-states Setup and Workshop):
    // the parts travelling in the cars written back into the part table, then
    // the car screens by request from the first (8923 the set-up, 104 and 105
    // the car views, 1..16 a part slot), each returning the next, until one
    // returns none or the weekend's screens are left. Answers the car view
    // (104 outside, 105 inside) shown last, 0 when neither was.
    int32_t (*run_weekend_workshop)(int32_t first_request);
    // After each race evaluation: the wind tunnel's pending gains go into
    // their designs' air resistance.
    void (*apply_pending_design_gains)();
    // The parts of the kind and entry kind: owned := those in the store, on
    // the transporter or on cars 1..3; in_store := those in the store;
    // quality := their average quality rounded (halves up), 0 for none.
    void (*compute_stored_part_quality)(int32_t kind, int32_t* owned, int32_t entry_kind, int32_t* in_store,
                                        int32_t* quality);
    // 0 when the turn player's team may leave for a race or a test, else the
    // first failing check: 1 car 1 not loaded, 2 car 2 not loaded, 3 tyres not
    // fitted, 4 car 1 not completely assembled, 5 car 2 not completely
    // assembled, 6 too few drivers, 7 spare car not assembled, 8 more than
    // two slick compounds per driver.
    int32_t (*check_departure)();
    // 1 when the store has a place for another part of the kind: the team's
    // own parts of it in the store, on the transporter and on the cars are
    // fewer than its finished store buildings' places; else 0.
    int32_t (*has_store_room_for_part)(int32_t kind);
};
extern DevelopmentServices g_development_services;

// The car picture the part screens show: the interior or the exterior
// view. The tyre sets screen reads and sets it and, on leaving, asks for
// the view it names (request 105 or 104).
constexpr int32_t kCarViewInterior = 12;
constexpr int32_t kCarViewExterior = 13;
constexpr int32_t kRequestExteriorView = 104;
constexpr int32_t kRequestInteriorView = 105;
constexpr int32_t kRequestEngineTestBench = 107;
extern int32_t g_car_view;
