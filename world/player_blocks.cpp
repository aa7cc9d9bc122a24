#include "world/player_blocks.h"

#include <cstring>
#include <type_traits>

#include "engine/fades.h"
#include "engine/screen_loop_words.h"
#include "engine/random.h"
#include "engine/turn_bar.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/contracts.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/live_player.h"
#include "world/ledger.h"
#include "world/location_words.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/new_game.h"
#include "world/office_services.h"
#include "world/objectives.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/player_tables.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/stats_services.h"
#include "world/service_calls.h"
#include "world/test_drive_state.h"
#include "world/weekend_seats.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

PlayerState* g_player_blocks[kMaxPlayers + 1] = {};
PlayerState* g_player_state = nullptr;
namespace {

struct PlayerBlocks {
    int32_t live_player_tables[kMaxPlayers + 1] = {};
    int32_t turn_start_pending = 0;
    int32_t missed_race_count = 0;
};
PlayerBlocks g_player_block_words;

} // namespace

int32_t (&g_live_player_tables)[kMaxPlayers + 1] = g_player_block_words.live_player_tables;
int32_t& g_turn_start_pending = g_player_block_words.turn_start_pending;
int32_t& g_missed_race_count = g_player_block_words.missed_race_count;

namespace {

// Day steps a departing player's clock may run to the next change of
// player; a calendar that lost the event must not hold the game for ever.
constexpr int32_t kLeaveRunDays = 400;
constexpr int32_t kTurnSignalChange = 8000;

template <class A, class B>
void copy_same(A& to, const B& from) {
    static_assert(sizeof(A) == sizeof(B) && std::is_trivially_copyable_v<A>);
    std::memcpy(&to, &from, sizeof to);
}

void mark_live_tables(int32_t id) {
    for (int32_t q = 1; q <= kMaxPlayers; ++q) g_live_player_tables[q] = q == id ? 1 : 0;
}

bool valid_id(int32_t id) { return id >= 1 && id <= kMaxPlayers; }

} // namespace

int32_t player_at_position(int32_t position) {
    if (position < 1 || position > kMaxPlayers) return 0;
    const int32_t id = g_turn_order[position];
    return valid_id(id) ? id : 0;
}

// The turn bar is the engine's element; its place is the player's.
void store_live_player(PlayerState& b) {
    g_live_player.turn_bar_x = g_turn_bar_element.x;
    g_live_player.turn_bar_y = g_turn_bar_element.y;
    b = g_live_player;
    b.session_skip[0] = 0;
}

void take_live_player(const PlayerState& b) {
    g_live_player = b;
    g_turn_bar_element.x = b.turn_bar_x;
    g_turn_bar_element.y = b.turn_bar_y;
}

// What the players share while the race is evaluated for each of them.
void take_shared_words(const PlayerState& b) {
    copy_same(g_live_player.ledger, b.ledger);
    copy_same(g_live_player.sponsors, b.sponsors);
    copy_same(g_live_player.objective_progress, b.objective_progress);
    g_live_player.rule_notice = b.rule_notice;
}

void pack_player_state(int32_t allocate, int32_t position) {
    const int32_t id = player_at_position(position);
    if (id == 0) return;
    if (allocate || g_player_blocks[id] == nullptr) {
        delete g_player_blocks[id];
        g_player_blocks[id] = new PlayerState{};
    }
    g_player_state = g_player_blocks[id];
    store_live_player(*g_player_state);
}

void unpack_player_state(int32_t mode, int32_t position) {
    const int32_t id = player_at_position(position);
    if (id == 0 || g_player_blocks[id] == nullptr) {
        plat::trace("hot-seat", "no block at position %d", position);
        return;
    }
    g_player_state = g_player_blocks[id];
    if (mode == 2) {
        take_shared_words(*g_player_state);
        return;
    }
    mark_live_tables(id);
    take_live_player(*g_player_state);
}

void switch_player_tables(int32_t id) {
    if (g_player_count == 1 || !valid_id(id) || g_player_blocks[id] == nullptr) return;
    copy_same(g_live_player.parts, g_player_blocks[id]->parts);
    copy_same(g_live_player.designs, g_player_blocks[id]->designs);
    mark_live_tables(id);
}

void free_player_block(int32_t id) {
    if (!valid_id(id)) return;
    if (g_player_state == g_player_blocks[id]) g_player_state = nullptr;
    delete g_player_blocks[id];
    g_player_blocks[id] = nullptr;
}

void hand_team_to_computer() {
    if (!has_current_team()) return;
    TeamRecord& team = g_teams[g_current_team];
    // The race entries become computer cars.
    for (int32_t entry : team.race_entries) {
        if (entry < 0 || entry >= kCarSlotCount) continue;
        g_car_slots[entry].owner_code = 0;
        g_car_slots[entry].owner_team = 0;
    }
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t seated = team.driver_slots[seat];
        if (seated == 0) {
            // No free driver left: the seat stays empty rather than taking record 0.
            const int32_t d = best_free_driver_any();
            if (d < 1 || d > kDriverCount) continue;
            team.pending_drivers[seat] = d;
            g_drivers[d].pending_team = g_current_team;
            start_driver_contract(g_current_team, d);
            g_drivers[d].contract_months = count_months_to_season_end(g_date.month) + 1;
            assign_start_numbers();
            g_drivers[d].season_start_number = g_drivers[d].start_number;
            add_team_history_name(g_drivers[d].short_name);
        } else if (seated >= 1 && seated <= kDriverCount && g_drivers[seated].contract_months < 4) {
            g_drivers[seated].contract_months += 12;
        }
    }
    if (team.engine == 0) team.engine = random_range(2, 10);
}

namespace {

// A player id's working files are its manager's alone: an id freed or
// taken in a running game keeps no notebook page or telemetry recording of
// the one before (a save and a load would have emptied them as well).
void forget_player_files(int32_t id) {
    call_service("office", g_office_services.clear_player_notebook, "clear_player_notebook", id);
    call_service("stats", g_stats_services.remove_player_recordings, "remove_player_recordings", id);
}

} // namespace

void remove_current_player() {
    const int32_t old_position = g_turn_position;
    const int32_t id = player_at_position(old_position);
    if (id == 0) return;
    if (g_player_team[id] != 0) g_current_team = g_player_team[id];
    g_skip_monthly_finance = 1;

    // The player who moves the world runs it on to the next change of player.
    if (players_in_step()) {
        g_overdue_mode = kOverdueMode;
        for (int32_t day = 0; g_turn_signal < kTurnSignalChange && day < kLeaveRunDays; ++day) {
            advance_clock_hours(24, g_date);
            if (g_pending_event) handle_calendar_event(kAtDevelopmentSite);
            if (g_career_over) break;
        }
        g_turn_signal = 0;
        g_overdue_mode = 0;
    }

    if (has_current_team() && g_teams[g_current_team].missed_race == 1) {
        --g_missed_race_count;
        g_teams[g_current_team].missed_race = 0;
    }
    g_player_team[id] = 0;
    free_player_block(id);
    forget_player_files(id);
    hand_team_to_computer();

    for (int32_t p = old_position; p < kMaxPlayers; ++p) g_turn_order[p] = g_turn_order[p + 1];
    --g_player_count;
    --g_players_left;

    if (g_players_left == 1) {
        g_turn_start_pending = 1;
        g_sub_screen_open = 0;
        shuffle_player_order();
    } else if (g_turn_position > g_player_count) {
        shuffle_player_order();
    }
    unpack_player_state(0, g_turn_position);
    g_current_team = g_player_team[player_at_position(g_turn_position)];

    if (g_player_count < old_position && g_date.month > 2 && !g_season_ended) {
        if (g_missed_race_count == g_player_count) {
            call_service("calendar", g_calendar_services.simulate_race_offscreen, "simulate_race_offscreen");
            shuffle_player_order();
            unpack_player_state(0, g_turn_position);
            g_current_team = g_player_team[player_at_position(g_turn_position)];
            g_game_state = g_location == kAtDevelopmentSite ? kStateDevelopmentSite : kStateHeadquarters;
        } else {
            g_game_state = kStateRaceWeekend;
        }
        g_next_screen = 1;
        g_site_leave = 1;
        g_hq_leave = 1;
    } else {
        g_game_state = g_location == kAtDevelopmentSite ? kStateDevelopmentSite : kStateHeadquarters;
        g_hq_screen = 2;
        g_site_screen = 1;
    }
    g_turn_start_pending = 1;

    if (g_players_left == 1) g_hot_seat = 0;
    g_screen_done = 1;
    if (g_active_leave_flag) *g_active_leave_flag = 1;
    g_skip_monthly_finance = 0;
}

namespace {

// The newcomer's race weekend is the others': after the season's last race
// the tracks carry the next season already. Only a week that lies in a year
// before today's is moved on a year.
void schedule_newcomer_weekend() {
    const int32_t race = g_race_number >= 1 && g_race_number <= kTrackCount ? g_race_number : 1;
    const TrackRecord kept_track = g_tracks[race];
    if (g_tracks[race].race_week.year < g_date.year) g_tracks[race].race_week.year += 1;
    schedule_race_weekend();
    g_tracks[race] = kept_track;
}

// The events of the newcomer's calendar that today has passed run for him
// now, unseen and one after another, as overdue events do: he may be due
// to travel, or have missed the start, marked and fined as any player who
// missed it, so that the race-day change of player runs the race off screen
// or hands on to those who travelled. What they set for his team and his
// record is his; the active player's turn, screen and weekend day are not
// his events' to change.
void run_newcomer_past_events(int32_t team) {
    const int32_t kept_team = g_current_team;
    const int32_t kept_signal = g_turn_signal;
    const int32_t kept_done = g_screen_done;
    const int32_t kept_day = g_session_day_reached;
    const int32_t kept_faded = g_screen_faded_out;
    const int32_t kept_overdue = g_overdue_mode;
    const int32_t location = g_location;
    g_current_team = team;
    g_screen_faded_out = 0;
    for (int32_t guard = 0; guard < kCalendarSlots && calendar_head_overdue(g_date); ++guard) {
        const int32_t head = calendar_head();
        g_overdue_mode = kOverdueMode;
        g_pending_event = head;
        plat::trace("options", "newcomer's past event kind %d", g_calendar[head].kind);
        handle_calendar_event(location);
        if (g_pending_event == head) remove_calendar_event(head);
        g_pending_event = 0;
    }
    g_overdue_mode = kept_overdue;
    g_screen_faded_out = kept_faded;
    g_session_day_reached = kept_day;
    g_screen_done = kept_done;
    g_turn_signal = kept_signal;
    g_current_team = kept_team;
}

} // namespace

int32_t held_team(int32_t id) {
    if (!valid_id(id)) return 0;
    if (g_player_team[id] != 0) return g_player_team[id];
    return ask_service("weekend-seat", g_weekend_seat_services.kept_team, "kept_team", int32_t{0}, id);
}

int32_t first_free_player_id() {
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (held_team(id) == 0) return id;
    return 0;
}

int32_t join_running_game(int32_t team) {
    // g_players_left counts every player; a race weekend or test run that
    // runs keeps the count of those who take part in g_player_count.
    if (team < 1 || team > kTeamCount || g_players_left >= kMaxPlayers) return 0;
    const int32_t id = first_free_player_id();
    if (id == 0) return 0;
    for (int32_t p = 1; p <= kMaxPlayers; ++p)
        if (held_team(p) == team) return 0;
    // A player alone who let this race's start pass is counted but not
    // marked (the mark is a hot-seat word): marked now, his turn's end runs
    // him on to race day as any player's who missed it.
    if (g_players_left == 1 && g_missed_race_count > 0 && has_current_team())
        g_teams[g_current_team].missed_race = 1;
    forget_player_files(id);
    const int32_t seat = ask_service("weekend-seat", g_weekend_seat_services.seat_newcomer, "seat_newcomer",
                                     int32_t{kNoWeekendRuns}, id, team);
    ++g_players_left;
    // The last turn position, behind the players a running weekend seats.
    const int32_t position = g_players_left;
    g_player_team[id] = team;
    g_turn_order[position] = id;
    for (int32_t car = 0; car < 2; ++car) {
        const int32_t entry = g_teams[team].race_entries[car];
        if (entry < 0 || entry >= kCarSlotCount) continue;
        g_car_slots[entry].owner_team = team;
        g_car_slots[entry].owner_code = 2 * (id - 1) + car;
    }
    // His race is the season's, not the track of a test run that runs.
    const int32_t race = season_race_number();
    pack_player_state(1, position);
    pack_player_state(0, g_turn_position);
    set_up_player_team(id);
    g_race_number = race;
    // He is at home, wherever the active player stands.
    if (g_location != kAtDevelopmentSite) g_location = kAtHeadquarters;

    // The newcomer's calendar: this race's weekend, its past run for him,
    // and the new year.
    clear_calendar();
    schedule_newcomer_weekend();
    add_calendar_event(GameDate{1, 1, 1, g_date.year + 1, 0}, kNewYearEvent, 1, 1, 0);
    run_newcomer_past_events(team);
    // The race of the weekend that runs is run without him, who missed its
    // start; its evaluation gives him the next race's week.
    if (seat == kSeatedAtHomeDuringRaceWeekend) remove_race_week_events();

    pack_player_state(0, position);
    unpack_player_state(0, g_turn_position);
    // The race weekend keeps his team aside until it ends, as theirs who did
    // not travel; a weekend or test run counts him among those it gives back.
    if (seat == kSeatedAtHomeDuringRaceWeekend) g_player_team[id] = 0;
    if (seat == kNoWeekendRuns) g_player_count = position;
    // A race weekend keeps its turns as they are: the hot seat with the
    // newcomer begins when it ends.
    if (seat != kSeatedAtHomeDuringRaceWeekend) g_hot_seat = 1;
    plat::trace("options", "player %d joins with team %d%s", id, team,
                seat == kSeatedAtHomeDuringRaceWeekend ? ", at home during the race weekend"
                : seat == kSeatedDuringTestRun       ? " during the test run"
                                                     : "");
    return id;
}

void reset_player_block_words() { g_player_block_words = PlayerBlocks{}; }
