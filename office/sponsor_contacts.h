// The sponsor rooms' work without their screens: the lists of free and
// contracted sponsors with their sort keys, recruiting campaigns booked on
// a stake slider, courting a sponsor and the way on to its offer.
#pragma once
#include <cstdint>

#include "world/contracts.h"

// Per player: the contacts' sort key 1..4 and the contracts' sort index 1..4.
extern int32_t& g_contacts_sort;    // the player's record
extern int32_t& g_contracts_sort;
// The shown list (shared by both rooms), its count and first shown row.
extern int32_t (&g_sponsor_rows)[kSponsorListSize];
extern int32_t& g_sponsor_row_count;
extern int32_t& g_sponsor_first_row;

constexpr int32_t kStakeRange = 82;      // slider positions 0..82
constexpr int32_t kFullStakeDays = 365;

// The free sponsors (contacts) or the running contracts (overview), sorted
// by the room's key; returns the count.
int32_t list_contact_sponsors();
int32_t list_contract_sponsors();
// The list entry of row 0..2 below the first shown row, 0 for none.
int32_t sponsor_in_row(int32_t row);

// The days a stake books: stake x 365 / 82 in floating point, truncated.
int32_t stake_days(int32_t stake);
// Sets the sponsor's stake (0..82) and books its days; a running campaign
// keeps its stake. Returns whether it changed.
bool set_campaign_stake(int32_t sponsor, int32_t stake);
// Books the stake's days (and, before the campaign runs, its days left).
void book_campaign_days(int32_t sponsor);
// Cancels a booking or a running campaign (the money spent stays spent).
bool cancel_campaign(int32_t sponsor);
// Leaving the contacts: every booked campaign that does not run yet starts.
void start_booked_campaigns();

enum class Courting : int32_t { courted, refused_mood, main_sponsor_taken, nobody };
// Courts the sponsor (the one courted before goes back to the list).
// A main sponsor is refused while another main sponsor holds an area; the
// holder is then in *holder.
Courting court_sponsor(int32_t sponsor, int32_t* holder = nullptr);
// The main sponsor holding an area that keeps the sponsor from being
// courted, 0 when it may be.
int32_t main_sponsor_in_the_way(int32_t sponsor);

enum class OfferWay : int32_t { none, no_engine_contract, open };
// The offer button: nothing without a courted sponsor, the engine contract
// first, else the offer screen.
OfferWay way_to_sponsor_offer();

struct CampaignSummary {
    int32_t running;
    int32_t longest_days_left;
    int64_t spent;
};
CampaignSummary summarise_campaigns();

void reset_sponsor_rooms();
// The two sort keys (in the player's record) to their new-game values.
void install_sponsor_room_fields();

// The file's words back to their start-up values.
void reset_sponsor_contacts_record();
