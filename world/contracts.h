// What happens to sponsor and supplier records as time passes: the daily
// run-down of recruiting and contracts, the yearly close of the books, the
// offers sponsors and suppliers make on their own, and the end of a contract.
#pragma once
#include <cstdint>

// This year's sponsor offer: 0 not decided, above 0 the chance drawn,
// -2 made, -1 none this year.
extern int32_t& g_offer_state;

constexpr int32_t kRecruitingCostPerDay = 1'500;

// Work of other folders the contracts call for; empty slots are skipped with
// a trace line ("slot contract.<name> not installed").
struct ContractServices {
    // Settles the year's books; returns its result (income minus expenses).
    int32_t (*compute_balance)(int32_t mode);
};
extern ContractServices g_contract_services;

// The clock's updates and the sponsor satisfaction service; start-up calls it
// once, after the world's own clock hooks.
void install_contract_clock_hooks();

// The daily step for every record of the current player's table.
void process_contracts_daily(int32_t argument = 0);
// Keeps a running contract's day counter in step with the year end.
void align_contract_end(int32_t& days);
// 1 January: the books closed and cleared, the yearly sponsor payments, the
// offers withdrawn, then the new season.
void close_financial_year(int32_t argument = 0);
// Mode 2 February sponsor offer, 13 monthly supplier offer, 10 October
// better terms.
void generate_sponsor_offers(int32_t mode);
// 9 February: a free driver offers himself, with money, to a seat the
// team's income suggests.
void offer_free_driver(int32_t argument = 0);
// Ends the record's contract and frees what it held; an engine supplier
// takes its engines along when mode is not 0.
void end_sponsor_contract(int32_t i, int32_t mode);
void remove_contract_engines(int32_t mode);
// Every sponsor's attitude from its class against the team's strength.
void rate_sponsor_satisfaction();
// The team contract slot of a supplier kind (1 engines, 2 tyres, 3 fuel,
// 4 materials), 0 for a sponsor.
int32_t get_supplier_slot(int32_t kind);
// a, b, c clamped to 1..5, drawn with the chances pa, pb, pc percent.
int32_t pick_weighted_of_three(int32_t a, int32_t b, int32_t c, int32_t pa, int32_t pb, int32_t pc);

// The sponsor screens' lists. Types: 1 sponsors (every kind but the four
// supplier kinds), 2 tyres, 3 engines, 4 fuel, 5 materials.
constexpr int kSponsorListSize = 100;
enum SponsorListType : int32_t {
    kListSponsors = 1,
    kListTyres = 2,
    kListEngines = 3,
    kListFuel = 4,
    kListMaterials = 5,
};
// Sort keys: 1 name ascending (ignoring case), 2 class descending, 3 attitude
// ascending, 4 stake descending, 5 yearly amount descending, 6 days left
// descending.
enum SponsorSortKey : int32_t {
    kSortByName = 1,
    kSortByClass = 2,
    kSortByAttitude = 3,
    kSortByStake = 4,
    kSortByAmount = 5,
    kSortByDaysLeft = 6,
};
// The records 1..85 of the list type in the contract state into out[0..],
// sorted by key (equal keys keep table order); the rest of out is 0.
// Returns the count.
int32_t list_sponsor_records(int32_t type, int32_t key, int32_t (&out)[kSponsorListSize], int32_t state);
// The same records of one class, in table order.
int32_t list_sponsor_records_by_key(int32_t type, int32_t level, int32_t (&out)[kSponsorListSize], int32_t state);

// A sponsor's offer by its class 1..5 and mood 1..4 (both clamped), before
// any rise: the yearly offers and the offer screen both start from it.
int32_t sponsor_offer_amount(int32_t level, int32_t mood);

// The yearly amounts of every running sponsor contract (suppliers not
// counted).
int32_t sum_annual_sponsor_income();

// The record being approached (contract state 2) that the sponsor screens
// show, 0 for none; kept per player.
extern int32_t& g_courted_sponsor;
// Sets g_courted_sponsor to the first record in state 2 before the first
// empty record, or 0, and returns it.
int32_t find_courted_sponsor();
