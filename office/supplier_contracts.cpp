/*
 * Works out and records supplier contracts for the four supplier kinds. compute_supplier_terms
 * turns a supplier's level, kind and shown answer into terms; describe_supplier, the offer and the
 * signing all read it, so the text and the stored contract agree. The contract screen's state
 * lives in g_supplier: build_supplier_list fills rows and position, then compute_supplier_answer
 * derives the answer from the shown supplier and any points promise. Selection, period, signing
 * and ending act on that state. The supplier offer works through g_offer and g_courted_sponsor,
 * and selecting, clearing or stepping the period resets an earlier acceptance, except for
 * materials.
 */
#include "office/supplier_contracts.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

#include "engine/utilities.h"
#include "office/advert_areas.h"
#include "office/sponsor_offer.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/initial_parts.h"
#include "world/ledger.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/team_money.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

// Zero-initialised, so kind is 0 until reset_supplier_contracts or build_supplier_list sets it to
// 1..4.
SupplierScreenState g_supplier = {};

namespace {

// Used both as a free record's contract_state and as the state filter when the free suppliers are
// listed.
constexpr int32_t kSupplierStateFree = 0;
// Written to contract_state on signing.
constexpr int32_t kStateSupplier = 4;
// These numbers index the team's contract_slots and the per-kind tables below, so their order must
// stay 1..4.
constexpr int32_t kEngines = 1, kTyres = 2, kFuel = 3, kSupplierMaterials = 4;
// A promise may not reach past race 17: at race 15, growing from 2 races gives 15+2-1 = 16, so 3
// races are allowed, but 15+3-1 = 17 stops a fourth.
constexpr int32_t kLastRace = 17;
constexpr int32_t kMostPointsARace = 16;

// Indexed directly by supplier level 1..5, so row 0 stays empty. fuel1 and materials1 are the
// budgets for answer 1, fuel2 and materials2 those for answer 2.
struct LevelRow {
    int32_t engines, engine_price, fuel1, fuel2, materials1, materials2;
};
constexpr LevelRow kLevels[6] = {
    {},
    {15, 100'000, 2'500'000, 1'000'000, 2'000'000, 500'000},
    {20, 150'000, 3'000'000, 1'500'000, 2'500'000, 1'000'000},
    {30, 200'000, 4'000'000, 2'000'000, 3'000'000, 1'500'000},
    {40, 250'000, 5'000'000, 2'500'000, 3'500'000, 2'000'000},
    {50, 300'000, 6'000'000, 3'000'000, 4'000'000, 2'500'000},
};
// Tyre cover does not depend on the level.
constexpr int32_t kTyreBudget = 1'000'000;

// The engine makers among the suppliers and the engine each one builds.
struct EngineMaker {
    // Searched linearly at signing; a supplier missing from the table leaves the team's engine
    // unchanged.
    int32_t supplier, engine;
};
constexpr EngineMaker kEngineMakers[] = {{21, 1}, {23, 2}, {29, 4}, {42, 5}, {32, 6}, {52, 8}, {57, 9}, {77, 10}};

bool valid_kind(int32_t k) { return k >= 1 && k <= kSupplierKinds; }

// Any change of selection or period discards an accepted offer, except for materials, which need
// no offer and so stay accepted.
void keep_acceptance_for_materials() { g_supplier.offer_accepted = g_supplier.kind == kSupplierMaterials ? 1 : 0; }

} // namespace

int32_t supplier_record_kind(int32_t kind) {
    constexpr int32_t kKinds[5] = {0, kSponsorKindEngines, kSponsorKindTyres, kSponsorKindFuel, kSponsorKindMaterials};
    return valid_kind(kind) ? kKinds[kind] : 0;
}

int32_t supplier_list_type(int32_t kind) {
    constexpr int32_t kTypes[5] = {0, kListEngines, kListTyres, kListFuel, kListMaterials};
    return valid_kind(kind) ? kTypes[kind] : 0;
}

// Technology is 4 - answer, so answer 1 gives 3 and answer 4 gives 0. Example: level 3 engines,
// answer 2: e = 30 x 200,000 = 6,000,000, so the budget is 6,000,000 at 50% and the offer is
// 3,000,000. Answer 3 gives no budget (-1), 20% and an offer of 1,200,000. Answer 5 or a bad level
// or kind returns all zeros with valid 0.
SupplierTerms compute_supplier_terms(int32_t level, int32_t kind, int32_t answer) {
    SupplierTerms t{};
    if (level < 1 || level > 5 || !valid_kind(kind) || answer < 1 || answer > 4) return t;
    const LevelRow& row = kLevels[level];
    t.valid = 1;
    t.technology = 4 - answer;
    switch (kind) {
    case kEngines: {
        t.engines = row.engines;
        t.engine_price = row.engine_price;
        // At most 50 x 300,000 = 15,000,000, well inside int32.
        const int32_t e = row.engines * row.engine_price;
        constexpr int32_t kPercent[5] = {0, 100, 50, 20, 0};
        t.cover_budget = answer <= 2 ? e : -1;
        t.cover_percent = kPercent[answer];
        t.offer_amount = answer == 1 ? e : answer == 2 ? e / 2 : answer == 3 ? static_cast<int32_t>(e * 0.2) : 0;
        break;
    }
    case kTyres: {
        constexpr int32_t kPercent[5] = {0, 100, 50, 20, 0};
        constexpr int32_t kOffer[5] = {0, 1'000'000, 500'000, 200'000, 0};
        t.cover_budget = answer <= 2 ? kTyreBudget : -1;
        t.cover_percent = kPercent[answer];
        t.offer_amount = kOffer[answer];
        break;
    }
    default: {
        const int32_t budget1 = kind == kFuel ? row.fuel1 : row.materials1;
        const int32_t budget2 = kind == kFuel ? row.fuel2 : row.materials2;
        // Fuel or materials at level 2: answer 1 covers 3,000,000, answer 2 covers 1,500,000, both
        // at 100%. Answer 3 covers 20% without a limit and answer 4 covers nothing.
        t.cover_budget = answer == 1 ? budget1 : answer == 2 ? budget2 : -1;
        t.cover_percent = answer <= 2 ? 100 : answer == 3 ? 20 : 0;
        t.offer_amount = answer == 1 ? budget1 : answer == 2 ? budget2 : 0;
        break;
    }
    }
    return t;
}

// A level outside 1..5 gives zero terms, and so 0.
int32_t engine_contract_worth(int32_t level) {
    const SupplierTerms t = compute_supplier_terms(level, kEngines, 1);
    return t.engines * t.engine_price;
}

// --- the points promise ---------------------------------------------------------------------------------

PointsPromise open_points_promise(int32_t level) {
    // Levels 1 and 2 both get factor 1; level 5 gets 4, so the promise opens at one race and 4
    // points.
    PointsPromise p{};
    p.factor = std::max(1, level - 1);
    p.races = 1;
    p.points = std::min(p.races * p.factor, p.races * kMostPointsARace);
    return p;
}

namespace {
// Keeps points within races x min(factor, 16) .. races x 16. For example, factor 4 over 3 races
// keeps them in 12..48. Stepping races down can therefore lower the points.
void clamp_points(PointsPromise& p) {
    p.points = std::clamp(p.points, p.races * std::min(p.factor, kMostPointsARace), p.races * kMostPointsARace);
}
} // namespace

bool step_promised_races(PointsPromise& p, int32_t step) {
    // Growing is refused once the last promised race would reach race 17; shrinking stops at one
    // race.
    if (step > 0 ? season_race_number() + p.races - 1 >= kLastRace : p.races <= 1) return false;
    p.races += step > 0 ? 1 : -1;
    clamp_points(p);
    return true;
}

bool step_promised_points(PointsPromise& p, int32_t step) {
    // Uses the same bounds as clamp_points, so stepping never leaves the range and needs no clamp.
    if (step > 0 ? p.points >= p.races * kMostPointsARace : p.points <= p.races * std::min(p.factor, kMostPointsARace))
        return false;
    p.points += step > 0 ? 1 : -1;
    return true;
}

int32_t points_promise_bonus(const PointsPromise& p, int32_t level) {
    // The average is an integer division: 9 points over 2 races averages 4, grade 3, which gives a
    // bonus of 2 at level 2, 1 at level 3 and 0 at level 4. Zero races count as average 0.
    const int32_t average = p.races > 0 ? p.points / p.races : 0;
    const int32_t grade = average > 10 ? 5 : average > 6 ? 4 : average > 2 ? 3 : average > 1 ? 2 : 1;
    return grade > level ? 2 : grade == level ? 1 : 0;
}

int32_t grade_points_promise(int32_t supplier, const PointsPromise& p) {
    // An index that is not a sponsor's answers 5, the refusal.
    if (!is_sponsor_index(supplier)) return 5;
    const SponsorRecord& s = g_sponsors[supplier];
    // A supplier that offered by letter keeps the answer of its offer.
    if (s.notice == 8 || s.notice == 4) return std::max(1, s.mood);
    // Example: base mood 3 with a bonus of 2 gives answer 1; the floor of 1 keeps a large bonus
    // from going below the best answer.
    return std::max(1, s.base_mood - points_promise_bonus(p, s.level));
}

// --- the contract screen's state ---------------------------------------------------------------------

void build_supplier_list(int32_t kind) {
    // A kind outside 1..4 falls back to engines.
    g_supplier.kind = valid_kind(kind) ? kind : kEngines;
    // The list position survives a rebuild while a supplier is selected.
    if (g_supplier.selected == 0) g_supplier.position = 0;
    const TeamRecord* team = current_team_record();
    const int32_t held = team != nullptr ? team->contract_slots[g_supplier.kind] : 0;
    // A running contract is the whole list, and its promise and period come from its record. For
    // example, 18 months gives period 18/12+1 = 2.
    if (is_sponsor_index(held)) {
        const SponsorRecord& s = g_sponsors[held];
        g_supplier.existing = 1;
        g_supplier.selected = held;
        std::fill(std::begin(g_supplier.rows), std::end(g_supplier.rows), 0);
        g_supplier.rows[0] = held;
        g_supplier.count = 1;
        g_supplier.position = 0;
        keep_acceptance_for_materials();
        g_supplier.promise = open_points_promise(s.level);
        g_supplier.promise.races = s.promised_races;
        g_supplier.promise.points = s.promised_points;
        g_supplier.promised = s.promised_races > 0 ? 1 : 0;
        g_offer.months = std::max(0, s.period_months);
        g_offer.period = g_offer.months / 12 + 1;
    } else {
        g_supplier.existing = 0;
        // Free suppliers are listed by name, and the position is clamped into the new list; an
        // empty list leaves position 0, which shown_supplier reads as no supplier.
        g_supplier.count = list_sponsor_records(supplier_list_type(g_supplier.kind), kSortByName, g_supplier.rows, kSupplierStateFree);
        g_supplier.position = std::clamp(g_supplier.position, 0, std::max(0, g_supplier.count - 1));
    }
    // Computed last because the answer depends on existing, rows and position as just set.
    g_supplier.answer = compute_supplier_answer();
}

int32_t shown_supplier() {
    return g_supplier.position >= 0 && g_supplier.position < g_supplier.count ? g_supplier.rows[g_supplier.position] : 0;
}

int32_t compute_supplier_answer() {
    // A promise counts only while a supplier is selected.
    if (g_supplier.selected == 0) g_supplier.promised = 0;
    const int32_t shown = shown_supplier();
    if (!is_sponsor_index(shown)) return 5;
    const SponsorRecord& s = g_sponsors[shown];
    // A running contract shows its mood at signing; a promise can better only a free supplier's
    // answer.
    int32_t answer = g_supplier.existing ? s.mood_at_signing : s.mood;
    if (!g_supplier.existing && g_supplier.promised) answer = grade_points_promise(shown, g_supplier.promise);
    return std::clamp(answer, 1, 5);
}

bool select_shown_supplier() {
    const int32_t shown = shown_supplier();
    // Answer 5 is a refusal, so a broken-off supplier (mood 5) or an empty list can't be selected.
    if (g_supplier.existing || shown == 0 || g_supplier.answer >= 5) return false;
    g_supplier.selected = shown;
    keep_acceptance_for_materials();
    return true;
}

void clear_supplier_selection() {
    // Only a free supplier's selected advertising areas go back to free; a running contract's
    // areas are left as they are.
    if (g_supplier.selected != 0 && !g_supplier.existing) reassign_advert_areas(g_supplier.selected, kAreaSelected, kAreaFree);
    g_supplier.selected = 0;
    g_supplier.promised = 0;
    keep_acceptance_for_materials();
}

bool step_supplier_period(int32_t step) {
    if (g_supplier.existing) return false;
    // The current period is clamped to 1..2 before the step, so a step from 1 down or from 2 up is
    // refused and nothing changes.
    const int32_t period = std::clamp(g_offer.period, 1, 2) + (step > 0 ? 1 : -1);
    if (period < 1 || period > 2) return false;
    g_offer.period = period;
    g_offer.months = std::max(0, offer_contract_months(period));
    keep_acceptance_for_materials();
    return true;
}

int32_t running_supplier_period(int32_t supplier) {
    if (!is_sponsor_index(supplier)) return 0;
    const SponsorRecord& s = g_sponsors[supplier];
    // Seasons still to come: period_months/12+1 less the years since signing. Signed for 18
    // months, one year later it shows 2 - 1 = 1, and never less than 0.
    return std::max(0, std::max(0, s.period_months) / 12 + 1 - (g_date.year - s.signing_date.year));
}

bool end_supplier_contract() {
    // Only a running contract, and only after the season has ended.
    if (!g_supplier.existing || !g_season_ended || !is_sponsor_index(g_supplier.selected)) return false;
    const int32_t s = g_supplier.selected;
    end_sponsor_contract(s, 1);
    plat::trace("suppliers", "contract of %d ended", s);
    g_supplier.selected = 0;
    g_supplier.existing = 0;
    // With existing cleared, the rebuild lists the kind's suppliers again, or the same contract if
    // the slot still holds it.
    build_supplier_list(g_supplier.kind);
    return true;
}

bool sign_supplier_contract() {
    const int32_t s = g_supplier.selected;
    // Needs a free, valid selection, and an accepted offer except for materials.
    if (g_supplier.existing || !is_sponsor_index(s)) return false;
    if (!g_supplier.offer_accepted && g_supplier.kind != kSupplierMaterials) return false;
    conclude_supplier_contract(s, g_supplier.kind);
    // The selected areas become held only after the contract is recorded; the rebuild then finds
    // the slot filled and shows the running contract.
    reassign_advert_areas(s, kAreaSelected, kAreaHeld);
    build_supplier_list(g_supplier.kind);
    return true;
}

void conclude_supplier_contract(int32_t supplier, int32_t kind) {
    if (!is_sponsor_index(supplier) || !valid_kind(kind)) return;
    SponsorRecord& s = g_sponsors[supplier];
    // The fee is paid before anything else, and it is paid even when the team record is missing.
    pay_money(g_current_team, kContractFee, LedgerEntry::Telephone);
    // One answer, the one the desk shows as the contract is signed, gives the
    // supplier's mood and the terms: the running contract is described by
    // that mood, so it names the terms it has.
    const int32_t shown = std::clamp(g_supplier.answer, 1, 4);
    const SupplierTerms terms = compute_supplier_terms(s.level, kind, shown);
    const int32_t period = std::clamp(g_offer.period, 1, 2);
    const int32_t seasons = contract_seasons(period);
    // All three moods take the shown answer, so compute_supplier_answer keeps showing it for the
    // running contract.
    s.mood = s.mood_at_signing = s.base_mood = shown;
    s.contract_state = kStateSupplier;
    s.signing_date = g_date;
    // The contract runs to the year's end of its last season: 2 seasons signed in year Y end in
    // year Y+1. days_left and contract_days both start from that count.
    const GameDate end = {0, 31, 12, g_date.year + seasons - 1, 0};
    s.days_left = count_days_until(end);
    s.contract_days = s.days_left;
    // After the season has ended, one season fewer is left to count.
    s.period_months = std::max(0, count_months_to_season_end(seasons - (g_season_ended ? 1 : 0)));
    s.team_slot = kind;
    TeamRecord* team = current_team_record();
    s.level_at_signing = team != nullptr ? team->strength : 0;
    s.notice = 0;
    // A promise is stored only if one was made, and its counters start at zero.
    s.promised_races = g_supplier.promised ? g_supplier.promise.races : 0;
    s.promised_points = g_supplier.promised ? g_supplier.promise.points : 0;
    s.promise_races_counted = s.promise_points_counted = 0;
    s.cover_budget = terms.cover_budget;
    s.cover_percent = terms.cover_percent;
    s.technology = terms.technology;
    if (team != nullptr) {
        team->contract_slots[kind] = supplier;
        // Engines also set the team's engine variant to the technology and its engine from
        // kEngineMakers, then build a new engine part and roll its test values.
        if (kind == kEngines) {
            team->engine_variant = terms.technology;
            for (const EngineMaker& m : kEngineMakers)
                if (m.supplier == supplier) team->engine = m.engine;
            make_engine_part(kEntryMarket);
            roll_engine_test_values(*team, false);
        }
    }
    g_supplier.existing = 1;
    plat::trace("suppliers", "signed %d kind %d answer %d seasons %d budget %d percent %d", supplier, kind, shown, seasons,
                s.cover_budget, s.cover_percent);
}

// --- the supplier offer screen -----------------------------------------------------------------------

void open_supplier_offer(int32_t supplier, int32_t answer) {
    // An unknown supplier gets level 0, so its terms are invalid and the offer refuses.
    const int32_t level = is_sponsor_index(supplier) ? g_sponsors[supplier].level : 0;
    const SupplierTerms terms = compute_supplier_terms(level, g_supplier.kind, answer);
    g_offer.renewal = 0;
    g_offer.offer_amount = terms.offer_amount;
    g_offer.offer_difference = 0;
    // The period is only clamped, so the one chosen on the contract screen carries into the offer.
    g_offer.period = std::clamp(g_offer.period, 1, 2);
    g_offer.accepted = 0;
    g_offer.rounds = 0;
    g_offer.answer = answer;
    // The threshold follows the answer shown; a supplier offering nothing refuses.
    g_offer.refuses = terms.valid ? 0 : 1;
    g_offer.threshold = sponsor_offer_threshold(terms.offer_amount, answer);
    const AreaSum sum = sum_area_values(kAreaSelected);
    // The 64-bit sum of the selected areas' values is capped at the int32 maximum instead of
    // wrapping.
    g_offer.selection_value = static_cast<int32_t>(std::min<int64_t>(sum.value, std::numeric_limits<int32_t>::max()));
    g_offer.months = std::max(0, offer_contract_months(g_offer.period));
    plat::trace("offer", "open supplier %d answer %d amount %d threshold %d", supplier, answer, g_offer.offer_amount,
                g_offer.threshold);
}

void leave_supplier_offer() {
    const int32_t s = g_courted_sponsor;
    // Leaving before any round costs nothing.
    if (g_offer.rounds < 1 || !is_sponsor_index(s)) return;
    SponsorRecord& r = g_sponsors[s];
    r.contract_state = kSupplierStateFree;
    r.broke_off = 1;
    // Mood 5 makes compute_supplier_answer return 5 for this supplier, so select_shown_supplier
    // refuses it from then on.
    r.mood = 5;
    reassign_advert_areas(s, kAreaSelected, kAreaFree);
    g_courted_sponsor = 0;
    // The contract screen's selection is cleared only if it was this supplier.
    if (g_supplier.selected == s) {
        g_supplier.selected = 0;
        g_supplier.promised = 0;
        keep_acceptance_for_materials();
    }
    plat::trace("offer", "supplier %d broke off", s);
}

bool accept_supplier_offer() {
    // Acceptance is only ever set here; keep_acceptance_for_materials clears it.
    if (!g_offer.accepted) return false;
    g_supplier.offer_accepted = 1;
    return true;
}

void reset_supplier_contracts() {
    g_supplier = {};
    g_supplier.kind = kEngines;
}

namespace {
// Output is cut to 159 characters. b defaults to empty for patterns with a single %s.
std::string format_line(const char* pattern, const char* a, const char* b = "") {
    char s[160];
    std::snprintf(s, sizeof s, pattern, a, b);
    return s;
}
std::string format_amount(const char* pattern, double millions, const char* name) {
    char s[160];
    std::snprintf(s, sizeof s, pattern, millions, name);
    return s;
}
} // namespace

// A bad kind gives no lines; a bad supplier or an answer outside 1..4 gives only the title and a
// blank line.
std::vector<std::string> describe_supplier(int32_t supplier, int32_t kind, int32_t answer) {
    static const char* const kTitles[5] = {"", "Engine supply contract", "Tyre supply contract", "Fuel supply contract",
                                     "Material supply contract"};
    std::vector<std::string> lines;
    if (!valid_kind(kind)) return lines;
    lines.push_back(kTitles[kind]);
    lines.push_back("");
    if (!is_sponsor_index(supplier) || answer < 1 || answer > 4) return lines;
    const SponsorRecord& s = g_sponsors[supplier];
    char name[33] = {};
    // The names are bounded to 32 and 40 characters; without a team record the team name is empty.
    std::snprintf(name, sizeof name, "%.32s", s.name);
    const TeamRecord* team = current_team_record();
    char team_name[41] = {};
    if (team != nullptr) std::snprintf(team_name, sizeof team_name, "%.40s", team->name);
    lines.push_back(format_line("The %s company supplies %s's", name, team_name));
    static const char* const kTechnology[5] = {"", "from the most up-to-date technology.", "up-to-date technology.",
                                         "in established technology.", "in the last season."};
    static const char* const kGoods[5] = {"", "Formula 1 engines ", "Formula 1 tyres ", "Formula 1 fuels ",
                                    "the materials necessary for development and construction "};
    // The materials goods text is long, so the technology goes on its own line.
    if (kind == kSupplierMaterials) {
        lines.push_back(kGoods[kind]);
        lines.push_back(kTechnology[answer]);
    } else {
        lines.push_back(std::string(kGoods[kind]) + kTechnology[answer]);
    }
    lines.push_back("");
    const SupplierTerms t = compute_supplier_terms(s.level, kind, answer);
    static const char* const kFull = "themselves to cover the full amount of sponsoring money.";
    static const char* const kHalf = "themselves to cover half the amount of sponsoring money.";
    if (kind == kEngines) {
        lines.push_back("Regarding the purchasing and repair costs in the amount of");
        // Level 3: 30 x 200,000 / 1e6 prints "$ 6.0 million".
        lines.push_back(format_amount("$ %2.1f million, %s will cover", t.engines * static_cast<double>(t.engine_price) / 1e6,
                                      name));
        if (answer == 1) lines.push_back(kFull);
        else if (answer == 2) lines.push_back(kHalf);
        else if (answer == 3) lines.push_back(format_line("of these costs. %s is giving a discount of 20 %%.", name));
        else lines.push_back("of these costs.");
        return lines;
    }
    if (answer <= 2) {
        // Tyres always name 1.0 million; fuel or materials name the answer's budget, e.g. level 1
        // answer 1 gives 2.5.
        const double millions = kind == kTyres ? 1.0 : t.cover_budget / 1e6;
        lines.push_back(format_amount("For up to %2.1f mio, %s have committed", millions, name));
        // Only tyres at answer 2 are covered by half; fuel and materials at answer 2 have a
        // smaller budget but full cover.
        lines.push_back(answer == 2 && kind == kTyres ? kHalf : kFull);
    } else {
        lines.push_back(format_line("%s will cover these costs.", name));
        if (answer == 3) lines.push_back(format_line("%s is giving a discount of 20 %%.", name));
    }
    return lines;
}
