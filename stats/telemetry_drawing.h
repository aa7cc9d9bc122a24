// What the telemetry screens draw into the work buffer besides their
// pictures: filled areas, bevelled keys with their captions, texts in font D
// (the screens load it), all cut to the screen.
#pragma once
#include <cstdint>

struct TelemetryRect {
    int32_t x1, y1, x2, y2;
};

constexpr uint8_t kTelemetryInk = 31, kTelemetryDim = 12, kTelemetryFace = 6, kTelemetryLit = 60,
                  kTelemetryEdge = 1, kTelemetryDark = 2, kTelemetryRowFace = 4;

void fill_telemetry_rect(const TelemetryRect& r, uint8_t colour);
// A key: lit when pressed, its caption dim when it does not answer.
void draw_telemetry_key(const TelemetryRect& r, const char* caption, bool lit, bool on = true);
// A key with an arrow up or down on it.
void draw_telemetry_arrow_key(const TelemetryRect& r, bool up, bool on);
void draw_telemetry_text(int32_t x, int32_t y, const char* s, uint8_t colour = kTelemetryInk);
void draw_telemetry_text_right(int32_t right, int32_t y, const char* s, uint8_t colour = kTelemetryInk);
void draw_telemetry_centred(int32_t x, int32_t y, int32_t width, const char* s, uint8_t colour = kTelemetryInk);
// Said where the times or curves stand while neither recording is chosen:
// two lines centred in the width, the first at y.
void draw_no_recordings_note(int32_t x, int32_t y, int32_t width);
// The hotspot of a screen's id over the rectangle.
void set_telemetry_hotspot(int32_t id, const TelemetryRect& r, int32_t active);
// Loads font D for the screen's texts, and frees it again.
void load_telemetry_font();
void free_telemetry_font();
