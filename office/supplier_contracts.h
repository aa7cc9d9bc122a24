// Supplier contracts without their screens: the terms a supplier offers
// for the answer it shows, the points promise that may better that answer,
// the supplier's negotiation over advertising areas (through the sponsor
// offer's state) and the signing. Supplier kinds 1 engines, 2 tyres, 3 fuel,
// 4 materials are also the team's supplier slots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/contracts.h"

constexpr int32_t kSupplierKinds = 4;

// The SponsorRecord kind and the record list of supplier kind 1..4 (0 outside).
int32_t supplier_record_kind(int32_t kind);
int32_t supplier_list_type(int32_t kind);

struct SupplierTerms {
    int32_t valid;          // 0: nothing is offered (answer 5, a level or kind outside)
    int32_t cover_budget;   // -1 no limit
    int32_t cover_percent;
    int32_t offer_amount;   // what the areas are negotiated against
    int32_t technology;     // 0..3
    int32_t engines;        // engines supplied (engines only)
    int32_t engine_price;
};
// One pure function of the supplier's level, the kind and the answer shown:
// the screen's description and the signing both use it.
SupplierTerms compute_supplier_terms(int32_t level, int32_t kind, int32_t answer);
// What an engine supplier's contract is worth, as its self-description
// names it: the engines its level supplies at its level's price.
int32_t engine_contract_worth(int32_t level);

// --- the points promise ---------------------------------------------------------------------------------

struct PointsPromise {
    int32_t races;
    int32_t points;
    int32_t factor;   // the least points a race: level - 1, at least 1
};
// A promise opened for a supplier of the level: one race at the least points.
PointsPromise open_points_promise(int32_t level);
// Races up (+1) or down (-1): the promise ends by race 17; points follow
// into races x factor .. races x 16.
bool step_promised_races(PointsPromise& p, int32_t step);
bool step_promised_points(PointsPromise& p, int32_t step);
// The bonus of a promise against the supplier's level: grade 5 above 10
// points a race, 4 above 6, 3 above 2, 2 above 1, else 1; 2 when the grade
// is above the level, 1 when equal, else 0.
int32_t points_promise_bonus(const PointsPromise& p, int32_t level);
// The answer the supplier shows with the promise: base mood less the bonus,
// at least 1; a supplier that made its offer by letter keeps its mood.
int32_t grade_points_promise(int32_t supplier, const PointsPromise& p);

// --- the contract screen's state ---------------------------------------------------------------------

struct SupplierScreenState {
    int32_t kind;             // 1..4
    int32_t rows[kSponsorListSize];
    int32_t count;
    int32_t position;         // the shown supplier's list position
    int32_t selected;         // 0 none
    int32_t answer;           // the shown supplier's answer
    int32_t existing;         // the kind's slot holds a contract
    int32_t offer_accepted;   // set by the supplier offer screen; always 1 for materials
    int32_t promised;         // a promise is made
    PointsPromise promise;
    int32_t team;             // the team whose manager the desk last served
};
extern SupplierScreenState g_supplier;

// The list of kind k: the running contract alone, or the free suppliers by name.
void build_supplier_list(int32_t kind);
int32_t shown_supplier();
// The shown supplier's answer: its mood at signing for a running contract,
// else its mood, bettered by a promise.
int32_t compute_supplier_answer();
// Selects the shown supplier (refused for answer 5 and with a contract running).
bool select_shown_supplier();
// Frees the selection's areas and clears it (the offer acceptance too,
// except for materials).
void clear_supplier_selection();
// Period 1..2 (not for a running contract); returns whether it changed.
bool step_supplier_period(int32_t step);
// The contract's period in seasons as shown: a running contract's seasons
// still to come, at least 0.
int32_t running_supplier_period(int32_t supplier);
// Ends the selected running contract (only once the season is over).
bool end_supplier_contract();
// Signs the selected supplier (with an accepted offer, or materials);
// false when nothing is signed.
bool sign_supplier_contract();
// The signing itself, for the kind's slot.
void conclude_supplier_contract(int32_t supplier, int32_t kind);

// --- the supplier offer screen -----------------------------------------------------------------------

// Sets the offer up for the selected supplier and its answer: amount and
// threshold from the answer's terms; a selection from an earlier visit stays.
void open_supplier_offer(int32_t supplier, int32_t answer);
// Leaving: after a round the supplier breaks off and its selection is freed.
void leave_supplier_offer();
// An accepted answer sets the contract screen's acceptance.
bool accept_supplier_offer();

void reset_supplier_contracts();

// The supplier's self-description: the title of the kind and, for a
// supplier, what it supplies and its terms for the answer, line by line.
std::vector<std::string> describe_supplier(int32_t supplier, int32_t kind, int32_t answer);
