// One human player's block (279,884 bytes, int32 little-endian unless said):
// everything that belongs to one player while another has the turn. The
// block is written into save games as it is, so its layout is a file format.
// The current player's record is live (world/live_player.h: the game's
// per-player names refer to its members); the others wait in their blocks.
// Words no screen uses yet travel with the record as they are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"
#include "world/calendar_event.h"
#include "world/records/credit_record.h"
#include "world/records/fax_record.h"
#include "world/records/design_record.h"
#include "world/records/leader_settings.h"
#include "world/records/merch_order.h"
#include "world/records/merch_product.h"
#include "world/records/part_record.h"
#include "world/records/screen_choices.h"
#include "world/records/setup_presets.h"
#include "world/sponsor_record.h"

constexpr int kPlayerStateBytes = 279'884;
constexpr int kNewspaperLines = 4;
constexpr int kNewspaperLineBytes = 80;

struct PlayerState {
    int32_t market_first_line;           // market and history lists: first line shown
    int32_t driver_market_buttons[3];
    int32_t engineer_market_buttons[2];
    TestDriveChoices test_drive_settings;
    int32_t transporter_capacity;        // loading volume of the transporter
    int32_t transporter_full;            // the loaded volume reached the capacity
    int32_t tyres_fitted;
    int32_t design_slots[10];            // g_design_slots
    int32_t design_counter[9];           // g_design_counter
    int32_t production_slots[10];        // g_production_slots
    int32_t sponsor_courted;
    int32_t location;
    int32_t trip_track;
    int32_t choice_screen_setting;       // the two-way choice screen
    int32_t race_number;
    int16_t tyres_loaded[10];            // tyre sets on the transporter: car 1 A..D, rain; car 2 A..D, rain
    int32_t trip_pending;
    int32_t calendar_cursor;
    int32_t test_track;                  // the team's test track
    int32_t weekend_session;
    int32_t test_drive_days;
    int32_t test_drive_state;
    int32_t test_run;
    int32_t departure_urgent;
    int32_t weekend_hub_word;
    int32_t weekend_left;
    int32_t design_office_choices[4];
    int32_t last_main_state;
    int32_t session_step_flag;
    int32_t merch_selected;
    int32_t notebook_positions[6];       // page and five positions
    int32_t session_start_due;
    int32_t test_track_open;
    int32_t sponsor_views[2];            // contacts view, contracts view
    int32_t weekend_screen_words[2];
    TunnelSettings wind_tunnel_settings;
    int32_t pending_event;
    int32_t new_fax_notice;
    int32_t offer_state;
    int32_t press_flags[35];
    int32_t rule_notice;
    uint8_t session_timing[12][16];      // the race weekend's session timing records
    DesignRecord designs[400];
    PartRecord parts[1000];
    SponsorRecord sponsors[86];
    GameDate date;
    int32_t tyre_stock[6];               // word 0 and compounds 1..5
    int32_t advertising_areas[57][2];    // {sponsor, state}
    int32_t ledger[122];
    MerchProduct merch_products[21];
    MerchOrder merch_orders[100];        // the order table as kept, slot 0 unused
    CreditRecord credits[30];
    CalendarEvent calendar[400];
    int32_t weekend_schedule[10];
    int32_t calendar_order[400];
    FaxRecord faxes[41];
    BankBlock bank;
    LeaderSettings leader_settings;
    // Words 0..4: seasons played, drivers' titles, constructors' titles,
    // season points, season placings; 5..8 unused.
    int32_t objective_progress[9];
    int32_t newspaper_page;
    char newspaper_lines[kNewspaperLines][kNewspaperLineBytes];
    int32_t race_notices[9];
    int32_t run_to_race_day;
    int32_t turn_bar_x;
    int32_t turn_bar_y;
    CarSetupPreset track_setups[18];     // per-track set-up presets
    NamedSetup named_setups[20];
    int32_t session_skip[7];             // 1..6: the player sits the session out; word 0 unused, always written 0
    int32_t overview_locked;             // the turn ran out: the weekend overview's buttons do nothing
    int32_t test_run_in_progress;
    ProductionChoices production_screen;
    int32_t unread_fax;
    int32_t new_fax_count;
    int32_t pit_words[6];
    TunnelResult wind_tunnel_values[2];  // results A and B
    int32_t driver_market_sort[7];
    int32_t engineer_market_word;
    int32_t driver_market_word;
};
static_assert(sizeof(PlayerState) == kPlayerStateBytes);
static_assert(std::is_trivially_copyable_v<PlayerState> && std::is_standard_layout_v<PlayerState>);
static_assert(offsetof(PlayerState, driver_market_buttons) == 0x004);
static_assert(offsetof(PlayerState, engineer_market_buttons) == 0x010);
static_assert(offsetof(PlayerState, test_drive_settings) == 0x018);
static_assert(offsetof(PlayerState, transporter_capacity) == 0x028);
static_assert(offsetof(PlayerState, transporter_full) == 0x02C);
static_assert(offsetof(PlayerState, tyres_fitted) == 0x030);
static_assert(offsetof(PlayerState, design_slots) == 0x034);
static_assert(offsetof(PlayerState, design_counter) == 0x05C);
static_assert(offsetof(PlayerState, production_slots) == 0x080);
static_assert(offsetof(PlayerState, sponsor_courted) == 0x0A8);
static_assert(offsetof(PlayerState, location) == 0x0AC);
static_assert(offsetof(PlayerState, trip_track) == 0x0B0);
static_assert(offsetof(PlayerState, choice_screen_setting) == 0x0B4);
static_assert(offsetof(PlayerState, race_number) == 0x0B8);
static_assert(offsetof(PlayerState, tyres_loaded) == 0x0BC);
static_assert(offsetof(PlayerState, trip_pending) == 0x0D0);
static_assert(offsetof(PlayerState, calendar_cursor) == 0x0D4);
static_assert(offsetof(PlayerState, test_track) == 0x0D8);
static_assert(offsetof(PlayerState, weekend_session) == 0x0DC);
static_assert(offsetof(PlayerState, test_drive_days) == 0x0E0);
static_assert(offsetof(PlayerState, test_drive_state) == 0x0E4);
static_assert(offsetof(PlayerState, test_run) == 0x0E8);
static_assert(offsetof(PlayerState, departure_urgent) == 0x0EC);
static_assert(offsetof(PlayerState, weekend_hub_word) == 0x0F0);
static_assert(offsetof(PlayerState, weekend_left) == 0x0F4);
static_assert(offsetof(PlayerState, design_office_choices) == 0x0F8);
static_assert(offsetof(PlayerState, last_main_state) == 0x108);
static_assert(offsetof(PlayerState, session_step_flag) == 0x10C);
static_assert(offsetof(PlayerState, merch_selected) == 0x110);
static_assert(offsetof(PlayerState, notebook_positions) == 0x114);
static_assert(offsetof(PlayerState, session_start_due) == 0x12C);
static_assert(offsetof(PlayerState, test_track_open) == 0x130);
static_assert(offsetof(PlayerState, sponsor_views) == 0x134);
static_assert(offsetof(PlayerState, weekend_screen_words) == 0x13C);
static_assert(offsetof(PlayerState, wind_tunnel_settings) == 0x144);
static_assert(offsetof(PlayerState, pending_event) == 0x158);
static_assert(offsetof(PlayerState, new_fax_notice) == 0x15C);
static_assert(offsetof(PlayerState, offer_state) == 0x160);
static_assert(offsetof(PlayerState, press_flags) == 0x164);
static_assert(offsetof(PlayerState, rule_notice) == 0x1F0);
static_assert(offsetof(PlayerState, session_timing) == 0x1F4);
static_assert(offsetof(PlayerState, designs) == 0x2B4);
static_assert(offsetof(PlayerState, parts) == 0xE9F4);
static_assert(offsetof(PlayerState, sponsors) == 0x2CE54);
static_assert(offsetof(PlayerState, date) == 0x35F74);
static_assert(offsetof(PlayerState, tyre_stock) == 0x35F88);
static_assert(offsetof(PlayerState, advertising_areas) == 0x35FA0);
static_assert(offsetof(PlayerState, ledger) == 0x36168);
static_assert(offsetof(PlayerState, merch_products) == 0x36350);
static_assert(offsetof(PlayerState, merch_orders) == 0x36794);
static_assert(sizeof(PlayerState::merch_orders) == 3'200);
static_assert(offsetof(PlayerState, credits) == 0x37414);
static_assert(offsetof(PlayerState, calendar) == 0x3784C);
static_assert(offsetof(PlayerState, weekend_schedule) == 0x3B08C);
static_assert(offsetof(PlayerState, calendar_order) == 0x3B0B4);
static_assert(offsetof(PlayerState, faxes) == 0x3B6F4);
static_assert(offsetof(PlayerState, bank) == 0x42AE8);
static_assert(offsetof(PlayerState, leader_settings) == 0x42B00);
static_assert(offsetof(PlayerState, objective_progress) == 0x42CDC);
static_assert(offsetof(PlayerState, newspaper_page) == 0x42D00);
static_assert(offsetof(PlayerState, newspaper_lines) == 0x42D04);
static_assert(offsetof(PlayerState, race_notices) == 0x42E44);
static_assert(offsetof(PlayerState, run_to_race_day) == 0x42E68);
static_assert(offsetof(PlayerState, turn_bar_x) == 0x42E6C);
static_assert(offsetof(PlayerState, track_setups) == 0x42E74);
static_assert(offsetof(PlayerState, named_setups) == 0x43A44);
static_assert(offsetof(PlayerState, session_skip) == 0x44494);
static_assert(offsetof(PlayerState, overview_locked) == 0x444B0);
static_assert(offsetof(PlayerState, test_run_in_progress) == 0x444B4);
static_assert(offsetof(PlayerState, production_screen) == 0x444B8);
static_assert(offsetof(PlayerState, unread_fax) == 0x444C8);
static_assert(offsetof(PlayerState, new_fax_count) == 0x444CC);
static_assert(offsetof(PlayerState, pit_words) == 0x444D0);
static_assert(offsetof(PlayerState, wind_tunnel_values) == 0x444E8);
static_assert(offsetof(PlayerState, wind_tunnel_values[1]) == 0x44508);
static_assert(offsetof(PlayerState, driver_market_sort) == 0x44528);
static_assert(offsetof(PlayerState, engineer_market_word) == 0x44544);
static_assert(offsetof(PlayerState, driver_market_word) == 0x44548);
