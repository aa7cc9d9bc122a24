/*
 * Holds the current player's whole state in one PlayerState, g_live_player, and binds each of the
 * game's per-player global names to one of its members. Code elsewhere therefore reads and writes
 * this record through those names. The record's start values come from a constexpr builder
 * evaluated at compile time. reset_live_player calls put_back on a StartValue made from the
 * record. Because the names are references, replacing the record's contents changes everything
 * they see at once, with no rebinding.
 */
#include "world/live_player.h"

#include "engine/state_reset.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/contracts.h"
#include "world/credits.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/objectives.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/press_words.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/setup_presets.h"
#include "world/test_drive_state.h"
#include "world/world_tables.h"

namespace {

// What a new program holds. Evaluated by the compiler: the record is
// constant-initialised, so the names below are bound and the start values
// kept before any start-up code runs. The upper folders put their screens'
// words to their new-game values when they install.
constexpr PlayerState new_live_player() {
    // The record is value-initialised, so every member not set below is 0, including all slots,
    // tables and texts.
    PlayerState p{};
    p.transporter_capacity = kNewGameTransporterCapacity;
    // Each design class's counter starts at 1, not 0.
    for (int32_t& counter : p.design_counter) counter = 1;
    // The trip track, race number, test track, weekend session and test-day count start at 1.
    p.trip_track = 1;
    p.race_number = 1;
    p.test_track = 1;
    p.weekend_session = 1;
    p.test_drive_days = 1;
    p.test_drive_state = 2;
    p.date = {9, 1, 1, 1997, 9 * 360000};
    // The press page starts at kPressNoPicture rather than at 0.
    p.newspaper_page = kPressNoPicture;
    return p;
}

} // namespace

// constinit turns into a compile error any change that stops new_live_player from being evaluated
// at compile time. The record therefore never depends on dynamic initialisation order, and the
// references below bind to an object that already holds its start values.
constinit PlayerState g_live_player = new_live_player();

namespace {
// Built during this file's dynamic initialisation; in this file only reset_live_player uses it.
const StartValue s_live_player{g_live_player};
} // namespace

void reset_live_player() { s_live_player.put_back(); }

// Each name aliases one member. A reference to an array must state the member's exact bound, so
// resizing a member in PlayerState needs the matching constant here or this file fails to compile.
// Several names differ from their members: g_courted_sponsor is sponsor_courted, g_test_days is
// test_drive_days, g_track_presets is track_setups.
int32_t& g_tyres_fitted = g_live_player.tyres_fitted;
int32_t (&g_design_slots)[kWorkSlots] = g_live_player.design_slots;
int32_t (&g_design_counter)[kDesignClasses] = g_live_player.design_counter;
int32_t (&g_production_slots)[kWorkSlots] = g_live_player.production_slots;
int32_t& g_courted_sponsor = g_live_player.sponsor_courted;
int32_t& g_location = g_live_player.location;
int32_t& g_trip_track = g_live_player.trip_track;
int32_t& g_race_number = g_live_player.race_number;
int16_t (&g_tyres_loaded)[kTyreButtons] = g_live_player.tyres_loaded;
int32_t& g_transporter_capacity = g_live_player.transporter_capacity;
int32_t& g_transporter_full = g_live_player.transporter_full;
int32_t& g_trip_pending = g_live_player.trip_pending;
int32_t& g_calendar_cursor = g_live_player.calendar_cursor;
int32_t& g_test_drive_track = g_live_player.test_track;
int32_t& g_test_days = g_live_player.test_drive_days;
int32_t& g_weekend_session = g_live_player.weekend_session;
int32_t& g_test_drive_state = g_live_player.test_drive_state;
int32_t& g_test_run = g_live_player.test_run;
int32_t& g_departure_urgent = g_live_player.departure_urgent;
int32_t& g_weekend_left = g_live_player.weekend_left;
int32_t& g_last_main_state = g_live_player.last_main_state;
int32_t& g_session_start_due = g_live_player.session_start_due;
int32_t& g_test_track_open = g_live_player.test_track_open;
int32_t& g_pending_event = g_live_player.pending_event;
int32_t& g_offer_state = g_live_player.offer_state;
int32_t& g_rule_notice = g_live_player.rule_notice;
DesignRecord (&g_designs)[kDesignSlots] = g_live_player.designs;
PartRecord (&g_parts)[kPartSlots] = g_live_player.parts;
// Sized one past kSponsorCount, so index kSponsorCount itself is in range; tyre stock and
// advertising areas are sized the same way.
SponsorRecord (&g_sponsors)[kSponsorCount + 1] = g_live_player.sponsors;
GameDate& g_date = g_live_player.date;
int32_t (&g_tyre_stock)[kTyreCompounds + 1] = g_live_player.tyre_stock;
int32_t (&g_advertising_areas)[kAdvertisingAreas + 1][2] = g_live_player.advertising_areas;
// This member is the ledger that ledger.cpp clears, fills and sums.
int32_t (&g_ledger)[kLedgerEntries] = g_live_player.ledger;
MerchProduct (&g_merch_products)[kMerchProducts] = g_live_player.merch_products;
MerchOrder (&g_merch_orders)[kMerchOrderSlots] = g_live_player.merch_orders;
CreditRecord (&g_credits)[kCreditSlots] = g_live_player.credits;
FaxRecord (&g_faxes)[kFaxSlots] = g_live_player.faxes;
BankBlock& g_bank_block = g_live_player.bank;
CalendarEvent (&g_calendar)[kCalendarSlots] = g_live_player.calendar;
// The bound 10 here, like 6 for g_pit_words, is written as a plain number and must still equal the
// member's bound.
int32_t (&g_weekend_schedule)[10] = g_live_player.weekend_schedule;
int32_t (&g_calendar_order)[kCalendarSlots] = g_live_player.calendar_order;
// The five objective counters are one array, objective_progress[0..4], under separate names; the
// order here fixes which index each name uses.
int32_t& g_seasons_played = g_live_player.objective_progress[0];
int32_t& g_drivers_title_progress = g_live_player.objective_progress[1];
int32_t& g_constructors_title_progress = g_live_player.objective_progress[2];
int32_t& g_season_points_progress = g_live_player.objective_progress[3];
int32_t& g_season_places_progress = g_live_player.objective_progress[4];
int32_t (&g_race_notices)[kRaceNoticeFlags] = g_live_player.race_notices;
int32_t& g_run_to_race_day = g_live_player.run_to_race_day;
int32_t& g_unread_fax = g_live_player.unread_fax;
int32_t& g_new_fax_count = g_live_player.new_fax_count;
int32_t (&g_pit_words)[6] = g_live_player.pit_words;
LeaderSettings& g_leader_settings = g_live_player.leader_settings;
CarSetupPreset (&g_track_presets)[kTrackPresetCount] = g_live_player.track_setups;
NamedSetup (&g_named_setups)[kNamedSetupCount] = g_live_player.named_setups;
int32_t (&g_press_given)[kPressFlags] = g_live_player.press_flags;
// g_press_picture is the member newspaper_page, which new_live_player sets to kPressNoPicture.
int32_t& g_press_picture = g_live_player.newspaper_page;
char (&g_press_lines)[kNewspaperLines][kNewspaperLineBytes] = g_live_player.newspaper_lines;
