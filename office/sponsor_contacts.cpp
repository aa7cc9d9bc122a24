/*
 * Keeps the sponsor rooms' state and rules apart from their screens. Both rooms fill the one
 * shared row list through list_sponsor_records. They differ in the contract state they ask for and
 * in how the sort is chosen. A campaign is booked on the sponsor record as a stake and days,
 * starts running when start_booked_campaigns is called, and is fixed while it runs until
 * cancel_campaign clears it. Courting a sponsor takes away any other sponsor's courted mark.
 */
#include "office/sponsor_contacts.h"

#include <algorithm>
#include <iterator>

#include "office/advert_areas.h"
#include <cstddef>

#include "platform/trace.h"
#include "world/current_team.h"
#include "world/live_player.h"
#include "world/records/player_state.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

// Both sort settings are references into the live player's record, not into this file's words.
int32_t& g_contacts_sort = g_live_player.sponsor_views[0];
int32_t& g_contracts_sort = g_live_player.sponsor_views[1];
namespace {

struct SponsorContactsWords {
    int32_t sponsor_rows[kSponsorListSize] = {};
    int32_t sponsor_row_count = 0;
    int32_t sponsor_first_row = 0;
};
SponsorContactsWords g_sponsor_contacts_record;

} // namespace

int32_t (&g_sponsor_rows)[kSponsorListSize] = g_sponsor_contacts_record.sponsor_rows;
int32_t& g_sponsor_row_count = g_sponsor_contacts_record.sponsor_row_count;
int32_t& g_sponsor_first_row = g_sponsor_contacts_record.sponsor_first_row;

namespace {

constexpr int32_t kContactsStateFree = 0;
constexpr int32_t kContactsStateSponsor = 1;
constexpr int32_t kStateCourted = 2;
constexpr int32_t kEngineSlot = 1;

// The overview's sort index to the list's key: name, mood, amount, days left.
int32_t contracts_key() {
    // The clamp keeps the index in 1..4, so entry 0 is never read; an index of 0 acts as 1 and an
    // index of 7 acts as 4.
    constexpr int32_t kKeys[5] = {kSortByName, kSortByName, kSortByAttitude, kSortByAmount, kSortByDaysLeft};
    return kKeys[std::clamp(g_contracts_sort, 1, 4)];
}

} // namespace

int32_t list_contact_sponsors() {
    // The contacts pass their sort key, clamped to 1..4, as it is and ask for sponsors in the free
    // state.
    g_sponsor_row_count = list_sponsor_records(kListSponsors, std::clamp(g_contacts_sort, 1, 4), g_sponsor_rows, kContactsStateFree);
    return g_sponsor_row_count;
}

int32_t list_contract_sponsors() {
    g_sponsor_row_count = list_sponsor_records(kListSponsors, contracts_key(), g_sponsor_rows, kContactsStateSponsor);
    return g_sponsor_row_count;
}

int32_t sponsor_in_row(int32_t row) {
    // With first row 3 and row 2 this reads entry 5; a position below 0 or past the count gives 0.
    const int32_t at = g_sponsor_first_row + row;
    return at >= 0 && at < g_sponsor_row_count ? g_sponsor_rows[at] : 0;
}

int32_t stake_days(int32_t stake) {
    // The stake is clamped to 0..82 first. For example, stake 41 gives 41 x 4.45… ≈ 182.5, which
    // truncates to 182.
    return static_cast<int32_t>(std::clamp(stake, 0, kStakeRange) * (static_cast<double>(kFullStakeDays) / kStakeRange));
}

void book_campaign_days(int32_t sponsor) {
    if (!is_sponsor_index(sponsor)) return;
    SponsorRecord& s = g_sponsors[sponsor];
    s.contract_days = stake_days(s.stake);
    // The days left of a running campaign are kept; only a booking that has not started takes the
    // new length.
    if (s.recruiting == 0) s.days_left = s.contract_days;
}

bool set_campaign_stake(int32_t sponsor, int32_t stake) {
    // Refused for an index outside the sponsors or for a sponsor whose campaign is already
    // running.
    if (!is_sponsor_index(sponsor) || g_sponsors[sponsor].recruiting != 0) return false;
    SponsorRecord& s = g_sponsors[sponsor];
    const int32_t before = s.stake;
    s.stake = std::clamp(stake, 0, kStakeRange);
    book_campaign_days(sponsor);
    // Setting the stake it already has, or a value that clamps to it, reports no change.
    return s.stake != before;
}

bool cancel_campaign(int32_t sponsor) {
    if (!is_sponsor_index(sponsor) || g_sponsors[sponsor].contract_days <= 0) return false;
    SponsorRecord& s = g_sponsors[sponsor];
    // recruiting_spent and recruiting_days_total are left unchanged.
    s.recruiting = 0;
    s.stake = 0;
    s.contract_days = 0;
    s.days_left = 0;
    return true;
}

void start_booked_campaigns() {
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        // Skips sponsors that are neither free nor courted, that have no booked days, or whose
        // campaign already runs.
        if ((s.contract_state != kContactsStateFree && s.contract_state != kStateCourted) || s.contract_days <= 0 ||
            s.recruiting != 0)
            continue;
        s.recruiting = 1;
        s.recruiting_days_total += s.contract_days;
        plat::trace("contacts", "campaign of sponsor %d: %d days", i, s.contract_days);
    }
}

int32_t main_sponsor_in_the_way(int32_t sponsor) {
    if (!is_sponsor_index(sponsor) || g_sponsors[sponsor].kind != kSponsorKindMainSponsor) return 0;
    for (int32_t a = 1; a <= kAdvertisingAreas; ++a) {
        if (advert_area_state(a) != kAreaHeld) continue;
        const int32_t holder = advert_area_sponsor(a);
        // Areas are checked from 1 upwards, so the first held area with a main sponsor decides.
        if (g_sponsors[holder].kind == kSponsorKindMainSponsor) return holder;
    }
    return 0;
}

Courting court_sponsor(int32_t sponsor, int32_t* holder) {
    if (!is_sponsor_index(sponsor)) return Courting::nobody;
    SponsorRecord& s = g_sponsors[sponsor];
    if (s.mood == 5) return Courting::refused_mood;
    if (const int32_t h = main_sponsor_in_the_way(sponsor)) {
        if (holder) *holder = h;
        return Courting::main_sponsor_taken;
    }
    // Any other courted sponsor goes back to the free state, so only this one stays courted.
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (i != sponsor && g_sponsors[i].contract_state == kStateCourted) g_sponsors[i].contract_state = kContactsStateFree;
    s.contract_state = kStateCourted;
    find_courted_sponsor();
    plat::trace("contacts", "courting sponsor %d", sponsor);
    return Courting::courted;
}

OfferWay way_to_sponsor_offer() {
    if (find_courted_sponsor() == 0) return OfferWay::none;
    const bool engine = has_current_team() &&
                        g_teams[g_current_team].contract_slots[kEngineSlot] != 0;
    return engine ? OfferWay::open : OfferWay::no_engine_contract;
}

CampaignSummary summarise_campaigns() {
    CampaignSummary sum{};
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        const SponsorRecord& s = g_sponsors[i];
        if (s.recruiting == 0) continue;
        ++sum.running;
        sum.longest_days_left = std::max(sum.longest_days_left, s.days_left);
        sum.spent += s.recruiting_spent;
    }
    return sum;
}

void reset_sponsor_rooms() {
    install_sponsor_room_fields();
    std::fill(std::begin(g_sponsor_rows), std::end(g_sponsor_rows), 0);
    g_sponsor_row_count = 0;
    g_sponsor_first_row = 0;
}

void install_sponsor_room_fields() {
    // The contacts keep a sort key and the contracts a sort index; index 1 also maps to the name
    // key.
    g_contacts_sort = kSortByName;
    g_contracts_sort = 1;
}

void reset_sponsor_contacts_record() { g_sponsor_contacts_record = SponsorContactsWords{}; }
