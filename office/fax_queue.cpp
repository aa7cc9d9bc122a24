/*
 * Builds and posts the letters of the fax mailbox. post_fax checks the kind, evicts a letter when
 * the mailbox is full, takes the next free record, raises the arrival words and hands the record
 * to build_fax, which picks a builder by kind. Every builder starts from begin, which stamps kind,
 * sender class, posting date and the current team in value[0]. It then copies names, amounts and
 * dates into the record's numbered value and text fields. compose_fax reads those same fields
 * back, so a field moved here must move there too.
 */
#include "office/fax_queue.h"

#include <cstdio>
#include <cstring>

#include "office/balance.h"
#include "office/staff_sections.h"
#include "office/supplier_contracts.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/credits.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "screens/hub_common.h"
#include "world/hub_words.h"
#include "world/players.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

// Sender classes stored in each record. Each builder picks one by its letter family; the driver
// builder picks 5 for a retirement and 7 for everything else.
constexpr int32_t kSenderOwnTeam = 1, kSenderDevelopment = 2, kSenderBank = 3, kSenderSponsor = 4,
                  kSenderOwnDriver = 5, kSenderSupplier = 6, kSenderApplicant = 7;
// contract_state values that mark a signed sponsor (1) and a signed supplier (4). Only records in
// these states count as current partners.
constexpr int32_t kSponsorStateContract = 1;
constexpr int32_t kSupplierStateContract = 4;

// A name cut byte-wise to fit the field, always ended.
template <size_t N, size_t M>
void copy_name(char (&to)[N], const char (&from)[M]) {
    // Copies at most N-1 bytes and zero-fills the rest, so the field always ends in NUL even when
    // the source has none within M. A 5-byte source into a 4-byte field keeps 3 bytes and a
    // terminator.
    const size_t n = strnlen(from, M) < N - 1 ? strnlen(from, M) : N - 1;
    std::memcpy(to, from, n);
    std::memset(to + n, 0, N - n);
}
template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    std::snprintf(to, N, "%s", from);
}
template <size_t N>
void format_date(char (&to)[N], const GameDate& d) {
    // The modulo keeps each number within its printed width of two, two and four digits, so the
    // text never grows past ten characters.
    std::snprintf(to, N, "%02d.%02d.%04d", d.day % 100, d.month % 100, d.year % 10000);
}

// Records are 1-based. Index 0, a negative index or one past the count gives nullptr, which the
// builders treat as no partner.
const SponsorRecord* sponsor_at(int32_t i) { return i >= 1 && i <= kSponsorCount ? &g_sponsors[i] : nullptr; }
const DriverRecord* driver_at(int32_t i) { return i >= 1 && i <= kDriverCount ? &g_drivers[i] : nullptr; }
const EngineerRecord* engineer_at(int32_t i) { return i >= 1 && i <= kEngineerCount ? &g_engineers[i] : nullptr; }
// The supplier under contract in the team's slot 1 engines .. 4 materials.
const SponsorRecord* supplier_in_slot(const TeamRecord& t, int32_t slot) {
    const SponsorRecord* s = sponsor_at(t.contract_slots[slot]);
    return s != nullptr && s->contract_state == kSupplierStateContract ? s : nullptr;
}

// These are the fields every letter shares. value[0] is the team the letter is addressed to, and
// the composer turns it back into the team's name.
void begin(FaxRecord& f, int32_t kind, int32_t sender_class) {
    f.kind = kind;
    f.sender_class = sender_class;
    f.date = g_date;
    f.value[0] = g_current_team;
}

// Sponsor and supplier letters: the sender, index and logo.
void begin_company(FaxRecord& f, int32_t kind, int32_t sender_class, int32_t index) {
    begin(f, kind, sender_class);
    f.value[1] = index;
    // With an invalid index, only the shared fields and the index are set, and the sender and logo
    // are left untouched. Supplier letters also get their category in value[3] here, which the
    // supplier builder and set_supplier_category_name rely on.
    if (const SponsorRecord* s = sponsor_at(index)) {
        copy_name(f.sender, s->name);
        f.value[2] = sender_class == kSenderSupplier ? s->supplier_logo_picture : s->logo_picture;
        if (sender_class == kSenderSupplier) f.value[3] = get_supplier_slot(s->kind);
    }
}

// What a section brings: its leader's name and staff, when the team has him.
void leader_fields(FaxRecord& f, int32_t job, int32_t text, int32_t staff_value) {
    const EngineerRecord* e = engineer_at(find_team_engineer(g_current_team, job));
    // When the team has no leader for the job, the staff count is set to 0 and the name field is
    // left untouched.
    if (e == nullptr) {
        f.value[staff_value] = 0;
        return;
    }
    copy_name(f.text[text], e->name);
    f.value[staff_value] = count_section_staff(job);
}

void build_welcome_fax(FaxRecord& f) {
    begin(f, kFaxWelcome, kSenderOwnTeam);
    const TeamRecord* t = current_team_record();
    // Without a team record, the letter keeps only the shared fields.
    if (t == nullptr) return;
    copy_name(f.sender, t->name);
    f.value[1] = t->last_constructors_place;
    const DriverRecord* champion = driver_at(g_drivers_champion);
    // The champion's name is kept only when he drives for this team. A g_drivers_champion of 0
    // means there is none.
    if (champion != nullptr && g_drivers_champion != 0 &&
        (t->driver_slots[0] == g_drivers_champion || t->driver_slots[1] == g_drivers_champion))
        copy_name(f.text[0], champion->name);
    const DriverRecord* first = driver_at(t->driver_slots[0]);
    const DriverRecord* second = driver_at(t->driver_slots[1]);
    // The seat bits are 1 for the first seat, 2 for the second and 3 for both. With one driver,
    // his name goes to text[1] either way, so the composer prints it with the bit value as his
    // seat.
    f.value[2] = (first ? 1 : 0) + (second ? 2 : 0);
    if (first && second) {
        copy_name(f.text[1], first->name);
        copy_name(f.text[2], second->name);
        f.value[3] = first->start_number;
        f.value[4] = second->start_number;
    } else if (first || second) {
        copy_name(f.text[1], (first ? first : second)->name);
    }
    // The sponsor income goes through the world's word, which keeps its own value.
    f.value[5] = static_cast<int32_t>(sum_sponsor_income());
    int32_t sponsors[kSponsorListSize];
    // The top entry of the signed sponsors, listed by amount, is named as the main sponsor.
    if (list_sponsor_records(kListSponsors, kSortByAmount, sponsors, kSponsorStateContract) > 0)
        if (const SponsorRecord* s = sponsor_at(sponsors[0])) copy_name(f.text[3], s->name);
    if (const SponsorRecord* engines = supplier_in_slot(*t, 1)) {
        copy_name(f.text[4], engines->name);
        // A supplier's contract has no annual amount: it is worth what the
        // supplier covers, as the supplier screen names it.
        f.value[6] = engine_contract_worth(engines->level);
        // The end date is today plus the remaining days counted in hours; for example, 10 days
        // left moves the date 240 hours ahead.
        GameDate end = g_date;
        add_hours_to_date(engines->days_left * 24, end);
        format_date(f.text[5], end);
    }
    int32_t present = 0;
    // Maps each slot to a text field. Entry 0 is unused, and entry 1 is never written in the loop
    // because the engine supplier is named above.
    const int32_t texts[5] = {0, 4, 7, 6, 8};   // by slot: engines named above, tyres, fuel, materials
    for (int32_t slot = 1; slot <= 4; ++slot) {
        const SponsorRecord* s = supplier_in_slot(*t, slot);
        if (s == nullptr) continue;
        ++present;
        if (slot >= 2) copy_name(f.text[texts[slot]], s->name);
    }
    // This is 1 only when all four slots hold a signed supplier; 0 makes the letter ask for the
    // missing contracts.
    f.value[7] = present == 4 ? 1 : 0;
    // Design and production: a building, then its leader and staff.
    f.value[8] = find_building_slot(1) != 0 ? 1 : 0;
    // The design and production leaders are looked up only when their building exists. The
    // aerodynamics and assembly leaders are looked up always, whatever value[12] says.
    if (f.value[8]) leader_fields(f, 1, 9, 9);
    f.value[10] = find_building_slot(2) != 0 ? 1 : 0;
    if (f.value[10]) leader_fields(f, 2, 10, 11);
    f.value[12] = find_building_slot(3) != 0 ? 1 : 0;
    leader_fields(f, 3, 11, 13);
    leader_fields(f, 4, 12, 14);
}

void build_bank_fax(FaxRecord& f, int32_t kind) {
    begin(f, kind, kSenderBank);
    copy_text(f.sender, "QX CreditBank");
    if (kind == kFaxOverdraft) {
        const TeamRecord* t = current_team_record();
        // value[1] holds the balance as it stands, which is negative when overdrawn; the composer
        // negates it.
        f.value[1] = t ? t->money : 0;
        return;
    }
    // Warning states 1 and 2 select different paragraphs. Only state 2 carries a deadline date in
    // text[0].
    f.value[1] = g_bank_block.debt_warning_state;
    if (g_bank_block.debt_warning_state == 2) format_date(f.text[0], g_bank_block.debt_deadline);
}

void build_sponsor_fax(FaxRecord& f, int32_t kind, int32_t index) {
    begin_company(f, kind, kSenderSponsor, index);
    const SponsorRecord* s = sponsor_at(index);
    if (s == nullptr) return;
    if (kind == kFaxSponsorRaise) {
        // More than 200 days left selects the wording for a raise within the contract (1);
        // otherwise the renewal wording is used (0).
        f.value[3] = s->days_left > 200 ? 1 : 0;
        f.value[4] = s->fax_offer_amount;
        format_date(f.text[0], s->offer_expiry);
    } else if (kind == kFaxSponsorOffer) {
        f.value[3] = s->fax_offer_amount;
        format_date(f.text[0], s->offer_expiry);
    } else {
        f.value[3] = s->annual_amount;
    }
}

void build_supplier_fax(FaxRecord& f, int32_t kind, int32_t index) {
    begin_company(f, kind, kSenderSupplier, index);
    const SponsorRecord* s = sponsor_at(index);
    if (s == nullptr) return;
    // Offer letters carry only the expiry date. Their category stays a number in value[3], which
    // the composer uses to choose the paragraph.
    if (kind == kFaxSupplierOffer) {
        format_date(f.text[0], s->offer_expiry);
        return;
    }
    if (kind == kFaxSupplierTermination) {
        f.value[4] = s->promised_points;
        f.value[5] = s->promised_races;
    }
    // Termination and expiry letters name the category in text[0], which their wording prints
    // after "supply contract for".
    set_supplier_category_name(f);
}

void build_driver_fax(FaxRecord& f, int32_t kind, int32_t index) {
    begin(f, kind, kind == kFaxRetirement ? kSenderOwnDriver : kSenderApplicant);
    f.value[1] = index;
    const DriverRecord* d = driver_at(index);
    if (d == nullptr) return;
    copy_name(f.sender, d->name);
    if (kind != kFaxDriverApplication) return;
    f.value[2] = d->pledged_money;
    f.value[3] = d->salary;
    f.value[4] = d->offered_seat;
    // The confirmation deadline is built from constants and the current year.
    format_date(f.text[0], GameDate{0, 31, 3, g_date.year, 0});
}

void build_development_fax(FaxRecord& f, int32_t kind, int32_t parameter) {
    begin(f, kind, kSenderDevelopment);
    copy_text(f.sender, "Development section");
    // value[1] keeps the parameter as given. The composer treats 1 as "not enough drivers" and any
    // other value as "no drivers".
    if (kind == kFaxDriverShortage) {
        f.value[1] = parameter;
        return;
    }
    // The missing-chiefs letter stores one engineer index per job in value[1..5]. The composer
    // lists every job whose entry is 0.
    for (int32_t job = 1; job <= 5; ++job) f.value[job] = find_team_engineer(g_current_team, job);
}

void build_fax(FaxRecord& f, int32_t kind, int32_t parameter) {
    switch (kind) {
    case kFaxWelcome: build_welcome_fax(f); break;
    case kFaxOverdraft:
    case kFaxBankWarningLetter: build_bank_fax(f, kind); break;
    case kFaxSponsorRaise:
    case kFaxSponsorOffer:
    case kFaxSponsorEnd: build_sponsor_fax(f, kind, parameter); break;
    case kFaxRetirement:
    case kFaxDriverApplication: build_driver_fax(f, kind, parameter); break;
    case kFaxSupplierOffer:
    case kFaxSupplierTermination:
    case kFaxSupplierExpiry: build_supplier_fax(f, kind, parameter); break;
    // The default case covers kinds 12 and 13, the only other kinds post_fax lets through.
    default: build_development_fax(f, kind, parameter); break;
    }
}

} // namespace

void set_supplier_category_name(FaxRecord& fax) {
    static const char* const kNames[5] = {"", "Engines", "Tyres", "Fuels", "Materials"};
    // A category outside 1..4 leaves text[0] as it was.
    if (fax.value[3] >= 1 && fax.value[3] <= 4) copy_text(fax.text[0], kNames[fax.value[3]]);
}

void post_fax(int32_t kind, int32_t parameter) {
    // A kind without a builder would leave an empty slot behind a lit lamp.
    if (kind < 1 || kind > kFaxKinds) {
        plat::trace("fax", "kind %d refused", kind);
        return;
    }
    // The scan starts at index 0 and removes the first record not marked keep. When every record
    // is kept, record 0 is removed instead. The loop repeats until there is room.
    while (count_faxes() >= kMaxFaxes) {
        int32_t oldest = 0;
        while (oldest < kMaxFaxes && g_faxes[oldest].keep != 0) ++oldest;
        remove_fax(oldest < kMaxFaxes ? oldest : 0);
    }
    // After the eviction loop, count_faxes() is below kMaxFaxes, so the next free record is in
    // bounds.
    FaxRecord& f = g_faxes[count_faxes()];
    clear_fax_record(f);
    // The arrival words are raised before the builder runs. A builder that finds no partner still
    // leaves a counted letter with only the shared fields.
    ++g_new_fax_count;
    g_unread_fax = 1;
    build_fax(f, kind, parameter);
    plat::trace("fax", "posted kind %d about %d at %d", kind, parameter, last_fax_index());
}

void reset_fax_queue() {
    clear_faxes();
    // The welcome letter goes through the same path, so it counts as a new unread letter.
    post_fax(kFaxWelcome, 0);
}
