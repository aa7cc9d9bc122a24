// A sponsor negotiation over the car's advertising areas: the one set of
// offer values the sponsor offer, supplier offer and supplier contract
// screens share, the sponsor's answer, and the signing of a sponsor
// contract. The screen (office/sponsor_offer_screen.h) calls these; they
// draw nothing.
#pragma once
#include "world/contracts.h"   // sponsor_offer_amount
#include <cstdint>

struct OfferState {
    int32_t offer_amount;       // what the areas are judged against
    int32_t offer_difference;   // a letter's higher offer on top (shown and signed, not judged)
    int32_t threshold;
    int32_t period;             // seasons 1..3 (2..3 renewing)
    int32_t months;
    int32_t selection_value;    // the selected areas' value
    int32_t answer;             // 1 (best) .. 5 (refuses); 1..3 allow signing
    int32_t rounds;             // answers asked for this visit, 0..5
    int32_t accepted;           // the last answer allows signing and nothing changed since
    int32_t renewal;            // renegotiating a running contract
    int32_t refuses;            // a sponsor in mood 5 answers 5 whatever is offered
};
extern OfferState g_offer;

constexpr int32_t kOfferRounds = 5;
constexpr int32_t kContractFee = 6'000;

// amount x the mood's factor (0.7, 0.9, 1.05, 1.15), exact and truncated;
// 0 for mood 5, which sets no threshold.
int32_t sponsor_offer_threshold(int32_t amount, int32_t mood);
// The answer to a selection worth value against the threshold: 1 above
// 1.2 T, 2 above T, 3 above 0.9 T, 4 above 0.8 T, else 5; a three-season
// period one worse, at most 5. Compared exactly (V = T gives 3).
int32_t judge_sponsor_offer(int64_t value, int32_t threshold, int32_t period);

// Months of a contract of the given seasons (what the screen shows).
int32_t offer_contract_months(int32_t period);
// Seasons a signing runs: the period, one more after October or after the
// season's end.
int32_t contract_seasons(int32_t period);

// Sets the offer up for the courted sponsor: the amount (the running one
// when renewing), the period, the selection (a renewal starts with the
// sponsor's own areas, saving the table first; otherwise a leftover
// selection is dropped), value, threshold and months.
void open_sponsor_offer(int32_t sponsor);
// An area clicked on the car: toggled for the courted sponsor (a held area
// stays), the acceptance withdrawn, the selection revalued.
void select_offer_area(int32_t area);
// Asks the sponsor (at most five times a visit); returns the answer or 0
// when no round is left.
int32_t negotiate_sponsor_offer();
// Period one up (+1) or down (-1) within 1..3 (2..3 renewing); a change
// withdraws the acceptance. Returns whether it changed.
bool step_offer_period(int32_t step);
// Leaving without signing: a renewal puts the saved areas back; otherwise
// the selection is freed and, after a round, the sponsor breaks off.
void leave_sponsor_offer();
// Signing an accepted offer; false (nothing changes) while not accepted.
bool accept_sponsor_offer();
// Every way the screen ends: a renewal that signed nothing (the turn's end
// too) restores the saved areas and ends renewal mode.
void close_sponsor_offer();

// Writes the contract: the fee, the terms, the end date and the first
// payment (a renewal pays only what the year has not had yet).
void conclude_sponsor_contract(int32_t sponsor);

// Clears the offer state and the saved areas (tests, new games).
void reset_sponsor_offer();
