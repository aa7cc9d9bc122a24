/*
 * Paints the drivers' strip into the background and work buffers, and maps its 16 click rectangles
 * back to race entries. With one player it shows only the photos of the turn player's two cars.
 * With several players it also draws the strip background, markers and start numbers in 160-pixel
 * slots. Every sprite set is loaded just for stamping and freed before returning.
 */
#include "race/driver_strip.h"

#include "content/resources.h"
#include "engine/element_paint.h"
#include "engine/hotspots.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "race/sim_words.h"
#include "world/people.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kSlotWidth = 160;

// Stamps one picture into the background, the work buffer showing it too.
void stamp(ScreenElement& set, int32_t x, int32_t y, int32_t frame) {
    // The picture goes into both buffers, so a later restore from the background keeps it on
    // screen.
    stamp_sprite(g_background_buffer, set, x, y, frame);
    stamp_sprite(g_work_buffer, set, x, y, frame);
}

void stamp_photo(int32_t entry, int32_t x, int32_t y) {
    if (entry < 0 || entry >= g_car_slot_count) return;
    const int32_t d = g_car_slots[entry].driver;
    if (!is_driver_index(d)) return;
    const int32_t photo = g_drivers[d].photo;
    // Photo 0 would point before the series: nothing is shown.
    if (!has_driver_photo(photo)) return;
    ScreenElement set{};
    load_sprite_set_from(set, g_resource_files[kUserResourceFile],
                         rsc::driver_photo26_p01 + static_cast<uint32_t>(photo - 1) * kPhotoStride, 0);
    if (set.frame_count >= 1) stamp(set, x, y, 1);
    // The set lives only for this one stamp.
    free_element_frames(set, set.frame_count);
}

void stamp_number(ScreenElement& glyphs, int32_t entry, int32_t x, int32_t y) {
    if (entry < 0 || entry >= g_car_slot_count) return;
    const int32_t n = g_car_slots[entry].start_number;
    // The start number is the glyph frame; numbers above the set's frame count are not drawn.
    if (n >= 1 && n <= glyphs.frame_count) stamp(glyphs, x, y, n);
}

} // namespace

void build_driver_buttons(int32_t variant) {
    const bool several = g_player_count > 1;
    // A single player gets the two photos at x 3 and 356, y 422. With several players, each slot's
    // cars sit at 6 and 128, y 433, shifted by 160 per slot.
    const int32_t x1 = several ? 6 : 3, x2 = several ? 128 : 356, y = several ? 433 : 422;
    ScreenElement glyphs{}, marker{};
    if (several) {
        ScreenElement strip{};
        load_sprite_set(strip, rsc::driver_strip_bg, 0);
        if (strip.frame_count >= 1) stamp(strip, 0, 413, 1);
        free_element_frames(strip, strip.frame_count);
        if (variant == 12) {
            ScreenElement legend{};
            load_sprite_set(legend, rsc::driver_strip_legend, 0);
            if (legend.frame_count >= 1) stamp(legend, 487, 17, 1);
            free_element_frames(legend, legend.frame_count);
        }
        load_sprite_set(glyphs, rsc::driver_strip_numbers, 0);
        load_sprite_set(marker, rsc::driver_strip_marker, 0);
    }
    for (int32_t i = 0; i < kMaxPlayers; ++i) {
        // Several players: slot i is player id i + 1. Single player: the player at
        // g_turn_position.
        const int32_t player = several ? i + 1 : player_at_position(g_turn_position);
        const int32_t team = player >= 1 && player <= kMaxPlayers ? g_player_team[player] : 0;
        if (team < 1 || team > kTeamCount) {
            // A player without a team leaves an empty slot when several players race; with one
            // player, nothing is drawn.
            if (!several) break;
            continue;
        }
        const int32_t slot = several ? i : 0;
        const int32_t a = g_teams[team].race_entries[0], b = g_teams[team].race_entries[1];
        // For slot 2 with several players, the photos land at x 326 and 448.
        stamp_photo(a, x1 + kSlotWidth * slot, y);
        stamp_photo(b, x2 + kSlotWidth * slot, y);
        if (several) {
            if (marker.frame_count >= 1) {
                stamp(marker, 6 + kSlotWidth * slot, 463, 1);
                stamp(marker, 86 + kSlotWidth * slot, 463, 1);
            }
            stamp_number(glyphs, a, 36 + kSlotWidth * slot, 444);
            stamp_number(glyphs, b, 109 + kSlotWidth * slot, 444);
            if (variant == 12) {
                // The legend's numbers go in rows 18 pixels apart from y 22, car a at x 492 and
                // car b at 546.
                stamp_number(glyphs, a, 492, 22 + 18 * slot);
                stamp_number(glyphs, b, 546, 22 + 18 * slot);
            }
        }
        // With one player only the first pass is used.
        if (!several) break;
    }
    // Frees both sets in every case; unloaded sets are freed with a frame count of 0.
    free_element_frames(glyphs, glyphs.frame_count);
    free_element_frames(marker, marker.frame_count);
}

void set_driver_strip_hotspots(int32_t first) {
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t x = kSlotWidth * i;
        // Slot 1's photo-a rectangle spans x 165..192. Each slot's four rectangles follow the
        // order photo a, number a, photo b, number b.
        set_hotspot_rect(first + 4 * i, "", 5 + x, 432, 32 + x, 458, 1);
        set_hotspot_rect(first + 4 * i + 1, "", 35 + x, 444, 51 + x, 459, 1);
        set_hotspot_rect(first + 4 * i + 2, "", 127 + x, 432, 154 + x, 458, 1);
        set_hotspot_rect(first + 4 * i + 3, "", 108 + x, 444, 124 + x, 459, 1);
    }
    // Slot 3's rectangles end a pixel further left than the rule gives.
    set_hotspot_rect(first + 12, "", 485, 432, 511, 458, 1);
    set_hotspot_rect(first + 13, "", 515, 444, 531, 459, 1);
    set_hotspot_rect(first + 14, "", 607, 432, 633, 458, 1);
    set_hotspot_rect(first + 15, "", 588, 444, 603, 459, 1);
}

void driver_strip_target(int32_t offset, int32_t* slot, int32_t* car) {
    *slot = offset / 4;
    *car = offset % 4 < 2 ? 0 : 1;
}

int32_t driver_strip_car(int32_t offset) {
    if (offset < 0 || offset >= kDriverStripHotspots) return -1;
    int32_t slot = 0, k = 0;
    driver_strip_target(offset, &slot, &k);
    // Slot i reads player id i + 1's team directly; the turn order is not used.
    const int32_t team = g_player_team[slot + 1];
    if (team < 1 || team > kTeamCount) return -1;
    const int32_t car = g_teams[team].race_entries[k];
    // A race entry outside the car slot table also gives -1.
    return car >= 0 && car < g_car_slot_count ? car : -1;
}
