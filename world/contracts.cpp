/*
 * Moves the current player's sponsor and supplier records through time. Each record carries a
 * contract state: free, running sponsor, being courted or running supplier, plus a mark that
 * offer_supplier sets only for the length of one call. Its fax_offer_amount is positive while an
 * offer stands, -1 once this year's offer or chance has been used, and 0 otherwise.
 * install_contract_clock_hooks registers process_contracts_daily, generate_sponsor_offers,
 * close_financial_year and offer_free_driver with the clock. A contract that ends goes through
 * end_sponsor_contract, which clears the record and the team slots holding it, and the list
 * functions gather record numbers for the sponsor screens.
 */
#include "world/contracts.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/clock_steps.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/initial_parts.h"
#include "world/ledger.h"
#include "world/new_game.h"
#include "world/new_game_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/save_ranges.h"
#include "world/service_calls.h"
#include "world/team_money.h"
#include "world/world_tables.h"
#include "world/office_services.h"

// Zero-initialised, so compute_balance stays null until its owner installs it.
ContractServices g_contract_services = {};

namespace {

// Values of contract_state; kStateMarked exists only inside offer_supplier, which restores every
// state before it returns.
constexpr int32_t kStateFree = 0;
constexpr int32_t kStateSponsor = 1;
constexpr int32_t kStateCourted = 2;
constexpr int32_t kStateMarked = 3;
constexpr int32_t kStateSupplier = 4;
// The team contract slot for engines, the same one get_supplier_slot gives for the engine kind.
constexpr int32_t kEngineSlot = 1;
// The calendar event kind and part locations that remove_contract_engines treats as tied to the
// engine supplier.
constexpr int32_t kEngineBackEvent = 15;
constexpr int32_t kEngineAway = 20;
constexpr int32_t kEngineWaiting = 21;

// Sponsor offers by class (level) 1..5 and attitude (mood) 1..4.
constexpr int32_t kOfferAmounts[6][5] = {
    {},
    {0, 4'000'000, 3'000'000, 2'500'000, 2'000'000},
    {0, 5'000'000, 4'500'000, 4'000'000, 3'500'000},
    {0, 7'000'000, 6'000'000, 5'500'000, 5'000'000},
    {0, 15'000'000, 12'000'000, 10'000'000, 9'000'000},
    {0, 25'000'000, 20'000'000, 15'000'000, 12'000'000},
};

// Without a current team, the level of strength 1 is used.
int32_t team_level() {
    const TeamRecord* team = current_team_record();
    return strength_to_level(team != nullptr ? team->strength : 1);
}

int32_t clamp_class(int32_t c) { return std::clamp(c, 1, 5); }

// A kind counts as a supplier exactly when it has a team contract slot.
bool is_supplier_kind(int32_t kind) { return get_supplier_slot(kind) != 0; }

void contracts_post_fax(int32_t kind, int32_t parameter) {
    call_service("office", g_office_services.post_fax, "post_fax", kind, parameter);
}

// An offer stands until the next day begins.
void make_offer(SponsorRecord& s, int32_t i, int32_t amount, int32_t letter) {
    // With offer_expiry set to today, process_contracts_daily withdraws the offer on the first day
    // not before expiry plus 24 hours, which is the next day; notice remembers the letter sent.
    s.fax_offer_amount = amount;
    s.offer_expiry = g_date;
    s.notice = letter;
    contracts_post_fax(letter, i);
}

void free_advertising_areas(int32_t i) {
    // Column 0 of an area holds the record number, and both columns of a matching area are
    // cleared.
    for (int a = 1; a <= kAdvertisingAreas; ++a)
        if (g_advertising_areas[a][0] == i) g_advertising_areas[a][0] = g_advertising_areas[a][1] = 0;
}

void clear_recruiting(SponsorRecord& s) {
    s.recruiting = 0;
    s.stake = 0;
    s.contract_days = 0;
    s.days_left = 0;
}

void run_recruiting_day(SponsorRecord& s) {
    // A stake set while no campaign runs starts one and adds its days to recruiting_days_total.
    if (s.contract_days > 0 && s.recruiting == 0) {
        s.recruiting = 1;
        s.recruiting_days_total += s.contract_days;
    }
    if (s.recruiting == 0) return;
    // The countdown is not aligned with the year end: that would judge a
    // long campaign after one day's cost.
    --s.days_left;
    // Each campaign day costs kRecruitingCostPerDay, booked as sponsoring and added to
    // recruiting_spent.
    pay_money(g_current_team, kRecruitingCostPerDay, LedgerEntry::Sponsoring);
    s.recruiting_spent += kRecruitingCostPerDay;
    if (s.days_left >= 0) return;

    // Maps class to a target strength (1→1, 2→2, 3→4, 4→6, 5→7); gap is how far that target lies
    // above the team's strength.
    const int32_t t = s.level <= 2 ? s.level : s.level == 3 ? s.level + 1 : s.level + 2;
    const TeamRecord* team = current_team_record();
    const int32_t gap = t - (team != nullptr ? team->strength : 1);
    const double a = gap <= 1 ? 100.0 : gap == 2 ? 150.0 : 200.0;
    const double b = gap <= 1 ? 35.0 : gap == 2 ? 25.0 : 15.0;
    // Example: class 3 against strength 2 gives gap 2, so a = 150 and b = 25; a 30-day stake gives
    // p = 5, and the test 50 > draw of 1..1000 wins 49 times in 1000, lowering mood by one but
    // never below 1.
    const double p = s.contract_days / a * b;
    if (p * 10.0 > random_range(1, 1000)) s.mood = std::max(1, s.mood - 1);
    // Win or lose, the campaign ends once the countdown drops below 0.
    clear_recruiting(s);
}

void run_contract_day(SponsorRecord& s, int32_t i, int32_t letter) {
    // The counter is re-aligned every day, before the decrement.
    align_contract_end(s.days_left);
    --s.days_left;
    // The warning goes out once in the last 30 days, because notice blocks a second one.
    if (s.days_left < 30 && s.notice != letter) {
        s.notice = letter;
        contracts_post_fax(letter, i);
    }
    if (s.days_left >= 0) return;
    // On expiry any standing offer is dropped and the contract ends with mode 1, so an engine
    // supplier takes its engines.
    s.fax_offer_amount = 0;
    end_sponsor_contract(i, 1);
}

int32_t free_records(int32_t* out, bool supplier_kind, int32_t kind, int32_t level) {
    int32_t n = 0;
    // The scan stops at the first record of kind 0, so records after an empty one are never
    // offered.
    for (int32_t i = 1; i <= kSponsorCount && g_sponsors[i].kind != 0; ++i) {
        const SponsorRecord& s = g_sponsors[i];
        if (s.contract_state != kStateFree) continue;
        // With supplier_kind only the given kind passes; without it only sponsor kinds pass.
        if (supplier_kind ? s.kind != kind : is_supplier_kind(s.kind)) continue;
        // Level 0 accepts any class.
        if (level != 0 && s.level != level) continue;
        out[n++] = i;
    }
    return n;
}

void offer_sponsor() {
    const int32_t sum = sum_annual_sponsor_income();
    // A team earning over 15,000,000 a year from sponsors gets no offer; at or below that, one of
    // the bands always matches.
    if (sum > 15'000'000) return;

    // Decided once a year: any state but 0 means this year's draw is done, until
    // close_financial_year resets it.
    if (g_offer_state != 0) return;
    int32_t chosen_class = 1;
    const int32_t l = team_level();
    struct Band { int32_t limit, chance, a, b, c, pa, pb, pc; };
    const Band bands[] = {
        {4'000'000, 100, l, l + 1, l + 1, 40, 30, 30}, {6'000'000, 80, l - 1, l, l + 1, 10, 50, 40},
        {8'000'000, 50, l - 1, l, l + 1, 20, 60, 20},  {10'000'000, 30, l - 1, l, l + 1, 30, 60, 10},
        {15'000'000, 10, l - 2, l - 1, l, 20, 40, 40},
    };
    // The first band whose limit covers the income sets the class draw and the chance; an income
    // of 5,000,000 falls in the second band, giving class l-1, l or l+1 at 10, 50 and 40 percent
    // with a chance of 80.
    for (const Band& b : bands)
        if (sum <= b.limit) {
            chosen_class = pick_weighted_of_three(b.a, b.b, b.c, b.pa, b.pb, b.pc);
            g_offer_state = b.chance;
            break;
        }
    // The draw is 0..100, so with a chance of 80, 81 of the 101 draws go on to an offer.
    if (random_range(0, 100) > g_offer_state) {
        g_offer_state = -1;
        return;
    }
    g_offer_state = -2;
    int32_t candidates[kSponsorCount];
    int32_t n = free_records(candidates, false, 0, chosen_class);
    // Falls back to class 1 when the chosen class has no free sponsor.
    if (n == 0) n = free_records(candidates, false, 0, 1);
    if (n == 0) {   // nobody left to offer: no offer this year
        plat::trace("contracts", "no free sponsor for an offer");
        return;
    }
    const int32_t i = candidates[random_range(1, n) - 1];
    SponsorRecord& s = g_sponsors[i];
    // The chosen sponsor's mood drops by one, down to 1, before its amount is looked up.
    if (s.mood > 1) --s.mood;
    const int32_t attitude = std::clamp(s.mood, 1, 4);
    // The base amount for the sponsor's class and mood, raised by 10 to 50 percent; the offer goes
    // out as letter 4.
    const double amount = sponsor_offer_amount(s.level, attitude) * (1.0 + random_range(10, 50) * 0.01);
    make_offer(s, i, static_cast<int32_t>(amount), 4);
}

void offer_supplier() {
    const TeamRecord* team = current_team_record();
    if (team == nullptr) return;
    bool all = true;
    // Slots 1..4 are the supplier slots; with all four taken there is nothing to offer.
    for (int slot = 1; slot <= 4; ++slot) all &= team->contract_slots[slot] != 0;
    if (all) return;

    constexpr int32_t kOrder[4] = {kSponsorKindTyres, kSponsorKindFuel, kSponsorKindEngines, kSponsorKindMaterials};
    int32_t open[4] = {};
    int32_t kept_state[kSponsorCount + 1];
    // Records with a standing supplier offer are counted per kind and marked so free_records skips
    // them; the saved states are put back at the end, so the mark never outlives the call.
    for (int32_t i = 1; i <= kSponsorCount; ++i) kept_state[i] = g_sponsors[i].contract_state;
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        if (s.fax_offer_amount <= 0 || !is_supplier_kind(s.kind)) continue;
        for (int k = 0; k < 4; ++k) open[k] += s.kind == kOrder[k];
        s.contract_state = kStateMarked;
    }
    const int32_t l = team_level();
    for (int k = 0; k < 4; ++k) {
        // Kinds are tried in kOrder order; a kind whose slot is taken or which already has a
        // standing offer is passed over.
        if (team->contract_slots[get_supplier_slot(kOrder[k])] != 0 || open[k] != 0) continue;
        const int32_t r = random_range(1, 100);
        // Class by a draw of 1..100: 1..5 gives l+2, 6..20 l+1, 21..70 l, 71..95 l-1 and 96..100
        // l-2, clamped to 1..5, so with l = 3 half the draws pick class 3.
        const int32_t c = clamp_class(r <= 5 ? l + 2 : r <= 20 ? l + 1 : r <= 70 ? l : r <= 95 ? l - 1 : l - 2);
        int32_t candidates[kSponsorCount];
        int32_t n = free_records(candidates, true, kOrder[k], c);
        // Takes any class of the kind if none of the drawn class is free; a kind with no free
        // record at all passes the turn to the next kind.
        if (n == 0) n = free_records(candidates, true, kOrder[k], 0);
        if (n == 0) continue;
        const int32_t i = candidates[random_range(1, n) - 1];
        SponsorRecord& s = g_sponsors[i];
        s.mood = std::max(1, s.mood - 1);
        // A supplier offer carries the amount 1, which marks it as standing; it goes out as letter
        // 8.
        make_offer(s, i, 1, 8);
        break;   // one offer a month
    }
    for (int32_t i = 1; i <= kSponsorCount; ++i) g_sponsors[i].contract_state = kept_state[i];
}

void offer_better_terms() {
    const TeamRecord* team = current_team_record();
    if (team == nullptr) return;
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        // Only running sponsors with no offer this year qualify; a -1 keeps a sponsor that already
        // had its chance out until close_financial_year zeroes it.
        if (s.contract_state != kStateSponsor || s.fax_offer_amount != 0) continue;
        const int32_t d = team->strength - s.level_at_signing;
        if (d <= 0) continue;
        // The chance depends on how far the team's strength has risen since signing (1 → 10, 2 →
        // 30, 3 → 70, more → 100); a rise of 2 with mood_at_signing 3 gives 50.
        int32_t chance = d == 1 ? 10 : d == 2 ? 30 : d == 3 ? 70 : 100;
        // The renewal modifier: 1 lowers the chance, 3 raises it.
        if (s.mood_at_signing == 1) chance -= 20;
        if (s.mood_at_signing == 3) chance += 20;
        chance = std::clamp(chance, 0, 100);
        // The draw is 0..100; the first sponsor that wins gets the only better-terms offer of the
        // call.
        if (random_range(0, 100) <= chance) {
            // Each rise of the team's strength raises the amount again: a
            // long career's raises stop at the most a save holds.
            const double amount = s.annual_amount * (1.0 + random_range(10, 30) * 0.01);
            make_offer(s, i, static_cast<int32_t>(std::min(amount, double{kMostSavedAmount})), 3);
            return;
        }
        // A lost draw uses up the sponsor's chance for the year.
        s.fax_offer_amount = -1;
    }
}

bool in_list(const SponsorRecord& s, int32_t type) {
    switch (type) {
    // An empty record (kind 0) is nobody's sponsor.
    case kListSponsors: return s.kind != 0 && !is_supplier_kind(s.kind);
    case kListTyres: return s.kind == kSponsorKindTyres;
    case kListEngines: return s.kind == kSponsorKindEngines;
    case kListFuel: return s.kind == kSponsorKindFuel;
    case kListMaterials: return s.kind == kSponsorKindMaterials;
    default: return false;
    }
}

int32_t collect_records(int32_t type, int32_t level, int32_t (&out)[kSponsorListSize], int32_t state) {
    // out is cleared first, then filled with at most kSponsorListSize matches in table order.
    std::fill(std::begin(out), std::end(out), 0);
    int32_t n = 0;
    for (int32_t i = 1; i <= kSponsorCount && n < kSponsorListSize; ++i) {
        const SponsorRecord& s = g_sponsors[i];
        if (s.contract_state == state && in_list(s, type) && (level == 0 || s.level == level)) out[n++] = i;
    }
    return n;
}

bool name_before(const SponsorRecord& a, const SponsorRecord& b) {
    // Compares case-insensitively across the fixed name buffer and stops at the first NUL; equal
    // names compare false, so the stable sort keeps them in table order.
    for (size_t k = 0; k < sizeof a.name; ++k) {
        const int ca = std::tolower(static_cast<unsigned char>(a.name[k]));
        const int cb = std::tolower(static_cast<unsigned char>(b.name[k]));
        if (ca != cb) return ca < cb;
        if (ca == 0) return false;
    }
    return false;
}

bool sorts_before(const SponsorRecord& a, const SponsorRecord& b, int32_t key) {
    switch (key) {
    case kSortByName: return name_before(a, b);
    case kSortByClass: return a.level > b.level;
    case kSortByAttitude: return a.mood < b.mood;
    case kSortByStake: return a.contract_days > b.contract_days;
    case kSortByAmount: return a.annual_amount > b.annual_amount;
    case kSortByDaysLeft: return a.days_left > b.days_left;
    // An unknown key compares false for every pair, which leaves table order.
    default: return false;
    }
}

} // namespace

int32_t list_sponsor_records(int32_t type, int32_t key, int32_t (&out)[kSponsorListSize], int32_t state) {
    const int32_t n = collect_records(type, 0, out, state);
    // The comparator looks up g_sponsors by the collected record numbers.
    std::stable_sort(out, out + n, [key](int32_t a, int32_t b) { return sorts_before(g_sponsors[a], g_sponsors[b], key); });
    return n;
}

int32_t list_sponsor_records_by_key(int32_t type, int32_t level, int32_t (&out)[kSponsorListSize], int32_t state) {
    // Class 0 would mean every class; no record has it.
    if (level == 0) {
        std::fill(std::begin(out), std::end(out), 0);
        return 0;
    }
    return collect_records(type, level, out, state);
}

int32_t sponsor_offer_amount(int32_t level, int32_t mood) {
    return kOfferAmounts[clamp_class(level)][std::clamp(mood, 1, 4)];
}

int32_t sum_annual_sponsor_income() {
    // Summed in 64 bits, then saturated to int32.
    int64_t sum = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].contract_state == kStateSponsor) sum += g_sponsors[i].annual_amount;
    return saturate_to_int32(sum);
}

int32_t find_courted_sponsor() {
    g_courted_sponsor = 0;
    // The scan stops at the first empty record.
    for (int32_t i = 1; i <= kSponsorCount && g_sponsors[i].kind != 0; ++i)
        if (g_sponsors[i].contract_state == kStateCourted) {
            g_courted_sponsor = i;
            break;
        }
    return g_courted_sponsor;
}

int32_t get_supplier_slot(int32_t kind) {
    switch (kind) {
    case kSponsorKindEngines: return 1;
    case kSponsorKindTyres: return 2;
    case kSponsorKindFuel: return 3;
    case kSponsorKindMaterials: return 4;
    default: return 0;
    }
}

int32_t pick_weighted_of_three(int32_t a, int32_t b, int32_t c, int32_t pa, int32_t pb, int32_t pc) {
    // pc is not read: c takes whatever remains of 0..99. With pa 40 and pb 30, draws 0..39 give a,
    // 40..69 give b and 70..99 give c; if pa + pb reaches 100, c is never drawn.
    const int32_t r = random_range(0, 99);
    (void)pc;
    return clamp_class(r < pa ? a : r < pa + pb ? b : c);
}

void align_contract_end(int32_t& days) {
    // The end date is today plus days; an end on 1 January is kept, and any other end replaces
    // days with count_days_until 1 January of the end date's year.
    GameDate end = g_date;
    add_hours_to_date(days * 24, end);
    if (end.month == 1 && end.day == 1) return;
    const GameDate new_year = {0, 1, 1, end.year, 0};
    days = count_days_until(new_year);
}

void process_contracts_daily(int32_t) {
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        // A lapsed offer raises mood by one, up to 5, and sets fax_offer_amount to -1.
        if (s.fax_offer_amount > 0) {
            GameDate lapse = s.offer_expiry;
            add_hours_to_date(24, lapse);
            if (!is_later_day(lapse, g_date)) {
                s.fax_offer_amount = -1;
                s.mood = std::min(5, s.mood + 1);
            }
        }
        // Marked records get no daily step.
        switch (s.contract_state) {
        case kStateFree:
        case kStateCourted: run_recruiting_day(s); break;
        // Running sponsors warn with letter 5 and suppliers with letter 10.
        case kStateSponsor: run_contract_day(s, i, 5); break;
        case kStateSupplier: run_contract_day(s, i, 10); break;
        default: break;
        }
    }
}

void end_sponsor_contract(int32_t i, int32_t mode) {
    if (i < 1 || i > kSponsorCount) return;
    SponsorRecord& s = g_sponsors[i];
    // The record goes back to free with no campaign and no notice, and its advertising areas are
    // released.
    s.contract_state = kStateFree;
    clear_recruiting(s);
    s.notice = 0;
    free_advertising_areas(i);
    TeamRecord* team = current_team_record();
    if (team == nullptr) return;
    // Whatever slot holds the record is freed: a main sponsor's too.
    for (int slot = 0; slot < 5; ++slot) {
        if (team->contract_slots[slot] != i) continue;
        // Emptying the engine slot also sends the contract's engines away.
        if (slot == kEngineSlot) remove_contract_engines(mode);
        team->contract_slots[slot] = 0;
    }
}

void remove_contract_engines(int32_t mode) {
    // With a non-zero mode, own-entry engines in store, in the first three car positions, away or
    // waiting are removed, together with the engine-return events in used calendar slots (a slot
    // with kFreeCalendarYear is empty).
    if (mode != 0) {
        for (int32_t i = kPartSlots - 1; i >= 1; --i) {
            const PartRecord& p = g_parts[i];
            if (p.kind != kPartEngine || p.entry_kind != kEntryOwn) continue;
            const bool held = (p.location >= kInStore && p.location <= kOnCar1 + 2) || p.location == kEngineAway ||
                              p.location == kEngineWaiting;
            if (held) remove_part_record(i);
        }
        for (int32_t slot = 1; slot < kCalendarSlots; ++slot)
            if (g_calendar[slot].due.year != kFreeCalendarYear && g_calendar[slot].kind == kEngineBackEvent)
                remove_calendar_event(slot);
    }
    // Market engines still in store are removed in every mode.
    for (int32_t i = kPartSlots - 1; i >= 1; --i)
        if (g_parts[i].kind == kPartEngine && g_parts[i].entry_kind == kEntryMarket && g_parts[i].location == kInStore)
            remove_part_record(i);
}

void close_financial_year(int32_t) {
    // The office settles the year's books; without it the year closes at 0.
    const int32_t result = ask_service("contract", g_contract_services.compute_balance, "compute_balance", 0, 0);
    carry_ledger_into_new_year(result);

    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        // A running sponsor not yet paid this year with more than 10 days left pays its yearly
        // amount; paid_year blocks a second payment in the same year.
        if (s.contract_state == kStateSponsor && s.paid_year != g_date.year && s.days_left > 10) {
            earn_money(g_current_team, s.annual_amount, LedgerEntry::None);
            plat::trace("contracts", "sponsor %d pays %d", i, s.annual_amount);
            s.paid_amount = s.annual_amount;
            s.paid_year = g_date.year;
        }
        // Every standing offer and every -1 mark is cleared for the new year.
        s.fax_offer_amount = 0;
    }
    // Reopens this year's sponsor offer decision.
    g_offer_state = 0;
    for (MerchProduct& p : g_merch_products) p.year_cost = p.year_turnover = 0;
    // The new season starts only after the books, the payments and the resets.
    start_new_season(0);
}

void generate_sponsor_offers(int32_t mode) {
    // Modes other than 2, 13 and 10 only write a trace line.
    switch (mode) {
    case 2: offer_sponsor(); break;
    case 13: offer_supplier(); break;
    case 10: offer_better_terms(); break;
    default: plat::trace("contracts", "unknown offer mode %d", mode); break;
    }
}

void offer_free_driver(int32_t) {
    int32_t candidates[kDriverCount];
    int32_t n = 0;
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        // Candidates have free_mark 1, no team, no pending team and no money pledged yet.
        if (r.free_mark == 1 && r.team == 0 && r.pending_team == 0 && r.pledged_money == 0) candidates[n++] = d;
    }
    const TeamRecord* team = current_team_record();
    if (n == 0 || team == nullptr) return;
    DriverRecord& driver = g_drivers[candidates[random_range(1, n) - 1]];

    const int32_t income = sum_annual_sponsor_income();
    // driver_slots[0..1] are the race seats; seat 3 stands for any empty one of
    // driver_slots[2..4].
    const bool e1 = team->driver_slots[0] == 0, e2 = team->driver_slots[1] == 0;
    const bool e3 = team->driver_slots[2] == 0 || team->driver_slots[3] == 0 || team->driver_slots[4] == 0;
    const int32_t race_seat = e1 ? 1 : e2 ? 2 : 0;
    int32_t seat = 0;
    // The branches are tried in order: under 5,000,000 with a slot in 2..4 empty gives seat 3;
    // otherwise under 10,000,000 gives the first empty race seat; under 20,000,000, 39 chances in
    // 100 for it; higher, 19 in 100; with no race seat open, 4 in 100 for seat 3. An income of
    // 8,000,000 with driver_slots[0] empty gives seat 1.
    if (income < 5'000'000 && e3) seat = 3;
    else if (income < 10'000'000 && race_seat != 0) seat = race_seat;
    else if (income < 20'000'000 && race_seat != 0) seat = random_range(1, 100) < 40 ? race_seat : 0;
    else if (race_seat != 0) seat = random_range(1, 100) < 20 ? race_seat : 0;
    else if (e3) seat = random_range(1, 100) < 5 ? 3 : 0;
    if (seat == 0) return;

    const int32_t l = team_level();
    const int32_t index = static_cast<int32_t>(&driver - g_drivers);
    // Pledge and salary use separate draws: level × 1..3 and level × 17,000 × 1..3; fax 11 carries
    // the driver's index.
    driver.pledged_money = l * random_range(1, 3);
    driver.salary = l * 17'000 * random_range(1, 3);
    driver.point_bonus = 0;
    driver.title_bonus = 0;
    driver.offered_seat = seat;
    contracts_post_fax(11, index);
}

void rate_sponsor_satisfaction() {
    const TeamRecord* team = current_team_record();
    const int32_t strength = team != nullptr ? team->strength : 1;
    for (int32_t i = 1; i <= kSponsorCount; ++i) {
        SponsorRecord& s = g_sponsors[i];
        // Wanted strength is 2 for class 1 and class + 2 otherwise; mood is 1 if the team is
        // stronger, 2 if equal, else 2 plus the shortfall up to 5, so class 3 against strength 3
        // gives 4.
        const int32_t wanted = s.level == 1 ? 2 : s.level + 2;
        s.mood = strength > wanted ? 1 : strength == wanted ? 2 : std::min(5, wanted - strength + 2);
        // base_mood keeps the rated value.
        s.base_mood = s.mood;
    }
}

void install_contract_clock_hooks() {
    // Fills the clock slots for the year close, the daily step, the offers and the free driver,
    // then the new-game satisfaction service.
    install_clock_step(kCloseFinancialYear, close_financial_year);
    install_clock_step(kProcessContractsDaily, process_contracts_daily);
    install_clock_step(kGenerateSponsorOffers, generate_sponsor_offers);
    install_clock_step(kOfferFreeDriver, offer_free_driver);
    g_new_game_services.rate_sponsor_satisfaction = rate_sponsor_satisfaction;
}
