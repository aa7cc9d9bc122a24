/*
 * Sets out, as tables of FieldRule, the inclusive bounds that every number, text and date of the
 * saved records must keep, and walks those tables over raw record bytes. A rule places its field
 * by byte offset, element count and stride, so one rule covers a scalar, each word of an array, or
 * one field of every element of a record array. A record rule points at its element's RecordRules,
 * and the walk goes down through them. check_record_rules stops at the first refused field and
 * gives its group; repair_record_rules replaces each refused value and describes the first;
 * end_record_texts ends every text at its last byte.
 */
#include "world/save_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>

#include "world/calendar.h"
#include "world/credits.h"
#include "world/design_store.h"
#include "world/faxes.h"
#include "world/game_dates.h"
#include "world/merch_orders.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/players.h"
#include "world/player_tables.h"
#include "world/press_words.h"
#include "world/records/car_slot.h"
#include "world/records/player_state.h"
#include "world/records/save_header.h"
#include "world/records/save_tables.h"
#include "world/records/season_history.h"
#include "world/records/setup_presets.h"
#include "world/records/team_stat_block.h"
#include "world/setup_presets.h"
#include "world/slider_setting.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"

namespace {

// Money, prices and amounts: far beyond any game, far below an overflow
// when the tables add them up.
constexpr int32_t kAmount = kMostSavedAmount;
// What the game adds up and pays saturating at the 32-bit range's ends (a
// team's money, the ledger, a year's merchandising, the letters that quote
// them): the range's every value.
constexpr int32_t kLeast32 = std::numeric_limits<int32_t>::min();
// With kLeast32 as its low bound and this as its high one, a words rule can never refuse its
// field, because every int32_t lies within. check_record_rules and repair_record_rules therefore
// leave such a field as saved; it keeps a rule only to carry a name and a group.
constexpr int32_t kMost32 = std::numeric_limits<int32_t>::max();
// Counters that grow through a career or a game of a hundred seasons.
constexpr int32_t kCount = 1'000'000;
// Times in hundredths of a second; distances in metres.
constexpr int32_t kTime = 100'000'000;
// kTime of 100,000,000 hundredths is 1,000,000 seconds, some eleven and a half days. kDistance of
// 1,000,000,000 metres is a million kilometres. Both sit far above any one session's times and
// distances.
constexpr int32_t kDistance = 1'000'000'000;
// Months a contract can run: five seasons and the months added to them.
constexpr int32_t kContractMonths = 120;
// Offsets into the resource files (the largest is some 40 MB).
constexpr int32_t kResourceOffset = 1 << 28;
// The highest start number that a driver, a race entry or a history driver may carry. 0 passes as
// well, because every rule that uses it starts at 0.
constexpr int32_t kLastStartNumber = 27;
// Per race a team scores at most 10 + 6, a driver 10.
constexpr int32_t kTeamRacePoints = 16;
// A season's bounds are these per-race maxima times kTrackCount: at most kTrackCount x 16 points
// for a team and kTrackCount x 10 for a driver, as the points rules below use them.
constexpr int32_t kDriverRacePoints = 10;
// A result code: kind x 1,000 (1 classified, 2 technical, 3 accident) plus
// the place; 0 no result.
constexpr int32_t kLastResultCode = 3000 + kCarSlotCount;
// A grade's staff: the market's whole supply (500 a month at most) hired
// month after month for a century.
constexpr int32_t kStaffCount = kCount;
// A full tank of 200 litres, counted in kFuelPerLitre's units. It bounds every fuel word: the car
// set-ups, both kinds of stored preset, the race entries and the planned stops.
constexpr int32_t kFuelPerTank = 200 * kFuelPerLitre;   // 1/10,000 litre
// The upper bound of the three aero floats of the world tables; their lower bound is 0.
constexpr int32_t kAeroValue = 1'000'000;

// The rule of a 4-byte member. Its count is the member's size divided by 4, so a scalar gets one
// element and an int32_t or float array gets one per entry, each held to the same lo..hi at a
// stride of 4. The member's spelling goes last, for field_name to turn into a repair line.
#define KV_RULE(R, member, kind, lo, hi, group)                                                                   \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member) / 4), 4, kind, lo, hi, \
            group, nullptr, #member                                                                               \
    }
// Words are compared as int32_t. Floats must also be finite (float_in_rule), so a NaN or an
// infinity is refused even where the bounds span the whole range.
#define KV_WORDS(R, member, lo, hi, group) KV_RULE(R, member, FieldKind::words, lo, hi, group)
#define KV_FLOATS(R, member, lo, hi, group) KV_RULE(R, member, FieldKind::floats, lo, hi, group)
// One field of every element of an array of plain records.
#define KV_EACH(R, array, E, field, lo, hi, group)                                                                 \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, array) + offsetof(E, field)),                                           \
            static_cast<uint32_t>(sizeof(R::array) / sizeof(E)), static_cast<uint32_t>(sizeof(E)),               \
            FieldKind::words, lo, hi, group, nullptr, #array "." #field                                           \
    }
// Texts of `bytes` each (one, or a table of them).
#define KV_TEXT(R, member, bytes, group)                                                                          \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member) / (bytes)),           \
            static_cast<uint32_t>(bytes), FieldKind::text, 0, 0, group, nullptr, #member                          \
    }
// Here lo carries a flag, not a bound. A nonzero lo makes the date one that must be a real game
// date; 0 also lets an all-zero date or a free calendar year pass, as is_sound_game_date decides.
// hi is unused.
#define KV_DATES(R, member, required, group)                                                                      \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member) / sizeof(GameDate)), \
            static_cast<uint32_t>(sizeof(GameDate)), FieldKind::date, required, 0, group, nullptr, #member       \
    }
// Each element of the member is walked with the nested rules, starting at that element's own
// offset. The stride is sizeof(E), so a member holding five records of E gives count 5, and each
// one is checked in full.
#define KV_RECORDS(R, member, E, rules, group)                                                                    \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member) / sizeof(E)),        \
            static_cast<uint32_t>(sizeof(E)), FieldKind::record, 0, 0, group, &(rules), #member                   \
    }
// A span that both check and repair pass over. Its count is its byte size at stride 1 and its
// group is empty, so whatever bytes it holds are loaded as saved.
#define KV_UNREAD(R, member)                                                                                      \
    FieldRule {                                                                                                   \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member)), 1,                  \
            FieldKind::unread, 0, 0, "", nullptr, #member                                                         \
    }
// Binds a table of rules to the record type it describes: the rules, how many there are, and
// sizeof(R).
#define KV_TABLE(name, R, rules)                                                                                   \
    const RecordRules name = {rules, std::size(rules), sizeof(R)}

// ---- the player's tables ---------------------------------------------------------------

const FieldRule kPartFields[] = {
    KV_WORDS(PartRecord, kind, 0, kPartKinds, "parts"),
    // A design class 0..8, 255 bought in, or an engine's type.
    KV_WORDS(PartRecord, design_class, 0, 255, "parts"),
    KV_WORDS(PartRecord, in_production, 0, 1, "part values"),
    KV_WORDS(PartRecord, entry_kind, 0, 19, "part values"),
    KV_WORDS(PartRecord, location, 0, 30, "part values"),
    KV_WORDS(PartRecord, player_order, 0, 1, "part values"),
    KV_WORDS(PartRecord, owner_team, 0, kTeamCount, "part values"),
    KV_TEXT(PartRecord, name, sizeof(PartRecord::name), "part names"),
    KV_WORDS(PartRecord, design, 0, kDesignSlots - 1, "parts"),
    KV_WORDS(PartRecord, quality, 0, 5, "part values"),
    KV_WORDS(PartRecord, condition, -1000, 1000, "part condition"),
    KV_FLOATS(PartRecord, condition_exact, -1000, 1000, "part condition"),
    KV_WORDS(PartRecord, weight, 0, kAmount, "part values"),
    KV_WORDS(PartRecord, grade, 0, 5, "part values"),
    KV_WORDS(PartRecord, reserved, 0, 0, "part values"),
    KV_WORDS(PartRecord, production_days, 0, kCount, "part values"),
    KV_WORDS(PartRecord, price, 0, kAmount, "part values"),
    KV_DATES(PartRecord, ready_date, 0, "part date"),
    KV_WORDS(PartRecord, life_distance, 0, kDistance, "part values"),
    KV_WORDS(PartRecord, distance, 0, kDistance, "part values"),
    KV_WORDS(PartRecord, raced, 0, 1, "part values"),
};

// Every bound here admits 0 and the completion date is not required, so a design record of zeros
// passes whole. version and latest_version may reach 9,999; experience may reach 160.
const FieldRule kDesignFields[] = {
    KV_WORDS(DesignRecord, part_kind, 0, kPartKinds, "design kind"),
    KV_WORDS(DesignRecord, player_made, 0, 1, "design state"),
    KV_WORDS(DesignRecord, finished, 0, 1, "design state"),
    KV_WORDS(DesignRecord, in_development, 0, 1, "design state"),
    KV_WORDS(DesignRecord, version, 0, 9'999, "design version"),
    KV_WORDS(DesignRecord, latest_version, 0, 9'999, "design version"),
    KV_TEXT(DesignRecord, name, sizeof(DesignRecord::name), "design name"),
    // 0 in a free record.
    KV_WORDS(DesignRecord, year, 0, kLastGameYear, "design year"),
    KV_WORDS(DesignRecord, reserved, 0, 0, "design state"),
    KV_WORDS(DesignRecord, model, 0, 69, "design model"),
    KV_WORDS(DesignRecord, length_mm, 0, 100'000, "design size"),
    KV_WORDS(DesignRecord, width_mm, 0, 100'000, "design size"),
    KV_WORDS(DesignRecord, height_mm, 0, 100'000, "design size"),
    KV_WORDS(DesignRecord, cost_rating, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, volume_rating, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, attribute_rating, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, attribute_limit, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, air_resistance, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, stabilizing, 0, 100, "design rating"),
    KV_WORDS(DesignRecord, weight_rating, 0, 100'000, "design rating"),
    KV_WORDS(DesignRecord, quality, 0, 5, "design rating"),
    KV_WORDS(DesignRecord, development_days, 0, 10'000, "design cost"),
    KV_WORDS(DesignRecord, development_cost, 0, 100'000'000, "design cost"),
    KV_DATES(DesignRecord, completion, 0, "design date"),
    KV_WORDS(DesignRecord, experience, 0, 160, "design points"),
    KV_WORDS(DesignRecord, experience_used, 0, 10'000, "design points"),
    KV_WORDS(DesignRecord, used_flag, 0, 1, "design state"),
    KV_WORDS(DesignRecord, pending_air_gain, -100, 100, "design rating"),
};

// contract_days, days_left and period_months may run below zero, and cover_budget and
// fax_offer_amount may hold -1 besides their amounts. The five logo words are offsets into the
// resource files, bound by kResourceOffset. promised_points and promise_points_counted allow
// kTrackCount x 16, a team's most points in a season.
const FieldRule kSponsorFields[] = {
    KV_TEXT(SponsorRecord, name, sizeof(SponsorRecord::name), "sponsor names"),
    KV_WORDS(SponsorRecord, contract_state, 0, 4, "sponsors"),
    KV_WORDS(SponsorRecord, recruiting, 0, 1, "sponsors"),
    KV_WORDS(SponsorRecord, level, 0, 5, "sponsors"),
    KV_WORDS(SponsorRecord, kind, 0, kSponsorKindMaterials, "sponsors"),
    KV_WORDS(SponsorRecord, mood, 0, 5, "sponsors"),
    KV_WORDS(SponsorRecord, base_mood, 0, 5, "sponsors"),
    KV_WORDS(SponsorRecord, contract_days, -kCount, kCount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, recruiting_days_total, 0, kCount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, days_left, -kCount, kCount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, unknown_68, 0, 0, "sponsors"),
    KV_WORDS(SponsorRecord, recruiting_spent, 0, kAmount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, stake, 0, kCount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, unknown_80, 0, 0, "sponsors"),
    KV_WORDS(SponsorRecord, annual_amount, 0, kAmount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, period_months, -kContractMonths, kContractMonths, "sponsor amounts"),
    KV_WORDS(SponsorRecord, paid_year, 0, kLastGameYear, "sponsor amounts"),
    KV_WORDS(SponsorRecord, paid_amount, 0, kAmount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, broke_off, 0, 3, "sponsors"),
    KV_WORDS(SponsorRecord, team_slot, 0, 4, "sponsors"),
    KV_WORDS(SponsorRecord, mood_at_signing, 0, 5, "sponsors"),
    KV_WORDS(SponsorRecord, cover_budget, -1, kAmount, "sponsor amounts"),
    KV_WORDS(SponsorRecord, cover_percent, 0, 100, "sponsor amounts"),
    KV_WORDS(SponsorRecord, technology, 0, 3, "sponsors"),
    KV_WORDS(SponsorRecord, promised_races, 0, kTrackCount, "sponsor promise"),
    KV_WORDS(SponsorRecord, promised_points, 0, kTrackCount * kTeamRacePoints, "sponsor promise"),
    KV_WORDS(SponsorRecord, promise_races_counted, 0, kTrackCount, "sponsor promise"),
    KV_WORDS(SponsorRecord, promise_points_counted, 0, kTrackCount * kTeamRacePoints, "sponsor promise"),
    KV_DATES(SponsorRecord, signing_date, 0, "sponsor dates"),
    KV_WORDS(SponsorRecord, level_at_signing, 0, 9, "sponsors"),
    KV_WORDS(SponsorRecord, fax_offer_amount, -1, kAmount, "sponsor amounts"),
    KV_DATES(SponsorRecord, offer_expiry, 0, "sponsor dates"),
    KV_WORDS(SponsorRecord, notice, 0, 13, "sponsors"),
    KV_WORDS(SponsorRecord, medium_logo_picture, 0, kResourceOffset, "sponsor logos"),
    KV_WORDS(SponsorRecord, logo_picture, 0, kResourceOffset, "sponsor logos"),
    KV_WORDS(SponsorRecord, small_logo_picture, 0, kResourceOffset, "sponsor logos"),
    KV_WORDS(SponsorRecord, supplier_logo_picture, 0, kResourceOffset, "sponsor logos"),
    KV_WORDS(SponsorRecord, area_logo_pictures, 0, kResourceOffset, "sponsor logos"),
};

// year_cost and year_turnover may reach the top of the 32-bit range, since the merchandising year
// adds up to it with saturation. They may not go below zero. The product's unit prices keep to
// kAmount, and its batch to 1,000.
const FieldRule kMerchProductFields[] = {
    KV_TEXT(MerchProduct, name, sizeof(MerchProduct::name), "merchandising products"),
    KV_WORDS(MerchProduct, on_sale, 0, 1, "merchandising products"),
    KV_WORDS(MerchProduct, base_demand, 0, 100, "merchandising products"),
    KV_WORDS(MerchProduct, unit_cost, 0, kAmount, "merchandising products"),
    KV_WORDS(MerchProduct, unit_price, 0, kAmount, "merchandising products"),
    KV_WORDS(MerchProduct, batch_size, 0, 1'000, "merchandising products"),
    KV_WORDS(MerchProduct, price_class, 0, 5, "merchandising products"),
    KV_WORDS(MerchProduct, year_cost, 0, kMost32, "merchandising products"),
    KV_WORDS(MerchProduct, year_turnover, 0, kMost32, "merchandising products"),
};

// An order as kept after the bad ones were dropped (a placed product, or an
// empty slot).
const FieldRule kMerchOrderFields[] = {
    KV_WORDS(MerchOrder, product, 0, kMerchProducts, "merchandising orders"),
    KV_WORDS(MerchOrder, unit_cost, 0, kAmount, "merchandising orders"),
    KV_WORDS(MerchOrder, unit_price, 0, kAmount, "merchandising orders"),
    KV_WORDS(MerchOrder, demand, 0, 100, "merchandising orders"),
    KV_WORDS(MerchOrder, quantity, 0, kAmount, "merchandising orders"),
    KV_WORDS(MerchOrder, sold, 0, kAmount, "merchandising orders"),
    KV_WORDS(MerchOrder, cost, 0, kAmount, "merchandising orders"),
    KV_WORDS(MerchOrder, turnover, 0, kMost32, "merchandising orders"),
};

// A credit runs at most 60 months, at an interest of 0..100. Its taken date is not required, so a
// free credit slot of zeros passes.
const FieldRule kCreditFields[] = {
    KV_DATES(CreditRecord, taken, 0, "credit date"),
    KV_WORDS(CreditRecord, amount, 0, kAmount, "credit values"),
    KV_WORDS(CreditRecord, months_left, 0, 60, "credit values"),
    KV_WORDS(CreditRecord, interest, 0, 100, "credit values"),
    KV_WORDS(CreditRecord, charge, 0, kAmount, "credit values"),
};

// The debt warning's state 0..2 and its deadline. The deadline may be all zeros.
const FieldRule kBankFields[] = {
    KV_WORDS(BankBlock, debt_warning_state, 0, 2, "debt warning"),
    KV_DATES(BankBlock, debt_deadline, 0, "debt warning"),
};

// The due date is not required, so both an all-zero date and a free slot's kFreeCalendarYear pass.
// parameter indexes the part slots, 0..kPartSlots-1, whatever the event's kind.
const FieldRule kCalendarFields[] = {
    // A free slot's date is its year 99999 alone.
    KV_DATES(CalendarEvent, due, 0, "calendar event"),
    KV_WORDS(CalendarEvent, kind, 0, 20, "calendar event"),
    KV_WORDS(CalendarEvent, at_hour, 0, 1, "calendar event"),
    KV_WORDS(CalendarEvent, handle_now, 0, 1, "calendar event"),
    KV_WORDS(CalendarEvent, parameter, 0, kPartSlots - 1, "calendar event"),
};

// sender and text are cut into texts of kFaxSenderBytes and kFaxTextBytes. Each element must end
// with a zero within its own bytes. value takes the whole 32-bit range and so is never refused.
const FieldRule kFaxFields[] = {
    KV_WORDS(FaxRecord, keep, 0, 1, "fax kind"),
    KV_WORDS(FaxRecord, kind, 0, 13, "fax kind"),
    // A cleared slot's sender class is 2.
    KV_WORDS(FaxRecord, sender_class, 0, 7, "fax kind"),
    KV_DATES(FaxRecord, date, 0, "fax date"),
    KV_TEXT(FaxRecord, sender, kFaxSenderBytes, "fax texts"),
    // Money (negative too), indices, counts, logo offsets, or "not set".
    KV_WORDS(FaxRecord, value, kLeast32, kMost32, "fax values"),
    KV_TEXT(FaxRecord, text, kFaxTextBytes, "fax texts"),
};

// A leader's selector: a point within 0..639 on both axes and a region of 1..7. Because region has
// no zero, a selector of all zeros is refused.
const FieldRule kSelectorFields[] = {
    KV_WORDS(LeaderSelector, x, 0, 639, "leader selectors"),
    KV_WORDS(LeaderSelector, y, 0, 639, "leader selectors"),
    KV_WORDS(LeaderSelector, region, 1, 7, "leader selectors"),
};
// Shared by every selector array of LeaderSettings. Each element of those arrays is walked with
// it.
KV_TABLE(kSelectorRules, LeaderSelector, kSelectorFields);

// fuel_knob (298..366) and fuel_value (50..150) admit no zero, and neither does any selector's
// region, so a leader block of zeros is refused. class_order_cursor may stand one past
// kLeaderClassOrder. class_order may hold -1 besides the classes 0..kDesignClasses-1.
const FieldRule kLeaderFields[] = {
    KV_WORDS(LeaderSettings, design_delegated, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, one_setting_for_all, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, design_page, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, redesign_budget, 0, 109, "leader budgets"),
    KV_WORDS(LeaderSettings, new_design_budget, 0, 109, "leader budgets"),
    KV_RECORDS(LeaderSettings, redesign_aims, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_RECORDS(LeaderSettings, new_design_shape, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_WORDS(LeaderSettings, fuel_knob, 298, 366, "leader fuel tank"),
    KV_WORDS(LeaderSettings, fuel_value, 50, 150, "leader fuel tank"),
    KV_WORDS(LeaderSettings, class_order_cursor, 0, kLeaderClassOrder + 1, "leader class order"),
    KV_WORDS(LeaderSettings, class_order, -1, kDesignClasses - 1, "leader class order"),
    KV_WORDS(LeaderSettings, tunnel_delegated, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, wing_setting, 0, 109, "leader levels"),
    KV_RECORDS(LeaderSettings, tunnel_cars, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_WORDS(LeaderSettings, production_delegated, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, material_setting, 0, 109, "leader levels"),
    KV_WORDS(LeaderSettings, resource_setting, 0, 109, "leader levels"),
    KV_WORDS(LeaderSettings, spare_quantity, 0, 120, "leader quantities"),
    KV_RECORDS(LeaderSettings, production_cars, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_WORDS(LeaderSettings, production_spare_word, 0, 0, "leader flags"),
    KV_WORDS(LeaderSettings, assembly_delegated, 0, 1, "leader flags"),
    KV_RECORDS(LeaderSettings, assembly_cars, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_WORDS(LeaderSettings, purchasing_delegated, 0, 1, "leader flags"),
    KV_WORDS(LeaderSettings, parts_bought_level, 0, 109, "leader levels"),
    KV_WORDS(LeaderSettings, stock_quantity, 0, 120, "leader quantities"),
    KV_RECORDS(LeaderSettings, purchasing_cars, LeaderSelector, kSelectorRules, "leader selectors"),
    KV_WORDS(LeaderSettings, loaded_by_leader, 0, 1, "leader flags"),
};

// A stored set-up: the set-up screen's bounds (an unused one holds zeros).
const FieldRule kTrackPresetFields[] = {
    KV_WORDS(CarSetupPreset, in_use, 0, 1, "set-up presets"),
    KV_DATES(CarSetupPreset, date, 0, "set-up presets"),
    KV_WORDS(CarSetupPreset, rear_wing, 0, kWingMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, front_wing, 0, kWingMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, suspension, 0, kSuspensionMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, brake_balance, 0, kBrakeBalanceMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, ignition, 0, kIgnitionMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, tyre_compound, 0, kCompoundMax, "set-up presets"),
    KV_WORDS(CarSetupPreset, fuel, 0, kFuelPerTank, "set-up presets"),
    KV_WORDS(CarSetupPreset, gears, 0, kGearMarkMax, "set-up presets"),
};
// Walked over each stored per-track set-up of the player state.
KV_TABLE(kTrackPresetRules, CarSetupPreset, kTrackPresetFields);

// A set-up stored under a name. It has the same bounds as the per-track presets, with a table of
// kNamedSetupNameBytes texts in place of the date.
const FieldRule kNamedSetupFields[] = {
    KV_WORDS(NamedSetup, in_use, 0, 1, "set-up presets"),
    KV_TEXT(NamedSetup, name, kNamedSetupNameBytes, "set-up presets"),
    KV_WORDS(NamedSetup, rear_wing, 0, kWingMax, "set-up presets"),
    KV_WORDS(NamedSetup, front_wing, 0, kWingMax, "set-up presets"),
    KV_WORDS(NamedSetup, suspension, 0, kSuspensionMax, "set-up presets"),
    KV_WORDS(NamedSetup, brake_balance, 0, kBrakeBalanceMax, "set-up presets"),
    KV_WORDS(NamedSetup, ignition, 0, kIgnitionMax, "set-up presets"),
    KV_WORDS(NamedSetup, tyre_compound, 0, kCompoundMax, "set-up presets"),
    KV_WORDS(NamedSetup, fuel, 0, kFuelPerTank, "set-up presets"),
    KV_WORDS(NamedSetup, gears, 0, kGearMarkMax, "set-up presets"),
};
// Walked over each named set-up of the player state.
KV_TABLE(kNamedSetupRules, NamedSetup, kNamedSetupFields);

// The tables of the records that the player state keeps in arrays. Each one is walked once per
// element by a KV_RECORDS rule of kPlayerStateFields.
KV_TABLE(kMerchProductRules, MerchProduct, kMerchProductFields);
KV_TABLE(kMerchOrderRules, MerchOrder, kMerchOrderFields);
KV_TABLE(kCreditRules, CreditRecord, kCreditFields);
KV_TABLE(kBankRules, BankBlock, kBankFields);
KV_TABLE(kCalendarRules, CalendarEvent, kCalendarFields);
// Walked over each fax of the player state. A refusal in any fax reports that fax's own group
// ("fax kind", "fax date", "fax texts" or "fax values"), not the player state's.
KV_TABLE(kFaxRules, FaxRecord, kFaxFields);
} // namespace

// One leader block of the player state. It is walked through the leader_settings rule, which in
// turn walks the selector arrays.
KV_TABLE(kLeaderRules, LeaderSettings, kLeaderFields);

// The same part table serves two places: the player state's parts, and the parts of each car
// set-up in the header. A bound changed here changes both checks.
KV_TABLE(kPartRules, PartRecord, kPartFields);
// Walked over each design of the player state.
KV_TABLE(kDesignRules, DesignRecord, kDesignFields);
// Walked over each sponsor of the player state.
KV_TABLE(kSponsorRules, SponsorRecord, kSponsorFields);

namespace {

// Words the block keeps that no screen writes hold the new block's zeros;
// the screens' own words their choices.
const FieldRule kPlayerStateFields[] = {
    // The markets' logo strip: the first of its seven logos over the
    // championship list (0 in a block of a game saved before it was kept).
    KV_WORDS(PlayerState, market_first_line, 0, kChampionshipTeams + 1 - 7, "screen words"),
    // Driver kind 1..3, contract filter 3..4, sort key 5..7.
    KV_WORDS(PlayerState, driver_market_buttons, 0, 7, "screen words"),
    // Engineer job filter 14..18, free filter 3..4.
    KV_WORDS(PlayerState, engineer_market_buttons, 0, 18, "screen words"),
    KV_WORDS(PlayerState, test_drive_settings, 0, 255, "test drive settings"),
    KV_WORDS(PlayerState, transporter_capacity, 0, kCapacityPerStore * kMaxStoreBuildings, "transporter loading"),
    KV_WORDS(PlayerState, transporter_full, 0, 1, "transporter loading"),
    KV_WORDS(PlayerState, tyres_fitted, 0, 1, "transporter loading"),
    KV_WORDS(PlayerState, design_slots, 0, kDesignSlots - 1, "work slots"),
    KV_WORDS(PlayerState, design_counter, 1, 99'999, "design counters"),
    KV_WORDS(PlayerState, production_slots, 0, kPartSlots - 1, "work slots"),
    KV_WORDS(PlayerState, sponsor_courted, 0, kSponsorCount, "sponsors"),
    KV_WORDS(PlayerState, location, 1, 3, "location"),
    KV_WORDS(PlayerState, trip_track, 0, kTrackCount, "tracks"),
    KV_WORDS(PlayerState, choice_screen_setting, 0, 2, "screen words"),
    // The season has 17 races: a race number past them names no track.
    KV_WORDS(PlayerState, race_number, 1, kTrackCount, "race number"),
    FieldRule{offsetof(PlayerState, tyres_loaded), 10, 2, FieldKind::shorts, 0, 999, "transporter loading", nullptr},
    KV_WORDS(PlayerState, trip_pending, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, calendar_cursor, 0, kCalendarSlots - 1, "calendar index"),
    KV_WORDS(PlayerState, test_track, 0, kTrackCount, "tracks"),
    // Sessions 1..5 and the race day; 7 after the race.
    KV_WORDS(PlayerState, weekend_session, 0, 7, "weekend session"),
    KV_WORDS(PlayerState, test_drive_days, 0, 400, "test drive"),
    KV_WORDS(PlayerState, test_drive_state, 0, 2, "test drive"),
    KV_WORDS(PlayerState, test_run, 0, 1, "test drive"),
    KV_WORDS(PlayerState, departure_urgent, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, weekend_hub_word, 0, 0, "screen words"),
    KV_WORDS(PlayerState, weekend_left, 0, 1, "weekend words"),
    // Sort key 1..5, class tab 1..2, design class, spare.
    KV_WORDS(PlayerState, design_office_choices, 0, kDesignClasses, "screen words"),
    KV_WORDS(PlayerState, last_main_state, 0, 9, "screen words"),
    KV_WORDS(PlayerState, session_step_flag, 0, 0, "screen words"),
    // The fan shop's first product of its seven rows; 0 in a save written
    // before the word was kept.
    KV_WORDS(PlayerState, merch_selected, 0, kMerchProducts + 1 - 7, "screen words"),
    KV_WORDS(PlayerState, notebook_positions, 0, 99, "screen words"),
    KV_WORDS(PlayerState, session_start_due, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, test_track_open, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, sponsor_views, 0, 6, "screen words"),
    KV_WORDS(PlayerState, weekend_screen_words, 0, 0, "screen words"),
    KV_WORDS(PlayerState, wind_tunnel_settings, 0, 90, "wind tunnel settings"),
    KV_WORDS(PlayerState, pending_event, 0, kCalendarSlots - 1, "pending event"),
    KV_WORDS(PlayerState, new_fax_notice, 0, 0, "screen words"),
    // -1, -2 an offer drawn or not this month; else the month's chance.
    KV_WORDS(PlayerState, offer_state, -2, 100, "sponsors"),
    KV_WORDS(PlayerState, press_flags, 0, 1, "press"),
    KV_WORDS(PlayerState, rule_notice, 0, 3, "weekend words"),
    KV_UNREAD(PlayerState, session_timing),
    KV_RECORDS(PlayerState, designs, DesignRecord, kDesignRules, "designs"),
    KV_RECORDS(PlayerState, parts, PartRecord, kPartRules, "parts"),
    KV_RECORDS(PlayerState, sponsors, SponsorRecord, kSponsorRules, "sponsors"),
    KV_DATES(PlayerState, date, 1, "player date"),
    KV_WORDS(PlayerState, tyre_stock, 0, kCount, "tyre stock"),
    KV_WORDS(PlayerState, advertising_areas, 0, kSponsorCount, "advertising areas"),
    KV_WORDS(PlayerState, ledger, kLeast32, kMost32, "ledger"),
    KV_RECORDS(PlayerState, merch_products, MerchProduct, kMerchProductRules, "merchandising products"),
    KV_RECORDS(PlayerState, merch_orders, MerchOrder, kMerchOrderRules, "merchandising orders"),
    KV_RECORDS(PlayerState, credits, CreditRecord, kCreditRules, "credit values"),
    KV_RECORDS(PlayerState, calendar, CalendarEvent, kCalendarRules, "calendar event"),
    KV_WORDS(PlayerState, weekend_schedule, 0, 0, "weekend words"),
    KV_WORDS(PlayerState, calendar_order, 0, kCalendarSlots - 1, "calendar index"),
    KV_RECORDS(PlayerState, faxes, FaxRecord, kFaxRules, "fax kind"),
    KV_RECORDS(PlayerState, bank, BankBlock, kBankRules, "debt warning"),
    KV_RECORDS(PlayerState, leader_settings, LeaderSettings, kLeaderRules, "leader settings"),
    KV_WORDS(PlayerState, objective_progress, 0, kCount, "objective progress"),
    KV_WORDS(PlayerState, newspaper_page, 0, kPressNoPicture, "press"),
    KV_TEXT(PlayerState, newspaper_lines, kNewspaperLineBytes, "press"),
    KV_WORDS(PlayerState, race_notices, 0, 1, "race notices"),
    KV_WORDS(PlayerState, run_to_race_day, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, turn_bar_x, -640, 640, "screen words"),
    KV_WORDS(PlayerState, turn_bar_y, 0, 480, "screen words"),
    KV_RECORDS(PlayerState, track_setups, CarSetupPreset, kTrackPresetRules, "set-up presets"),
    KV_RECORDS(PlayerState, named_setups, NamedSetup, kNamedSetupRules, "set-up presets"),
    // Word 0 of the skip flags is unused and always 0; sessions 1..6 follow.
    FieldRule{offsetof(PlayerState, session_skip), 1, 4, FieldKind::words, 0, 0, "screen words", nullptr},
    FieldRule{offsetof(PlayerState, session_skip) + 4, 6, 4, FieldKind::words, 0, 1, "weekend words", nullptr},
    KV_WORDS(PlayerState, overview_locked, 0, 1, "weekend words"),
    KV_WORDS(PlayerState, test_run_in_progress, 0, 0, "screen words"),
    // Resource knob 392..467, material 1..5, quantity 1..9, page 1..2.
    KV_WORDS(PlayerState, production_screen, 0, 467, "screen words"),
    KV_WORDS(PlayerState, unread_fax, 0, 1, "fax kind"),
    KV_WORDS(PlayerState, new_fax_count, 0, kCount, "fax kind"),
    KV_WORDS(PlayerState, pit_words, 0, 0, "weekend words"),
    KV_WORDS(PlayerState, wind_tunnel_values, -1000, 100'000, "wind tunnel results"),
    KV_WORDS(PlayerState, driver_market_sort, 0, 0, "screen words"),
    KV_WORDS(PlayerState, engineer_market_word, 0, 1, "screen words"),
    KV_WORDS(PlayerState, driver_market_word, 0, 1, "screen words"),
};

} // namespace

// The rules of one PlayerState. market_first_line tops at kChampionshipTeams + 1 - 7, so the
// strip's seven logos, first..first+6, end at kChampionshipTeams at most; merch_selected keeps the
// shop's seven rows within kMerchProducts the same way. design_counter, location and race_number
// start at 1 and the date is required, so a block of zeros is refused. tyres_loaded is ten shorts;
// session_skip splits into a zero word and six flags; session_timing is skipped.
KV_TABLE(kPlayerStateRules, PlayerState, kPlayerStateFields);

// ---- the header ------------------------------------------------------------------------

namespace {

// The set-up screen's bounds; the unused cars (player 0, car 0) hold zeros.
const FieldRule kCarSetupFields[] = {
    KV_WORDS(CarSetup, engine, 0, kEngineCount, "set-up words"),
    KV_WORDS(CarSetup, race_entry, -1, kCarSlotCount - 1, "set-up words"),
    KV_WORDS(CarSetup, rear_wing, 0, kWingMax, "set-up words"),
    KV_WORDS(CarSetup, front_wing, 0, kWingMax, "set-up words"),
    KV_WORDS(CarSetup, suspension, 0, kSuspensionMax, "set-up words"),
    KV_WORDS(CarSetup, brake_balance, 0, kBrakeBalanceMax, "set-up words"),
    KV_WORDS(CarSetup, seat_position, 0, 2, "set-up words"),
    KV_WORDS(CarSetup, weight, 0, kAmount, "set-up words"),
    KV_WORDS(CarSetup, drag_value, 0, 100, "set-up words"),
    KV_WORDS(CarSetup, downforce_front, 0, 100, "set-up words"),
    KV_WORDS(CarSetup, downforce_rear, 0, 100, "set-up words"),
    KV_WORDS(CarSetup, tank_capacity, 0, 200, "set-up words"),
    KV_WORDS(CarSetup, stability, 0, 100, "set-up words"),
    KV_WORDS(CarSetup, dropped_out, 0, 1, "set-up words"),
    KV_WORDS(CarSetup, ignition, 0, kIgnitionMax, "set-up words"),
    KV_WORDS(CarSetup, tyre_compound, 0, kCompoundMax, "set-up words"),
    KV_WORDS(CarSetup, fuel, 0, kFuelPerTank, "set-up words"),
    KV_WORDS(CarSetup, gears, 0, kGearMarkMax, "set-up words"),
    KV_WORDS(CarSetup, unknown_88, 0, 0, "set-up words"),
    KV_WORDS(CarSetup, balance_offset, -200, 200, "set-up words"),
    KV_WORDS(CarSetup, ballast, 0, kAmount, "set-up words"),
    KV_WORDS(CarSetup, tunnel_tested, 0, 1, "set-up words"),
    KV_WORDS(CarSetup, wing_bias, -90, 90, "set-up words"),
    KV_WORDS(CarSetup, wing_spread, -90, 90, "set-up words"),
    KV_RECORDS(CarSetup, parts, PartRecord, kPartRules, "set-up parts"),
    KV_WORDS(CarSetup, part_records, 0, kPartSlots - 1, "set-up parts"),
};

// value, minimum and maximum share 0..350,000, the same top as kNoLimit. knob_offset runs 0..396.
const FieldRule kSliderFields[] = {
    KV_WORDS(SliderSetting, enabled, 0, 1, "multi-player settings"),
    KV_WORDS(SliderSetting, value, 0, 350'000, "multi-player settings"),
    KV_WORDS(SliderSetting, minimum, 0, 350'000, "multi-player settings"),
    KV_WORDS(SliderSetting, maximum, 0, 350'000, "multi-player settings"),
    KV_WORDS(SliderSetting, knob_offset, 0, 396, "multi-player settings"),
    KV_TEXT(SliderSetting, text, sizeof(SliderSetting::text), "multi-player settings"),
};
// Walked over the header's four multi-player settings at the stride of 32 bytes given there.
KV_TABLE(kSliderRules, SliderSetting, kSliderFields);

// A turn without limit.
constexpr int32_t kNoLimit = 350'000;

// Per staff section the supply of grades 1..5 (dismissals raise it to 500
// at most), then the month's start supply, which grows with every dismissal.
const FieldRule kStaffMarketFields[] = {
    {0, 5, 4, FieldKind::words, 0, 500, "staff counts", nullptr},
    {20, 5, 4, FieldKind::words, 0, kStaffCount, "staff counts", nullptr},
};
// Each of the header's five staff market sections is 40 bytes, ten words. The five supplies at
// offset 0 keep within 0..500, and the five start supplies at offset 20 keep within kStaffCount.
// The size is written out as a number, not taken from a type.
const RecordRules kStaffMarketRules = {kStaffMarketFields, std::size(kStaffMarketFields), 40};

// min_weight admits only 470,000..540,000, and player_count, turn_position and current_team start
// at 1, so a header of zeros is refused. player_team, team_list and the champions may be 0.
// unused_b3e4 is skipped.
const FieldRule kSaveHeaderFields[] = {
    KV_WORDS(SaveHeader, car_slot_count, 0, kCarSlotCount, "car count"),
    KV_WORDS(SaveHeader, constructors_champion, 0, kTeamCount, "champions"),
    KV_WORDS(SaveHeader, drivers_champion, 0, kDriverCount, "champions"),
    KV_WORDS(SaveHeader, end_reason, 0, 3, "season words"),
    KV_WORDS(SaveHeader, detail_level, 0, 2, "view settings"),
    KV_WORDS(SaveHeader, view_size, 0, 1, "view settings"),
    KV_WORDS(SaveHeader, total_laps, 0, kAmount, "season words"),
    // The rule change keeps the weight within 470..540 kg.
    KV_WORDS(SaveHeader, min_weight, 470'000, 540'000, "rule maxima"),
    KV_WORDS(SaveHeader, season_ended, 0, 1, "season words"),
    KV_WORDS(SaveHeader, objectives_off, 0, 1, "season words"),
    KV_WORDS(SaveHeader, player_count, 1, kMaxPlayers, "player count"),
    KV_WORDS(SaveHeader, turn_position, 1, kMaxPlayers, "turn position"),
    KV_WORDS(SaveHeader, unused_30, 0, 0, "season words"),
    KV_WORDS(SaveHeader, turn_order, 0, kMaxPlayers, "turn order"),
    KV_WORDS(SaveHeader, unused_44, 0, 0, "season words"),
    KV_WORDS(SaveHeader, player_team, 0, kTeamCount, "player teams"),
    KV_WORDS(SaveHeader, missed_race_count, 0, kMaxPlayers, "missed starts"),
    KV_RECORDS(SaveHeader, car_setups, CarSetup, kCarSetupRules, "set-up words"),
    FieldRule{offsetof(SaveHeader, staff_market), 5, 40, FieldKind::record, 0, 0, "staff counts", &kStaffMarketRules},
    KV_UNREAD(SaveHeader, unused_b3e4),
    FieldRule{offsetof(SaveHeader, multiplayer_settings), 4, 32, FieldKind::record, 0, 0, "multi-player settings",
              &kSliderRules},
    KV_WORDS(SaveHeader, team_taken, 0, 1, "player teams"),
    KV_WORDS(SaveHeader, team_list, 0, kTeamCount, "team list"),
    KV_WORDS(SaveHeader, current_team, 1, kTeamCount, "current team"),
    KV_WORDS(SaveHeader, car1_loaded, 0, 1, "season words"),
    KV_WORDS(SaveHeader, car2_loaded, 0, 1, "season words"),
    KV_WORDS(SaveHeader, spare_car_taken, 0, 1, "season words"),
    KV_WORDS(SaveHeader, turn_time_minutes, 0, kNoLimit, "multi-player settings"),
    KV_WORDS(SaveHeader, weekend_turn_minutes_b, 0, kNoLimit, "multi-player settings"),
    KV_WORDS(SaveHeader, weekend_turn_minutes_a, 0, kNoLimit, "multi-player settings"),
    KV_WORDS(SaveHeader, training_day_allowance, 0, 100'000, "multi-player settings"),
    KV_WORDS(SaveHeader, pit_box_switches, 0, 1, "pit box switches"),
    KV_WORDS(SaveHeader, mission_achieved, 0, 1, "objective marks"),
    KV_WORDS(SaveHeader, mission_failed, 0, 1, "objective marks"),
};

} // namespace

// kSaveHeaderFields takes this table's address above its definition, which the language allows
// only with an earlier declaration of kCarSetupRules. Through its parts rule, a header check
// reaches each car set-up's parts.
KV_TABLE(kCarSetupRules, CarSetup, kCarSetupFields);
// The header's rules. They reach down through car set-ups, the staff market and the multi-player
// settings to parts and sliders.
KV_TABLE(kSaveHeaderRules, SaveHeader, kSaveHeaderFields);

// ---- the world tables ------------------------------------------------------------------

namespace {

// results is checked field by field across all its elements: every place must lie within
// -1..kCarSlotCount and every result code within 0..kLastResultCode. For example, 3005, an
// accident in fifth place, passes whenever kCarSlotCount is at least 5. race_entry admits -1
// besides an entry index.
const FieldRule kDriverFields[] = {
    KV_TEXT(DriverRecord, name, sizeof(DriverRecord::name), "driver names"),
    KV_TEXT(DriverRecord, short_name, sizeof(DriverRecord::short_name), "driver names"),
    KV_WORDS(DriverRecord, pending_salary, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, pending_point_bonus, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, pending_title_bonus, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, test_drive_days, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, races_started, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, races_finished, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, offered_seat, 0, 3, "drivers"),
    KV_WORDS(DriverRecord, race_entry, -1, kCarSlotCount - 1, "drivers"),
    KV_WORDS(DriverRecord, team, 0, kTeamCount, "drivers"),
    KV_WORDS(DriverRecord, pending_team, 0, kTeamCount, "drivers"),
    KV_WORDS(DriverRecord, pledged_money, 0, 1'000, "driver money"),
    // The editors take three digits, two for the age (a century of seasons on).
    KV_WORDS(DriverRecord, height, 0, 999, "driver person"),
    KV_WORDS(DriverRecord, nationality, 0, 23, "driver person"),
    KV_WORDS(DriverRecord, age, 0, 199, "driver person"),
    KV_WORDS(DriverRecord, weight, 0, 999, "driver person"),
    KV_WORDS(DriverRecord, career_points, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, poles, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, fastest_laps, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, wins, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, titles, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, accidents, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, contract_months, 0, kContractMonths, "drivers"),
    KV_WORDS(DriverRecord, salary, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, unknown_152, 0, 0, "drivers"),
    KV_WORDS(DriverRecord, point_bonus, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, title_bonus, 0, kAmount, "driver money"),
    KV_WORDS(DriverRecord, intelligence, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, talent, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, character, 0, 5, "driver talent"),
    KV_WORDS(DriverRecord, experience, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, demand_class, 0, 6, "driver demand"),
    KV_WORDS(DriverRecord, fitness, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, concentration, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, form, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, aggressiveness, 0, 100, "driver talent"),
    KV_WORDS(DriverRecord, availability, 0, 2, "drivers"),
    KV_WORDS(DriverRecord, free_mark, 0, 1, "drivers"),
    KV_WORDS(DriverRecord, unknown_208, 0, 0, "drivers"),
    KV_WORDS(DriverRecord, photo, 0, kLastDriverPhoto, "driver photo"),
    KV_WORDS(DriverRecord, start_number, 0, kLastStartNumber, "drivers"),
    KV_WORDS(DriverRecord, season_points, 0, kTrackCount * kDriverRacePoints, "driver points"),
    KV_WORDS(DriverRecord, race_points, 0, kDriverRacePoints, "driver points"),
    KV_WORDS(DriverRecord, season_words, 0, 0, "driver points"),
    KV_EACH(DriverRecord, results, DriverRaceResult, place, -1, kCarSlotCount, "race places"),
    KV_EACH(DriverRecord, results, DriverRaceResult, result_code, 0, kLastResultCode, "race places"),
    KV_WORDS(DriverRecord, birth_month, 0, 12, "driver person"),
    KV_WORDS(DriverRecord, retiring, 0, 1, "drivers"),
    KV_WORDS(DriverRecord, unknown_516, 0, 0, "drivers"),
    KV_WORDS(DriverRecord, post_release, 0, 2, "drivers"),
    KV_WORDS(DriverRecord, last_agreed_demand, 0, kAmount, "driver demand"),
    KV_WORDS(DriverRecord, career_laps, 0, kAmount, "driver career"),
    KV_WORDS(DriverRecord, unknown_532, 0, 0, "driver career"),
    KV_WORDS(DriverRecord, career_starts, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, career_finishes, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, career_retirements, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, career_counters, 0, kCount, "driver career"),
    KV_WORDS(DriverRecord, season_start_number, 0, kLastStartNumber, "drivers"),
};

// quality alone has no zero, so even record 0 must hold 1..5, as the comment there says. photo
// runs 0..kEngineerCount, and the demand's extra_units 0..9.
const FieldRule kEngineerFields[] = {
    KV_TEXT(EngineerRecord, name, sizeof(EngineerRecord::name), "engineer names"),
    KV_TEXT(EngineerRecord, short_name, sizeof(EngineerRecord::short_name), "engineer names"),
    KV_WORDS(EngineerRecord, job, 0, 5, "engineers"),
    KV_WORDS(EngineerRecord, extra_units, 0, 9, "engineer demand"),
    KV_WORDS(EngineerRecord, team, 0, kTeamCount, "engineers"),
    KV_WORDS(EngineerRecord, pending_team, 0, kTeamCount, "engineers"),
    KV_WORDS(EngineerRecord, nationality, 0, 23, "engineers"),
    KV_WORDS(EngineerRecord, age, 0, 199, "engineers"),
    KV_WORDS(EngineerRecord, contract_months, 0, kContractMonths, "engineers"),
    KV_WORDS(EngineerRecord, salary, 0, kAmount, "engineer money"),
    KV_WORDS(EngineerRecord, unknown_92, 0, 0, "engineers"),
    KV_WORDS(EngineerRecord, point_bonus, 0, kAmount, "engineer money"),
    KV_WORDS(EngineerRecord, title_bonus, 0, kAmount, "engineer money"),
    KV_WORDS(EngineerRecord, motivation, 0, 100, "engineers"),
    KV_WORDS(EngineerRecord, free_mark, 0, 1, "engineers"),
    // Record 0 (no leader) reads as quality 1.
    KV_WORDS(EngineerRecord, quality, 1, 5, "engineers"),
    KV_WORDS(EngineerRecord, experience_years, 0, kCount, "engineers"),
    KV_WORDS(EngineerRecord, championship_years, 0, kCount, "engineers"),
    KV_WORDS(EngineerRecord, character, 0, 5, "engineers"),
    KV_WORDS(EngineerRecord, photo, 0, kEngineerCount, "engineer photo"),
    KV_WORDS(EngineerRecord, birth_month, 0, 12, "engineers"),
    KV_WORDS(EngineerRecord, retiring, 0, 1, "engineers"),
    KV_WORDS(EngineerRecord, last_agreed_demand, 0, kAmount, "engineer demand"),
    KV_WORDS(EngineerRecord, post_release, 0, 2, "engineers"),
};

// word_0 and word_4 are bound only by kCount. type 0..5 and site 0..24 bound the building's kind
// and place.
const FieldRule kBuildingFields[] = {
    KV_WORDS(BuildingSlot, word_0, 0, kCount, "buildings"),
    KV_WORDS(BuildingSlot, word_4, 0, kCount, "buildings"),
    KV_WORDS(BuildingSlot, days_left, 0, 100'000, "buildings"),
    KV_WORDS(BuildingSlot, type, 0, 5, "buildings"),
    KV_WORDS(BuildingSlot, site, 0, 24, "buildings"),
};
// Walked over each building slot of every team.
KV_TABLE(kBuildingRules, BuildingSlot, kBuildingFields);

// A staff grade's head count is bound by kStaffCount, its wage and premium by kAmount.
const FieldRule kStaffGradeFields[] = {
    KV_WORDS(StaffGrade, count, 0, kStaffCount, "staff counts"),
    KV_WORDS(StaffGrade, wage, 0, kAmount, "staff counts"),
    KV_WORDS(StaffGrade, premium, 0, kAmount, "staff counts"),
};
// Walked over each grade of every staff section.
KV_TABLE(kStaffGradeRules, StaffGrade, kStaffGradeFields);

// A staff section: its grades, walked with kStaffGradeRules, then three moods of 0..100 each.
const FieldRule kStaffSectionFields[] = {
    KV_RECORDS(StaffSection, grades, StaffGrade, kStaffGradeRules, "staff counts"),
    KV_WORDS(StaffSection, motivation, 0, 100, "staff moods"),
    KV_WORDS(StaffSection, happiness, 0, 100, "staff moods"),
    KV_WORDS(StaffSection, pressure, 0, 100, "staff moods"),
};
// Walked over each staff section of every team.
KV_TABLE(kStaffSectionRules, StaffSection, kStaffSectionFields);

const FieldRule kTeamFields[] = {
    KV_WORDS(TeamRecord, missed_race, 0, 1, "team values"),
    KV_TEXT(TeamRecord, name, sizeof(TeamRecord::name), "team names"),
    KV_TEXT(TeamRecord, short_name, sizeof(TeamRecord::short_name), "team names"),
    KV_TEXT(TeamRecord, home_town, sizeof(TeamRecord::home_town), "team names"),
    KV_WORDS(TeamRecord, engine, 0, kEngineCount, "teams"),
    KV_WORDS(TeamRecord, driver_slots, 0, kDriverCount, "teams"),
    KV_WORDS(TeamRecord, test_days_left, 0, 100'000, "team values"),
    KV_WORDS(TeamRecord, pending_drivers, 0, kDriverCount, "teams"),
    KV_WORDS(TeamRecord, class_copy, 0, 9, "team values"),
    KV_WORDS(TeamRecord, pending_driver_months, 0, kContractMonths, "team values"),
    KV_WORDS(TeamRecord, unknown_140, 0, 0, "team values"),
    KV_WORDS(TeamRecord, pending_leaders, 0, kEngineerCount, "teams"),
    KV_WORDS(TeamRecord, unknown_168, 0, 0, "team values"),
    KV_WORDS(TeamRecord, pending_leader_months, 0, kContractMonths, "team values"),
    KV_WORDS(TeamRecord, race_entries, 0, kCarSlotCount - 1, "teams"),
    KV_WORDS(TeamRecord, unknown_200, 0, 0, "team values"),
    KV_WORDS(TeamRecord, tunnel_delegation, 0, 1, "team values"),
    KV_WORDS(TeamRecord, strength, 0, 9, "team values"),
    // The running strength follows a race's rating (10.5 at most) from below
    // by a share of itself, and so may pass it: 10.5 x 1.0125 at most.
    KV_FLOATS(TeamRecord, strength_float, 0, 11, "team values"),
    KV_WORDS(TeamRecord, home_test_track, 0, kTrackCount, "team values"),
    // A colour scheme's pair, checked whole with the team.
    KV_WORDS(TeamRecord, palettes, 0, kResourceOffset, "team palettes"),
    KV_WORDS(TeamRecord, money, kLeast32, kMost32, "team money"),
    KV_WORDS(TeamRecord, points, 0, kTrackCount * kTeamRacePoints, "team points"),
    KV_WORDS(TeamRecord, race_points, 0, kTeamRacePoints, "team points"),
    KV_WORDS(TeamRecord, country, 0, 23, "team values"),
    KV_WORDS(TeamRecord, contract_slots, 0, kSponsorCount, "teams"),
    KV_WORDS(TeamRecord, last_constructors_place, 0, kChampionshipTeams, "team values"),
    KV_WORDS(TeamRecord, car_weight, 0, 700'000, "team values"),
    KV_WORDS(TeamRecord, engine_variant, 0, 3, "team values"),
    KV_RECORDS(TeamRecord, buildings, BuildingSlot, kBuildingRules, "buildings"),
    KV_RECORDS(TeamRecord, sections, StaffSection, kStaffSectionRules, "staff counts"),
    // The engine bench's settings around the engine's optimum.
    KV_WORDS(TeamRecord, engine_test_speed, -200, 200, "engine test"),
    KV_WORDS(TeamRecord, engine_test_load, -200, 200, "engine test"),
    KV_WORDS(TeamRecord, engine_test_gap, 0, 131, "engine test"),
};

// A tyre set's condition may be negative down to -1000; its wear runs up to kDistance.
const FieldRule kTyreSetFields[] = {
    KV_WORDS(TyreSet, used_up, 0, 1, "tyre sets"),
    KV_WORDS(TyreSet, compound, 0, kCompoundMax, "tyre sets"),
    KV_WORDS(TyreSet, condition, -1000, 1000, "tyre sets"),
    KV_WORDS(TyreSet, wear, 0, kDistance, "tyre sets"),
    KV_WORDS(TyreSet, rain_sets_left, 0, 1000, "tyre sets"),
};
// Walked over each tyre set of every race entry.
KV_TABLE(kTyreSetRules, TyreSet, kTyreSetFields);

// A section's length is at most 7,000, the longest lap. exit_speed allows 10,000 so that a path
// speed of up to 2,000, raised by braking, still passes.
const FieldRule kSectionFields[] = {
    KV_WORDS(TrackSection, length, 0, 7'000, "race sections"),
    // The path's exit speeds (at most 2,000), raised by the driver's braking.
    KV_WORDS(TrackSection, exit_speed, 0, 10'000, "race sections"),
};
// Walked over each track section of every race entry.
KV_TABLE(kSectionRules, TrackSection, kSectionFields);

// Both the stop and the signal lap lie within 1,000 laps. tyre_choice reaches kRainTyreSet, and
// the fuel a full tank.
const FieldRule kPlannedStopFields[] = {
    KV_WORDS(PlannedStop, stop_lap, 0, 1'000, "pit plans"),
    KV_WORDS(PlannedStop, signal_lap, 0, 1'000, "pit plans"),
    KV_WORDS(PlannedStop, tyre_choice, 0, kRainTyreSet, "pit plans"),
    KV_WORDS(PlannedStop, fuel_litres, 0, kFuelPerTank, "pit plans"),
};
// Walked over each planned stop of every race entry.
KV_TABLE(kPlannedStopRules, PlannedStop, kPlannedStopFields);

// box_wait is bound by kAmount. An idle car's wait of 912,345,678 passes only while kAmount is at
// least that large. laps_left may run down to -1,000 or up to kRunPlanStopper.
const FieldRule kRunPlanFields[] = {
    // A computer car's rows after its last run hold the stopper.
    KV_WORDS(RunPlanRow, laps_left, -1'000, kRunPlanStopper, "pit plans"),
    // An idle car waits 912,345,678.
    KV_WORDS(RunPlanRow, box_wait, 0, kAmount, "pit plans"),
    KV_WORDS(RunPlanRow, third, 0, kAmount, "pit plans"),
};
// Walked over each run plan row of every race entry.
KV_TABLE(kRunPlanRules, RunPlanRow, kRunPlanFields);

// A race entry between sessions: the session's state as it ended.
constexpr int32_t kSpeed = 1'000;              // km/h
// kSessionDistance of 10,000,000 metres is 10,000 km. The entry's distances and marks, the signed
// float ones included, must keep within it on either side of 0.
constexpr int32_t kSessionDistance = 10'000'000;  // metres in a session

// Times keep within kTime. race_entry-like links such as stands_for_entry and the defect and
// incident marks take -1 besides their values. stop_time_left spans -kTime..kAmount so that a
// stop's time, an idle car's box wait and the pit-stop screen's mark all pass. owner_code keeps
// within 0..2 x kMaxPlayers - 1. inspection_call may reach 1,000 + kCarSlotCount.
const FieldRule kCarSlotFields[] = {
    KV_WORDS(CarSlot, awaiting_line, 0, 1, "race entries"),
    KV_WORDS(CarSlot, lap, 0, 1'000, "race entries"),
    KV_WORDS(CarSlot, last_stop_time, 0, kTime, "race times"),
    KV_WORDS(CarSlot, best_stop_time, 0, kTime, "race times"),
    KV_WORDS(CarSlot, stop_count, 0, 1'000, "race entries"),
    KV_FLOATS(CarSlot, speed, -kSpeed, kSpeed, "race motion"),
    KV_WORDS(CarSlot, gear, 0, 7, "race entries"),
    KV_WORDS(CarSlot, lap_time, 0, kTime, "race times"),
    KV_WORDS(CarSlot, best_lap, 0, kTime, "race times"),
    KV_WORDS(CarSlot, race_time, 0, kTime, "race times"),
    KV_FLOATS(CarSlot, lap_distance, -kSessionDistance, kSessionDistance, "race motion"),
    KV_WORDS(CarSlot, start_number, 0, kLastStartNumber, "race entries"),
    KV_WORDS(CarSlot, section, 0, kTrackSections - 1, "race entries"),
    KV_WORDS(CarSlot, section_end, 0, kSessionDistance, "race entries"),
    KV_WORDS(CarSlot, engine_type, 0, kEngineCount, "race entries"),
    KV_FLOATS(CarSlot, braking_decel, -1'000, 1'000, "race motion"),
    KV_FLOATS(CarSlot, decel, -1'000, 1'000, "race motion"),
    KV_WORDS(CarSlot, line_crossed, 0, 1, "race entries"),
    KV_WORDS(CarSlot, setup_car, 0, 3, "race entries"),
    // Sets 1..9 slicks, 10 rain; 0 none fitted.
    KV_WORDS(CarSlot, tyre_set, 0, kRainTyreSet, "tyre sets"),
    KV_WORDS(CarSlot, race_compound, 0, kCompoundMax, "tyre sets"),
    KV_WORDS(CarSlot, tyre_state, 0, 4, "tyre sets"),
    KV_WORDS(CarSlot, wrong_tyres, 0, 1, "tyre sets"),
    KV_WORDS(CarSlot, heavy_fuel_flag, 0, 1, "race entries"),
    KV_WORDS(CarSlot, car_number, 0, 2, "race entries"),
    KV_RECORDS(CarSlot, tyre_sets, TyreSet, kTyreSetRules, "tyre sets"),
    KV_TEXT(CarSlot, gap_text, kGapTextSize, "race entries"),
    KV_TEXT(CarSlot, shown_gap_text, kGapTextSize, "race entries"),
    KV_TEXT(CarSlot, previous_gap_text, kGapTextSize, "race entries"),
    KV_WORDS(CarSlot, gap_to_leader, -kTime, kTime, "race times"),
    KV_FLOATS(CarSlot, rev_factor, -1'000, 1'000, "race motion"),
    KV_WORDS(CarSlot, accel_speed, 0, kSpeed, "race curves"),
    KV_WORDS(CarSlot, accel_time, 0, kTime, "race curves"),
    KV_WORDS(CarSlot, driver, 0, kDriverCount, "race entries"),
    KV_WORDS(CarSlot, flying_lap, 0, 1, "race entries"),
    KV_FLOATS(CarSlot, lateral_offset, -100, 100, "race motion"),
    KV_WORDS(CarSlot, grid_release_mark, 0, kSessionDistance, "race entries"),
    KV_WORDS(CarSlot, record_laps, 0, 1'000, "race entries"),
    KV_FLOATS(CarSlot, prev_lap_distance, -kSessionDistance, kSessionDistance, "race motion"),
    KV_WORDS(CarSlot, stands_for_entry, -1, kCarSlotCount - 1, "race entries"),
    KV_WORDS(CarSlot, out, 0, 1, "race entries"),
    // Points of the track, some ten kilometres around its origin.
    KV_FLOATS(CarSlot, start_point, -100'000, 100'000, "race motion"),
    KV_FLOATS(CarSlot, point, -100'000, 100'000, "race motion"),
    KV_WORDS(CarSlot, pit_state, -2, 4, "race entries"),
    KV_FLOATS(CarSlot, total_distance, -kSessionDistance, kSessionDistance, "race motion"),
    KV_WORDS(CarSlot, position, 0, kCarSlotCount - 1, "race entries"),
    // A stop's time, a wait in the box taken from the run plan (an idle
    // car's 912,345,678) or the mark of a stop the pit-stop screen is to
    // time, which a race that ends before the screen takes it up leaves.
    KV_WORDS(CarSlot, stop_time_left, -kTime, kAmount, "race times"),
    KV_WORDS(CarSlot, lateral_hold, -100'000, 100'000, "race motion"),
    KV_FLOATS(CarSlot, lane_exit_mark, -kSessionDistance, kSessionDistance, "race motion"),
    KV_RECORDS(CarSlot, sections, TrackSection, kSectionRules, "race sections"),
    KV_WORDS(CarSlot, runs_started, 0, 1'000, "race entries"),
    KV_WORDS(CarSlot, timed_laps, 0, 1'000, "race entries"),
    KV_WORDS(CarSlot, laps_crossed, 0, 1'000, "race entries"),
    KV_WORDS(CarSlot, fuel_rate, 0, kCount, "race entries"),
    KV_WORDS(CarSlot, driver_order, 0, 4, "race entries"),
    KV_RECORDS(CarSlot, pit_plan, PlannedStop, kPlannedStopRules, "pit plans"),
    KV_RECORDS(CarSlot, run_plan, RunPlanRow, kRunPlanRules, "pit plans"),
    KV_WORDS(CarSlot, lap_start, 0, kTime, "race times"),
    KV_WORDS(CarSlot, in_session, 0, 1, "race entries"),
    KV_WORDS(CarSlot, finished, 0, 1, "race entries"),
    KV_WORDS(CarSlot, speed_factor, 0, 10'000, "race entries"),
    KV_WORDS(CarSlot, accel_factor, 0, 10'000, "race entries"),
    KV_FLOATS(CarSlot, box_mark, -kSessionDistance, kSessionDistance, "race motion"),
    KV_WORDS(CarSlot, qualified, 0, 1, "race entries"),
    KV_WORDS(CarSlot, defect_lap, -1, 100'000, "race entries"),
    KV_WORDS(CarSlot, defect_distance, -1, kSessionDistance, "race entries"),
    KV_WORDS(CarSlot, incident_state, -1, 1, "race entries"),
    KV_WORDS(CarSlot, incident_distance, -1, kSessionDistance, "race entries"),
    KV_WORDS(CarSlot, incident_kind, 0, 3, "race entries"),
    KV_WORDS(CarSlot, retire_kind, 0, 300, "race entries"),
    KV_WORDS(CarSlot, split1, 0, kTime, "race times"),
    KV_WORDS(CarSlot, split2, 0, kTime, "race times"),
    KV_WORDS(CarSlot, best_split1, 0, kTime, "race times"),
    KV_WORDS(CarSlot, best_split2, 0, kTime, "race times"),
    KV_WORDS(CarSlot, rubber_band, 0, 100, "race entries"),
    KV_WORDS(CarSlot, split1_passed, 0, 1, "race entries"),
    KV_WORDS(CarSlot, split2_passed, 0, 1, "race entries"),
    KV_WORDS(CarSlot, gap_to_best, -kTime, kTime, "race times"),
    KV_WORDS(CarSlot, race_result_word, 0, kLastResultCode, "race entries"),
    KV_WORDS(CarSlot, car_weight, 0, kAmount, "race entries"),
    KV_WORDS(CarSlot, wing_deviation, -90, 90, "race entries"),
    KV_WORDS(CarSlot, found_wing, 0, kWingMax, "race entries"),
    KV_WORDS(CarSlot, best_wing, 0, kWingMax, "race entries"),
    KV_WORDS(CarSlot, pace, 0, 10'000, "race entries"),
    KV_WORDS(CarSlot, previous_position, 0, kCarSlotCount - 1, "race entries"),
    KV_WORDS(CarSlot, reserved_1784, 0, 0, "race entries"),
    KV_WORDS(CarSlot, owner_team, 0, kTeamCount, "race entries"),
    KV_WORDS(CarSlot, disqualified, 0, 1, "race entries"),
    KV_WORDS(CarSlot, owner_code, 0, 2 * kMaxPlayers - 1, "race entries"),
    KV_WORDS(CarSlot, inspection_call, 0, 1'000 + kCarSlotCount, "race entries"),
    KV_WORDS(CarSlot, band_accel, 0, 10'000, "race entries"),
    KV_WORDS(CarSlot, fuel, 0, kFuelPerTank, "race entries"),
    KV_WORDS(CarSlot, reserved_1836, 0, 0, "race entries"),
};

// A podium line holds a driver's and a team's text. Each must end within its own bytes.
const FieldRule kPodiumFields[] = {
    KV_TEXT(PodiumEntry, driver, sizeof(PodiumEntry::driver), "race results"),
    KV_TEXT(PodiumEntry, team, sizeof(PodiumEntry::team), "race results"),
};
// Shared by the race results' podiums and each track's last podium.
KV_TABLE(kPodiumRules, PodiumEntry, kPodiumFields);

// Pole and fastest-lap driver and team may be 0. Their times and the winner's keep within kTime.
// The podium's texts are walked with kPodiumRules.
const FieldRule kRaceResultFields[] = {
    KV_WORDS(RaceResultRecord, pole_driver, 0, kDriverCount, "race results"),
    KV_WORDS(RaceResultRecord, pole_team, 0, kTeamCount, "race results"),
    KV_WORDS(RaceResultRecord, pole_time, 0, kTime, "race results"),
    KV_WORDS(RaceResultRecord, fastest_driver, 0, kDriverCount, "race results"),
    KV_WORDS(RaceResultRecord, fastest_team, 0, kTeamCount, "race results"),
    KV_WORDS(RaceResultRecord, fastest_time, 0, kTime, "race results"),
    KV_WORDS(RaceResultRecord, winner_time, 0, kTime, "race results"),
    KV_RECORDS(RaceResultRecord, podium, PodiumEntry, kPodiumRules, "race results"),
};

// A track of the data file: its lap and race as the track path allows them
// (a lap of at most 7,000 m, at most 200 laps), a reference lap of 10 s to
// 10 minutes (60 x hundredths) and its start pixel on the 154 x 92 map.
constexpr int32_t kLongestLap = 7'000;
// With kLongestLap, this bounds race_distance: 200 x 7,000 = 1,400,000 m.
constexpr int32_t kMostLaps = 200;
// reference_lap's 60,000 is 10 s, 1,000 hundredths x 60, and 3,600,000 is 10 minutes. race_week is
// a required date. picture, film, laps, lap_length and the four map words start at 1, so a track
// record of zeros is refused. unknown_80 is skipped, and features is a table of texts.
const FieldRule kTrackFields[] = {
    KV_TEXT(TrackRecord, name, sizeof(TrackRecord::name), "track names"),
    KV_TEXT(TrackRecord, name_2, sizeof(TrackRecord::name_2), "track names"),
    KV_WORDS(TrackRecord, country, 0, 23, "track values"),
    KV_DATES(TrackRecord, race_week, 1, "race week"),
    KV_WORDS(TrackRecord, picture, 1, kTrackCount, "track pictures"),
    KV_WORDS(TrackRecord, reference_lap, 60 * 1'000, 60 * 60'000, "track laps"),
    KV_WORDS(TrackRecord, laps, 1, kMostLaps, "track laps"),
    KV_WORDS(TrackRecord, film, 1, kTrackCount, "track pictures"),
    KV_WORDS(TrackRecord, lap_length, 1, kLongestLap, "track laps"),
    KV_WORDS(TrackRecord, race_distance, 0, kMostLaps * kLongestLap, "track laps"),
    KV_WORDS(TrackRecord, split_1, 0, kLongestLap, "track splits"),
    KV_WORDS(TrackRecord, split_2, 0, kLongestLap, "track splits"),
    KV_UNREAD(TrackRecord, unknown_80),
    KV_RECORDS(TrackRecord, last_podium, PodiumEntry, kPodiumRules, "track podium"),
    KV_TEXT(TrackRecord, features, sizeof(TrackRecord::features[0]), "track features"),
    KV_WORDS(TrackRecord, map_start_x, 1, 154, "track map"),
    KV_WORDS(TrackRecord, map_start_y, 1, 92, "track map"),
    KV_WORDS(TrackRecord, map_previous_x, 1, 154, "track map"),
    KV_WORDS(TrackRecord, map_previous_y, 1, 92, "track map"),
};

// A point of an acceleration curve: a speed up to kSpeed and a time up to kTime.
const FieldRule kCurveFields[] = {
    KV_WORDS(AccelCurve, speed, 0, kSpeed, "engine curves"),
    KV_WORDS(AccelCurve, time, 0, kTime, "engine curves"),
};
// Walked over each curve point of every engine.
KV_TABLE(kCurveRules, AccelCurve, kCurveFields);

// unknown_3308 must be 0. The two optima keep within the bounds the game moves them in,
// kLowestOptimumLoad..kHighestOptimumLoad and kLowestOptimumSpeed..kHighestOptimumSpeed.
const FieldRule kEngineFields[] = {
    KV_TEXT(EngineRecord, name, sizeof(EngineRecord::name), "engine names"),
    KV_TEXT(EngineRecord, maker, sizeof(EngineRecord::maker), "engine names"),
    KV_WORDS(EngineRecord, price, 0, kAmount, "engines"),
    KV_WORDS(EngineRecord, length, 0, 1'000, "engines"),
    KV_WORDS(EngineRecord, width, 0, 1'000, "engines"),
    KV_WORDS(EngineRecord, height, 0, 1'000, "engines"),
    KV_WORDS(EngineRecord, weight, 0, 300'000, "engines"),
    KV_WORDS(EngineRecord, power, 0, 1'000, "engines"),
    KV_WORDS(EngineRecord, quality, 0, 5, "engines"),
    KV_TEXT(EngineRecord, cylinders_text, sizeof(EngineRecord::cylinders_text), "engine names"),
    KV_TEXT(EngineRecord, valves_text, sizeof(EngineRecord::valves_text), "engine names"),
    KV_TEXT(EngineRecord, revs_text, sizeof(EngineRecord::revs_text), "engine names"),
    KV_TEXT(EngineRecord, capacity_text, sizeof(EngineRecord::capacity_text), "engine names"),
    KV_TEXT(EngineRecord, top_speed_text, sizeof(EngineRecord::top_speed_text), "engine names"),
    KV_RECORDS(EngineRecord, curves, AccelCurve, kCurveRules, "engine curves"),
    KV_WORDS(EngineRecord, unknown_3308, 0, 0, "engines"),
    KV_WORDS(EngineRecord, cooling_demand, 0, 100, "engines"),
    // The content's optima, moved by up to 15 and 6 for every game.
    KV_WORDS(EngineRecord, optimum_load, kLowestOptimumLoad, kHighestOptimumLoad, "engines"),
    KV_WORDS(EngineRecord, optimum_speed, kLowestOptimumSpeed, kHighestOptimumSpeed, "engines"),
};

// driver_names is cut into texts of 20 bytes each. races, offscreen_races and retirements allow
// twice kTrackCount; poles, fastest laps and wins allow kTrackCount; points allow kTrackCount x
// 16.
const FieldRule kTeamStatEntryFields[] = {
    KV_TEXT(TeamStatEntry, driver_names, 20, "team statistics"),
    KV_TEXT(TeamStatEntry, title_mark, sizeof(TeamStatEntry::title_mark), "team statistics"),
    KV_WORDS(TeamStatEntry, races, 0, 2 * kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, offscreen_races, 0, 2 * kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, points, 0, kTrackCount * kTeamRacePoints, "team statistics"),
    KV_WORDS(TeamStatEntry, poles, 0, kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, fastest_laps, 0, kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, wins, 0, kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, retirements, 0, 2 * kTrackCount, "team statistics"),
    KV_WORDS(TeamStatEntry, finish_percent, 0, 100, "team statistics"),
};
// Walked over each team entry of every statistics block.
KV_TABLE(kTeamStatEntryRules, TeamStatEntry, kTeamStatEntryFields);

// A statistics block: its year, which may be 0, and its team entries.
const FieldRule kTeamStatFields[] = {
    // 0 before the first season start wrote it.
    KV_WORDS(TeamStatBlock, year, 0, kLastGameYear, "team statistics"),
    KV_RECORDS(TeamStatBlock, teams, TeamStatEntry, kTeamStatEntryRules, "team statistics"),
};

} // namespace

// The world tables' record types. kSaveTablesFields walks each of them over every element of its
// table.
KV_TABLE(kDriverRules, DriverRecord, kDriverFields);
KV_TABLE(kEngineerRules, EngineerRecord, kEngineerFields);
KV_TABLE(kTeamRules, TeamRecord, kTeamFields);
// A race entry's table. It nests the tyre sets, track sections, pit plan and run plan.
KV_TABLE(kCarSlotRules, CarSlot, kCarSlotFields);
KV_TABLE(kRaceResultRules, RaceResultRecord, kRaceResultFields);
KV_TABLE(kEngineRules, EngineRecord, kEngineFields);
KV_TABLE(kTeamStatRules, TeamStatBlock, kTeamStatFields);
// One track record, walked over each track of the world tables. It nests the last podium.
KV_TABLE(kTrackRules, TrackRecord, kTrackFields);

namespace {

// Objectives: the mode, then seasons, titles and places by the objectives
// screen's maxima.
#define KV_MISSION(w, hi)                                                                                          \
    FieldRule { offsetof(SaveTables, mission) + 4 * (w), 1, 4, FieldKind::words, 0, hi, "objectives", nullptr }
// Each mission word is checked alone by KV_MISSION. Word 0 may be 0..1; words 1, 2 and 4 up to 10;
// words 3, 5 and 7 up to 24; word 6 up to kTrackCount x 16; and word 8 up to kTrackCount. The
// session dates are not required, so they may be zero.
const FieldRule kSaveTablesFields[] = {
    KV_RECORDS(SaveTables, drivers, DriverRecord, kDriverRules, "drivers"),
    KV_RECORDS(SaveTables, engineers, EngineerRecord, kEngineerRules, "engineers"),
    KV_RECORDS(SaveTables, teams, TeamRecord, kTeamRules, "teams"),
    KV_RECORDS(SaveTables, car_slots, CarSlot, kCarSlotRules, "race entries"),
    KV_RECORDS(SaveTables, race_results, RaceResultRecord, kRaceResultRules, "race results"),
    KV_RECORDS(SaveTables, engines, EngineRecord, kEngineRules, "engines"),
    KV_MISSION(0, 1), KV_MISSION(1, 10), KV_MISSION(2, 10), KV_MISSION(3, 24), KV_MISSION(4, 10),
    KV_MISSION(5, 24), KV_MISSION(6, kTrackCount * kTeamRacePoints), KV_MISSION(7, 24), KV_MISSION(8, kTrackCount),
    KV_DATES(SaveTables, session_dates, 0, "session dates"),
    // A team out of its development budget lets its drag drift up by a
    // few percent a month, and the budget buys the third value up: over a
    // century of seasons they reach some tens of thousands, far below the
    // 32-bit range their whole parts are taken in.
    KV_FLOATS(SaveTables, team_aero_1, 0, kAeroValue, "aero factors"),
    KV_FLOATS(SaveTables, team_aero_2, 0, kAeroValue, "aero factors"),
    KV_FLOATS(SaveTables, team_aero_3, 0, kAeroValue, "aero factors"),
    KV_WORDS(SaveTables, team_aero_samples, 0, kCount, "aero factors"),
    KV_WORDS(SaveTables, max_length, 0, 10'000, "rule maxima"),
    KV_WORDS(SaveTables, max_width, 0, 10'000, "rule maxima"),
    KV_WORDS(SaveTables, max_height, 0, 10'000, "rule maxima"),
    KV_RECORDS(SaveTables, team_stats, TeamStatBlock, kTeamStatRules, "team statistics"),
    KV_WORDS(SaveTables, rule_changed, -30'000, 30'000, "rule changes"),
};

} // namespace

// The rules of the world tables: drivers, engineers, teams, race entries, results, engines, the
// objectives, aero factors, rule maxima and team statistics. Each table is walked down through its
// nested rules.
KV_TABLE(kSaveTablesRules, SaveTables, kSaveTablesFields);

// ---- the season history ------------------------------------------------------------------

namespace {

// Every text of a past race must end within its own bytes. laps run 0..1,000 and lap_length
// 0..7,000.
const FieldRule kHistoryRaceFields[] = {
    KV_TEXT(HistoryRace, code, sizeof(HistoryRace::code), "history texts"),
    KV_TEXT(HistoryRace, country, sizeof(HistoryRace::country), "history texts"),
    KV_WORDS(HistoryRace, laps, 0, 1'000, "history races"),
    KV_WORDS(HistoryRace, lap_length, 0, 7'000, "history races"),
    KV_TEXT(HistoryRace, pole_driver, sizeof(HistoryRace::pole_driver), "history texts"),
    KV_TEXT(HistoryRace, pole_team, sizeof(HistoryRace::pole_team), "history texts"),
    KV_TEXT(HistoryRace, pole_time, sizeof(HistoryRace::pole_time), "history texts"),
    KV_TEXT(HistoryRace, pole_speed, sizeof(HistoryRace::pole_speed), "history texts"),
    KV_TEXT(HistoryRace, fastest_driver, sizeof(HistoryRace::fastest_driver), "history texts"),
    KV_TEXT(HistoryRace, fastest_team, sizeof(HistoryRace::fastest_team), "history texts"),
    KV_TEXT(HistoryRace, fastest_time, sizeof(HistoryRace::fastest_time), "history texts"),
    KV_TEXT(HistoryRace, fastest_speed, sizeof(HistoryRace::fastest_speed), "history texts"),
    KV_TEXT(HistoryRace, race_time, sizeof(HistoryRace::race_time), "history texts"),
    KV_TEXT(HistoryRace, race_speed, sizeof(HistoryRace::race_speed), "history texts"),
};
// Walked over each race of a season history.
KV_TABLE(kHistoryRaceRules, HistoryRace, kHistoryRaceFields);

// points word 0 may hold up to kTrackCount x 10, a season's most, and the kTrackCount words after
// it at most 10 each, a race's most. The results are checked per element, as in the driver record.
const FieldRule kHistoryDriverFields[] = {
    KV_TEXT(HistoryDriver, name, sizeof(HistoryDriver::name), "history texts"),
    KV_TEXT(HistoryDriver, short_name, sizeof(HistoryDriver::short_name), "history texts"),
    KV_TEXT(HistoryDriver, team_code, sizeof(HistoryDriver::team_code), "history texts"),
    KV_WORDS(HistoryDriver, team, 0, kTeamCount, "history drivers"),
    FieldRule{offsetof(HistoryDriver, points), 1, 4, FieldKind::words, 0, kTrackCount * kDriverRacePoints,
              "history points", nullptr},
    FieldRule{offsetof(HistoryDriver, points) + 4, kTrackCount, 4, FieldKind::words, 0, kDriverRacePoints,
              "history points", nullptr},
    KV_WORDS(HistoryDriver, start_number, 0, kLastStartNumber, "history drivers"),
    KV_EACH(HistoryDriver, results, HistoryDriverResult, place, -1, kCarSlotCount, "history places"),
    KV_EACH(HistoryDriver, results, HistoryDriverResult, code, 0, kLastResultCode, "history places"),
};
// Walked over each driver of a season history.
KV_TABLE(kHistoryDriverRules, HistoryDriver, kHistoryDriverFields);

// Texts for the team's name and engine. Its points are split like a driver's but bound by 16 per
// race, so word 0 may hold up to kTrackCount x 16.
const FieldRule kHistoryTeamFields[] = {
    KV_TEXT(HistoryTeam, name, sizeof(HistoryTeam::name), "history texts"),
    KV_TEXT(HistoryTeam, engine, sizeof(HistoryTeam::engine), "history texts"),
    FieldRule{offsetof(HistoryTeam, points), 1, 4, FieldKind::words, 0, kTrackCount * kTeamRacePoints,
              "history points", nullptr},
    FieldRule{offsetof(HistoryTeam, points) + 4, kTrackCount, 4, FieldKind::words, 0, kTeamRacePoints,
              "history points", nullptr},
};
// Walked over each team of a season history.
KV_TABLE(kHistoryTeamRules, HistoryTeam, kHistoryTeamFields);

// year starts at kFirstHistoryYear, so an all-zero season is refused. The counts are bound by the
// table sizes, and every record of each table is checked, not only the first race_count,
// driver_count or team_count of them.
const FieldRule kSeasonHistoryFields[] = {
    KV_WORDS(SeasonHistory, year, kFirstHistoryYear, kLastGameYear, "history year"),
    KV_WORDS(SeasonHistory, race_count, 0, kHistoryRaces, "history counts"),
    KV_RECORDS(SeasonHistory, races, HistoryRace, kHistoryRaceRules, "history races"),
    KV_WORDS(SeasonHistory, driver_count, 0, kHistoryDrivers, "history counts"),
    KV_RECORDS(SeasonHistory, drivers, HistoryDriver, kHistoryDriverRules, "history drivers"),
    KV_WORDS(SeasonHistory, team_count, 0, kHistoryTeams, "history counts"),
    KV_RECORDS(SeasonHistory, teams, HistoryTeam, kHistoryTeamRules, "history teams"),
};

} // namespace

// The rules of one SeasonHistory. They nest its races, drivers and teams.
KV_TABLE(kSeasonHistoryRules, SeasonHistory, kSeasonHistoryFields);

#undef KV_RULE
#undef KV_WORDS
#undef KV_FLOATS
#undef KV_EACH
#undef KV_TEXT
#undef KV_DATES
#undef KV_RECORDS
#undef KV_UNREAD
#undef KV_TABLE
#undef KV_MISSION

// ---- the check ---------------------------------------------------------------------------

namespace {

// Reads through memcpy, which places no alignment demand on p, however the rule's offset falls
// within the record's bytes.
int32_t word_at(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Copies the date out of the record's bytes before checking it, for the same reason as word_at.
bool sound_date(const uint8_t* p, bool required) {
    GameDate d;
    std::memcpy(&d, p, sizeof d);
    return is_sound_game_date(d, required);
}

// isfinite rules out NaN and both infinities before the bounds, which are converted to float, are
// compared.
bool float_in_rule(float v, const FieldRule& f) {
    return std::isfinite(v) && v >= static_cast<float>(f.lo) && v <= static_cast<float>(f.hi);
}

// The value a refused word of the rule takes.
int32_t safe_value(const FieldRule& f) { return f.lo <= 0 && f.hi >= 0 ? 0 : f.lo; }

// Counts every replaced value but keeps only the first replacement's group, so group and
// repair.first describe the same field.
void note_repair(RuleRepair& r, const FieldRule& f) {
    if (r.values++ == 0) r.group = f.group;
}

} // namespace

// An unrequired date passes when all five words are zero, or when its year is kFreeCalendarYear
// whatever its other words hold. Any other date needs hour 0..23, month 1..12, a year within
// kFirstGameYear..kLastGameYear, a day within its month, and a time of day below 8,640,000.
bool is_sound_game_date(const GameDate& d, bool required) {
    if (!required && ((d.hour == 0 && d.day == 0 && d.month == 0 && d.year == 0 && d.time_of_day == 0) ||
                      d.year == kFreeCalendarYear))
        return true;
    if (d.hour < 0 || d.hour > 23 || d.month < 1 || d.month > 12 || d.year < kFirstGameYear || d.year > kLastGameYear)
        return false;
    // The month is checked on the line above first, so get_days_in_month is only asked about
    // months 1..12.
    if (d.day < 1 || d.day > get_days_in_month(d.month, d)) return false;
    // 24 x 360,000 = 8,640,000: an hour is 3,600 seconds in hundredths, the unit of the game's
    // times.
    return d.time_of_day >= 0 && d.time_of_day < 24 * 360'000;
}

// Walks the rules in table order and the elements in index order, and returns at the first
// refusal. A record with several bad fields therefore reports only the earliest one's group, and
// nullptr means every field passed. A nested refusal returns the inner rule's group, not the outer
// record's.
const char* check_record_rules(const RecordRules& rules, const void* record) {
    const auto* base = static_cast<const uint8_t*>(record);
    for (size_t r = 0; r < rules.count; ++r) {
        const FieldRule& f = rules.rules[r];
        for (uint32_t i = 0; i < f.count; ++i) {
            // Element i lies at offset + i x stride. For example, KV_EACH over a driver's results
            // reaches the place of the third result at offset(results) + offset(place) + 2 x
            // sizeof(DriverRaceResult).
            const uint8_t* p = base + f.offset + static_cast<size_t>(i) * f.stride;
            switch (f.kind) {
            case FieldKind::words: {
                const int32_t v = word_at(p);
                if (v < f.lo || v > f.hi) return f.group;
                break;
            }
            case FieldKind::shorts: {
                int16_t v;
                std::memcpy(&v, p, sizeof v);
                // The short is promoted to int and compared with the rule's 32-bit bounds.
                if (v < f.lo || v > f.hi) return f.group;
                break;
            }
            case FieldKind::floats: {
                float v;
                std::memcpy(&v, p, sizeof v);
                if (!float_in_rule(v, f)) return f.group;
                break;
            }
            case FieldKind::text:
                // A text passes only when a zero byte lies within its stride. The bytes after that
                // zero are not looked at.
                if (std::memchr(p, '\0', f.stride) == nullptr) return f.group;
                break;
            case FieldKind::date:
                // lo is the flag that KV_DATES set: nonzero means the date is required.
                if (!sound_date(p, f.lo != 0)) return f.group;
                break;
            case FieldKind::record:
                // The nested walk starts at this element's bytes, and its first refusal ends the
                // whole check.
                if (const char* why = check_record_rules(*f.nested, p)) return why;
                break;
            // Unread spans are never looked at, whatever they hold.
            case FieldKind::unread: break;
            }
        }
    }
    return nullptr;
}

namespace {

template <typename T> T value_at(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Floats go through float_in_rule. Integers, shorts included, are compared directly with lo and
// hi.
template <typename T> bool in_rule(T v, const FieldRule& f) {
    if constexpr (std::is_floating_point_v<T>) return float_in_rule(v, f);
    else return v >= f.lo && v <= f.hi;
}

// A number the rule refuses takes the fallback's, where that one is sound,
// else the rule's safe value. True when it was replaced.
template <typename T> bool repair_number(uint8_t* p, const uint8_t* fallback, const FieldRule& f) {
    // A value within the rule is left as it is, even where the fallback holds another one.
    if (in_rule(value_at<T>(p), f)) return false;
    // safe_value gives 0 when the span holds it, else lo. For example, -2..100 gives 0,
    // 1..kTrackCount gives 1, and 470,000..540,000 gives 470,000.
    T safe = static_cast<T>(safe_value(f));
    // The fallback's value at the same offset is taken only when it passes the rule too, so a bad
    // fallback value is never copied in.
    if (fallback && in_rule(value_at<T>(fallback), f)) safe = value_at<T>(fallback);
    std::memcpy(p, &safe, sizeof safe);
    return true;
}

} // namespace

namespace {

// The field's name in a line: the member's words apart ("place of
// results" for a field of an array's records), an array's element by its
// number from 1, behind the names of the records it lies in.
std::string field_name(const std::string& within, const FieldRule& f, uint32_t i) {
    // A rule that carries no member name, such as tyres_loaded's shorts, is named by its group
    // instead.
    std::string name = f.field != nullptr ? f.field : f.group;
    // A KV_EACH name such as "results.place" becomes "place of results"; the underscores then
    // become spaces.
    if (const size_t dot = name.find('.'); dot != std::string::npos)
        name = name.substr(dot + 1) + " of " + name.substr(0, dot);
    for (char& c : name)
        if (c == '_') c = ' ';
    // Elements are numbered from 1, and only where the rule covers more than one. With the prefix
    // built while recursing, the fifth driver's salary reads "drivers (entry 5) salary".
    if (f.count > 1) name += " (entry " + std::to_string(i + 1) + ")";
    return within + name;
}

// An all-zero day, month and year show as "none"; any other date shows as day.month.year, whether
// it is sound or not.
std::string date_text(const uint8_t* p) {
    GameDate d;
    std::memcpy(&d, p, sizeof d);
    if (d.year == 0 && d.month == 0 && d.day == 0) return "none";
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// What the field held and what it holds now.
void describe_repair(RuleRepair& repair, const std::string& name, const FieldRule& f, const uint8_t* was,
                     const uint8_t* now) {
    // Writes into the fixed buffer repair.first. snprintf cuts a line too long for it and still
    // ends it with a zero.
    char* out = repair.first;
    const size_t n = sizeof repair.first;
    switch (f.kind) {
    case FieldKind::words:
        std::snprintf(out, n, "%s %d lies outside %d..%d; %d is used", name.c_str(), value_at<int32_t>(was), f.lo,
                      f.hi, value_at<int32_t>(now));
        break;
    case FieldKind::shorts:
        std::snprintf(out, n, "%s %d lies outside %d..%d; %d is used", name.c_str(), value_at<int16_t>(was), f.lo,
                      f.hi, value_at<int16_t>(now));
        break;
    case FieldKind::floats:
        std::snprintf(out, n, "%s %g lies outside %d..%d; %g is used", name.c_str(),
                      static_cast<double>(value_at<float>(was)), f.lo, f.hi, static_cast<double>(value_at<float>(now)));
        break;
    case FieldKind::text:
        // The text line reports only the cut and the stride. It quotes none of the text's bytes,
        // which had no zero within the stride.
        std::snprintf(out, n, "%s does not end within its %u bytes; it is cut there", name.c_str(), f.stride);
        break;
    case FieldKind::date:
        std::snprintf(out, n, "%s %s is no date of the game; %s is used", name.c_str(), date_text(was).c_str(),
                      date_text(now).c_str());
        break;
    case FieldKind::record:
    // A record or an unread span is never described here: repair_rules_within never marks either
    // kind as replaced, and a record's fields describe themselves.
    case FieldKind::unread: break;
    }
}

// Walks the same rules as check_record_rules but goes on past a refusal, replacing each bad value
// in place. other, when given, is read at the same offsets as base, so it must share base's
// layout. within is the enclosing records' name prefix. The same repair object is filled further
// and returned.
RuleRepair& repair_rules_within(const RecordRules& rules, uint8_t* base, const uint8_t* other,
                                const std::string& within, RuleRepair& repair) {
    for (size_t r = 0; r < rules.count; ++r) {
        const FieldRule& f = rules.rules[r];
        for (uint32_t i = 0; i < f.count; ++i) {
            const size_t at = f.offset + static_cast<size_t>(i) * f.stride;
            uint8_t* p = base + at;
            // Without a fallback, every replacement comes from safe_value, or for texts and dates
            // from the fixed cut and the fixed dates below.
            const uint8_t* q = other ? other + at : nullptr;
            // A date is the widest value a line shows.
            uint8_t was[sizeof(GameDate)];
            // At most sizeof(GameDate) bytes of the old value are kept, and none for an unread
            // span. Wider texts and records need no copy, since their lines quote none of these
            // bytes.
            std::memcpy(was, p, std::min<size_t>(sizeof was, f.kind == FieldKind::unread ? 0 : f.stride));
            bool replaced = false;
            switch (f.kind) {
            case FieldKind::words: replaced = repair_number<int32_t>(p, q, f); break;
            case FieldKind::shorts: replaced = repair_number<int16_t>(p, q, f); break;
            case FieldKind::floats: replaced = repair_number<float>(p, q, f); break;
            case FieldKind::text:
                // A text that already has a zero within its stride is left alone.
                if (std::memchr(p, '\0', f.stride) != nullptr) break;
                // A fallback text that ends within the stride replaces the bad one whole.
                // Otherwise the last byte is set to zero, which keeps the leading bytes as text.
                if (q && std::memchr(q, '\0', f.stride) != nullptr) std::memcpy(p, q, f.stride);
                else p[f.stride - 1] = '\0';
                replaced = true;
                break;
            case FieldKind::date: {
                // A sound date stays as it is.
                if (sound_date(p, f.lo != 0)) break;
                GameDate safe{};
                // A required date cannot fall back to zeros, which would be refused again, so it
                // gets the fixed date built from kFirstGameYear. An unrequired one keeps the
                // all-zero date, which is_sound_game_date accepts.
                if (f.lo != 0) safe = GameDate{0, 1, 1, kFirstGameYear, 0};
                if (q && sound_date(q, f.lo != 0)) std::memcpy(&safe, q, sizeof safe);
                std::memcpy(p, &safe, sizeof safe);
                replaced = true;
                break;
            }
            case FieldKind::record:
                // The nested call repairs and counts the record's own fields. The record rule
                // itself stays unreplaced, so values counts single fields.
                repair_rules_within(*f.nested, p, q, field_name(within, f, i) + " ", repair);
                break;
            case FieldKind::unread: break;
            }
            if (!replaced) continue;
            // Only the first replacement is described, while values is still 0. note_repair then
            // raises it, and later replacements are only counted.
            if (repair.values == 0) describe_repair(repair, field_name(within, f, i), f, was, p);
            note_repair(repair, f);
        }
    }
    return repair;
}

} // namespace

// Starts from a fresh RuleRepair and an empty name prefix. On return, values is the number of
// fields replaced, group the first one's group, and first its line. The record is changed in
// place; fallback may be null.
RuleRepair repair_record_rules(const RecordRules& rules, void* record, const void* fallback) {
    RuleRepair repair;
    return repair_rules_within(rules, static_cast<uint8_t*>(record), static_cast<const uint8_t*>(fallback), "",
                               repair);
}

// Writes a zero into the last byte of every text element, nested records' texts included, whatever
// the text holds. A text that already ends earlier reads the same afterwards; one that had no zero
// loses its last byte.
void end_record_texts(const RecordRules& rules, void* record) {
    auto* base = static_cast<uint8_t*>(record);
    for (size_t r = 0; r < rules.count; ++r) {
        const FieldRule& f = rules.rules[r];
        for (uint32_t i = 0; i < f.count; ++i) {
            uint8_t* p = base + f.offset + static_cast<size_t>(i) * f.stride;
            if (f.kind == FieldKind::text) p[f.stride - 1] = '\0';
            // The recursion reaches every text down through every level of nested records.
            if (f.kind == FieldKind::record) end_record_texts(*f.nested, p);
        }
    }
}
