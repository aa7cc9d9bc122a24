/*
 * Keeps one shared offer state (g_offer) for a sponsor negotiation over the car's advertising
 * areas, judges each proposal and writes the signed contract into the sponsor's record.
 * open_sponsor_offer sets the amount, period, selection, threshold and months first.
 * select_offer_area, step_offer_period and negotiate_sponsor_offer then change that state, and the
 * first two withdraw any acceptance. accept_sponsor_offer signs through conclude_sponsor_contract.
 * leave_sponsor_offer and close_sponsor_offer end a visit without signing, and for a renewal they
 * copy back the area table saved at opening.
 */
#include "office/sponsor_offer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/utilities.h"
#include "office/advert_areas.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/players.h"
#include "world/team_money.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

OfferState g_offer = {};

namespace {

// The contract states written into a sponsor record: free after breaking off, sponsor once signed.
constexpr int32_t kOfferStateFree = 0;
constexpr int32_t kOfferStateSponsor = 1;
// The worst answer, which also stands for a sponsor who refuses outright.
constexpr int32_t kAnswerRefused = 5;
// Months above this one (11 and 12) push a signing into one more season in contract_seasons.
constexpr int32_t kLastMonthBeforeRaise = 10;

// The mood factors 0.7, 0.9, 1.05, 1.15 in hundredths.
constexpr int32_t kMoodFactor[5] = {0, 70, 90, 105, 115};

// A copy of the whole advertising-area table, taken when a renewal opens and copied back if it
// ends unsigned.
int32_t g_saved_areas[kAdvertisingAreas + 1][2] = {};

// Recomputes the selected areas' total value, capped at the int32 maximum so a large sum cannot
// wrap.
void revalue_selection() {
    const AreaSum s = sum_area_values(kAreaSelected);
    g_offer.selection_value = static_cast<int32_t>(std::min<int64_t>(s.value, std::numeric_limits<int32_t>::max()));
}

void withdraw_acceptance() { g_offer.accepted = 0; }

} // namespace

// Moods outside 1..4 give 0. The product is done in 64 bits: amount 1,000,000 at mood 2 gives
// 1,000,000 * 90 / 100 = 900,000.
int32_t sponsor_offer_threshold(int32_t amount, int32_t mood) {
    if (mood < 1 || mood > 4) return 0;
    return static_cast<int32_t>(int64_t{amount} * kMoodFactor[mood] / 100);
}

// Scaling the value by 10 keeps every comparison in integers. Value 1,000 against threshold 900
// gives 10,000, which is not above 10,800 but is above 9,000, so the answer is 2; a period of 3
// makes it 3.
int32_t judge_sponsor_offer(int64_t value, int32_t threshold, int32_t period) {
    // Exact: V > 1.2 T is 10 V > 12 T.
    const int64_t v = value * 10, t = threshold;
    int32_t answer = v > 12 * t ? 1 : v > 10 * t ? 2 : v > 9 * t ? 3 : v > 8 * t ? 4 : 5;
    if (period == 3) ++answer;
    return std::min(answer, kAnswerRefused);
}

int32_t offer_contract_months(int32_t period) { return count_months_to_season_end(period); }

// For a period of 2 signed in month 11, the contract runs 3 seasons.
int32_t contract_seasons(int32_t period) {
    return g_date.month > kLastMonthBeforeRaise || g_season_ended ? period + 1 : period;
}

// The order matters: the selection has to be rebuilt before revalue_selection runs. An invalid
// sponsor gets amount 0, mood 5, a refusal and threshold 0.
void open_sponsor_offer(int32_t sponsor) {
    const SponsorRecord* s = is_sponsor_index(sponsor) ? &g_sponsors[sponsor] : nullptr;
    g_offer.offer_amount = s == nullptr ? 0 : g_offer.renewal ? s->annual_amount : sponsor_offer_amount(s->level, s->mood);
    // A positive fax offer adds its excess over the computed amount, e.g. fax 1,200,000 against
    // 1,000,000 gives 200,000.
    g_offer.offer_difference = s != nullptr && s->fax_offer_amount > 0 ? s->fax_offer_amount - g_offer.offer_amount : 0;
    if (g_offer.renewal) {
        // The snapshot is taken before free_selected_advert_areas and select_holder_areas change
        // the table, so close_sponsor_offer can undo both.
        std::memcpy(g_saved_areas, g_advertising_areas, sizeof g_saved_areas);
        g_offer.period = 2;
    } else {
        g_offer.period = 1;
    }
    // A selection left from elsewhere is dropped; a renewal starts from the
    // sponsor's own areas.
    free_selected_advert_areas();
    if (g_offer.renewal && s != nullptr) select_holder_areas(sponsor);
    g_offer.accepted = 0;
    g_offer.rounds = 0;
    // The opening answer is the sponsor's mood clamped to 1..5.
    g_offer.answer = s != nullptr ? std::clamp(s->mood, 1, 5) : kAnswerRefused;
    revalue_selection();
    const int32_t mood = s != nullptr ? s->mood : kAnswerRefused;
    g_offer.refuses = mood < 1 || mood > 4 ? 1 : 0;
    g_offer.threshold = sponsor_offer_threshold(g_offer.offer_amount, mood);
    g_offer.months = offer_contract_months(g_offer.period);
    plat::trace("offer", "open sponsor %d amount %d difference %d threshold %d period %d renewal %d", sponsor,
                g_offer.offer_amount, g_offer.offer_difference, g_offer.threshold, g_offer.period, g_offer.renewal);
}

void select_offer_area(int32_t area) {
    const int32_t before = advert_area_state(area);
    const int32_t after = toggle_advert_area(g_courted_sponsor, area);
    // A held area changes nothing, yet the offer on the table is withdrawn.
    withdraw_acceptance();
    revalue_selection();
    plat::trace("offer", "area %d %d -> %d value %d", area, before, after, g_offer.selection_value);
}

int32_t negotiate_sponsor_offer() {
    // Once five rounds are used, nothing changes and 0 is returned.
    if (g_offer.rounds >= kOfferRounds) return 0;
    g_offer.answer = g_offer.refuses ? kAnswerRefused
                                     : judge_sponsor_offer(g_offer.selection_value, g_offer.threshold, g_offer.period);
    // A refused round still counts toward the five.
    g_offer.accepted = g_offer.answer <= 3 ? 1 : 0;
    ++g_offer.rounds;
    plat::trace("offer", "round %d value %d threshold %d answer %d", g_offer.rounds, g_offer.selection_value,
                g_offer.threshold, g_offer.answer);
    return g_offer.answer;
}

bool step_offer_period(int32_t step) {
    // Any step that is not positive counts as one down. While renewing, period 2 stepped down
    // gives 1, which is below the lowest allowed (2), so nothing changes.
    const int32_t lowest = 1 + (g_offer.renewal ? 1 : 0);
    const int32_t period = g_offer.period + (step > 0 ? 1 : -1);
    if (period < lowest || period > 3) return false;
    g_offer.period = period;
    g_offer.months = offer_contract_months(period);
    withdraw_acceptance();
    return true;
}

void leave_sponsor_offer() {
    if (g_offer.renewal) {
        close_sponsor_offer();
        return;
    }
    free_selected_advert_areas();
    // Leaving before any round leaves the sponsor untouched. After a round the sponsor breaks off
    // in a bad mood and is no longer courted.
    if (g_offer.rounds >= 1 && is_sponsor_index(g_courted_sponsor)) {
        SponsorRecord& s = g_sponsors[g_courted_sponsor];
        s.contract_state = kOfferStateFree;
        s.broke_off = 1;
        s.mood = 5;
        s.fax_offer_amount = -1;
        plat::trace("offer", "sponsor %d broke off", g_courted_sponsor);
        g_courted_sponsor = 0;
    }
}

bool accept_sponsor_offer() {
    if (!g_offer.accepted || !is_sponsor_index(g_courted_sponsor)) return false;
    conclude_sponsor_contract(g_courted_sponsor);
    // renewal is cleared only after conclude_sponsor_contract has read it, and before the screen's
    // close, so close_sponsor_offer does not overwrite the newly held areas with the saved table.
    reassign_advert_areas(g_courted_sponsor, kAreaSelected, kAreaHeld);
    g_offer.renewal = 0;
    g_offer.accepted = 0;
    return true;
}

void close_sponsor_offer() {
    if (!g_offer.renewal) return;
    std::memcpy(g_advertising_areas, g_saved_areas, sizeof g_saved_areas);
    g_offer.renewal = 0;
    plat::trace("offer", "renewal ended without signing: areas restored");
}

void conclude_sponsor_contract(int32_t sponsor) {
    if (!is_sponsor_index(sponsor)) return;
    SponsorRecord& s = g_sponsors[sponsor];
    pay_money(g_current_team, kContractFee, LedgerEntry::Telephone);
    const int32_t seasons = contract_seasons(g_offer.period);
    // A contract that runs into the next season leaves the October raise out.
    s.fax_offer_amount = seasons > g_offer.period ? -1 : 0;
    s.notice = 0;
    s.mood = g_offer.answer;
    s.contract_state = kOfferStateSponsor;
    s.recruiting = 0;
    s.stake = 0;
    s.annual_amount = g_offer.offer_amount + g_offer.offer_difference;
    s.mood_at_signing = s.mood;
    const TeamRecord* team = current_team_record();
    s.level_at_signing = team != nullptr ? team->strength : 0;
    // The end falls in year g_date.year + seasons - 1, so a one-season contract ends in the
    // current year.
    const GameDate end = {0, 31, 12, g_date.year + seasons - 1, 0};
    s.days_left = count_days_until(end);
    s.contract_days = s.days_left;
    // The months of every season the contract runs, the extra one too.
    s.period_months = count_months_to_season_end(seasons - (g_season_ended ? 1 : 0));
    int32_t year = g_date.year;
    int64_t payment = s.annual_amount;
    // The races still to run of the season (during a test run, not its track's number).
    const int32_t race = season_race_number();
    if (race <= 1) {
        if (g_season_ended) ++year;
    } else {
        // Pays a share of the annual amount; at race 5, 1,700,000 * 13 / 17 = 1,300,000.
        payment = static_cast<int64_t>(s.annual_amount * (1.0 / 17.0) * (18 - race));
    }
    // A renewal pays the season once: what the year already had is taken off.
    const int64_t had = g_offer.renewal && s.paid_year == year ? s.paid_amount : 0;
    // With payment 1,300,000 and 1,000,000 already paid this year, 300,000 is due; this amount
    // never goes below 0.
    const int64_t due = std::max<int64_t>(0, payment - had);
    earn_money(g_current_team, due, LedgerEntry::None);   // sponsor payments are not booked
    s.paid_amount = static_cast<int32_t>(std::min<int64_t>(had + due, std::numeric_limits<int32_t>::max()));
    s.paid_year = year;
    plat::trace("offer", "signed sponsor %d amount %d seasons %d days %d months %d paid %lld", sponsor, s.annual_amount,
                seasons, s.days_left, s.period_months, static_cast<long long>(due));
}

void reset_sponsor_offer() {
    g_offer = {};
    std::memset(g_saved_areas, 0, sizeof g_saved_areas);
}
