// Turning an accepted negotiation into a contract with the current team:
// which seat the person takes, whether he starts now or next season, and
// the booking itself. A booking is all or nothing: a refused one changes
// no record.
#pragma once
#include <cstdint>

// Driver slot 1..5 of the current team the chosen driver (one of our own
// test drivers) leaves when he takes an empty race seat; 0 otherwise.
extern int32_t g_replaced_seat;

// A seat 1..5 for driver g_negotiation_person starting from seat, stepping
// in direction (+1 or -1) and wrapping; at most five steps, then the seat
// asked for stays.
int32_t choose_free_seat(int32_t seat, int32_t direction);
// Years 1..3 kept valid for g_negotiation's seat (a pay driver or a seat
// already promised for next season: one year).
void limit_contract_years();
// Whether the contract being negotiated can only start next season.
bool is_next_season_contract(int32_t kind);

enum class Booking { now, next_season, no_vacancy };
// Where an accepted driver would go (slot 1..5) and when, before any box asks.
Booking plan_driver_booking(int32_t* slot);
Booking plan_engineer_booking();
// Book the accepted offer in g_negotiation for g_negotiation_person.
// Sponsor money (64-bit, saturated) reaches the team's money and the
// ledger's credit notes only when the driver starts now.
Booking book_driver_deal();
Booking book_engineer_deal();
// Fills g_negotiation for a new negotiation with g_negotiation_person:
// offer fields from his present terms, one year, a free seat, the demand,
// the first offer to beat (the lowest bound) and answer 3.
void open_negotiation();
// The person is no longer interested in talks with a player's team.
void mark_negotiation_refused();
void reset_negotiation_booking();
