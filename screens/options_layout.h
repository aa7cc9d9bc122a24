// Where the options screen's buttons, toggles and slots stand. The screen
// places its elements and hotspots from these, and the resource builder
// draws the picture's panels and labels and the buttons' art to them.
#pragma once
#include <cstdint>

namespace options_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

constexpr Rect kQuit = {328, 402, 429, 423};
constexpr Rect kOk = {432, 402, 533, 423};
constexpr Rect kLoadMode = {135, 115, 295, 147};
constexpr Rect kSaveMode = {336, 115, 496, 147};

// Slot k 0..4 of a column (column 0: slots 1..5, column 1: slots 6..10).
constexpr int32_t kSlotLogoX[2] = {125, 327};
constexpr int32_t kSlotNameX[2] = {162, 364};
constexpr int32_t kSlotTop = 163;
constexpr int32_t kSlotPitch = 34;
constexpr int32_t kSlotLogoSize = 30;
constexpr int32_t kSlotNameWidth = 148;
constexpr int32_t kSlotNameHeight = 9;
constexpr int32_t kSlotNameDy = 10;
inline int32_t slot_column(int32_t slot) { return (slot - 1) / 5; }
inline int32_t slot_row(int32_t slot) { return (slot - 1) % 5; }
inline int32_t slot_logo_x(int32_t slot) { return kSlotLogoX[slot_column(slot)]; }
inline int32_t slot_y(int32_t slot) { return kSlotTop + kSlotPitch * slot_row(slot); }
inline int32_t slot_logo_bottom(int32_t slot) {
    const int32_t row = slot_row(slot);
    return row == 3 ? 295 : row == 4 ? 328 : 192 + kSlotPitch * row;
}
inline Rect slot_name_rect(int32_t slot) {
    const int32_t x = slot_column(slot) == 0 ? 159 : 361, y = 168 + kSlotPitch * slot_row(slot);
    return {x, y, x + 151, y + 18};
}

constexpr int32_t kDateX = 437;
constexpr int32_t kDateY = 23;
constexpr int32_t kDateWidth = 88;   // the long form, "DD.MM.YYYY"

// The switches: their element's top-left; the hotspot is one pixel in.
constexpr int32_t kToggleSize = 17;
struct Switch {
    int32_t x, y;
    const char* label;
    int32_t label_x, label_y;
};
constexpr Switch kCdMusic = {119, 47, "CD Music", 143, 53};
constexpr Switch kSoundEffects = {119, 70, "Sound effects", 143, 76};
constexpr Switch kRaceSound = {119, 93, "Race sound effects", 143, 99};
constexpr Switch kOnlineHelp = {327, 70, "Online help", 351, 76};
constexpr Switch kControlsVisible = {327, 93, "Controls visible", 351, 99};
constexpr Switch kMissions = {110, 403, "Missions", 133, 408};

// The CD-volume knob runs from x 227 (volume 0) to 227 + 161. Its hot
// area is 30 high; the knob is drawn in the rows round its track only, so
// that it passes below its caption, which stands above the track.
constexpr int32_t kKnobLeft = 227;
constexpr int32_t kKnobY = 47;
constexpr int32_t kKnobWidth = 13;
constexpr int32_t kKnobHeight = 30;
constexpr int32_t kKnobTrackY = kKnobY + 13, kKnobTrackHeight = 4;
constexpr int32_t kKnobGripTop = 6, kKnobGripHeight = 16;   // rows of the knob's sprite
constexpr Rect kVolumeCaption = {227, 42, 227 + 161 + kKnobWidth - 1, 51};

constexpr Rect kAddPlayer = {111, 372, 248, 393};
constexpr Rect kRemovePlayer = {252, 372, 389, 393};
constexpr Rect kChangePlayers = {392, 372, 529, 393};

constexpr int32_t kQualityX = 429;
constexpr int32_t kQualityY[3] = {66, 80, 94};
constexpr int32_t kQualityWidth = 99;
constexpr int32_t kQualityHeight = 12;
constexpr const char* kQualityLabels[3] = {"Low", "Medium", "High"};

} // namespace options_layout
