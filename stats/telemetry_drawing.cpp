/*
 * Draws the telemetry screens' basic shapes into g_work_buffer: filled rectangles clipped to the
 * screen, bevelled keys and arrow keys built on them, and font D texts placed left, right or
 * centred through draw_text_coloured. Hotspots and loading the font also pass through here, so the
 * screens share one set of colours and calls.
 */
#include "stats/telemetry_drawing.h"

#include <algorithm>
#include <cstring>

#include "content/resources.h"
#include "engine/fonts.h"
#include "engine/hotspots.h"
#include "engine/lines.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"

namespace {
constexpr uint8_t kNoteInk = 30, kNoteHintInk = 27;
} // namespace

void fill_telemetry_rect(const TelemetryRect& r, uint8_t colour) {
    // Clipped on each axis to the screen; a rectangle lying wholly off to one side draws nothing,
    // and each row is filled with a single memset.
    const int32_t x1 = std::max(0, r.x1), x2 = std::min(kScreenWidth - 1, r.x2);
    if (x1 > x2) return;
    for (int32_t y = std::max(0, r.y1); y <= std::min(kScreenHeight - 1, r.y2); ++y)
        std::memset(g_work_buffer + static_cast<size_t>(y) * kScreenWidth + x1, colour, static_cast<size_t>(x2 - x1 + 1));
}

void draw_telemetry_key(const TelemetryRect& r, const char* caption, bool lit, bool on) {
    fill_telemetry_rect(r, lit ? kTelemetryLit : kTelemetryFace);
    draw_rectangle(r.x1, r.y1, r.x2, r.y2, kTelemetryEdge);
    // A raised key: light above and left, dark below and right; pressed the other way.
    draw_line(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y1 + 1, lit ? kTelemetryDark : 14);
    draw_line(r.x1 + 1, r.y2 - 1, r.x2 - 1, r.y2 - 1, lit ? 14 : kTelemetryDark);
    // The caption is centred across the key's width and placed (height − 7) / 2 below its top; on
    // a key that does not answer it is dim, whether lit or not.
    draw_text_coloured(on ? (lit ? kTelemetryDark : kTelemetryInk) : kTelemetryDim, r.x1, r.y1 + (r.y2 - r.y1 - 7) / 2,
                       r.x2 - r.x1 + 1, caption, 9, 0, 0);
}

void draw_telemetry_arrow_key(const TelemetryRect& r, bool up, bool on) {
    draw_telemetry_key(r, "", false, on);
    // A triangle: the font has no arrow a caption could show.
    const int32_t cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
    const uint8_t ink = on ? kTelemetryInk : kTelemetryDim;
    // Four rows 1, 3, 5 and 7 pixels wide: pointing up, the 1-pixel row is at cy − 2 and the
    // widest at cy + 1, so the point is on top; pointing down mirrors it.
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t y = up ? cy - 2 + i : cy + 2 - i;
        draw_line(cx - i, y, cx + i, y, ink);
    }
}

void draw_telemetry_text(int32_t x, int32_t y, const char* s, uint8_t colour) {
    draw_text_coloured(colour, x, y, 0, s, 8, 0, 0);
}
void draw_telemetry_text_right(int32_t right, int32_t y, const char* s, uint8_t colour) {
    draw_text_coloured(colour, 0, 0, 0, s, 10, right, y);
}
void draw_telemetry_centred(int32_t x, int32_t y, int32_t width, const char* s, uint8_t colour) {
    draw_text_coloured(colour, x, y, width, s, 9, 0, 0);
}

void draw_no_recordings_note(int32_t x, int32_t y, int32_t width) {
    draw_telemetry_centred(x, y, width, "No recordings chosen:", kNoteInk);
    draw_telemetry_centred(x, y + 12, width, "choose them with Recordings.", kNoteHintInk);
}

void set_telemetry_hotspot(int32_t id, const TelemetryRect& r, int32_t active) {
    set_hotspot_rect(id, "telemetry", r.x1, r.y1, r.x2, r.y2, active);
}

// The glyphs are unpacked after the sprite set loads; freeing releases both the source set and the
// unpacked glyphs.
void load_telemetry_font() {
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
}
void free_telemetry_font() {
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
}
