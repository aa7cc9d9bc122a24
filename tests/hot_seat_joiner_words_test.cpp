// A player who joins a running game begins with a new game's words of his
// own: his block starts as a copy of the active player's, but nothing the
// active player chose on his screens (a sponsor courted, the sorts and
// pages of his rooms, the wind tunnel's and the factory's settings, the
// market's strip, the fan shop's product list), nor his notices and
// season's counts, is the newcomer's.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/files.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/game_clock.h"
#include "world/live_player.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/world_link.h"

namespace {

struct JoinerWord {
    const char* name;
    size_t offset, size;
};
#define JOINER_WORD(field) JoinerWord{#field, offsetof(PlayerState, field), sizeof(PlayerState::field)}

// The screens' words of the block (its head to the rule notice, its tail
// from the race notices) that a new game sets for a player of any team;
// the race, trip and test track words are the weekend's and the trip's.
const JoinerWord kJoinerWords[] = {
    JOINER_WORD(market_first_line),   JOINER_WORD(driver_market_buttons), JOINER_WORD(engineer_market_buttons),
    JOINER_WORD(test_drive_settings), JOINER_WORD(transporter_capacity),  JOINER_WORD(transporter_full),
    JOINER_WORD(tyres_fitted),        JOINER_WORD(design_slots),          JOINER_WORD(production_slots),
    JOINER_WORD(sponsor_courted),     JOINER_WORD(choice_screen_setting), JOINER_WORD(tyres_loaded),
    JOINER_WORD(weekend_session),     JOINER_WORD(test_drive_days),       JOINER_WORD(test_drive_state),
    JOINER_WORD(test_run),            JOINER_WORD(departure_urgent),      JOINER_WORD(weekend_hub_word),
    JOINER_WORD(weekend_left),        JOINER_WORD(design_office_choices), JOINER_WORD(last_main_state),
    JOINER_WORD(session_step_flag),   JOINER_WORD(merch_selected),        JOINER_WORD(notebook_positions),
    JOINER_WORD(session_start_due),   JOINER_WORD(test_track_open),       JOINER_WORD(sponsor_views),
    JOINER_WORD(weekend_screen_words), JOINER_WORD(wind_tunnel_settings), JOINER_WORD(pending_event),
    JOINER_WORD(new_fax_notice),      JOINER_WORD(offer_state),           JOINER_WORD(press_flags),
    JOINER_WORD(rule_notice),         JOINER_WORD(race_notices),          JOINER_WORD(run_to_race_day),
    JOINER_WORD(session_skip),        JOINER_WORD(overview_locked),       JOINER_WORD(test_run_in_progress),
    JOINER_WORD(production_screen),   JOINER_WORD(unread_fax),            JOINER_WORD(new_fax_count),
    JOINER_WORD(pit_words),           JOINER_WORD(design_counter),
    // The five progress counters of the objectives.
    JoinerWord{"objective_progress", offsetof(PlayerState, objective_progress), 5 * sizeof(int32_t)},
};

// The active player's choices and notices, each off its new game's value.
void change_active_players_words() {
    PlayerState& p = g_live_player;
    p.market_first_line = 3;
    p.driver_market_buttons[0] = 2;
    p.driver_market_buttons[1] = 4;
    p.driver_market_buttons[2] = 7;
    p.engineer_market_buttons[0] = 16;
    p.engineer_market_buttons[1] = 4;
    p.test_drive_settings = {1, 0, 2, 3 + 16 * 3};
    p.sponsor_courted = 30;
    p.choice_screen_setting = 2;
    const int32_t office[4] = {3, 2, 5, 1};
    std::memcpy(p.design_office_choices, office, sizeof office);
    const int32_t notebook[6] = {2, 3, 2, 5, 1, 1};
    std::memcpy(p.notebook_positions, notebook, sizeof notebook);
    p.sponsor_views[0] = 3;
    p.sponsor_views[1] = 2;
    p.wind_tunnel_settings = {40, 10, 5, 1, 2};
    p.offer_state = 2;
    p.rule_notice = 3;
    for (int32_t& n : p.race_notices) n = 1;
    for (int32_t s = 1; s <= 6; ++s) p.session_skip[s] = 1;
    p.overview_locked = 1;
    p.production_screen = {420, 5, 4, 2};
    const int32_t progress[5] = {1, 1, 1, 30, 2};
    std::memcpy(p.objective_progress, progress, sizeof progress);
    p.last_main_state = 3;
    p.test_track_open = 1;
    p.merch_selected = 8;
    for (int32_t& counter : p.design_counter) counter = 4;
}

std::string word_bytes(const PlayerState& p, const JoinerWord& w) {
    return std::string(reinterpret_cast<const char*>(&p) + w.offset, w.size);
}

// A one-player game of team 9 in a game folder of the test's own, its
// questions answered unseen; the players' blocks let go at the end.
struct JoinerWorld {
    HeadlessPlatform platform;
    JoinerWorld() {
        plat::set_root(make_game_root(platform.dir));
        install_world_link();
        g_overdue_mode = kOverdueMode;
        random_seed(4711);
        start_new_world({9});
    }
    ~JoinerWorld() {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
        g_overdue_mode = 0;
    }
};

TEST(JoiningPlayer, BeginsWithANewGamesScreenWordsNotTheActivePlayers) {
    JoinerWorld world;
    const auto fresh = std::make_unique<PlayerState>(g_live_player);
    change_active_players_words();
    const auto active = std::make_unique<PlayerState>(g_live_player);

    ASSERT_EQ(join_running_game(2), 2);
    ASSERT_NE(g_player_blocks[2], nullptr);
    const PlayerState& newcomer = *g_player_blocks[2];
    for (const JoinerWord& w : kJoinerWords) {
        EXPECT_EQ(word_bytes(newcomer, w), word_bytes(*fresh, w)) << "the newcomer's " << w.name;
        EXPECT_EQ(word_bytes(g_live_player, w), word_bytes(*active, w)) << "the active player's " << w.name;
    }
}

// What a player id leaves in its working files (a notebook page, a
// telemetry recording) is not found by the next manager on the id: neither
// after the player is removed, nor when a newcomer takes an id whose files
// lie there.
TEST(JoiningPlayer, FindsNoNotebookPageOrRecordingOfTheManagerBeforeOnHisId) {
    JoinerWorld world;
    const auto leave_files_of = [](int32_t id) {
        const std::vector<uint8_t> page(4'000, 'a');
        ASSERT_TRUE(plat::write_atomic("save\\NOTIZEN" + std::to_string(id) + ".TMP", page.data(), page.size()));
        const std::vector<uint8_t> recording(7'580, 0);
        ASSERT_TRUE(plat::write_atomic("save\\te0" + std::to_string(id) + "0005.000", recording.data(), recording.size()));
    };
    const auto files_of = [](int32_t id) {
        std::vector<uint8_t> page;
        const std::string notebook = "save\\NOTIZEN" + std::to_string(id) + ".TMP";
        if (plat::file_exists(notebook)) {
            EXPECT_TRUE(plat::read_whole(notebook, page, 1 << 20));
        }
        return page.size() + (plat::file_exists("save\\te0" + std::to_string(id) + "0005.000") ? 1 : 0);
    };

    // Taken: the id's files lie there when the newcomer comes.
    leave_files_of(2);
    ASSERT_EQ(join_running_game(2), 2);
    EXPECT_EQ(files_of(2), 0u) << "the newcomer's own files are empty";

    // Freed: the active player removed, his id's files go with him.
    leave_files_of(2);
    leave_files_of(1);
    ASSERT_EQ(g_turn_order[2], 2);
    pack_player_state(0, g_turn_position);
    g_turn_position = 2;
    unpack_player_state(0, g_turn_position);
    g_current_team = g_player_team[2];
    remove_current_player();
    EXPECT_EQ(files_of(2), 0u) << "the removed player's files";
    EXPECT_NE(files_of(1), 0u) << "the player who stays keeps his";
}

} // namespace
