/*
 * Loads and frees the session's car sprites: each car slot's strip side view, chosen by team and
 * palette, and the map's dot sets, one or five depending on the player count. The sets live in
 * file-local elements. An element with no frames reads as not loaded, which the getters check.
 * Freeing therefore empties each element whole, and loading frees first so it can be called again.
 */
#include "race/session_car_sprites.h"

#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "platform/trace.h"
#include "race/sim_words.h"
#include "world/players.h"
#include "world/shipped_teams.h"
#include "world/start_lineup.h"
#include "world/world_database.h"

namespace {

constexpr int32_t kChampionshipTeamSets = 12, kSchemeSetBase = 17, kMapDotSets = kMaxPlayers + 1;

// Index 0 is unused: choose_strip_set returns set numbers starting at 1, which index this table
// directly.
const uint32_t kStripSetOffsets[kStripCarSets + 1] = {
    0,                 rsc::strip_car_01, rsc::strip_car_02, rsc::strip_car_03, rsc::strip_car_04, rsc::strip_car_05,
    rsc::strip_car_06, rsc::strip_car_07, rsc::strip_car_08, rsc::strip_car_09, rsc::strip_car_10, rsc::strip_car_11,
    rsc::strip_car_12, rsc::strip_car_13, rsc::strip_car_14, rsc::strip_car_15, rsc::strip_car_16, rsc::strip_car_17,
    rsc::strip_car_18, rsc::strip_car_19, rsc::strip_car_20, rsc::strip_car_21, rsc::strip_car_22, rsc::strip_car_23,
    rsc::strip_car_24, rsc::strip_car_25, rsc::strip_car_26, rsc::strip_car_27, rsc::strip_car_28, rsc::strip_car_29,
    rsc::strip_car_30, rsc::strip_car_31, rsc::strip_car_32, rsc::strip_car_33};
// The leader's set comes first, then players 1..4, matching map_dot_set's numbering.
const uint32_t kMapDotOffsets[kMapDotSets] = {rsc::car_dots_leader, rsc::car_dots_player1, rsc::car_dots_player2,
                                              rsc::car_dots_player3, rsc::car_dots_player4};

ScreenElement g_strip_cars[kCarSlotCount];
ScreenElement g_map_dot_sets[kMapDotSets];

// Emptied whole: an element without frames reads as not loaded.
void empty_set(ScreenElement& e) {
    free_element_frames(e, e.frame_count);
    e = ScreenElement{};
}

} // namespace

int32_t choose_strip_set(int32_t team, int32_t palette, int32_t shipped_palette) {
    // Example: team 5 still in its shipped palette gets set 5. Team 14, or team 5 repainted, with
    // its palette at scheme place 3 gets set 20. A palette not found among the schemes gives set
    // 18.
    if (team < 1 || team > kTeamCount) return 1;
    if (team <= kChampionshipTeamSets && palette == shipped_palette) return team;
    const int32_t p = find_colour_scheme_index(palette);
    return kSchemeSetBase + (p >= 1 ? p : 1);
}

void load_session_car_sprites() {
    free_session_car_sprites();
    int32_t shipped[kTeamCount + 1];
    read_shipped_team_palettes(shipped);
    // Collects " n" for each loaded slot for the trace line; snprintf stops at the buffer's end.
    char sets[4 * kCarSlotCount + 1] = "";
    for (int32_t e = 0; e < g_car_slot_count && e < kCarSlotCount; ++e) {
        const int32_t driver = g_car_slots[e].driver;
        // A slot without a valid driver or team gets team 0 and palette 0, which choose_strip_set
        // turns into set 1.
        const int32_t team = driver >= 1 && driver <= kDriverCount ? g_drivers[driver].team : 0;
        const bool known = team >= 1 && team <= kTeamCount;
        const int32_t set = choose_strip_set(team, known ? g_teams[team].palettes[0] : 0, known ? shipped[team] : 0);
        load_sprite_set_unpacked(g_strip_cars[e], kMainResourceFile, kStripSetOffsets[set], 0);
        const size_t used = std::strlen(sets);
        std::snprintf(sets + used, sizeof sets - used, " %d", set);
    }
    // The dot sets load after the strips. load_map_dot_sets frees its own sets first, so here it
    // only empties elements that are already empty.
    const int32_t dot_sets = load_map_dot_sets();
    plat::trace("session", "car sprites: dot sets %d, strip sets%s", dot_sets, sets);
}

void free_session_car_sprites() {
    for (ScreenElement& e : g_strip_cars) empty_set(e);
    free_map_dot_sets();
}

int32_t load_map_dot_sets() {
    free_map_dot_sets();
    // With one player or none, the single set goes in slot 0 and slots 1..4 stay empty, so
    // map_dot_set returns null for them.
    if (g_player_count <= 1) {
        load_sprite_set_unpacked(g_map_dot_sets[0], kMainResourceFile, rsc::car_dots_single, 0);
        return 1;
    }
    for (int32_t k = 0; k < kMapDotSets; ++k)
        load_sprite_set_unpacked(g_map_dot_sets[k], kMainResourceFile, kMapDotOffsets[k], 0);
    return kMapDotSets;
}

void free_map_dot_sets() {
    for (ScreenElement& e : g_map_dot_sets) empty_set(e);
}

ScreenElement* strip_car_sprite(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount || g_strip_cars[entry].frame_count < 1) return nullptr;
    return &g_strip_cars[entry];
}

ScreenElement* map_dot_set(int32_t which) {
    if (which < 0 || which >= kMapDotSets || g_map_dot_sets[which].frame_count < 1) return nullptr;
    return &g_map_dot_sets[which];
}

void reset_session_car_sprites() {
    reset_to_zero(g_strip_cars);
    reset_to_zero(g_map_dot_sets);
}
