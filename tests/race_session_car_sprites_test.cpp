// The race session screen's pictures of single cars: the finish-line
// strip's side views by team and colour scheme (the teams as shipped read
// from the reference copy of the teams), and the numbered map dots.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "editors_support.h"
#include "engine/element_constructors.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_input_support.h"
#include "race/race_harness.h"
#include "race/race_session_layout.h"
#include "race/race_session_screen.h"
#include "race/session_car_sprites.h"
#include "race/session_renderers.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "world/shipped_teams.h"
#include "world/start_lineup.h"
#include "world/team_record.h"
#include "world_game_support.h"

namespace {

int32_t scheme(int32_t g) { return static_cast<int32_t>(colour_scheme_palette(g, 1)); }

TEST(StripCarSets, TeamsShowTheirShippedColoursOrTheirSchemes) {
    const struct {
        const char* what;
        int32_t team, palette, shipped, set;
    } cases[] = {
        {"a driver without a team", 0, 0, 0, 1},
        {"a championship team as shipped", 3, scheme(8), scheme(8), 3},
        {"the last championship team as shipped", 12, scheme(7), scheme(7), 12},
        {"a championship team in another scheme", 3, scheme(5), scheme(8), 22},
        {"a championship team the copy gave nothing for", 4, scheme(14), 0, 31},
        {"a team outside the championship, as shipped", 14, scheme(12), scheme(12), 29},
        {"the first scheme", 13, scheme(1), scheme(2), 18},
        {"the last scheme", 19, scheme(16), 0, 33},
        {"a palette of no scheme", 5, 1234, scheme(3), 18},
    };
    for (const auto& c : cases) EXPECT_EQ(choose_strip_set(c.team, c.palette, c.shipped), c.set) << c.what;
}

// The shipped palettes come from the copy as written; a copy cut short or
// holding no scheme's palette gives none for those teams, and says so.
TEST(ShippedTeams, TheReferenceCopyGivesEachTeamsFirstPalette) {
    EditorsRun run;
    int32_t palettes[kTeamCount + 1];
    read_shipped_team_palettes(palettes);
    const std::vector<uint8_t> copy = run.data("TEAMS.ORG");
    ASSERT_GE(copy.size(), kTeamCount * sizeof(TeamRecord));
    for (int32_t t = 1; t <= kTeamCount; ++t) {
        TeamRecord r;
        std::memcpy(&r, copy.data() + (t - 1) * sizeof(TeamRecord), sizeof r);
        EXPECT_EQ(palettes[t], r.palettes[0]) << t;
        EXPECT_NE(find_colour_scheme_index(palettes[t]), 0) << t;
    }

    std::vector<uint8_t> damaged(copy.begin(), copy.begin() + 5 * sizeof(TeamRecord) + 100);
    const int32_t bad = 77;
    std::memcpy(damaged.data() + sizeof(TeamRecord) + offsetof(TeamRecord, palettes), &bad, sizeof bad);
    std::ofstream(run.root / "DATA97_E" / "TEAMS.ORG", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    testing::internal::CaptureStderr();
    read_shipped_team_palettes(palettes);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(palettes[1], 0);
    EXPECT_EQ(palettes[2], 0) << "no scheme's palette";
    EXPECT_NE(palettes[5], 0);
    for (int32_t t = 6; t <= kTeamCount; ++t) EXPECT_EQ(palettes[t], 0) << t;
    EXPECT_NE(said.find("TEAMS.ORG"), std::string::npos) << said;
    EXPECT_NE(said.find("15 of the 19 teams"), std::string::npos) << said;
}

// A race of two players on the first track, its cars spread out.
struct SessionCarSprites : ::testing::Test {
    InputScreen screen;
    SessionCarSprites() {
        start_editors_engine();
        random_seed(57);
        start_new_world({2, 3});
        HarnessSession s;
        s.track = 1;
        s.seed = 7;
        s.human_team = 2;
        start_harness_session(s);
        for (int k = 0; k < 600; ++k) run_harness_step();
        // The harness runs one player's cars; the map shows both players'.
        g_player_count = 2;
        g_player_team[1] = 2;
        g_player_team[2] = 3;
        load_session_car_sprites();
    }
    ~SessionCarSprites() {
        free_session_car_sprites();
        g_map_mode_toggle = 0;
        g_session_kind = SessionKind::None;
        stop_game_timer();
    }
};

// Pixels of the work buffer that differ from the background outside the
// badges of the given set's frames centred on the given cars.
int32_t changes_outside_badges(const std::vector<int32_t>& cars, const ScreenElement& set) {
    int32_t outside = 0;
    for (int32_t y = 0; y < kScreenHeight; ++y)
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            if (g_work_buffer[at] == g_background_buffer[at]) continue;
            bool in_badge = false;
            for (const int32_t car : cars) {
                const int32_t o = map_pixel_of(car);
                const int32_t bx = o % kScreenWidth - set.width / 2, by = o / kScreenWidth - set.height / 2;
                in_badge = in_badge || (x >= bx && x < bx + set.width && y >= by && y < by + set.height);
            }
            outside += in_badge ? 0 : 1;
        }
    return outside;
}

// The car's badge whole on the map: its frame (the start number) centred on
// the car's map pixel, every opaque pixel drawn.
bool badge_shown(int32_t car, const ScreenElement& set) {
    const int32_t o = map_pixel_of(car), frame = g_car_slots[car].start_number;
    if (o < 0 || frame < 1 || frame > set.frame_count) return false;
    const int32_t bx = o % kScreenWidth - set.width / 2, by = o / kScreenWidth - set.height / 2;
    for (int32_t y = 0; y < set.height; ++y)
        for (int32_t x = 0; x < set.width; ++x) {
            const uint8_t c = set.frames[frame][y * set.width + x];
            if (c != 0 && g_work_buffer[(by + y) * kScreenWidth + bx + x] != c) return false;
        }
    return true;
}

// On the race session screen's map each player's cars carry numbered
// badges in that player's team colour and the leader a gold one; no other
// car is drawn.
TEST_F(SessionCarSprites, SeveralPlayersCarsAndTheLeaderAreNumberedOnTheMap) {
    ASSERT_NE(map_dot_set(0), nullptr);
    ASSERT_NE(map_dot_set(2), nullptr);
    // The players' cars apart round the lap, a computer car's lead far
    // from them (the cars bunch after the start).
    const float length = static_cast<float>(g_track_path.lap_length);
    const float places[4] = {0.1f, 0.3f, 0.55f, 0.8f};
    for (int32_t k = 0; k < 4; ++k) g_car_slots[g_teams[2 + k / 2].race_entries[k % 2]].lap_distance = places[k] * length;
    if (car_player_slot(g_result_order[0]) == 0) g_car_slots[g_result_order[0]].lap_distance = 0.95f * length;
    std::memset(g_background_buffer, 0, kScreenBytes);
    trace_session_map(kMapOutlineX, kMapOutlineY);
    ASSERT_GT(session_map_dots(), 0);
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    g_map_mode_toggle = 1;
    ScreenElement map{};
    make_track_map_display(map, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h, 0, -1, -1, 5);
    draw_track_map_dots(map);
    // The badges' fills: player 1's and player 2's colour blocks, gold.
    const uint8_t fills[3] = {192 + 9, 192 + 16 + 9, 48 + 11};
    int counts[3] = {}, outside = 0;
    for (int32_t y = 0; y < kScreenHeight; ++y)
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            if (g_work_buffer[at] == g_background_buffer[at]) continue;
            if (x < kMapBox.x || x >= kMapBox.x + kMapBox.w || y < kMapBox.y || y >= kMapBox.y + kMapBox.h) ++outside;
            for (int k = 0; k < 3; ++k) counts[k] += g_work_buffer[at] == fills[k];
        }
    EXPECT_EQ(outside, 0);
    const bool player_leads = car_player_slot(g_result_order[0]) != 0;
    for (int k = 0; k < 3; ++k)
        if (k < 2 || !player_leads) {
            EXPECT_GT(counts[k], 20) << k;
        }
    std::vector<int32_t> shown = {g_result_order[0]};
    for (int32_t team : {2, 3})
        for (int32_t e : g_teams[team].race_entries) shown.push_back(e);
    EXPECT_EQ(changes_outside_badges(shown, *map_dot_set(0)), 0);

    // With one player the one set of badges, 20 x 16, a frame for each
    // start number up to 30; no player's set.
    free_session_car_sprites();
    g_player_count = 1;
    load_session_car_sprites();
    ASSERT_NE(map_dot_set(0), nullptr);
    EXPECT_EQ(map_dot_set(0)->frame_count, 30);
    EXPECT_EQ(map_dot_set(0)->width, 20);
    EXPECT_EQ(map_dot_set(0)->height, 16);
    EXPECT_EQ(map_dot_set(1), nullptr);
    EXPECT_NE(strip_car_sprite(0), nullptr);
}

// One player's map: his two cars, one in the pit lane and one standing in
// its box, each a badge with its start number at its place; the computer
// cars on the track not at all, and the leader (a computer car) only while
// the map's toggle is on, never in a test run.
TEST_F(SessionCarSprites, OnePlayersMapShowsHisCarsInTheLaneAndTheBoxAndTheLeaderOnlyWhenAskedFor) {
    free_session_car_sprites();
    g_player_count = 1;
    g_current_team = 2;
    load_session_car_sprites();
    const ScreenElement* set = map_dot_set(0);
    ASSERT_NE(set, nullptr);
    const int32_t* own = g_teams[2].race_entries;
    const float length = static_cast<float>(g_track_path.lap_length);
    CarSlot& lane = g_car_slots[own[0]];
    CarSlot& box = g_car_slots[own[1]];
    lane.pit_state = PitState::Lane;
    lane.lap_distance = 0.25f * length;
    box.pit_state = PitState::InBox;
    box.lap_distance = 0.6f * length;
    int32_t leader = 0;
    while (car_player_slot(leader) != 0 || !car_driver_has_team(leader)) ++leader;
    g_result_order[0] = leader;
    g_car_slots[leader].lap_distance = 0.9f * length;
    g_car_slots[leader].pit_state = PitState::OnTrack;
    std::memset(g_background_buffer, 0, kScreenBytes);
    trace_session_map(kMapOutlineX, kMapOutlineY);
    ASSERT_GT(session_map_dots(), 0);
    ScreenElement map{};
    make_track_map_display(map, kMapBox.x, kMapBox.y, kMapBox.w, kMapBox.h, 0, own[0], own[1], 5);
    const struct {
        const char* what;
        int32_t toggle, test_run;
        bool leader_shown;
    } cases[] = {{"toggle off", 0, 0, false}, {"toggle on", 1, 0, true}, {"toggle on in a test run", 1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
        g_map_mode_toggle = c.toggle;
        g_test_run = c.test_run;
        draw_track_map_dots(map);
        EXPECT_TRUE(badge_shown(own[0], *set));
        EXPECT_TRUE(badge_shown(own[1], *set));
        EXPECT_EQ(badge_shown(leader, *set), c.leader_shown);
        std::vector<int32_t> shown = {own[0], own[1]};
        if (c.leader_shown) shown.push_back(leader);
        EXPECT_EQ(changes_outside_badges(shown, *set), 0);
    }
    g_test_run = 0;
}

// In the strip a car within the last 64 m shows its side view at ten
// pixels a metre; one exactly 64 m before the line and one in the pit lane
// do not show.
TEST_F(SessionCarSprites, TheStripShowsEachCarsSideViewBeforeTheLine) {
    const int32_t length = g_track_path.lap_length;
    for (int32_t i = 0; i < g_car_slot_count; ++i) g_car_slots[i].lap_distance = 100.0f;
    const struct {
        int32_t car;
        float before_line;
        PitState pit;
    } cars[] = {{4, 30.0f, PitState::OnTrack}, {7, 64.0f, PitState::OnTrack}, {9, 10.0f, PitState::Lane}};
    for (const auto& c : cars) {
        g_car_slots[c.car].lap_distance = static_cast<float>(length) - c.before_line;
        g_car_slots[c.car].pit_state = c.pit;
        g_car_slots[c.car].in_session = 1;
        g_car_slots[c.car].out = 0;
    }
    std::memset(g_background_buffer, 0, kScreenBytes);
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    draw_finish_line_strip();
    const ScreenElement* car = strip_car_sprite(4);
    ASSERT_NE(car, nullptr);
    const uint8_t* side = car->frames[1];
    int32_t opaque = 0;
    for (int32_t k = 0; k < car->width * car->height; ++k) opaque += side[k] != 0;
    // Exactly the side view at x 340, in one of the lanes; nothing else.
    int32_t lanes = 0;
    for (int32_t top = kFinishStrip.y; top + car->height <= kFinishStrip.y + kFinishStrip.h; ++top) {
        int32_t same = 0, other = 0;
        for (int32_t y = kFinishStrip.y; y < kFinishStrip.y + kFinishStrip.h; ++y)
            for (int32_t x = 0; x < kScreenWidth; ++x) {
                const uint8_t c = g_work_buffer[y * kScreenWidth + x];
                if (c == 0) continue;
                const int32_t u = x - 340, v = y - top;
                const bool on = u >= 0 && u < car->width && v >= 0 && v < car->height;
                (on && side[v * car->width + u] == c ? same : other) += 1;
            }
        lanes += same == opaque && other == 0;
    }
    EXPECT_GT(opaque, 150);
    EXPECT_EQ(lanes, 1);
}

} // namespace
