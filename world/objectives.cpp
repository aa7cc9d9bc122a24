/*
 * Keeps the objectives screen's nine slider records. At game start it turns them into the nine
 * mission words, and after each season it compares the active player's progress counters with
 * those words to mark the mission failed or achieved. While the screen is edited,
 * reset_objective_settings and limit_title_counts run. commit_objectives runs once, then
 * test_season_objectives runs after every season. active_mission_decided reads the flags that test
 * sets, and a mission word of 0 means its objective is not set.
 */
#include "world/objectives.h"

#include <cstdio>

#include "platform/trace.h"
#include "world/game_state.h"
#include "world/players.h"

// Only word 0 starts at 1 (every set objective must be met); words 1..8 start at 0.
int32_t g_mission[kMissionWords] = {kMissionAll};

SliderSetting g_objective_settings[kObjectiveRecords + 1] = {};
const int32_t g_objective_maxima[kObjectiveRecords + 1] = {0, 0, 10, 24, 24, 272, 17, 24, kTitleCountMax,
                                                           kTitleCountMax};

namespace {

constexpr int32_t kSeasons = 2, kDriversPlace = 3, kConstructorsPlace = 4, kPoints = 5, kPlacings = 6,
                  kPlacingPlace = 7, kDriversCount = 8, kConstructorsCount = 9;

int32_t on(int32_t record) { return g_objective_settings[record].enabled; }
// Gives the record's value only while record `by` is switched on, so a count or place follows its
// row's switch: value_if_on(kDriversCount, kDriversPlace) is 0 while record 3 is off, even if
// record 8 holds 5.
int32_t value_if_on(int32_t record, int32_t by) { return on(by) ? g_objective_settings[record].value : 0; }

// One championship objective (place word set) against its progress.
struct Tally {
    int32_t set = 0, met = 0, failed = 0;
};

// Each call counts one set objective. With a seasons limit, a title objective fails as soon as
// even winning every remaining season cannot reach the count: count 3, progress 1 and 1 season
// left gives 2 < 3. Without a limit it can only be met.
void test_title(Tally& t, int32_t count, int32_t progress, int32_t seasons_left, bool seasons_set) {
    ++t.set;
    if (seasons_set) {
        if (seasons_left + progress < count) ++t.failed;
        else if (progress >= count) ++t.met;
    } else if (progress >= count) {
        ++t.met;
    }
}

} // namespace

void reset_objective_settings() {
    for (int32_t r = 1; r <= kObjectiveRecords; ++r) {
        SliderSetting& s = g_objective_settings[r];
        s = SliderSetting{};
        s.value = 1;
        s.minimum = 1;
        s.maximum = g_objective_maxima[r];
        std::snprintf(s.text, sizeof s.text, "%d", 1);
    }
    // Every record ends off at value 1 except record 1, and g_objectives_off makes
    // commit_objectives write the default mission.
    g_objective_settings[1].enabled = 1;
    g_objectives_off = 1;
}

int32_t has_no_objective() {
    for (int32_t r = 1; r <= kPlacings; ++r)
        if (on(r)) return 0;
    return 1;
}

int32_t has_several_objectives() {
    int32_t n = 0;
    for (int32_t r = kDriversPlace; r <= kPlacings; ++r) n += on(r) ? 1 : 0;
    return n > 1 ? 1 : 0;
}

void limit_title_counts() {
    const int32_t limit = on(kSeasons) ? g_objective_settings[kSeasons].value : kTitleCountMax;
    for (int32_t r : {kDriversCount, kConstructorsCount}) {
        SliderSetting& s = g_objective_settings[r];
        s.maximum = limit < 1 ? 1 : limit;
        if (s.value > s.maximum) s.value = s.maximum;
        // The knob offset scales the value over 0..396: seasons 4 and count 2 give 2 * 396 / 4 =
        // 198. The maximum of at least 1 keeps the division defined.
        s.knob_offset = s.value * 396 / s.maximum;
        if (s.knob_offset > 396) s.knob_offset = 396;
    }
}

void commit_objectives() {
    g_seasons_played = 0;
    g_drivers_title_progress = 0;
    g_constructors_title_progress = 0;
    g_season_points_progress = 0;
    g_season_places_progress = 0;
    // Word 0, the mode, is written only in this branch; with objectives on, it keeps whatever was
    // stored in it before.
    if (g_objectives_off) {
        g_mission[0] = kMissionAll;
        for (int32_t w = 1; w < kMissionWords; ++w) g_mission[w] = 0;
    } else {
        g_mission[1] = value_if_on(kSeasons, kSeasons);
        g_mission[2] = value_if_on(kDriversCount, kDriversPlace);
        g_mission[3] = value_if_on(kDriversPlace, kDriversPlace);
        g_mission[4] = value_if_on(kConstructorsCount, kConstructorsPlace);
        g_mission[5] = value_if_on(kConstructorsPlace, kConstructorsPlace);
        g_mission[6] = value_if_on(kPoints, kPoints);
        g_mission[7] = value_if_on(kPlacingPlace, kPlacings);
        g_mission[8] = value_if_on(kPlacings, kPlacings);
    }
    plat::trace("objectives", "mission %d %d %d %d %d %d %d %d %d", g_mission[0], g_mission[1], g_mission[2],
                g_mission[3], g_mission[4], g_mission[5], g_mission[6], g_mission[7], g_mission[8]);
}

void test_season_objectives(int32_t player_id) {
    if (player_id < 1 || player_id >= kPlayerMarkSlots || g_objectives_off) return;
    Tally t;
    const int32_t seasons = g_mission[1];
    if (seasons != 0 && g_seasons_played <= seasons) {
        const int32_t left = seasons - g_seasons_played;
        if (g_mission[3] != 0) test_title(t, g_mission[2], g_drivers_title_progress, left, true);
        if (g_mission[5] != 0) test_title(t, g_mission[4], g_constructors_title_progress, left, true);
    } else if (seasons == 0) {
        if (g_mission[3] != 0) test_title(t, g_mission[2], g_drivers_title_progress, 0, false);
        if (g_mission[5] != 0) test_title(t, g_mission[4], g_constructors_title_progress, 0, false);
    }
    // Points and placings are judged afresh each season, and falling short of the target counts as
    // failed.
    if (g_mission[6] != 0) {
        ++t.set;
        if (g_season_points_progress >= g_mission[6]) ++t.met;
        else ++t.failed;
    }
    if (g_mission[8] != 0) {
        ++t.set;
        if (g_season_places_progress >= g_mission[8]) ++t.met;
        else ++t.failed;
    }
    // In all mode, one failure means failed, and achieved needs every set objective met. In one
    // mode, failed needs every set objective failed. Example in one mode: drivers' title 2 in 3
    // seasons, still 0 after season 1 (left 2, neither met nor failed), and points short gives set
    // 2, failed 1, met 0, so no flag is set. Flags are only set here, never cleared.
    if (g_mission[0] == kMissionAll) {
        if (t.failed > 0) g_mission_failed[player_id] = 1;
        else if (t.set > 0 && t.met == t.set) g_mission_achieved[player_id] = 1;
    } else {
        if (t.set > 0 && t.failed == t.set) g_mission_failed[player_id] = 1;
        else if (t.met > 0) g_mission_achieved[player_id] = 1;
    }
    // Only the seasons objective: the set playing time ends the game.
    if (t.set == 0 && seasons != 0 && g_seasons_played == seasons) g_mission_failed[player_id] = 1;
    plat::trace("objectives", "season test %d: set %d met %d failed %d -> %s", player_id, t.set, t.met, t.failed,
                g_mission_failed[player_id] ? "failed" : g_mission_achieved[player_id] ? "achieved" : "open");
}

int32_t active_mission_decided() {
    // A turn position outside 1..kMaxPlayers reads the first position.
    const int32_t position = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_position : 1;
    const int32_t id = g_turn_order[position];
    if (id < 1 || id >= kPlayerMarkSlots) return 0;
    return g_mission_failed[id] || g_mission_achieved[id] ? 1 : 0;
}
