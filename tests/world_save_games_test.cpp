// Save games and the players' blocks on the generated world: a save loaded
// and saved again gives the same bytes, every byte of the stored records
// has its rule, damaged saves (a field of every group out of its range) are
// refused with the running game unchanged, the game's own saves through a
// season pass, an interrupted save keeps the slot's previous
// save, blocks of two players round-trip, and the turn test that decides
// who moves the shared world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/random.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "save_rules_support.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "engine/fades.h"
#include "world/game_dates.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/computer_teams.h"
#include "world/contracts.h"
#include "world/design_store.h"
#include "world/hub_words.h"
#include "world/locations.h"
#include "world/ledger.h"
#include "world/race_evaluation.h"
#include "world/new_game.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "world/player_blocks.h"
#include "world/live_player.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "race/race_weekend.h"
#include "world/records/save_header.h"
#include "world/records/save_tables.h"
#include "world/save_checks.h"
#include "world/save_ranges.h"
#include "world/weekend_state.h"
#include "world/regulations.h"
#include "world/save_commit.h"
#include "world/records/season_history.h"
#include "world/records/team_stat_block.h"
#include "world/save_games.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/save_slots.h"
#include "screens/start_menu.h"
#include "world/world_database.h"
#include "world/world_link.h"
#include "world/world_tables.h"
#include "development/design_office_screen.h"
#include "development/production_orders.h"
#include "development/services.h"
#include "development/test_drive.h"
#include "development/wind_tunnel.h"
#include "engine/turn_bar.h"
#include "office/market_screens.h"
#include "office/notebook_screen.h"
#include "office/sponsor_contacts.h"
#include "office/two_way_choice_screen.h"
#include "race/weekend_words.h"
#include "world/objectives.h"
#include "world/multiplayer_settings.h"
#include "world/pit_options.h"
#include "screens/start_setup.h"
#include "world/setup_presets.h"

namespace {

namespace fs = std::filesystem;

void start_world(int32_t team_1, int32_t team_2 = 0, int32_t team_3 = 0) {
    random_seed(4711);
    if (team_3 != 0) start_new_world({team_1, team_2, team_3});
    else if (team_2 != 0) start_new_world({team_1, team_2});
    else start_new_world({team_1});
}

std::vector<uint8_t> save_file_bytes(const std::string& dos) {
    std::vector<uint8_t> bytes;
    plat::read_whole(dos, bytes, 8u << 20);
    return bytes;
}

void write_file(const std::string& dos, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(plat::write_atomic(dos, bytes.data(), bytes.size()));
}

// The state a load must not touch when it refuses, table by table.
template <class Table>
void for_each_world_table(Table table) {
    table("teams", g_teams, sizeof g_teams);
    table("drivers", g_drivers, sizeof g_drivers);
    table("car slots", g_car_slots, sizeof g_car_slots);
    table("engines", g_engines, sizeof g_engines);
    table("car set-ups", g_car_setups, sizeof g_car_setups);
    table("parts", g_parts, sizeof g_parts);
    table("date", &g_date, sizeof g_date);
    table("ledger", g_ledger, sizeof g_ledger);
    table("player teams", g_player_team, sizeof g_player_team);
    table("turn order", g_turn_order, sizeof g_turn_order);
    table("player count", &g_player_count, sizeof g_player_count);
    for (PlayerState* b : g_player_blocks)
        if (b != nullptr) table("player block", b, sizeof *b);
}

std::string world_fingerprint() {
    std::string s;
    for_each_world_table([&](const char*, const void* p, size_t n) { s.append(static_cast<const char*>(p), n); });
    return s;
}

// The first table that is no longer as in the fingerprint, "" when none:
// compared in place, for the cases that look after every refused load
// (a fingerprint of some megabytes made each time was most of their time).
std::string world_change_since(const std::string& fingerprint) {
    std::string changed;
    size_t at = 0;
    for_each_world_table([&](const char* name, const void* p, size_t n) {
        if (changed.empty() && (at + n > fingerprint.size() || std::memcmp(fingerprint.data() + at, p, n) != 0))
            changed = name;
        at += n;
    });
    if (changed.empty() && at != fingerprint.size()) changed = "player blocks";
    return changed;
}

// Loads the bytes as slot 3; the refusal's reason from the trace, "" when loaded.
std::string load_slot_3(HeadlessPlatform& platform, const std::vector<uint8_t>& bytes) {
    EXPECT_TRUE(plat::write_atomic("save\\SAVE.003", bytes.data(), bytes.size()));
    const size_t before = platform.trace_text().size();
    if (load_game(3, 0) == 1) return "";
    const std::string trace = platform.trace_text().substr(before);
    const size_t at = trace.find("refused: ");
    return at == std::string::npos ? "?" : trace.substr(at + 9, trace.find('\n', at) - at - 9);
}

struct SaveGames : ::testing::Test {
    HeadlessPlatform platform;
    SaveGames() {
        plat::set_root(make_game_root(platform.dir));
        install_world_link();
        g_overdue_mode = kOverdueMode;   // message boxes answer unseen
    }
    ~SaveGames() override {
        g_save_step_hook = nullptr;
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
    }
};

TEST_F(SaveGames, OnePlayerGameSavedLoadedAndSavedAgainGivesTheSameFiles) {
    start_world(9);
    // One season (of no races yet) and a cut-off rest.
    std::vector<uint8_t> history(13'128 + 100, 7);
    SeasonHistory season{};
    season.year = 1997;
    std::memcpy(history.data(), &season, sizeof season);
    write_file("save\\HISTORY.TMP", history);
    write_file("save\\NOTIZEN1.TMP", std::vector<uint8_t>(8'000, 3));
    plat::remove_file("save\\TEAMSTAT.TMP");
    write_file("save\\TEAMSTAT.003", std::vector<uint8_t>(4'724, 1));   // a stale copy goes

    ASSERT_EQ(save_game(3, "Season one"), 1);
    const std::vector<uint8_t> first = save_file_bytes("save\\SAVE.003");
    ASSERT_EQ(first.size(), kSaveFixedBytes + sizeof(PlayerState));
    EXPECT_EQ(save_file_bytes("save\\HISTORY.003").size(), 13'128u);
    EXPECT_EQ(save_file_bytes("save\\NOTIZEN1.003").size(), 8'000u);
    EXPECT_FALSE(plat::file_exists("save\\TEAMSTAT.003"));
    EXPECT_EQ(g_save_slots.state[3], 2 * 9 - 1);
    EXPECT_STREQ(g_save_slots.name[3], "Season one");

    // The running game moves on and its working files change; the load
    // brings back the saved state and the slot's copies.
    const std::string saved_world = world_fingerprint();
    g_teams[9].money = 1;
    advance_clock_hours(24 * 40, g_date);
    g_player_blocks[1]->ledger[5] = 99;
    plat::remove_file("save\\HISTORY.TMP");
    write_file("save\\NOTIZEN1.TMP", std::vector<uint8_t>(4'000, 9));
    write_file("save\\TEAMSTAT.TMP", std::vector<uint8_t>(4'724, 2));

    ASSERT_EQ(load_game(3, 1), 1);
    EXPECT_EQ(world_fingerprint(), saved_world);
    EXPECT_EQ(g_just_loaded, 1);
    EXPECT_EQ(g_last_slot, 3);
    EXPECT_EQ(save_file_bytes("save\\HISTORY.TMP"), std::vector<uint8_t>(history.begin(), history.begin() + 13'128));
    EXPECT_EQ(g_saved_copies_damaged, 0);
    EXPECT_EQ(save_file_bytes("save\\NOTIZEN1.TMP"), std::vector<uint8_t>(8'000, 3));
    EXPECT_FALSE(plat::file_exists("save\\TEAMSTAT.TMP"));
    for (int32_t t = 1; t <= kTrackCount; ++t) EXPECT_EQ(g_tracks[t].race_week.year, 1997) << t;

    ASSERT_EQ(save_game(4, "Season one again"), 1);
    EXPECT_EQ(save_file_bytes("save\\SAVE.004"), first);

    // The slot table on disk names both slots.
    g_save_slots = {};
    ASSERT_EQ(load_save_slot_table(), 1);
    EXPECT_EQ(g_save_slots.state[4], 17);
    EXPECT_STREQ(g_save_slots.name[4], "Season one again");
    EXPECT_EQ(g_save_slots.state[5], kSaveSlotEmpty);
}

TEST_F(SaveGames, DamagedSavesAreRefusedAndTheGameIsUnchanged) {
    start_world(9);
    ASSERT_EQ(save_game(3, "Good"), 1);
    const std::vector<uint8_t> good = save_file_bytes("save\\SAVE.003");
    write_file("save\\HISTORY.TMP", std::vector<uint8_t>(13'128, 5));
    g_teams[9].money = 12345;   // the running game differs from the save
    const std::string before = world_fingerprint();

    const size_t block = sizeof(SaveHeader);
    const size_t tables = block + sizeof(PlayerState);
    auto word_at = [](size_t offset, int32_t value) {
        return [=](std::vector<uint8_t>& b) { plat::put_le32(b.data() + offset, value); };
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"one byte long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"header only", [&](std::vector<uint8_t>& b) { b.resize(block); }},
        {"two players, one block", word_at(offsetof(SaveHeader, player_team) + 4, 5)},
        {"player count 2", word_at(offsetof(SaveHeader, player_count), 2)},
        {"team 25", word_at(offsetof(SaveHeader, player_team), 25)},
        {"turn position 0", word_at(offsetof(SaveHeader, turn_position), 0)},
        {"turn order id 7", word_at(offsetof(SaveHeader, turn_order), 7)},
        {"current team not the player's", word_at(offsetof(SaveHeader, current_team), 4)},
        {"car count 31", word_at(offsetof(SaveHeader, car_slot_count), 31)},
        {"race number 99", word_at(block + offsetof(PlayerState, race_number), 99)},
        {"month 13", word_at(block + offsetof(PlayerState, date) + offsetof(GameDate, month), 13)},
        {"calendar index 400", word_at(block + offsetof(PlayerState, calendar_order) + 8, 400)},
        {"production slot -1", word_at(block + offsetof(PlayerState, production_slots), -1)},
        {"part of design 400", word_at(block + offsetof(PlayerState, parts) + sizeof(PartRecord) + 56, 400)},
        {"driver of team 20", word_at(tables + sizeof(DriverRecord) + offsetof(DriverRecord, team), 20)},
        {"race number 18", word_at(block + offsetof(PlayerState, race_number), 18)},
        {"design weight overflowing",
         word_at(block + offsetof(PlayerState, designs) + sizeof(DesignRecord) + offsetof(DesignRecord, weight_rating),
                 0x7fffffff)},
        {"part condition not a number",
         word_at(block + offsetof(PlayerState, parts) + sizeof(PartRecord) + offsetof(PartRecord, condition_exact),
                 0x7fc00000)},
        {"sponsor state 44",
         word_at(block + offsetof(PlayerState, sponsors) + 3 * sizeof(SponsorRecord) +
                     offsetof(SponsorRecord, contract_state),
                 44)},
        {"advertising area of sponsor 99", word_at(block + offsetof(PlayerState, advertising_areas) + 8, 99)},
        {"set-up part index 1000",
         word_at(offsetof(SaveHeader, car_setups) + 6 * sizeof(CarSetup) + offsetof(CarSetup, part_records) + 4, 1000)},
        {"driver photo 200", word_at(tables + 3 * sizeof(DriverRecord) + offsetof(DriverRecord, photo), 200)},
        {"driver demand class 7", word_at(tables + 5 * sizeof(DriverRecord) + offsetof(DriverRecord, demand_class), 7)},
        {"driver's last agreed demand negative",
         word_at(tables + 6 * sizeof(DriverRecord) + offsetof(DriverRecord, last_agreed_demand), -1)},
        {"engineer extra units 10",
         word_at(tables + sizeof g_drivers + 2 * sizeof(EngineerRecord) + offsetof(EngineerRecord, extra_units), 10)},
        {"engineer's last agreed demand negative",
         word_at(tables + sizeof g_drivers + 3 * sizeof(EngineerRecord) + offsetof(EngineerRecord, last_agreed_demand), -5)},
        {"team class 55",
         word_at(tables + sizeof g_drivers + sizeof g_engineers + 4 * sizeof(TeamRecord) + offsetof(TeamRecord, class_copy), 55)},
        {"building type 9",
         word_at(tables + sizeof g_drivers + sizeof g_engineers + 9 * sizeof(TeamRecord) + offsetof(TeamRecord, buildings) +
                     sizeof(BuildingSlot) + offsetof(BuildingSlot, type),
                 9)},
        {"team strength infinite",
         word_at(tables + sizeof g_drivers + sizeof g_engineers + 2 * sizeof(TeamRecord) +
                     offsetof(TeamRecord, strength_float),
                 0x7f800000)},
        {"team's race entry 30",
         word_at(tables + sizeof g_drivers + sizeof g_engineers + 9 * sizeof(TeamRecord) + offsetof(TeamRecord, race_entries), 30)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        c.damage(bad);
        write_file("save\\SAVE.003", bad);
        EXPECT_EQ(load_game(3, 0), 0) << c.what;
        EXPECT_EQ(world_change_since(before), "") << c.what;
        EXPECT_EQ(save_file_bytes("save\\HISTORY.TMP").size(), 13'128u) << c.what;
    }
    EXPECT_EQ(count_of(platform.trace_text(), "load-game 3 refused"), static_cast<int>(std::size(cases)));

    plat::remove_file("save\\SAVE.003");
    EXPECT_EQ(load_game(3, 0), 0);
    EXPECT_EQ(world_fingerprint(), before);
    EXPECT_EQ(load_game(7, 0), 0) << "an empty slot loads nothing";
}

struct Killed {};

// The files of slot 3 (its telemetry copies among them) and its entry in
// the slot table, as one value.
struct SlotSet {
    std::vector<uint8_t> save, history, notebook;
    std::map<std::string, std::vector<uint8_t>> recordings;
    int32_t state = 0;
    std::string name;
    bool operator==(const SlotSet&) const = default;
};

// A folder's file names in capitals.
std::map<std::string, std::vector<uint8_t>> files_matching(const char* pattern) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& f : plat::list_matching(pattern)) {
        std::string name = f.filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out[name] = save_file_bytes("save\\" + name);
    }
    return out;
}

// What the next start finds in the slot, after it finished or dropped an
// interrupted save.
SlotSet slot_3_set() {
    g_save_slots = {};
    load_save_slot_table();
    return {save_file_bytes("save\\SAVE.003"), save_file_bytes("save\\HISTORY.003"),
            save_file_bytes("save\\NOTIZEN1.003"), files_matching("save\\te??03??.???"), g_save_slots.state[3],
            g_save_slots.name[3]};
}

// Player 1's working recordings: track -> contents.
void put_recordings(std::initializer_list<std::pair<int, uint8_t>> tracks) {
    plat::remove_matching("save\\te0100??.???");
    for (const auto& [track, fill] : tracks) {
        char name[32];
        std::snprintf(name, sizeof name, "save\\te0100%02d.000", track);
        write_file(name, std::vector<uint8_t>(7'580 + 4'228, fill));
    }
}

// Killed before each file operation of a save (and with the temporary files
// a write cut short leaves): the next start finds the slot's whole old set
// or its whole new one, telemetry copies included, which loads as that game
// with its recordings; nothing staged or temporary stays in the folder.
TEST_F(SaveGames, ASaveKilledAtAnyStepLeavesTheWholeOldOrTheWholeNewSlot) {
    start_world(9);
    write_file("save\\HISTORY.TMP", std::vector<uint8_t>(13'128, 5));
    write_file("save\\NOTIZEN1.TMP", std::vector<uint8_t>(4'000, 6));
    put_recordings({{5, 1}, {7, 2}});
    ASSERT_EQ(save_game(3, "Old"), 1);
    const SlotSet old_set = slot_3_set();
    ASSERT_EQ(old_set.recordings.size(), 2u);
    const auto old_files = files_matching("save\\*.*");

    // The new game differs in the save, the history copy, the notebook (none
    // now), its recordings (one changed, one gone, one new) and the slot's
    // name and team.
    static int32_t steps = 0;
    g_save_step_hook = [](int32_t step) { steps = std::max(steps, step); };
    auto change_game = [&] {
        g_teams[9].money = 777;
        g_current_team = g_player_team[1] = 4;
        write_file("save\\HISTORY.TMP", std::vector<uint8_t>(2 * 13'128, 8));
        plat::remove_file("save\\NOTIZEN1.TMP");
        put_recordings({{5, 3}, {9, 4}});
    };
    change_game();
    ASSERT_EQ(save_game(3, "New"), 1);
    const SlotSet new_set = slot_3_set();
    const int32_t total = steps;
    ASSERT_GT(total, 12);
    ASSERT_FALSE(new_set == old_set);

    auto put_back_old = [&] {
        for (const auto& f : plat::list_matching("save\\*.*")) std::filesystem::remove(f);
        for (const auto& [name, bytes] : old_files) write_file("save\\" + name, bytes);
        ASSERT_EQ(slot_3_set(), old_set);
    };
    static int32_t kill_at = 0;
    g_save_step_hook = [](int32_t step) {
        if (step != kill_at) return;
        // A write in progress leaves its temporary file.
        write_file("save\\SAVE.003.NEW.tmp~", {1, 2, 3});
        write_file("save\\COMMIT.003.tmp~", {1});
        throw Killed{};
    };
    int32_t olds = 0, news = 0;
    for (kill_at = 1; kill_at <= total; ++kill_at) {
        put_back_old();
        change_game();
        EXPECT_THROW(save_game(3, "New"), Killed) << kill_at;
        // The next start finishes or drops what the killed save left.
        const SlotSet found = slot_3_set();
        EXPECT_TRUE(found == old_set || found == new_set) << "killed at step " << kill_at;
        olds += found == old_set;
        news += found == new_set;
        for (const char* left : {"save\\*.NEW", "save\\*.tmp~", "save\\COMMIT.*"})
            EXPECT_TRUE(plat::list_matching(left).empty()) << left << " after a kill at step " << kill_at;
        ASSERT_EQ(load_game(3, 1), 1) << kill_at;
        EXPECT_EQ(g_current_team, found == new_set ? 4 : 9) << kill_at;
        std::map<std::string, std::vector<uint8_t>> restored;
        for (const auto& [name, bytes] : files_matching("save\\te0100??.???")) restored["TE0103" + name.substr(6)] = bytes;
        EXPECT_EQ(restored, found.recordings) << kill_at;
    }
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
    EXPECT_EQ(count_of(platform.trace_text(), "refused"), 0);
}

// A save that cannot write its files (a folder where the new save goes)
// says so in a message box and leaves the slot's old game in place.
TEST_F(SaveGames, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldSlot) {
    start_world(9);
    ASSERT_EQ(save_game(3, "Old"), 1);
    const SlotSet old_set = slot_3_set();
    std::filesystem::create_directories(plat::path("save\\SAVE.003.NEW") / "x");
    g_teams[9].money = 777;
    EXPECT_EQ(save_game(3, "New"), 0);
    EXPECT_NE(platform.trace_text().find("save-game 3 failed, the slot keeps its game"), std::string::npos)
        << platform.trace_text();
    std::filesystem::remove_all(plat::path("save\\SAVE.003.NEW"));
    EXPECT_EQ(slot_3_set(), old_set);
    EXPECT_STREQ(g_save_slots.name[3], "Old");
}

// A game whose save the load would refuse (a career run past the last
// year a save holds) is not saved over the slot's game: the message box
// says why, the slot keeps its old game, and that one loads.
TEST_F(SaveGames, AGameASaveCannotHoldIsNotSavedOverTheSlotsGame) {
    start_world(9);
    ASSERT_EQ(save_game(3, "Old"), 1);
    const SlotSet old_set = slot_3_set();
    g_date.year = kLastGameYear + 1;
    EXPECT_EQ(save_game(3, "Past"), 0);
    EXPECT_NE(platform.trace_text().find("save-game 3 refused: player date, the slot keeps its game"),
              std::string::npos)
        << platform.trace_text();
    EXPECT_EQ(slot_3_set(), old_set);
    EXPECT_STREQ(g_save_slots.name[3], "Old");
    EXPECT_EQ(load_game(3, 1), 1);
    EXPECT_EQ(g_date.year, kFirstGameYear);
}

TEST_F(SaveGames, TwoPlayersBlocksRoundTripAndIdsNeedNotBeContiguous) {
    start_world(9, 5);
    ASSERT_EQ(g_player_count, 2);
    ASSERT_NE(g_player_blocks[1], nullptr);
    ASSERT_NE(g_player_blocks[2], nullptr);

    // Pack and unpack give back the same bytes for each player.
    for (int32_t position = 1; position <= 2; ++position) {
        const int32_t id = g_turn_order[position];
        const PlayerState kept = *g_player_blocks[id];
        unpack_player_state(0, position);
        EXPECT_EQ(g_live_player_tables[id], 1);
        EXPECT_EQ(g_live_player_tables[3 - id], 0);
        pack_player_state(0, position);
        EXPECT_EQ(std::memcmp(&kept, g_player_blocks[id], sizeof kept), 0) << id;
    }

    // Mode 2 takes the other player's ledger and sponsors only.
    const int32_t other = g_turn_order[2];
    unpack_player_state(0, 1);
    const GameDate date = g_date;
    g_player_blocks[other]->ledger[3] = 4242;
    g_player_blocks[other]->date.year = 2001;
    g_player_blocks[other]->parts[1].kind = 0;
    const PartRecord part = g_parts[1];
    unpack_player_state(2, 2);
    EXPECT_EQ(g_ledger[3], 4242);
    EXPECT_EQ(g_date.year, date.year);
    EXPECT_EQ(std::memcmp(&g_parts[1], &part, sizeof part), 0);
    g_player_blocks[other]->date = date;

    // Player 2 leaves its id free: player 3 joins; the save holds two blocks.
    g_player_team[3] = g_player_team[2];
    g_player_team[2] = 0;
    std::swap(g_player_blocks[2], g_player_blocks[3]);
    for (int32_t p = 1; p <= 2; ++p)
        if (g_turn_order[p] == 2) g_turn_order[p] = 3;
    // Player 1 has the turn, so the save packs its globals and player 3's
    // block goes into the file as it stands.
    g_turn_position = g_turn_order[1] == 1 ? 1 : 2;
    unpack_player_state(0, g_turn_position);
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
    g_player_blocks[3]->date.day = 9;
    const PlayerState third = *g_player_blocks[3];
    ASSERT_EQ(save_game(6, "Two"), 1);
    EXPECT_EQ(save_file_bytes("save\\SAVE.006").size(), kSaveFixedBytes + 2 * sizeof(PlayerState));

    free_player_block(3);
    g_player_team[3] = 0;
    ASSERT_EQ(load_game(6, 1), 1);
    EXPECT_EQ(g_player_blocks[2], nullptr);
    EXPECT_EQ(g_player_blocks[4], nullptr);
    ASSERT_NE(g_player_blocks[3], nullptr);
    EXPECT_EQ(std::memcmp(g_player_blocks[3], &third, sizeof third), 0);
    EXPECT_EQ(g_hot_seat, 1);
    EXPECT_EQ(g_turn_start_pending, 1);
}

// The game's own settings come back with it: the multi-player settings'
// records (and, through them, what "Change players" stores again) and the
// pit box's switches, whatever the program held before the load. A save
// that kept neither (their words written 0) loads with records made from
// its turn words and the switches of a new game, and a game whose turn
// words were set apart from the settings screen saves records that follow
// them; a kept record or switch the game cannot make is refused.
TEST_F(SaveGames, TheMultiPlayerSettingsAndThePitBoxSwitchesComeBackWithTheGame) {
    start_world(9, 5);
    const auto set = [](int32_t k, int32_t enabled, int32_t value) {
        SliderSetting& s = g_multiplayer_settings[k];
        s.enabled = enabled;
        s.value = value;
        std::snprintf(s.text, sizeof s.text, "%d", value);
    };
    set(1, 1, 12);   // 12 minutes a turn
    set(2, 1, 40);   // 40 test days
    set(3, 0, 5);    // test drives without a limit
    set(4, 1, 20);
    store_multiplayer_settings();
    SliderSetting saved[kMultiplayerSettings + 1];
    std::memcpy(saved, g_multiplayer_settings, sizeof saved);
    g_option_films = 0;
    g_option_auto_crew = 0;
    ASSERT_EQ(save_game(3, "Twelve minutes"), 1);
    const std::vector<uint8_t> good = save_file_bytes("save\\SAVE.003");

    // The program as a new game and its set-up leave it.
    const auto start_afresh = [] {
        init_new_game_globals();
        reset_multiplayer_settings();
        store_multiplayer_settings();
    };
    start_afresh();
    EXPECT_EQ(g_option_films, 1) << "a new game has every switch on";
    EXPECT_EQ(g_option_auto_crew, 1);
    ASSERT_EQ(load_slot_3(platform, good), "");
    EXPECT_EQ(std::memcmp(saved, g_multiplayer_settings, sizeof saved), 0);
    EXPECT_EQ(g_turn_time_minutes, 12);
    EXPECT_EQ(g_weekend_turn_minutes_b, kNoTurnLimitMinutes);
    EXPECT_EQ((std::vector<int32_t>{g_option_pit_screen, g_option_films, g_option_auto_crew}),
              (std::vector<int32_t>{1, 0, 0}));
    // "Change players" confirmed as it shows stores the records again: the
    // loaded game's limits stay (and so do its teams' test days left).
    store_multiplayer_settings();
    EXPECT_EQ(g_turn_time_minutes, 12);
    EXPECT_EQ(g_training_day_allowance, 40);

    // A save of before: both written 0.
    std::vector<uint8_t> older = good;
    std::memset(older.data() + offsetof(SaveHeader, multiplayer_settings), 0, sizeof(SaveHeader::multiplayer_settings));
    std::memset(older.data() + offsetof(SaveHeader, pit_box_switches), 0, sizeof(SaveHeader::pit_box_switches));
    start_afresh();
    g_option_films = 0;
    ASSERT_EQ(load_slot_3(platform, older), "");
    EXPECT_EQ(g_turn_time_minutes, 12);
    EXPECT_EQ(g_training_day_allowance, 40);
    const int32_t shown[kMultiplayerSettings + 1][2] = {{0, 0}, {1, 12}, {1, 40}, {0, 5}, {1, 20}};
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        EXPECT_EQ(g_multiplayer_settings[k].enabled, shown[k][0]) << k;
        EXPECT_EQ(g_multiplayer_settings[k].value, shown[k][1]) << k;
        EXPECT_STREQ(g_multiplayer_settings[k].text, std::to_string(shown[k][1]).c_str()) << k;
    }
    EXPECT_EQ((std::vector<int32_t>{g_option_pit_screen, g_option_films, g_option_auto_crew}),
              (std::vector<int32_t>{1, 1, 1}));
    store_multiplayer_settings();
    EXPECT_EQ(g_turn_time_minutes, 12);
    EXPECT_EQ(g_training_day_allowance, 40);
    EXPECT_EQ(g_weekend_turn_minutes_b, kNoTurnLimitMinutes);

    const size_t records = offsetof(SaveHeader, multiplayer_settings);
    const size_t switches = offsetof(SaveHeader, pit_box_switches);
    auto word = [](size_t at, int32_t v) { return [=](std::vector<uint8_t>& b) { plat::put_le32(b.data() + at, v); }; };
    const struct {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* group;
    } refused[] = {
        {"a value the words do not hold", word(records + offsetof(SliderSetting, value), 13), "multi-player settings"},
        {"a value past the maximum", [&](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + records + offsetof(SliderSetting, value), 31);
             plat::put_le32(b.data() + offsetof(SaveHeader, turn_time_minutes), 31);
         }, "multi-player settings"},
        {"a maximum of another slider", word(records + offsetof(SliderSetting, maximum), 50), "multi-player settings"},
        {"a switched-off setting with a limit", word(records + sizeof(SliderSetting), 0), "multi-player settings"},
        {"one record kept of four",
         [&](std::vector<uint8_t>& b) { std::memset(b.data() + records + sizeof(SliderSetting), 0, 3 * sizeof(SliderSetting)); },
         "multi-player settings"},
        {"switch 2", word(switches + 4, 2), "pit box switches"},
        {"neither stop screen nor crew", [&](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + switches, 0);
             plat::put_le32(b.data() + switches + 4, 1);
             plat::put_le32(b.data() + switches + 8, 0);
         }, "pit box switches"},
    };
    for (const auto& c : refused) {
        std::vector<uint8_t> bad = good;
        c.damage(bad);
        EXPECT_EQ(load_slot_3(platform, bad), c.group) << c.what;
    }

    // A word set apart from the settings screen: the save's record follows it.
    ASSERT_EQ(load_slot_3(platform, good), "");
    g_weekend_turn_minutes_a = 25;
    g_weekend_turn_minutes_b = 30;
    ASSERT_EQ(save_game(5, "Apart"), 1);
    start_afresh();
    ASSERT_EQ(load_game(5, 1), 1);
    EXPECT_EQ(g_multiplayer_settings[4].value, 25);
    EXPECT_EQ(g_multiplayer_settings[3].enabled, 1);
    EXPECT_EQ(g_multiplayer_settings[3].value, 30);
    EXPECT_EQ(g_multiplayer_settings[1].value, 12);
}

TEST_F(SaveGames, PlayersInStepOnlyWhenEveryOtherPlayerIsOnALaterDay) {
    struct Row {
        int32_t players;
        GameDate others[2];   // players 2 and 3
        int32_t expected;
    };
    const GameDate today = {9, 10, 3, 1998, 9 * 360'000};
    const Row rows[] = {
        {1, {{0, 1, 1, 1990, 0}, {}}, 1},                            // alone: always
        {2, {{0, 11, 3, 1998, 0}, {}}, 1},                           // the other a day ahead
        {2, {{23, 10, 3, 1998, 0}, {}}, 0},                          // same day, later hour
        {2, {{9, 10, 3, 1998, 0}, {}}, 0},                           // same moment
        {2, {{9, 9, 3, 1998, 0}, {}}, 0},                            // the other behind
        {2, {{0, 1, 1, 1999, 0}, {}}, 1},                            // next year, earlier month
        {2, {{0, 31, 12, 1997, 0}, {}}, 0},                          // last year, later month
        {3, {{0, 11, 3, 1998, 0}, {9, 10, 3, 1998, 0}}, 0},          // one ahead, one level
        {3, {{0, 11, 3, 1998, 0}, {0, 1, 4, 1998, 0}}, 1},           // both ahead
    };
    for (const Row& row : rows) {
        for (int32_t id = 1; id <= kMaxPlayers; ++id) {
            free_player_block(id);
            g_player_team[id] = id <= row.players ? id + 2 : 0;
            g_turn_order[id] = id <= row.players ? id : 0;
        }
        g_players_left = g_player_count = row.players;
        g_turn_position = 1;
        g_date = today;
        for (int32_t p = 1; p <= row.players; ++p) pack_player_state(1, p);
        for (int32_t id = 2; id <= row.players; ++id) g_player_blocks[id]->date = row.others[id - 2];
        EXPECT_EQ(players_in_step(), row.expected) << row.players << " " << row.others[0].day << "."
                                                   << row.others[0].month << "." << row.others[0].year;
    }
}

TEST_F(SaveGames, ChangeOfPlayerAtTheNewYearPacksAndUnpacksInTurnOrder) {
    start_world(9, 5);
    g_turn_order[1] = 1;
    g_turn_order[2] = 2;
    g_turn_position = 1;
    unpack_player_state(0, 1);
    g_current_team = 9;
    g_player_blocks[2]->date.day = 20;
    g_date.day = 3;

    g_turn_signal = kTurnSignalNewYear;
    check_global_events();
    EXPECT_EQ(g_turn_signal, 0);
    EXPECT_EQ(g_turn_position, 2);
    EXPECT_EQ(g_current_team, 5);
    EXPECT_EQ(g_date.day, 20);
    EXPECT_EQ(g_player_blocks[1]->date.day, 3);
    EXPECT_EQ(g_turn_start_pending, 1);

    // After the last position a new round is dealt.
    g_turn_signal = kTurnSignalNewYear;
    check_global_events();
    EXPECT_EQ(g_turn_position, 1);
    EXPECT_EQ(g_current_team, g_player_team[g_turn_order[1]]);
    EXPECT_EQ(g_date.day, g_player_blocks[g_turn_order[1]]->date.day);
}

TEST_F(SaveGames, APlayerLeavesAndTheComputerTakesHisTeam) {
    start_world(9, 5, 7);
    for (int32_t p = 1; p <= 3; ++p) g_turn_order[p] = p;
    g_turn_position = 2;
    unpack_player_state(0, 2);
    g_current_team = 5;
    g_hot_seat = 1;
    TeamRecord& team = g_teams[5];
    // Seat 1 empty with nobody free; seat 2 held by a driver near his contract's end.
    const int32_t seated = team.driver_slots[1];
    ASSERT_NE(seated, 0);
    team.driver_slots[0] = 0;
    team.pending_drivers[0] = 0;
    g_drivers[seated].contract_months = 2;
    for (DriverRecord& d : g_drivers) d.free_mark = 0;
    const DriverRecord nobody = g_drivers[0];

    remove_current_player();
    EXPECT_EQ(g_player_count, 2);
    EXPECT_EQ(g_players_left, 2);
    EXPECT_EQ(g_player_team[2], 0);
    EXPECT_EQ(g_player_blocks[2], nullptr);
    EXPECT_EQ(g_turn_order[1], 1);
    EXPECT_EQ(g_turn_order[2], 3);
    EXPECT_EQ(g_current_team, 7);
    EXPECT_EQ(g_live_player_tables[3], 1);
    EXPECT_EQ(g_hot_seat, 1);
    EXPECT_EQ(g_turn_start_pending, 1);
    for (int32_t entry : team.race_entries) EXPECT_EQ(g_car_slots[entry].owner_team, 0);
    EXPECT_EQ(team.pending_drivers[0], 0) << "no driver 0 is hired";
    EXPECT_EQ(std::memcmp(&g_drivers[0], &nobody, sizeof nobody), 0);
    EXPECT_EQ(g_drivers[seated].contract_months, 14);
    EXPECT_GE(team.engine, 1);

    // The next leaves too: one player plays on alone.
    g_current_team = g_player_team[g_turn_order[g_turn_position]];
    remove_current_player();
    EXPECT_EQ(g_players_left, 1);
    EXPECT_EQ(g_hot_seat, 0);
    EXPECT_EQ(g_turn_position, 1);
    EXPECT_NE(g_player_blocks[g_turn_order[1]], nullptr);
    EXPECT_EQ(g_current_team, g_player_team[g_turn_order[1]]);
}

// A player joins after the yearly rule changes have shrunk every limit they
// can change to its class's smallest size (no change ever moves the fuel
// tank, nor the length of the monocoque, side parts and rear bodywork): a
// class so shrunk scores nothing however its first design grows, and the
// design's ratings must still be the 0..100 the game rates by. The game
// saves and loads, with the newcomer's designs within the rules.
TEST_F(SaveGames, APlayerJoiningAfterTheRulesShrankGetsDesignsTheRulesAllowAndTheGameLoads) {
    start_world(9);
    constexpr bool kLengthChanges[kDesignClasses] = {true, true, false, false, true, true, false, false, true};
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        if (c == 7) continue;
        const DesignClassInfo& info = kDesignClassInfo[c];
        if (kLengthChanges[c]) g_max_length[c] = info.min_length;
        g_max_width[c] = info.min_width;
        g_max_height[c] = info.min_height;
    }
    const int32_t id = join_running_game(2);
    ASSERT_EQ(id, 2);
    EXPECT_EQ(g_player_count, 2);
    EXPECT_EQ(g_turn_order[2], 2);
    EXPECT_EQ(g_current_team, 9) << "the active player stays active";
    ASSERT_NE(g_player_blocks[2], nullptr);
    int32_t designs = 0;
    for (const DesignRecord& d : g_player_blocks[2]->designs) {
        if (d.part_kind == 0) continue;
        ++designs;
        SCOPED_TRACE(d.name);
        for (int32_t rating : {d.attribute_rating, d.attribute_limit, d.air_resistance, d.stabilizing, d.cost_rating,
                               d.volume_rating}) {
            EXPECT_GE(rating, 0);
            EXPECT_LE(rating, 100);
        }
        const int32_t c = static_cast<int32_t>(std::find(std::begin(kDesignClassPartKind), std::end(kDesignClassPartKind),
                                                         d.part_kind) - std::begin(kDesignClassPartKind));
        ASSERT_LT(c, kDesignClasses);
        if (c != 2) {
            EXPECT_LE(d.length_mm, g_max_length[c]);   // a monocoque is as long as its driver
        }
        EXPECT_LE(d.width_mm, g_max_width[c]);
        EXPECT_LE(d.height_mm, g_max_height[c]);
    }
    EXPECT_EQ(designs, 10);
    ASSERT_EQ(save_game(4, "Joined"), 1);
    EXPECT_EQ(load_game(4, 1), 1);
    EXPECT_EQ(count_of(platform.trace_text(), "refused"), 0) << platform.trace_text();
}

// The first event of a kind in a player's block calendar, or nullptr.
const CalendarEvent* block_event(const PlayerState& b, int32_t kind) {
    const CalendarEvent* first = nullptr;
    for (int32_t slot = 1; slot < kCalendarSlots; ++slot) {
        const CalendarEvent& e = b.calendar[slot];
        if (e.due.year == kFreeCalendarYear || e.kind != kind) continue;
        if (first == nullptr || is_later_date_time(first->due, e.due)) first = &e;
    }
    return first;
}

// The active player's clock on to his race day's change of player: hour by
// hour, each event the clock stops at handled as the hub's loop does, then
// the frame's global check.
void run_clock_to_race_day_change() {
    for (int32_t hour = 0; hour < 60 * 24 && g_turn_signal != kTurnSignalRaceDay; ++hour) {
        advance_clock_hours(1, g_date);
        g_overdue_mode = kOverdueMode;
        if (g_pending_event) handle_calendar_event(kAtHeadquarters);
    }
    ASSERT_EQ(g_turn_signal, kTurnSignalRaceDay);
    g_screen_faded_out = 0;
    g_location_mode = kAtHeadquarters;
    check_global_events();
    g_overdue_mode = kOverdueMode;
}

// A player joins a game of one in the week of race 1, at an hour of it
// (hours after the week's Monday 0:00). The week's events that today has
// passed run for him as overdue events do: before the week nothing is due;
// from Monday his trip is; after the start's deadline (Thursday 13:00) he
// has missed the race, as the player alone has, both marked and counted,
// and he is fined as any team that missed a start. Then the race-day change
// of player, the newcomer's turn after the other's, runs the race off
// screen: the round enters no weekend nobody travelled to.
TEST_F(SaveGames, APlayerJoiningInARaceWeekIsMarkedAsItsPastEventsMarkHim) {
    struct Case {
        const char* when;
        int32_t hours;
        int32_t trip_pending;
        bool missed;
    } const cases[] = {
        {"a month before the week", -30 * 24 + 9, 0, false},
        {"Monday 10:00", 10, 1, false},
        {"Thursday 12:00, an hour before the deadline", 3 * 24 + 12, 1, false},
        {"Thursday 14:00, an hour after it", 3 * 24 + 14, 0, true},
        {"Saturday 10:00", 5 * 24 + 10, 0, true},
        {"Sunday 13:00, an hour before the race", 6 * 24 + 13, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
        start_world(9);
        g_location = kAtHeadquarters;
        g_game_state = kStateHeadquarters;
        GameDate now = g_tracks[1].race_week;
        now.hour = 0;
        if (c.hours >= 0) add_hours_to_date(c.hours, now);
        else subtract_hours_from_date(-c.hours, now);
        now.time_of_day = now.hour * 360'000;
        g_date = now;
        // The player alone lives his week's past hours: his own overdue events.
        advance_clock_hours(0, g_date);
        g_overdue_mode = kOverdueMode;
        EXPECT_EQ(g_missed_race_count, c.missed ? 1 : 0);
        g_screen_done = 0;   // he has come to the options screen since

        const int32_t id = join_running_game(2);
        ASSERT_EQ(id, 2);
        ASSERT_NE(g_player_blocks[id], nullptr);
        const PlayerState& newcomer = *g_player_blocks[id];
        EXPECT_EQ(g_current_team, 9) << "the active player stays active";
        EXPECT_EQ(newcomer.trip_pending, c.trip_pending);
        EXPECT_EQ(g_teams[2].missed_race, c.missed ? 1 : 0);
        EXPECT_EQ(g_teams[9].missed_race, c.missed ? 1 : 0);
        EXPECT_EQ(g_missed_race_count, c.missed ? 2 : 0);
        EXPECT_EQ(newcomer.ledger[static_cast<int>(LedgerEntry::Fines)], c.missed ? kMissedStartFine : 0);
        EXPECT_EQ(newcomer.pending_event, 0);
        EXPECT_EQ(g_ledger[static_cast<int>(LedgerEntry::Fines)], c.missed ? kMissedStartFine : 0)
            << "the active player's own fine, once";
        // His race day is the others'.
        const CalendarEvent* race_day = block_event(newcomer, 6);
        ASSERT_NE(race_day, nullptr);
        GameDate expected = g_tracks[1].race_week;
        expected.hour = 0;
        add_hours_to_date(6 * 24 + 14, expected);
        EXPECT_EQ(is_same_day_and_hour(race_day->due, expected), 1);
        EXPECT_EQ(g_screen_done, 0) << "the options screen he joined from stays open";
        if (!c.missed) continue;

        run_clock_to_race_day_change();
        EXPECT_EQ(g_current_team, 2) << "the newcomer's turn";
        run_clock_to_race_day_change();
        const std::string trace = platform.trace_text();
        EXPECT_NE(trace.find("race-evaluation race 1"), std::string::npos) << trace;
        EXPECT_NE(g_game_state, kStateRaceWeekend);
        EXPECT_EQ(g_race_number, 2);
        EXPECT_EQ(g_missed_race_count, 0);
        EXPECT_EQ(g_teams[2].missed_race + g_teams[9].missed_race, 0);
        ASSERT_EQ(save_game(4, "Late"), 1);
        EXPECT_EQ(load_game(4, 1), 1);
    }
}

// After the season's last race the tracks carry next season's race weeks:
// a player who joins then has the others' race 1 ahead, in the next year,
// not a year after theirs.
TEST_F(SaveGames, APlayerJoiningAfterTheSeasonsLastRaceHasTheOthersRaceOne) {
    start_world(9);
    ASSERT_EQ(end_season_after_its_last_race(), 1);
    const int32_t id = join_running_game(2);
    ASSERT_EQ(id, 2);
    for (int32_t kind : {9, 6}) {
        SCOPED_TRACE(kind);
        const CalendarEvent* theirs = block_event(*g_player_blocks[id], kind);
        ASSERT_NE(theirs, nullptr);
        int32_t ours = 0;
        for (int32_t slot = 1; slot < kCalendarSlots; ++slot)
            if (g_calendar[slot].kind == kind && g_calendar[slot].due.year != kFreeCalendarYear) ours = slot;
        ASSERT_NE(ours, 0);
        EXPECT_EQ(theirs->due.year, 1998);
        EXPECT_EQ(is_same_day_and_hour(theirs->due, g_calendar[ours].due), 1);
    }
    EXPECT_EQ(g_tracks[1].race_week.year, 1998) << "the track's week stays the season's";
    ASSERT_EQ(save_game(4, "After race 17"), 1);
    EXPECT_EQ(load_game(4, 1), 1);
}

// A joining player's team in another class than its default (the screens
// that set him up let him choose it) is rated by that class: its strength
// and its third model value drawn in the class's ranges, its first two the
// team's own. In its default class the team stays as it was.
TEST_F(SaveGames, AJoiningPlayersClassRatesHisTeam) {
    struct Case {
        int32_t team, team_class;
        int32_t lo, hi;                  // the strength's range
        std::vector<float> third;        // the third model values the class draws from
    };
    const Case cases[] = {
        {12, 1, 7, 9, {50, 50, 45, 50}},
        {2, 7, 2, 4, {50, 40, 60}},
        {5, 4, 0, 0, {}},                // its default: nothing drawn
    };
    constexpr float kAero1[kTeamCount + 1] = {0, 56, 60, 58, 61, 52, 56, 50, 47, 51, 50, 55, 52, 55, 35, 45, 47, 35, 50, 60};
    constexpr float kAero2[kTeamCount + 1] = {0, 39, 37, 40, 42, 42, 49, 43, 51, 49, 52, 49, 51, 55, 45, 50, 53, 50, 50, 55};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        for (int32_t id = 1; id <= kMaxPlayers; ++id) free_player_block(id);
        start_world(9);
        const TeamRecord before = g_teams[c.team];
        const float third_before = g_team_aero_3[c.team];
        g_team_aero_1[c.team] = g_team_aero_2[c.team] = 0;   // as a season's development may leave them
        g_team_class[c.team] = c.team_class;
        ASSERT_EQ(join_running_game(c.team), 2);
        const TeamRecord& t = g_teams[c.team];
        if (c.third.empty()) {
            EXPECT_EQ(t.strength, before.strength);
            EXPECT_EQ(g_team_aero_3[c.team], third_before);
            EXPECT_EQ(g_team_aero_1[c.team], 0.0f);
            continue;
        }
        EXPECT_GE(t.strength, c.lo);
        EXPECT_LE(t.strength, c.hi);
        EXPECT_EQ(t.strength_float, static_cast<float>(t.strength));
        EXPECT_EQ(g_team_aero_1[c.team], kAero1[c.team]);
        EXPECT_EQ(g_team_aero_2[c.team], kAero2[c.team]);
        EXPECT_NE(std::find(c.third.begin(), c.third.end(), g_team_aero_3[c.team]), c.third.end())
            << g_team_aero_3[c.team];
        EXPECT_GE(g_team_aero_samples[c.team], 40);
        EXPECT_LE(g_team_aero_samples[c.team], 70);
    }
}

// A sponsor offers a team grown stronger since the signing a tenth to three
// tenths more each October: a contract already at the most a save holds is
// offered that most, and the game saves a game that loads.
TEST_F(SaveGames, ASponsorsRaiseStopsAtTheMostASaveHolds) {
    start_world(9);
    const int32_t s = sign_season_sponsor(kMostSavedAmount);
    ASSERT_NE(s, 0);
    g_sponsors[s].level_at_signing = 0;
    g_teams[9].strength = 9;
    generate_sponsor_offers(10);
    EXPECT_EQ(g_sponsors[s].fax_offer_amount, kMostSavedAmount);
    const std::vector<uint8_t> image = build_save_image();
    const char* refusal = take_save_image(image.data(), image.size());
    EXPECT_EQ(refusal, nullptr) << refusal;
}

// A century of seasons of the computer teams' monthly development and the
// yearly rule changes: their model values drift far from where they began
// (a team out of budget lets its drag grow), and the game saves a game
// that loads.
TEST_F(SaveGames, TheComputerTeamsModelValuesAfterACenturyOfSeasonsSave) {
    start_world(9);
    float drag = 0;
    for (int32_t year = kFirstGameYear; year <= kLastGameYear; ++year) {
        for (int32_t month = 1; month <= 12; ++month) develop_computer_teams();
        apply_regulation_changes();
    }
    for (int32_t t = 1; t <= kTeamCount; ++t) drag = std::max(drag, g_team_aero_2[t]);
    EXPECT_GT(drag, 1'000.0f);
    const std::vector<uint8_t> image = build_save_image();
    const char* refusal = take_save_image(image.data(), image.size());
    EXPECT_EQ(refusal, nullptr) << refusal;
}

// The game's per-player names, from every folder that has some, and the
// members of the live record they must be.
struct LiveName {
    const char* name;
    const void* global;
    const void* member;
};
std::vector<LiveName> live_names() {
    const PlayerState& p = g_live_player;
    return {
        {"g_location", &g_location, &p.location},
        {"g_date", &g_date, &p.date},
        {"g_parts", &g_parts, &p.parts},
        {"g_designs", &g_designs, &p.designs},
        {"g_sponsors", &g_sponsors, &p.sponsors},
        {"g_ledger", &g_ledger, &p.ledger},
        {"g_leader_settings", &g_leader_settings, &p.leader_settings},
        {"g_seasons_played", &g_seasons_played, &p.objective_progress[0]},
        {"g_season_places_progress", &g_season_places_progress, &p.objective_progress[4]},
        {"g_named_setups", &g_named_setups, &p.named_setups},
        {"g_tunnel", &g_tunnel, &p.wind_tunnel_settings},
        {"g_tunnel_results", &g_tunnel_results[1], &p.wind_tunnel_values[1]},
        {"g_test_drive", &g_test_drive, &p.test_drive_settings},
        {"g_production_choices", &g_production_choices, &p.production_screen},
        {"g_design_office_choices", &g_design_office_choices, &p.design_office_choices},
        {"g_notebook_positions", &g_notebook_positions, &p.notebook_positions},
        {"g_bank_or_sponsor_choice", &g_bank_or_sponsor_choice, &p.choice_screen_setting},
        {"g_contracts_sort", &g_contracts_sort, &p.sponsor_views[1]},
        {"g_market.free", &g_market.free, &p.engineer_market_buttons[1]},
        {"g_market.driver_view", &g_market.driver_view, &p.driver_market_word},
        {"g_session_skip", &g_session_skip[1], &p.session_skip[1]},
        {"g_overview_locked", &g_overview_locked, &p.overview_locked},
    };
}

// Every byte of the live record to a pattern of the salt, the turn bar's
// place (the engine's element) included.
void fill_live_player(uint8_t salt) {
    auto* bytes = reinterpret_cast<uint8_t*>(&g_live_player);
    for (size_t k = 0; k < sizeof(PlayerState); ++k) bytes[k] = static_cast<uint8_t>(salt + 31 * k + k / 251);
    g_turn_bar_element.x = g_live_player.turn_bar_x;
    g_turn_bar_element.y = g_live_player.turn_bar_y;
}

bool same_record(const PlayerState& a, const PlayerState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SaveGames, ThePerPlayerNamesAreTheLiveRecord) {
    for (const LiveName& n : live_names()) EXPECT_EQ(n.global, n.member) << n.name;
}

TEST_F(SaveGames, EveryWordOfARecordSurvivesTwoChangesOfTurn) {
    start_world(9, 5);
    const int32_t second = g_turn_order[2];
    unpack_player_state(0, 1);
    const auto other = std::make_unique<PlayerState>(*g_player_blocks[second]);
    fill_live_player(1);
    auto mine = std::make_unique<PlayerState>(g_live_player);
    mine->session_skip[0] = 0;   // the block's unused word is always written 0

    pack_player_state(0, 1);
    unpack_player_state(0, 2);
    EXPECT_TRUE(same_record(g_live_player, *other)) << "the second player's record whole";
    EXPECT_EQ(g_turn_bar_element.x, other->turn_bar_x);
    pack_player_state(0, 2);
    unpack_player_state(0, 1);
    EXPECT_TRUE(same_record(g_live_player, *mine)) << "every word of the first player's record back";
    EXPECT_EQ(g_turn_bar_element.x, mine->turn_bar_x);
    EXPECT_EQ(g_turn_bar_element.y, mine->turn_bar_y);
    EXPECT_TRUE(same_record(*g_player_blocks[second], *other)) << "the other player's record untouched";
    for (size_t k = 0; k < sizeof(PlayerState); k += 4)
        if (std::memcmp(reinterpret_cast<const uint8_t*>(&g_live_player) + k,
                        reinterpret_cast<const uint8_t*>(mine.get()) + k, 4) != 0)
            ADD_FAILURE() << "word at 0x" << std::hex << k;

    // The partial unpack takes the second player's ledger, sponsors,
    // objective progress and rule notice, and nothing else.
    unpack_player_state(2, 2);
    PlayerState& expected = *mine;
    std::memcpy(expected.ledger, other->ledger, sizeof expected.ledger);
    std::memcpy(expected.sponsors, other->sponsors, sizeof expected.sponsors);
    std::memcpy(expected.objective_progress, other->objective_progress, sizeof expected.objective_progress);
    expected.rule_notice = other->rule_notice;
    EXPECT_TRUE(same_record(g_live_player, expected));
}

TEST_F(SaveGames, ASaveHoldsEveryPerPlayerWordAndTheSeasonTables) {
    install_development_services();
    start_world(9, 5);
    advance_clock_hours(24 * 40, g_date);
    // Words a quick start leaves at 0 are given values a game reaches.
    g_race_number = 4;
    g_race_notices[2] = 1;
    g_unread_fax = 1;
    g_offer_state = 2;
    g_market.strip_top = kChampionshipTeams + 1 - 7;   // the markets' logo strip at its last place
    g_team_stats.year = 1997;
    g_team_stats.teams[9].races = 3;
    g_team_stats.teams[9].points = 14;
    g_rule_changed[3] = 25;
    g_rule_changed[kRuleChangeWeight] = -5000;
    const auto before = std::make_unique<PlayerState>(g_live_player);
    const TeamStatBlock stats = g_team_stats;
    ASSERT_EQ(save_game(2, "Everything"), 1);
    const std::vector<uint8_t> saved = save_file_bytes("save\\SAVE.002");

    // The other player's turn and a changed season; the load brings all back.
    pack_player_state(0, g_turn_position);
    g_turn_position = g_turn_position == 1 ? 2 : 1;
    unpack_player_state(0, g_turn_position);
    EXPECT_EQ(g_market.strip_top, 1) << "the other player's strip";
    g_team_stats = {};
    std::fill(std::begin(g_rule_changed), std::end(g_rule_changed), 0);
    ASSERT_EQ(load_game(2, 1), 1);
    before->turn_bar_x = g_live_player.turn_bar_x;   // the turn bar's place is kept when the record is stored
    before->turn_bar_y = g_live_player.turn_bar_y;
    EXPECT_TRUE(same_record(g_live_player, *before)) << "the player's record whole";
    EXPECT_EQ(std::memcmp(&g_team_stats, &stats, sizeof stats), 0);
    EXPECT_EQ(g_rule_changed[3], 25);
    EXPECT_EQ(g_rule_changed[kRuleChangeWeight], -5000);
    ASSERT_EQ(save_game(3, "Everything again"), 1);
    EXPECT_EQ(save_file_bytes("save\\SAVE.003"), saved) << "save, load and save give the same bytes";
}

TEST_F(SaveGames, TheSeasonResetYearIsTheYearOfThePlayerFurthestAhead) {
    // Player 1 has crossed into 1998 and reset the shared season; player 2
    // is still in 1997 and must not reset it again after a load.
    start_world(9, 5);
    const int32_t ahead = g_turn_order[1], behind = g_turn_order[2];
    g_player_blocks[ahead]->date = {9, 3, 1, 1998, 9 * 360'000};
    g_player_blocks[behind]->date = {9, 30, 12, 1997, 9 * 360'000};
    g_turn_position = 2;
    unpack_player_state(0, 2);
    g_current_team = g_player_team[behind];
    g_season_reset_year = 1998;
    ASSERT_EQ(save_game(4, "New year"), 1);
    g_season_reset_year = 0;
    ASSERT_EQ(load_game(4, 1), 1);
    EXPECT_EQ(g_season_reset_year, 1998);

    start_world(9);
    ASSERT_EQ(save_game(4, "Fresh"), 1);
    g_season_reset_year = 0;
    ASSERT_EQ(load_game(4, 1), 1);
    EXPECT_EQ(g_season_reset_year, 1997);
}

TEST_F(SaveGames, ADepartureEndsTheTurnAndTheLastOneStartsTheWeekend) {
    start_world(9, 5);
    g_game_state = kStateHeadquarters;
    const int32_t first = g_turn_order[1], second = g_turn_order[2];
    g_turn_position = 1;
    unpack_player_state(0, 1);
    g_current_team = g_player_team[first];
    g_date.day = 7;
    g_player_blocks[second]->date.day = 3;

    EXPECT_EQ(end_turn_at_departure(), 0);
    EXPECT_EQ(g_turn_position, 2);
    EXPECT_EQ(g_current_team, g_player_team[second]);
    EXPECT_EQ(g_player_blocks[first]->date.day, 7) << "the departing player is packed";
    EXPECT_EQ(g_date.day, 3) << "the next player's clock";
    EXPECT_EQ(g_turn_start_pending, 1);
    EXPECT_NE(g_game_state, kStateRaceWeekend);

    g_turn_start_pending = 0;
    EXPECT_EQ(end_turn_at_departure(), 1);
    EXPECT_EQ(g_game_state, kStateRaceWeekend);
    EXPECT_EQ(g_turn_position, 1) << "a new round is dealt";
    EXPECT_EQ(g_current_team, g_player_team[g_turn_order[1]]);
    EXPECT_EQ(g_date.day, g_player_blocks[g_turn_order[1]]->date.day);

    // Alone, a departure is the weekend at once.
    start_world(9);
    g_game_state = kStateHeadquarters;
    EXPECT_EQ(end_turn_at_departure(), 1);
    EXPECT_EQ(g_game_state, kStateRaceWeekend);
}

TEST_F(SaveGames, TeamLogosFillTwoFramesPerTeam) {
    ScreenElement logos{};
    load_team_logos(logos, 0);
    for (int32_t f = 1; f <= 38; ++f) EXPECT_NE(logos.frames[f], nullptr) << f;
    EXPECT_EQ(logos.frames[39], nullptr);
    free_element_frames(logos, kMaxElementFrames);
    load_team_logos(logos, 1);
    EXPECT_NE(logos.frames[40], nullptr);
    free_element_frames(logos, kMaxElementFrames);
}

// A slot table cut short is made again from the save files, each slot
// with its team's logo and the date its game had reached; an entry that
// names no team takes its file's; the next save keeps every other slot.
TEST_F(SaveGames, ADamagedSlotTableIsRebuiltFromTheSavesAndNoSaveDropsASlot) {
    start_world(9);
    ASSERT_EQ(save_game(2, "Second"), 1);
    g_date.day = 14;
    ASSERT_EQ(save_game(5, "Fifth"), 1);
    std::vector<uint8_t> table = save_file_bytes("save\\save.ini");
    write_file("save\\save.ini", std::vector<uint8_t>(table.begin(), table.begin() + 100));
    g_save_slots = {};
    EXPECT_EQ(load_save_slot_table(), 0);
    EXPECT_EQ(g_save_slots.state[2], 17);
    EXPECT_EQ(g_save_slots.state[5], 17);
    EXPECT_STREQ(g_save_slots.name[5], "Game of 14.01.1997");
    EXPECT_EQ(g_save_slots.state[3], kSaveSlotEmpty);
    EXPECT_EQ(save_file_bytes("save\\save.ini").size(), sizeof(SaveSlotTable));
    EXPECT_EQ(count_of(platform.trace_text(), "rebuilt from the save files: 2 games"), 1);

    plat::put_le32(table.data() + 4 * 5, 38);   // slot 5 names no team
    write_file("save\\save.ini", table);
    g_save_slots = {};
    load_save_slot_table();
    EXPECT_EQ(g_save_slots.state[5], 17);
    EXPECT_STREQ(g_save_slots.name[2], "Second");

    write_file("save\\save.ini", std::vector<uint8_t>(table.begin(), table.begin() + 100));
    g_save_slots = {};   // the running game's table holds nothing
    ASSERT_EQ(save_game(7, "Seventh"), 1);
    g_save_slots = {};
    ASSERT_EQ(load_save_slot_table(), 1);
    for (int32_t slot : {2, 5, 7}) EXPECT_EQ(g_save_slots.state[slot], 17) << slot;
    EXPECT_STREQ(g_save_slots.name[7], "Seventh");
}

// A slot's copies of the season history and the team statistics are
// checked as the save loads: each damaged copy (a record out of its ranges,
// random bytes, a cut-off tail) is marked for one notice, kept aside whole,
// and its readable seasons become the working file; the game loads.
TEST_F(SaveGames, DamagedHistoryAndStatisticsCopiesAreToldAtTheLoadAndTheirReadableSeasonsKept) {
    start_world(9);
    SeasonHistory season{};
    season.year = 1997;
    TeamStatBlock stats{};
    stats.year = 1997;
    const auto bytes_of = [](const auto& record) {
        const auto* p = reinterpret_cast<const uint8_t*>(&record);
        return std::vector<uint8_t>(p, p + sizeof record);
    };
    std::vector<uint8_t> random_bytes(3 * sizeof(SeasonHistory));
    random_seed(97);
    for (uint8_t& b : random_bytes) b = static_cast<uint8_t>(random_range(0, 255));
    struct Case {
        const char* what;
        std::vector<uint8_t> history, stats;   // the slot's copies
        int32_t marks;
        size_t seasons_kept, blocks_kept;
    };
    std::vector<uint8_t> later = bytes_of(season);
    later[offsetof(SeasonHistory, driver_count)] = 31;   // more drivers than a season holds
    std::vector<uint8_t> two = bytes_of(season);
    two.insert(two.end(), later.begin(), later.end());
    const std::vector<uint8_t> stats_bytes = bytes_of(stats);
    std::vector<uint8_t> cut = stats_bytes;
    cut.resize(cut.size() + 17, 1);
    const Case cases[] = {
        {"sound copies", bytes_of(season), stats_bytes, 0, 1, 1},
        {"a season out of its ranges", two, stats_bytes, kSavedHistoryDamaged, 1, 1},
        {"random bytes", random_bytes, random_bytes, kSavedHistoryDamaged | kSavedTeamStatsDamaged, 0, 0},
        {"statistics cut off", bytes_of(season), cut, kSavedTeamStatsDamaged, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::remove_file("save\\HISTORY.BAD");
        plat::remove_file("save\\TEAMSTAT.BAD");
        ASSERT_EQ(save_game(3, "Copies"), 1);
        write_file("save\\HISTORY.003", c.history);
        write_file("save\\TEAMSTAT.003", c.stats);
        g_saved_copies_damaged = 0;
        ASSERT_EQ(load_game(3, 1), 1);
        EXPECT_EQ(g_saved_copies_damaged, c.marks);
        EXPECT_EQ(save_file_bytes("save\\HISTORY.TMP").size(), c.seasons_kept * sizeof(SeasonHistory));
        EXPECT_EQ(save_file_bytes("save\\TEAMSTAT.TMP").size(), c.blocks_kept * sizeof(TeamStatBlock));
        EXPECT_EQ(plat::file_exists("save\\HISTORY.BAD"), (c.marks & kSavedHistoryDamaged) != 0);
        EXPECT_EQ(plat::file_exists("save\\TEAMSTAT.BAD"), (c.marks & kSavedTeamStatsDamaged) != 0);
        if (c.marks & kSavedHistoryDamaged) {
            EXPECT_EQ(save_file_bytes("save\\HISTORY.BAD"), c.history);
        }
        // Told once: the notice clears its marks.
        show_saved_copies_notice();
        EXPECT_EQ(g_saved_copies_damaged, 0);
    }
    EXPECT_EQ(count_of(platform.trace_text(), "refused"), 0);
}

// A slot table lost while its saves stayed is made again from them, and
// said so once, as a damaged one is: its saves load.
TEST_F(SaveGames, AMissingSlotTableBesideSavesIsRebuiltAndItsSavesLoad) {
    start_world(9);
    ASSERT_EQ(save_game(2, "Second"), 1);
    g_date.day = 14;
    ASSERT_EQ(save_game(5, "Fifth"), 1);
    plat::remove_file("save\\save.ini");
    g_save_slots = {};
    g_slot_table_rebuilt = 0;
    EXPECT_EQ(load_save_slot_table(), 0);
    EXPECT_EQ(g_slot_table_rebuilt, 1);
    EXPECT_EQ(g_save_slots.state[2], 17);
    EXPECT_STREQ(g_save_slots.name[5], "Game of 14.01.1997");
    EXPECT_EQ(g_save_slots.state[3], kSaveSlotEmpty);
    EXPECT_EQ(save_file_bytes("save\\save.ini").size(), sizeof(SaveSlotTable));
    EXPECT_EQ(count_of(platform.trace_text(), "rebuilt from the save files: 2 games"), 1);
    plat::remove_file("save\\save.ini");
    EXPECT_EQ(load_game(5, 1), 1);
    EXPECT_EQ(g_date.day, 14);
    EXPECT_EQ(count_of(platform.trace_text(), "refused"), 0);
}

TEST_F(SaveGames, AMissingSlotTableIsCreatedEmpty) {
    plat::remove_file("save\\save.ini");
    g_slot_table_rebuilt = 0;
    EXPECT_EQ(load_save_slot_table(), 0);
    EXPECT_EQ(g_slot_table_rebuilt, 0) << "a new folder's table is nothing to tell";
    const std::vector<uint8_t> bytes = save_file_bytes("save\\save.ini");
    ASSERT_EQ(bytes.size(), sizeof(SaveSlotTable));
    EXPECT_EQ(plat::get_le32(bytes.data()), 0);
    for (int i = 1; i <= kSaveSlots; ++i) EXPECT_EQ(plat::get_le32(bytes.data() + 4 * i), kSaveSlotEmpty);
}

} // namespace

// The drivers the season end makes take photo numbers past the delivered
// ones: a game saved after it loads.
TEST_F(SaveGames, AGameWithNewlyGeneratedDriversLoads) {
    start_world(9);
    for (int32_t d = 1; d <= kDriverCount; ++d)
        if (g_drivers[d].team == 0) generate_new_driver(d);
    const auto highest = std::max_element(std::begin(g_drivers), std::end(g_drivers),
                                          [](const DriverRecord& a, const DriverRecord& b) { return a.photo < b.photo; });
    ASSERT_GT(highest->photo, kDriverPhotoSeries);
    ASSERT_LE(highest->photo, kLastDriverPhoto);
    ASSERT_EQ(save_game(2, "New drivers"), 1);
    EXPECT_EQ(load_game(2, 1), 1);
    EXPECT_EQ(count_of(platform.trace_text(), "refused"), 0) << platform.trace_text();
}

namespace {

TEST(SaveRules, EveryByteOfTheStoredRecordsBelongsToOneRule) {
    for (const RecordRules* rules :
         {&kSaveHeaderRules, &kPlayerStateRules, &kSaveTablesRules, &kSeasonHistoryRules, &kTrackRules}) {
        std::vector<int> covered(rules->bytes, 0);
        mark_rules(*rules, 0, covered);
        for (size_t b = 0; b < covered.size(); ++b) {
            ASSERT_EQ(covered[b], 1) << "byte " << b << " of a record of " << rules->bytes << " bytes";
        }
    }
}

// One case for every group of fields the checks name, made by putting the
// first field of the group just outside its range (a NaN, a text without
// its end, the year 9999), then the cases the game met in play: each is
// refused naming its group, and the running game is untouched.
TEST_F(SaveGames, AFieldOutsideItsRangeIsRefusedWholeNamingItsGroup) {
    start_one_player_world(9);
    ASSERT_EQ(save_game(3, "Sound"), 1);
    std::vector<uint8_t> good;
    ASSERT_TRUE(plat::read_whole("save\\SAVE.003", good, 8u << 20));
    ASSERT_EQ(load_slot_3(platform, good), "");
    g_teams[9].money = 4321;   // the running game differs from the save
    const std::string before = world_fingerprint();

    const size_t block = sizeof(SaveHeader), tables = block + sizeof(PlayerState);
    std::map<std::string, std::pair<size_t, FieldRule>> groups;
    first_place_of_groups(kSaveHeaderRules, 0, groups);
    first_place_of_groups(kPlayerStateRules, block, groups);
    first_place_of_groups(kSaveTablesRules, tables, groups);
    // Bad merchandising orders are dropped, not refused (their own test).
    groups.erase("merchandising orders");
    int32_t cases = 0;
    std::vector<uint8_t> bad;
    for (const auto& [group, place] : groups) {
        bad = good;   // over the last case's copy: its buffer is reused
        spoil(bad, place.first, place.second);
        EXPECT_EQ(load_slot_3(platform, bad), group) << "at byte " << place.first;
        EXPECT_EQ(world_change_since(before), "") << group;
        ++cases;
    }
    EXPECT_GE(cases, 60);

    const size_t driver = tables + offsetof(SaveTables, drivers) + 7 * sizeof(DriverRecord);
    const size_t team = tables + offsetof(SaveTables, teams) + 9 * sizeof(TeamRecord);
    const size_t entry = tables + offsetof(SaveTables, car_slots) + 4 * sizeof(CarSlot);
    const size_t engine = tables + offsetof(SaveTables, engines) + 3 * sizeof(EngineRecord);
    const size_t car = offsetof(SaveHeader, car_setups) + 5 * sizeof(CarSetup);   // player 1, car 1
    const size_t dates = tables + offsetof(SaveTables, session_dates) + sizeof(GameDate);
    const size_t sponsor = block + offsetof(PlayerState, sponsors) + 12 * sizeof(SponsorRecord);
    auto word = [](size_t at, int32_t v) {
        return [=](std::vector<uint8_t>& b) { plat::put_le32(b.data() + at, v); };
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* group;
    };
    const Case seen[] = {
        {"palette offset outside the schemes", word(team + offsetof(TeamRecord, palettes), 0x7fffff00), "team palettes"},
        {"palettes of two schemes", word(team + offsetof(TeamRecord, palettes) + 4, 0), "team palettes"},
        {"tyre set 77", word(entry + offsetof(CarSlot, tyre_set), 77), "tyre sets"},
        {"optimum load 2^31-1", word(engine + offsetof(EngineRecord, optimum_load), 0x7fffffff), "engines"},
        {"zeroed engine curves",
         [&](std::vector<uint8_t>& b) {
             std::memset(b.data() + engine + offsetof(EngineRecord, curves), 0, sizeof(AccelCurve[4]));
         },
         "engine curves"},
        {"weekend session 99", word(block + offsetof(PlayerState, weekend_session), 99), "weekend session"},
        {"session month 99", word(dates + offsetof(GameDate, month), 99), "session dates"},
        {"31 February", [&](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + dates + offsetof(GameDate, day), 31);
             plat::put_le32(b.data() + dates + offsetof(GameDate, month), 2);
         }, "session dates"},
        {"session year 9999", word(dates + offsetof(GameDate, year), 9999), "session dates"},
        {"player date 30 February", [&](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + block + offsetof(PlayerState, date) + offsetof(GameDate, day), 30);
             plat::put_le32(b.data() + block + offsetof(PlayerState, date) + offsetof(GameDate, month), 2);
         }, "player date"},
        {"aero factor NaN", word(tables + offsetof(SaveTables, team_aero_2) + 16, 0x7fc00000), "aero factors"},
        {"talent 5000", word(driver + offsetof(DriverRecord, talent), 5000), "driver talent"},
        {"race place 2^31-1", word(driver + offsetof(DriverRecord, results) + 3 * sizeof(DriverRaceResult), 0x7fffffff),
         "race places"},
        {"length maximum 0", word(tables + offsetof(SaveTables, max_length) + 8, 0), "rule maxima"},
        {"height maximum -1000", word(tables + offsetof(SaveTables, max_height), -1000), "rule maxima"},
        {"minimum weight 0", word(offsetof(SaveHeader, min_weight), 0), "rule maxima"},
        {"compound 77", word(car + offsetof(CarSetup, tyre_compound), 77), "set-up words"},
        {"suspension -3", word(car + offsetof(CarSetup, suspension), -3), "set-up words"},
        {"seat 9", word(car + offsetof(CarSetup, seat_position), 9), "set-up words"},
        {"staff count -1000", word(offsetof(SaveHeader, staff_market) + 8, -1000), "staff counts"},
        {"team's staff -1000",
         word(team + offsetof(TeamRecord, sections) + offsetof(StaffSection, grades), -1000), "staff counts"},
        {"tyre stock -1000", word(block + offsetof(PlayerState, tyre_stock) + 8, -1000), "tyre stock"},
        {"newspaper picture 11", word(block + offsetof(PlayerState, newspaper_page), 11), "press"},
        {"a race entry's falling curve", [&](std::vector<uint8_t>& b) {
             plat::put_le32(b.data() + entry + offsetof(CarSlot, accel_speed) + 8, 200);
             plat::put_le32(b.data() + entry + offsetof(CarSlot, accel_speed) + 12, 100);
         }, "race curves"},
        {"rule change of half a limit", word(tables + offsetof(SaveTables, rule_changed), 400), "rule changes"},
        // A logo a screen or a letter draws: a sponsor's logo of its kind or none.
        {"medium logo 1", word(sponsor + offsetof(SponsorRecord, medium_logo_picture), 1), "sponsor logos"},
        {"large logo inside a picture",
         word(sponsor + offsetof(SponsorRecord, logo_picture), static_cast<int32_t>(rsc::sponsor_contacts_picture + 1'000)),
         "sponsor logos"},
        {"small logo a set's offset + 4",
         word(sponsor + offsetof(SponsorRecord, small_logo_picture), static_cast<int32_t>(rsc::sponsor_01_small + 4)),
         "sponsor logos"},
        {"supplier logo 2^28", word(sponsor + offsetof(SponsorRecord, supplier_logo_picture), 1 << 28), "sponsor logos"},
        {"an area's logo of another class",
         word(sponsor + offsetof(SponsorRecord, area_logo_pictures), static_cast<int32_t>(rsc::sponsor_01_medium)),
         "sponsor logos"},
    };
    for (const Case& c : seen) {
        bad = good;
        c.damage(bad);
        EXPECT_EQ(load_slot_3(platform, bad), c.group) << c.what;
        EXPECT_EQ(world_change_since(before), "") << c.what;
    }
    std::printf("[ note     ] %d groups, %d cases of play\n", cases, static_cast<int>(std::size(seen)));
    ASSERT_EQ(load_slot_3(platform, good), "");
}

// Saves the game itself makes pass: after every race of a season of
// weekends run unseen, with the season end's new drivers, and into the next.
TEST_F(SaveGames, EverySaveOfASeasonAndItsEndPasses) {
    start_one_player_world(9);
    sign_season_sponsor();
    for (int32_t race = 1; race <= kTrackCount + 1; ++race) {
        g_location = kAtDevelopmentSite;
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
        const std::vector<uint8_t> image = build_save_image();
        const char* why = take_save_image(image.data(), image.size());
        ASSERT_EQ(why, nullptr) << why << " after race " << race;
    }
    EXPECT_EQ(g_date.year, 1998);
}

// A team that wins race after race one-two: its strength's running value
// follows the races' rating (10.5 for a one-two) from below by a share of
// itself and so passes it, beyond 10. The game's saves of such a career
// pass.
TEST_F(SaveGames, ATeamWinningEveryRaceOneTwoIsSaved) {
    start_one_player_world(9);
    sign_season_sponsor();
    g_overdue_mode = kOverdueMode;
    g_scripted_result_count = 0;
    for (int32_t seat = 0; seat < 2; ++seat) g_scripted_result[g_scripted_result_count++] = {g_teams[9].race_entries[seat], 0};
    g_teams[9].strength_float = 9.9f;
    for (int32_t race = 1; race <= 3; ++race) {
        g_location = kAtDevelopmentSite;
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
        const std::vector<uint8_t> image = build_save_image();
        const char* why = take_save_image(image.data(), image.size());
        EXPECT_EQ(why, nullptr) << why << " after race " << race << ", strength " << g_teams[9].strength_float;
    }
    EXPECT_GT(g_teams[9].strength_float, 10.0f);
    g_scripted_result_count = 0;
}

TEST(SeasonHistoryChecks, APlaceOrACountOutsideTheSeasonIsRefused) {
    SeasonHistory r{};
    r.year = 1997;
    r.race_count = 17;
    EXPECT_EQ(check_season_history(r), nullptr);
    r.drivers[2].results[5].place = 0x7fffffff;
    EXPECT_STREQ(check_season_history(r), "history places");
    r.drivers[2].results[5].place = 3;
    r.teams[1].points[4] = 17;
    EXPECT_STREQ(check_season_history(r), "history points");
    r.teams[1].points[4] = 16;
    r.year = 1994;
    EXPECT_STREQ(check_season_history(r), "history year");
}

} // namespace
