// A player's designs and section-leader settings in a save: they travel
// with the player's block byte for byte, and a save whose design or leader
// words are out of range is refused whole with the game unchanged.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/files.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/part_tables.h"
#include "world/player_blocks.h"
#include "world/save_checks.h"
#include "world/player_tables.h"
#include "world/records/save_header.h"
#include "world/save_games.h"
#include "world/world_link.h"
#include "world/world_tables.h"

namespace {

// Reads the named save whole into a vector, up to 8 MiB (8u << 20 bytes), so tests can compare
// files or look at fixed offsets.
std::vector<uint8_t> save_bytes(const std::string& dos) {
    std::vector<uint8_t> bytes;
    plat::read_whole(dos, bytes, 8u << 20);
    return bytes;
}

// Each test gets its own game root, a fixed random seed of 31 and a fresh world from
// start_new_world({4}), so saved bytes come out the same on every run.
struct PlayerWordsInSaves : ::testing::Test {
    HeadlessPlatform platform;
    PlayerWordsInSaves() {
        plat::set_root(make_game_root(platform.dir));
        install_world_link();
        g_overdue_mode = kOverdueMode;
        random_seed(31);
        start_new_world({4});
    }
    // Frees the player blocks for ids 1 through kMaxPlayers so that no test sees the previous
    // test's blocks.
    ~PlayerWordsInSaves() override {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
};

TEST_F(PlayerWordsInSaves, LeaderWordsRoundTripByteForByte) {
    // Every word set to a value of its own within its range.
    LeaderSettings& s = g_leader_settings;
    s.one_setting_for_all = 0;
    s.design_page = 0;
    // Each entry gets values that differ from every other entry's, all within range. For e = 3:
    // budgets 3 and 103, aims {3, 6, 4}, shape {33, 43, 4}. Both e % 7 terms keep the last fields
    // within 1..7.
    for (int e = 0; e < kLeaderDesignEntries; ++e) {
        s.redesign_budget[e] = e;
        s.new_design_budget[e] = 100 + e;
        s.redesign_aims[e] = {e, 2 * e, 1 + e % 7};
        s.new_design_shape[e] = {30 + e, 40 + e, 7 - e % 7};
    }
    s.fuel_knob = 300;
    s.fuel_value = 147;
    s.class_order_cursor = 5;
    // The class order counts down from 8, so a swap of any two positions would show in the byte
    // comparison.
    for (int i = 0; i < kLeaderClassOrder; ++i) s.class_order[i] = 8 - i;
    s.wing_setting = 11;
    s.tunnel_cars = {1, 2, 3};
    s.material_setting = 12;
    s.resource_setting = 13;
    s.spare_quantity = 120;
    s.production_cars = {4, 5, 5};
    s.assembly_cars = {6, 7, 6};
    s.parts_bought_level = 14;
    s.stock_quantity = 1;
    s.purchasing_cars = {8, 9, 7};
    s.loaded_by_leader = 1;
    g_design_counter[4] = 37;
    // A copy taken before saving, so it can be compared with the file bytes and with the loaded
    // state.
    const LeaderSettings before = s;

    ASSERT_EQ(save_game(2, "Leaders"), 1);
    const std::vector<uint8_t> file = save_bytes("save\\SAVE.002");
    // The first player block follows the header directly, so the settings sit at
    // sizeof(SaveHeader) plus their offset in PlayerState.
    ASSERT_GE(file.size(), sizeof(SaveHeader) + sizeof(PlayerState));
    EXPECT_EQ(std::memcmp(file.data() + sizeof(SaveHeader) + offsetof(PlayerState, leader_settings), &before,
                          sizeof before),
              0);

    // Clears the settings and the counter before loading, so matching values afterwards can only
    // have come from the file.
    s = LeaderSettings{};
    g_design_counter[4] = 1;
    ASSERT_EQ(load_game(2, 1), 1);
    EXPECT_EQ(std::memcmp(&g_leader_settings, &before, sizeof before), 0);
    EXPECT_EQ(g_design_counter[4], 37);
    // Saving the loaded game again must give the first file byte for byte, which shows the load
    // lost nothing.
    ASSERT_EQ(save_game(3, "Again"), 1);
    EXPECT_EQ(save_bytes("save\\SAVE.003"), file);
}

TEST_F(PlayerWordsInSaves, BadDesignAndLeaderWordsRefuseTheSave) {
    ASSERT_EQ(save_game(3, "Good"), 1);
    const std::vector<uint8_t> good = save_bytes("save\\SAVE.003");
    // The money is changed after saving, so any refused load that still wrote part of the save
    // would show up as a different amount.
    g_teams[4].money = 4321;   // the running game differs from the save
    const std::vector<uint8_t> blocks_before(reinterpret_cast<const uint8_t*>(g_player_blocks[1]),
                                             reinterpret_cast<const uint8_t*>(g_player_blocks[1]) + sizeof(PlayerState));
    const size_t block = sizeof(SaveHeader);
    // Skips one DesignRecord to reach record 1, the second record in the table.
    const size_t design = block + offsetof(PlayerState, designs) + sizeof(DesignRecord);   // record 1
    const size_t leaders = block + offsetof(PlayerState, leader_settings);
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
        // Most cases overwrite one word. The name case writes six words (24 bytes) with no zero
        // byte among them, so the name has no end inside them.
        int32_t words = 1;
    };
    const Case cases[] = {
        {"design of kind 9", design + offsetof(DesignRecord, part_kind), 9},
        {"model 70", design + offsetof(DesignRecord, model), 70},
        {"model -1", design + offsetof(DesignRecord, model), -1},
        {"version above the family's", design + offsetof(DesignRecord, version), 50},
        {"name without its end", design + offsetof(DesignRecord, name), 0x41414141, 6},
        {"quality 6", design + offsetof(DesignRecord, quality), 6},
        {"weight level beyond 100000", design + offsetof(DesignRecord, weight_rating), 100'001},
        {"points 161", design + offsetof(DesignRecord, experience), 161},
        {"rating 101", design + offsetof(DesignRecord, stabilizing), 101},
        {"length -1", design + offsetof(DesignRecord, length_mm), -1},
        {"days beyond reason", design + offsetof(DesignRecord, development_days), 1'000'000},
        {"a design after the table's end", block + offsetof(PlayerState, designs) + 399 * sizeof(DesignRecord), 14},
        {"slot holding a finished design", block + offsetof(PlayerState, design_slots), 1},
        {"design counter 0", block + offsetof(PlayerState, design_counter) + 8, 0},
        {"delegation flag 2", leaders + offsetof(LeaderSettings, design_delegated), 2},
        {"budget 110", leaders + offsetof(LeaderSettings, redesign_budget) + 12, 110},
        {"selector region 8", leaders + offsetof(LeaderSettings, new_design_shape) + 8, 8},
        {"selector region 0", leaders + offsetof(LeaderSettings, assembly_cars) + 8, 0},
        {"fuel knob 400", leaders + offsetof(LeaderSettings, fuel_knob), 400},
        {"class order cursor 11", leaders + offsetof(LeaderSettings, class_order_cursor), 11},
        {"class 9 in the order", leaders + offsetof(LeaderSettings, class_order) + 4, 9},
        {"quantity 121", leaders + offsetof(LeaderSettings, stock_quantity), 121},
    };
    // Every case starts from a fresh copy of the good bytes, so each refused file carries exactly
    // one bad value.
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        // Writes the value little-endian into each of the case's words, 4 bytes apart.
        for (int32_t w = 0; w < c.words; ++w) plat::put_le32(bad.data() + c.offset + 4 * w, c.value);
        ASSERT_TRUE(plat::write_atomic("save\\SAVE.003", bad.data(), bad.size()));
        EXPECT_EQ(load_game(3, 0), 0) << c.what;
        // Refused for these words, not for another reason.
        const std::string trace = platform.trace_text();
        // The last "refused: " in the trace belongs to this load. Skipping its 9 characters and
        // taking 6 gives "design" or "leader", which also covers longer reasons that begin with
        // those words.
        const size_t at = trace.rfind("refused: ");
        ASSERT_NE(at, std::string::npos) << c.what;
        const std::string reason = trace.substr(at + 9, 6);
        EXPECT_TRUE(reason == "design" || reason == "leader") << c.what << ": " << reason;
        EXPECT_EQ(g_teams[4].money, 4321) << c.what;
        EXPECT_EQ(std::memcmp(g_player_blocks[1], blocks_before.data(), blocks_before.size()), 0) << c.what;
    }
    // Writing the good bytes back and loading them successfully shows the refusals came from the
    // changed words alone.
    ASSERT_TRUE(plat::write_atomic("save\\SAVE.003", good.data(), good.size()));
    EXPECT_EQ(load_game(3, 0), 1);
}

// Calls the checks directly. An all-zero design table with empty slots and counters of 1 passes,
// and so does one design in development.
TEST(PlayerChecks, ANewGamesDesignsAndLeaderWordsPass) {
    DesignRecord designs[400] = {};
    int32_t slots[10] = {};
    int32_t counters[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(check_player_designs(designs, slots, counters), nullptr);
    designs[1].part_kind = 11;
    designs[1].quality = 3;
    designs[1].year = 1997;
    designs[1].in_development = 1;
    designs[1].completion = {9, 28, 2, 1997, 0};
    // Slot 4 names design record 1. Naming the same record from slot 5 as well is refused as
    // "design slots", and a completion month of 0 is refused as "design date".
    slots[4] = 1;
    EXPECT_EQ(check_player_designs(designs, slots, counters), nullptr);
    slots[5] = 1;
    EXPECT_STREQ(check_player_designs(designs, slots, counters), "design slots") << "one design in two slots";
    slots[5] = 0;
    designs[1].completion.month = 0;
    EXPECT_STREQ(check_player_designs(designs, slots, counters), "design date");

    LeaderSettings s = {};
    // An all-zero LeaderSettings fails its check, so a block of zeroes is never taken for valid
    // leader settings.
    EXPECT_STREQ(check_leader_settings(s), "leader selectors") << "zero words are no settings";
}

} // namespace
