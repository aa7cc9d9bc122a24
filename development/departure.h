// The transporter's departure to a race or a booked test run: the cars
// prepared, the start checks in their fixed order with the refusal's box,
// the trip paid and then the weekend started or the turn handed on.
#pragma once
#include <cstdint>

// The start checks' codes.
enum DepartureCheck : int32_t {
    kReadyToDepart = 0,
    kCar1NotLoaded = 1,
    kCar2NotLoaded = 2,
    kTyresNotFitted = 3,
    kCar1NotAssembled = 4,
    kCar2NotAssembled = 5,
    kTooFewDrivers = 6,
    kSpareCarNotAssembled = 7,
    kTooManySlickCompounds = 8,
};

// The first failing check of the player at the turn position, 0 when the
// team may leave.
int32_t check_departure();
// "Start cannot take place." with the code's lines; 1..8 only.
void show_departure_refusal(int32_t code);
// The price of the trip to race 1..17: 500,000 for races 1, 5 and 7, else
// 200,000 within the country of the team's home test track, 300,000 abroad.
int32_t compute_travel_cost(int32_t race);
// The section leaders' work as the loading requester opens or its date
// moves, only while a trip is due: the chief mechanic fits the cars (by
// score; by version for a test drive), then the technical director loads.
void run_departure_leaders();
// The part copies, tyre compounds and part indices of the player's cars.
void prepare_cars_for_departure();
// The depart button: 1 when the team left (the screens and the location
// end), 0 when a check refused it (its box shown, nothing paid).
int32_t depart_transporter();
