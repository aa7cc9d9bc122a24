/*
 * Keeps one table that maps each per-player global to its byte range in PlayerState, and copies
 * the globals into a block and back through it. The world's own entries are fixed at compile time,
 * and a static_assert in each entry checks that the global's size equals its place in the block.
 * They are copied into g_fields on first use, and add_player_field may append up to 32 more
 * entries behind them. The copy functions memcpy every entry, or only the shared ones, in table
 * order. reset_player_fields drops the count to 0, so the next use refills the world's entries and
 * forgets the added ones.
 */
#include "world/player_fields.h"

#include <cstring>

#include "engine/turn_bar.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/contracts.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/credits.h"
#include "world/faxes.h"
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

// This only compiles when both sizes match, so a global whose type changes cannot silently copy
// the wrong number of bytes.
template <size_t InBlock, size_t InMemory> constexpr size_t same_size() {
    static_assert(InBlock == InMemory, "a per-player global differs from its place in the block");
    return InBlock;
}

// The entry's name is the spelling of the global, which is what the traces of add_player_field
// print when they name an entry it overlaps.
#define KV_FIELD(member, global, shared)                                                                        \
    PlayerField {                                                                                               \
        #global, offsetof(PlayerState, member), same_size<sizeof(PlayerState::member), sizeof(global)>(),       \
            static_cast<void*>(&(global)), shared                                                               \
    }
// Maps one int32 of an array member to its own global: index 2 gives the member's offset plus 8
// bytes.
#define KV_WORD(member, index, global, shared)                                                                  \
    PlayerField {                                                                                               \
        #global, offsetof(PlayerState, member) + (index) * sizeof(int32_t), same_size<4, sizeof(global)>(),     \
            static_cast<void*>(&(global)), shared                                                               \
    }

// The entries marked shared (rule notice, sponsors, ledger and the five objective-progress words)
// are the only ones the partial unpack takes.
const PlayerField kWorldFields[] = {
    KV_FIELD(tyres_fitted, g_tyres_fitted, 0),
    KV_FIELD(design_slots, g_design_slots, 0),
    KV_FIELD(design_counter, g_design_counter, 0),
    KV_FIELD(production_slots, g_production_slots, 0),
    KV_FIELD(sponsor_courted, g_courted_sponsor, 0),
    KV_FIELD(location, g_location, 0),
    KV_FIELD(trip_track, g_trip_track, 0),
    KV_FIELD(race_number, g_race_number, 0),
    KV_FIELD(tyres_loaded, g_tyres_loaded, 0),
    KV_FIELD(transporter_capacity, g_transporter_capacity, 0),
    KV_FIELD(transporter_full, g_transporter_full, 0),
    KV_FIELD(trip_pending, g_trip_pending, 0),
    KV_FIELD(calendar_cursor, g_calendar_cursor, 0),
    KV_FIELD(test_track, g_test_drive_track, 0),
    KV_FIELD(weekend_session, g_weekend_session, 0),
    KV_FIELD(test_drive_state, g_test_drive_state, 0),
    KV_FIELD(test_run, g_test_run, 0),
    KV_FIELD(departure_urgent, g_departure_urgent, 0),
    KV_FIELD(weekend_left, g_weekend_left, 0),
    KV_FIELD(last_main_state, g_last_main_state, 0),
    KV_FIELD(session_start_due, g_session_start_due, 0),
    KV_FIELD(test_track_open, g_test_track_open, 0),
    KV_FIELD(pending_event, g_pending_event, 0),
    KV_FIELD(offer_state, g_offer_state, 0),
    KV_FIELD(rule_notice, g_rule_notice, 1),
    KV_FIELD(designs, g_designs, 0),
    KV_FIELD(parts, g_parts, 0),
    KV_FIELD(sponsors, g_sponsors, 1),
    KV_FIELD(date, g_date, 0),
    KV_FIELD(tyre_stock, g_tyre_stock, 0),
    KV_FIELD(advertising_areas, g_advertising_areas, 0),
    KV_FIELD(ledger, g_ledger, 1),
    KV_FIELD(merch_products, g_merch_products, 0),
    KV_FIELD(merch_orders, g_merch_orders, 0),
    KV_FIELD(credits, g_credits, 0),
    KV_FIELD(faxes, g_faxes, 0),
    KV_FIELD(bank, g_bank_block, 0),
    KV_FIELD(calendar, g_calendar, 0),
    KV_FIELD(weekend_schedule, g_weekend_schedule, 0),
    KV_FIELD(calendar_order, g_calendar_order, 0),
    KV_WORD(objective_progress, 0, g_seasons_played, 1),
    KV_WORD(objective_progress, 1, g_drivers_title_progress, 1),
    KV_WORD(objective_progress, 2, g_constructors_title_progress, 1),
    KV_WORD(objective_progress, 3, g_season_points_progress, 1),
    KV_WORD(objective_progress, 4, g_season_places_progress, 1),
    KV_FIELD(race_notices, g_race_notices, 0),
    KV_FIELD(run_to_race_day, g_run_to_race_day, 0),
    KV_FIELD(turn_bar_x, g_turn_bar_element.x, 0),
    KV_FIELD(turn_bar_y, g_turn_bar_element.y, 0),
    KV_FIELD(unread_fax, g_unread_fax, 0),
    KV_FIELD(new_fax_count, g_new_fax_count, 0),
    KV_FIELD(pit_words, g_pit_words, 0),
    KV_FIELD(leader_settings, g_leader_settings, 0),
    KV_FIELD(track_setups, g_track_presets, 0),
    KV_FIELD(named_setups, g_named_setups, 0),
    KV_FIELD(press_flags, g_press_given, 0),
    KV_FIELD(newspaper_page, g_press_picture, 0),
    KV_FIELD(newspaper_lines, g_press_lines, 0),
};

#undef KV_FIELD
#undef KV_WORD

constexpr int32_t kWorldFieldCount = static_cast<int32_t>(std::size(kWorldFields));
// The number of entries add_player_field may append behind the world's own.
constexpr int32_t kMaxAddedFields = 32;
// The world's entries come first, at indexes below kWorldFieldCount, and the added ones follow
// them.
PlayerField g_fields[kWorldFieldCount + kMaxAddedFields];
int32_t g_field_count = 0;

// This does nothing once the world's entries are in, so added entries survive later calls; after
// reset_player_fields the count is 0 and the table is filled again.
void fill_world_fields() {
    if (g_field_count >= kWorldFieldCount) return;
    for (int32_t i = 0; i < kWorldFieldCount; ++i) g_fields[i] = kWorldFields[i];
    g_field_count = kWorldFieldCount;
}

// The ranges are half-open, so ranges that only touch do not overlap: bytes 0..7 and 8..11 pass.
bool overlaps(const PlayerField& f, size_t offset, size_t bytes) {
    return offset < f.offset + f.bytes && f.offset < offset + bytes;
}

} // namespace

const PlayerField* player_fields(int32_t& count) {
    fill_world_fields();
    count = g_field_count;
    return g_fields;
}

// Returns 1 when the entry was added or replaced, else 0. offset is tested against the block size
// first, so the size minus the offset cannot wrap and the sum of offset and bytes is never formed.
int32_t add_player_field(const char* name, size_t offset, void* global, size_t bytes) {
    fill_world_fields();
    if (global == nullptr || bytes == 0 || offset > sizeof(PlayerState) || bytes > sizeof(PlayerState) - offset) {
        plat::trace("player-fields", "%s refused: outside the block", name);
        return 0;
    }
    for (int32_t i = 0; i < g_field_count; ++i) {
        PlayerField& f = g_fields[i];
        // Only an added entry with exactly the same offset and size is replaced. This test comes
        // before the overlap test because an identical range also overlaps. An entry at the same
        // place as one of the world's own is refused as an overlap.
        if (f.offset == offset && f.bytes == bytes && i >= kWorldFieldCount) {
            f = {name, offset, bytes, global, 0};
            return 1;
        }
        if (overlaps(f, offset, bytes)) {
            plat::trace("player-fields", "%s refused: overlaps %s", name, f.name);
            return 0;
        }
    }
    // The table is only found full after the scan, so a replacement still succeeds when no room is
    // left.
    if (g_field_count == kWorldFieldCount + kMaxAddedFields) {
        plat::trace("player-fields", "%s refused: table full", name);
        return 0;
    }
    // Added entries have shared set to 0, so the partial unpack never takes them.
    g_fields[g_field_count++] = {name, offset, bytes, global, 0};
    return 1;
}

// A nonzero shared_only copies only the entries marked shared; the other bytes of the block are
// left as they were.
void copy_player_fields_out(PlayerState& block, int32_t shared_only) {
    int32_t n = 0;
    const PlayerField* fields = player_fields(n);
    auto* base = reinterpret_cast<uint8_t*>(&block);
    for (int32_t i = 0; i < n; ++i)
        if (!shared_only || fields[i].shared) std::memcpy(base + fields[i].offset, fields[i].global, fields[i].bytes);
}

// The mirror of the copy out: the block's bytes overwrite the globals, entry by entry, in table
// order.
void copy_player_fields_in(const PlayerState& block, int32_t shared_only) {
    int32_t n = 0;
    const PlayerField* fields = player_fields(n);
    const auto* base = reinterpret_cast<const uint8_t*>(&block);
    for (int32_t i = 0; i < n; ++i)
        if (!shared_only || fields[i].shared) std::memcpy(fields[i].global, base + fields[i].offset, fields[i].bytes);
}

void reset_player_fields() { g_field_count = 0; }
