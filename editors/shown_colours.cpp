/*
 * Builds a 256-entry table that takes each colour of the office palette stored in the resources to
 * the nearest colour of the palette now current, then rewrites a plain pixel buffer or every frame
 * of a screen element through it. Each call builds the table afresh, so it follows whichever
 * palette is current at that moment.
 */
#include "editors/shown_colours.h"

#include "content/resources.h"
#include "editors/pcx_import.h"
#include "engine/palette.h"

namespace {

// The colour of the current palette shown for each stored colour.
void make_shown_table(uint8_t table[256]) {
    uint8_t stored[kPaletteBytes];
    read_palette_entry(stored, rsc::common_office_palette);
    for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
    // Only colours 1 up to kTeamColourFirst - 1 are searched for; colour 0 and the team colours
    // keep the identity set on the line above.
    for (int i = 1; i < kTeamColourFirst; ++i)
        table[i] = static_cast<uint8_t>(
            find_nearest_colour(g_current_palette, stored[3 * i], stored[3 * i + 1], stored[3 * i + 2], 63, kTeamColourFirst));
}

} // namespace

void map_to_shown_colours(uint8_t* pixels, size_t count) {
    uint8_t table[256];
    make_shown_table(table);
    for (size_t i = 0; i < count; ++i) pixels[i] = table[pixels[i]];
}

void map_element_to_shown_colours(ScreenElement& e) {
    uint8_t table[256];
    make_shown_table(table);
    // Frames are numbered from 1, and the kElementFrameSlots bound stops a frame_count larger than
    // the frames array from reading past it.
    for (int32_t f = 1; f <= e.frame_count && f < kElementFrameSlots; ++f) {
        uint8_t* frame = e.frames[f];
        if (frame == nullptr) continue;
        if (e.opaque) {
            for (int32_t i = 0; i < e.frame_sizes[f]; ++i) frame[i] = table[frame[i]];
            continue;
        }
        // A coded frame: a 0 is followed by a count of skipped pixels.
        for (int32_t i = 0; i < e.frame_sizes[f]; ++i) {
            // Stepping over the byte after a 0 keeps a run count from being taken as a colour; a 0
            // in the last byte just ends the loop.
            if (frame[i] == 0) ++i;
            else frame[i] = table[frame[i]];
        }
    }
}
