/*
 * Builds the market's person lists and decides whether the current team may negotiate with a
 * driver or engineer. fill_driver_rows and fill_engineer_rows filter the global person records
 * into g_person_rows, remember their filter and row count, and sort the rows; find_row_by_surname
 * searches the driver rows afterwards. The two check functions try a fixed order of refusals and
 * set g_negotiation_person and g_negotiation_kind, and market_refusal_lines turns a refusal into
 * three message-box lines. The release functions price an early release, ask for it and apply it.
 * All list state lives in one block that the two reset functions restore.
 */
#include "office/person_lists.h"

#include <cctype>
#include <cstdio>

#include "engine/message_box.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_model.h"
#include "office/negotiation_screen.h"
#include "platform/trace.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/ledger.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/test_drive_state.h"
#include "world/world_tables.h"

namespace {

// Every list word sits in one block, so reset_person_lists_record can restore all of them with a
// single assignment.
struct PersonListsWords {
    int32_t person_rows[kPersonRows] = {};
    int32_t driver_row_count = 0;
    int32_t engineer_row_count = 0;
    // The starting filter, equal to the one reset_person_lists writes, so both resets agree.
    DriverFilter driver_filter = {0, 1, 3, 5};
    EngineerFilter engineer_filter = {0, 3, 3};
};
PersonListsWords g_person_lists_record;

} // namespace

// Outside code reaches the fields under these names; because they are bound to the block,
// resetting the block resets what they see.
int32_t (&g_person_rows)[kPersonRows] = g_person_lists_record.person_rows;
int32_t& g_driver_row_count = g_person_lists_record.driver_row_count;
int32_t& g_engineer_row_count = g_person_lists_record.engineer_row_count;
DriverFilter& g_driver_filter = g_person_lists_record.driver_filter;
EngineerFilter& g_engineer_filter = g_person_lists_record.engineer_filter;

namespace {

// Paid instead whenever the computed compensation rounds down to zero.
constexpr int32_t kMinimumCompensation = 150'000;

// Index 0 is the blank returned for any number outside 1..kNationalities.
const char* const kNationalityWords[kNationalities + 1] = {
    " ",          "Germany",   "Austria",   "France",    "England",   "Japan",   "Finnland", "Brazil",
    "Italy",      "Netherlands", "Belgium", "Switzerland", "Portugal", "Canada", "Scotland", "Ireland",
    "Australia",  "Argentina", "San Marino", "Monaco",   "Spain",     "Hungary", "Danmark",  "Sweden",
};
const char* const kCharacters[6] = {" ", "purposeful", "wild", "balanced", "friendly", "soft"};
const char* const kJobs[6] = {" ", "Chief-Designer", "Development Engineer", "Chief-Aerodynamic", "Chief-Mechanic",
                              "Technical Director"};
const char* const kPersonListSections[6] = {" ", "Design", "Production", "Aerodynamic", "Assembly", "Race"};

// Any n outside 1..count falls back to entry 0, a single space, so callers never get a null or an
// out-of-range read.
const char* word(const char* const* table, int32_t count, int32_t n) { return n >= 1 && n <= count ? table[n] : table[0]; }

// Compares lowered bytes and returns negative, zero or positive like strcmp, stopping at the first
// difference or the shared end; e.g. "abc" against "ABD" gives 'c' - 'd' = -1.
int32_t compare_text(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int ca = std::tolower(static_cast<unsigned char>(*a)), cb = std::tolower(static_cast<unsigned char>(*b));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

// True when row a must come after row b.
template <typename After>
void bubble_sort(int32_t count, After after) {
    // Sorts the first count rows in place by swapping neighbours. Equal keys never swap, so ties
    // keep record order, and a pass with no swap ends the sort early.
    for (int32_t pass = 0; pass < count; ++pass) {
        bool swapped = false;
        for (int32_t i = 0; i + 1 < count; ++i)
            if (after(g_person_rows[i], g_person_rows[i + 1])) {
                std::swap(g_person_rows[i], g_person_rows[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

// A driver's place in his team's list: race seats by car number, then the rest.
int32_t team_order(int32_t d) {
    const int32_t car = driver_car_number(d);
    // Drivers without a car number get 100, which puts them after any car numbered below 100 while
    // keeping record order among themselves.
    return car >= 1 ? car : 100;
}

// Team 255 means any team. Kind 1 keeps only availability 1, kind 3 keeps everyone, and other
// kinds drop availability 1. Contract 3 keeps all, 4 only free_mark 1, 19 only the rest, and any
// other value lists nobody.
bool passes_driver_filter(const DriverRecord& r, int32_t team, int32_t kind, int32_t contract) {
    if (team != 255 && r.team != team) return false;
    if (kind == 1 && r.availability != 1) return false;
    if (kind != 1 && kind != 3 && r.availability == 1) return false;
    const bool free = r.free_mark == 1;
    if (contract == 3) return true;
    if (contract == 4) return free;
    if (contract == 19) return !free;
    return false;
}

const char* listed_driver_name(int32_t d) { return g_drivers[d].name; }
const char* engineer_name(int32_t e) { return g_engineers[e].name; }

// The slot holds nobody next season and its driver leaves within 12 months.
bool slot_free_next_season(const TeamRecord& t, int32_t slot) {
    if (t.pending_drivers[slot] != 0) return false;
    const int32_t d = t.driver_slots[slot];
    // An empty slot (0) or an out-of-range number counts as zero months, so such a slot is free
    // next season.
    const int32_t months = d >= 1 && d <= kDriverCount ? g_drivers[d].contract_months : 0;
    return months <= 12;
}

// Shows the asked amount as plain digits between the two fixed texts and returns the box's result
// unchanged; callers treat 0 as a refusal.
int32_t ask_release(const char* who, int32_t compensation) {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%d", compensation);
    plat::trace("market", "release asks %d", compensation);
    return show_message_box(who, amount, "financial compensation.");
}

void pay_compensation(int32_t c) {
    // Charged as asked, even when it takes the account below zero.
    pay_money(g_current_team, c, LedgerEntry::Compensation);
}

// Jobs 1..5 map to the five delegation flags, job 5 being purchasing; any other job leaves every
// flag as it is.
void clear_delegation(int32_t job) {
    LeaderSettings& s = g_leader_settings;
    switch (job) {
    case 1: s.design_delegated = 0; break;
    case 2: s.production_delegated = 0; break;
    case 3: s.tunnel_delegated = 0; break;
    case 4: s.assembly_delegated = 0; break;
    case 5: s.purchasing_delegated = 0; break;
    default: break;
    }
}

} // namespace

// Rows are cleared first and at most kPersonRows - 1 are filled, so the last row always stays 0. A
// single team (not 255) is ordered by car number whatever sort says. For all teams, sort 5 orders
// by short name, 6 by career points and 7 by salary, the last two highest first; any other sort
// keeps record order.
int32_t fill_driver_rows(int32_t team, int32_t kind, int32_t contract, int32_t sort) {
    g_driver_filter = {team, kind, contract, sort};
    for (int32_t& r : g_person_rows) r = 0;
    int32_t n = 0;
    for (int32_t d = 1; d <= kDriverCount && n < kPersonRows - 1; ++d)
        if (passes_driver_filter(g_drivers[d], team, kind, contract)) g_person_rows[n++] = d;
    if (n > 1) {
        if (team != 255) bubble_sort(n, [](int32_t a, int32_t b) { return team_order(a) > team_order(b); });
        else if (sort == 5)
            bubble_sort(n, [](int32_t a, int32_t b) { return compare_text(g_drivers[a].short_name, g_drivers[b].short_name) > 0; });
        else if (sort == 6)
            bubble_sort(n, [](int32_t a, int32_t b) { return g_drivers[a].career_points < g_drivers[b].career_points; });
        else if (sort == 7) bubble_sort(n, [](int32_t a, int32_t b) { return g_drivers[a].salary < g_drivers[b].salary; });
    }
    g_driver_row_count = n;
    return n;
}

// Job 3 lists every job; other values sit 13 above the record's job, so job 14 lists job 1. Free 3
// lists all, 4 only free_mark 1, and anything else lists nobody. Rows are ordered by salary,
// highest first, with the same empty last row as for drivers.
int32_t fill_engineer_rows(int32_t team, int32_t job, int32_t free) {
    g_engineer_filter = {team, job, free};
    for (int32_t& r : g_person_rows) r = 0;
    int32_t n = 0;
    for (int32_t e = 1; e <= kEngineerCount && n < kPersonRows - 1; ++e) {
        const EngineerRecord& r = g_engineers[e];
        if (team != 255 && r.team != team) continue;
        if (job != 3 && r.job != job - 13) continue;
        if (free != 3 && !(free == 4 && r.free_mark == 1)) continue;
        g_person_rows[n++] = e;
    }
    if (n > 1) bubble_sort(n, [](int32_t a, int32_t b) { return g_engineers[a].salary < g_engineers[b].salary; });
    g_engineer_row_count = n;
    return n;
}

// Searches only the current driver rows, so it depends on the last fill_driver_rows. The match is
// whole-text and case-insensitive, and the result is a row index, not a driver number, or -1.
int32_t find_row_by_surname(const char* text) {
    if (text == nullptr) return -1;
    for (int32_t i = 0; i < g_driver_row_count && i < kPersonRows; ++i) {
        const int32_t d = g_person_rows[i];
        if (d >= 1 && d <= kDriverCount && compare_text(g_drivers[d].short_name, text) == 0) return i;
    }
    return -1;
}

const char* nationality_word(int32_t n) { return word(kNationalityWords, kNationalities, n); }
// Characters, jobs and sections each have five entries; 0 or anything above 5 reads as the blank.
const char* character_word(int32_t n) { return word(kCharacters, 5, n); }
const char* job_title(int32_t job) { return word(kJobs, 5, job); }
const char* section_word(int32_t job) { return word(kPersonListSections, 5, job); }

// Any of the five slots holding 0 is a vacancy; with no current team there is none.
bool has_driver_vacancy_now() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return false;
    for (int32_t s = 0; s < 5; ++s)
        if (t->driver_slots[s] == 0) return true;
    return false;
}

bool has_driver_vacancy_next_season() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return false;
    for (int32_t s = 0; s < 5; ++s)
        if (slot_free_next_season(*t, s)) return true;
    return false;
}

// Returns a 1-based slot so that 0 can mean not found; driver 0 is refused up front, because
// otherwise every empty slot would match it.
int32_t find_team_driver_slot(int32_t driver) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr || driver < 1) return 0;
    for (int32_t s = 0; s < 5; ++s)
        if (t->driver_slots[s] == driver) return s + 1;
    return 0;
}

// Only slots 2..4 are searched and the 0-based index is returned, so 0 still means not found.
int32_t find_test_slot(int32_t driver) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    for (int32_t s = 2; s < 5; ++s)
        if (t->driver_slots[s] == driver) return s;
    return 0;
}

// The team's drivers and its technical director are away while the
// director drives a test with the cars.
bool test_run_in_progress() { return is_test_run_in_progress() != 0; }

// Outcomes are tried in a fixed order and the first that applies wins. The person is stored even
// when refused, so the refusal text can name him, and g_negotiation_kind is written only on
// success.
MarketRefusal check_driver_negotiation(int32_t d) {
    g_next_season_warned = 0;
    g_replaced_seat = 0;
    g_negotiation_person = d;
    // The empty position first: record 0 is nobody.
    if (d < 1 || d > kDriverCount) return MarketRefusal::nobody;
    const DriverRecord& r = g_drivers[d];
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return MarketRefusal::nobody;
    const bool ours = r.team == g_current_team;
    if (ours && test_run_in_progress()) return MarketRefusal::test_run;
    if (r.post_release == 2) return MarketRefusal::not_interested;
    // Our own driver, while race seat 0 or 1 is empty, skips the contract and vacancy checks:
    // g_replaced_seat gets his 1-based slot, so slot index 2 gives 3. If he holds no slot, the
    // usual checks follow.
    if (ours && (t->driver_slots[0] == 0 || t->driver_slots[1] == 0)) {
        g_replaced_seat = find_team_driver_slot(d);
        if (g_replaced_seat != 0) {
            g_negotiation_kind = 1;
            return MarketRefusal::none;
        }
    }
    if (r.contract_months > 12) return MarketRefusal::contract;
    if (r.retiring == 1) return MarketRefusal::retiring;
    for (int32_t s = 0; s < 5; ++s)
        if (t->pending_drivers[s] == d) return MarketRefusal::signed_with_us;
    // A driver still under contract (1..12 months, since more was refused above) is refused when
    // only the current season has a place.
    const bool now = has_driver_vacancy_now(), next = has_driver_vacancy_next_season();
    if (!now && !next) return MarketRefusal::all_filled;
    if (r.contract_months > 0 && now && !next) return MarketRefusal::no_next_season;
    if (r.pending_team != 0) return MarketRefusal::signed_elsewhere;
    // A negative race_entry on a contracted driver is read as a test-driver place.
    if (r.contract_months > 0 && r.race_entry < 0) return MarketRefusal::test_driver;
    g_negotiation_kind = 1;
    return MarketRefusal::none;
}

// Same scheme as for drivers, but without the seat shortcut and leaving g_replaced_seat untouched.
// Only job 5 is stopped by a test run, and a job outside 1..5 skips the section checks.
MarketRefusal check_engineer_negotiation(int32_t e) {
    g_next_season_warned = 0;
    g_negotiation_person = e;
    if (e < 1 || e > kEngineerCount) return MarketRefusal::nobody;
    const EngineerRecord& r = g_engineers[e];
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return MarketRefusal::nobody;
    if (r.team == g_current_team && r.job == 5 && test_run_in_progress()) return MarketRefusal::test_run;
    if (r.post_release == 2) return MarketRefusal::not_interested;
    if (r.contract_months > 12) return MarketRefusal::contract;
    if (r.retiring == 1) return MarketRefusal::retiring;
    const int32_t job = r.job >= 1 && r.job <= 5 ? r.job : 0;
    if (job != 0 && t->pending_leaders[job - 1] == e) return MarketRefusal::signed_with_us;
    const int32_t holder = job != 0 ? find_team_engineer(g_current_team, job) : 0;
    // The section counts as full when its holder is bound for more than 12 months or someone is
    // already signed to it for next season.
    if (holder != 0 && g_engineers[holder].contract_months > 12) return MarketRefusal::no_section_vacancy;
    if (job != 0 && t->pending_leaders[job - 1] != 0) return MarketRefusal::no_section_vacancy;
    if (r.pending_team != 0) return MarketRefusal::signed_elsewhere;
    g_negotiation_kind = 0;
    return MarketRefusal::none;
}

// Every refusal yields exactly three lines, with unused ones empty. An invalid person gives an
// empty name and team 0, and team names are printed only for valid team indices. snprintf cuts any
// line longer than out.line.
void market_refusal_lines(MarketRefusal refusal, bool driver, int32_t person, MarketRefusalLines& out) {
    const bool valid = driver ? person >= 1 && person <= kDriverCount : person >= 1 && person <= kEngineerCount;
    const char* name = valid ? (driver ? listed_driver_name(person) : engineer_name(person)) : "";
    const int32_t pending = valid ? (driver ? g_drivers[person].pending_team : g_engineers[person].pending_team) : 0;
    const int32_t team = valid ? (driver ? g_drivers[person].team : g_engineers[person].team) : 0;
    auto set = [&](const char* a, const char* b, const char* c) {
        std::snprintf(out.line[0], sizeof out.line[0], "%s", a);
        std::snprintf(out.line[1], sizeof out.line[1], "%s", b);
        std::snprintf(out.line[2], sizeof out.line[2], "%s", c);
    };
    char line[64];
    switch (refusal) {
    case MarketRefusal::none: set("", "", ""); return;
    case MarketRefusal::test_run:
        if (driver) set("At the moment your drivers are", "on a test run.", "");
        else {
            std::snprintf(line, sizeof line, "At the moment %s is", name);
            set(line, "on a test run.", "");
        }
        return;
    case MarketRefusal::not_interested: set(name, "is not interested", "in a partnership."); return;
    case MarketRefusal::nobody:
        set(driver ? "A driver has not been chosen." : "An engineer has not been chosen.", "", "");
        return;
    case MarketRefusal::contract: set(name, "already has a contract", "for next season."); return;
    case MarketRefusal::retiring: set(name, "would like to end", "his career soon."); return;
    case MarketRefusal::signed_with_us: set(name, "has already signed a contract", "with you for next season."); return;
    case MarketRefusal::all_filled:
        set("All the driver vacancies", "for this season and the", "next have been filled.");
        return;
    case MarketRefusal::no_next_season: set("No driver vacancy", "for next season.", ""); return;
    case MarketRefusal::signed_elsewhere:
        std::snprintf(line, sizeof line, "a contract with %s.", is_team_index(pending) ? g_teams[pending].name : "");
        set(name, "has already signed", line);
        return;
    case MarketRefusal::test_driver:
        std::snprintf(line, sizeof line, "%s !", is_team_index(team) ? g_teams[team].name : "");
        set(name, "is already a test driver for", line);
        return;
    case MarketRefusal::no_section_vacancy: set("No vacancies", "for this section.", ""); return;
    }
}

// MarketRefusal::none shows nothing; any other refusal is traced and then shown as one box.
void show_market_refusal(MarketRefusal refusal, bool driver, int32_t person) {
    if (refusal == MarketRefusal::none) return;
    MarketRefusalLines l;
    market_refusal_lines(refusal, driver, person, l);
    plat::trace("market", "box %s / %s / %s", l.line[0], l.line[1], l.line[2]);
    show_message_box(l.line[0], l.line[1], l.line[2]);
}

// Salary divided by 26, times the months left (a negative count becomes 0), cut down to whole
// thousands and kept within int32; e.g. salary 1,300,000 and 6 months give 50,000 × 6 = 300,000. A
// result of 0, such as salary 20,000 for 1 month giving 769 and then 0, becomes the 150,000
// minimum.
int32_t compute_release_compensation(int32_t salary, int32_t months) {
    int64_t c = int64_t{salary / 26} * (months > 0 ? months : 0);
    c = c / 1000 * 1000;
    if (c > INT32_MAX) c = INT32_MAX / 1000 * 1000;
    return c == 0 ? kMinimumCompensation : static_cast<int32_t>(c);
}

// Only a driver of the current team qualifies. Declining the box divides his form by 6 (integer
// division, so 5 becomes 0) and releases nothing; accepting releases him and then charges the
// compensation. Returns 1 only when he was released.
int32_t release_driver_for_compensation(int32_t d) {
    if (d < 1 || d > kDriverCount || g_drivers[d].team != g_current_team || current_team_record() == nullptr) return 0;
    DriverRecord& r = g_drivers[d];
    const int32_t c = compute_release_compensation(r.salary, r.contract_months);
    if (ask_release("The driver wants", c) == 0) {
        r.form /= 6;
        return 0;
    }
    release_driver_from_team(g_current_team, d);
    pay_compensation(c);
    return 1;
}

// As for drivers, but a refusal divides motivation by 6, and the delegation flag for his job is
// cleared before he is released.
int32_t release_engineer_for_compensation(int32_t e) {
    if (e < 1 || e > kEngineerCount || g_engineers[e].team != g_current_team || current_team_record() == nullptr)
        return 0;
    EngineerRecord& r = g_engineers[e];
    const int32_t c = compute_release_compensation(r.salary, r.contract_months);
    if (ask_release("The engineer wants", c) == 0) {
        r.motivation /= 6;
        return 0;
    }
    clear_delegation(r.job);
    release_engineer(e);
    pay_compensation(c);
    return 1;
}

// Writes each field through the public references; reset_person_lists_record below reaches the
// same values by replacing the whole block with its initialisers.
void reset_person_lists() {
    for (int32_t& r : g_person_rows) r = 0;
    g_driver_row_count = g_engineer_row_count = 0;
    g_driver_filter = {0, 1, 3, 5};
    g_engineer_filter = {0, 3, 3};
}

void reset_person_lists_record() { g_person_lists_record = PersonListsWords{}; }
