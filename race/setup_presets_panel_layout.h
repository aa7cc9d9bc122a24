// Where the presets panel over the set-up screen puts its pieces; the
// panel's pictures (tools/rscbuild/setup_art.cpp) are drawn to the same.
#pragma once
#include <cstdint>

#include "race/setup_screen_layout.h"

namespace presets_layout {

using setup_layout::Box;

constexpr Box kPanel = {94, 41, 452, 366};
// Track presets: OK, cancel, SAVE, LOAD, delete.
constexpr Box kOk = {437, 380, 100, 20};
constexpr Box kCancel = {333, 380, 100, 20};
constexpr Box kSaveCaption = {321, 47, 100, 20};
constexpr Box kLoadCaption = {116, 47, 100, 20};
constexpr Box kDelete = {102, 380, 100, 20};
// Track t's row: 1..12 on the left, 13..17 on the right.
constexpr int32_t kRowStep = 22;
constexpr int32_t row_x(int32_t t) { return t <= 12 ? 114 : 335; }
constexpr int32_t row_y(int32_t t) { return 104 + kRowStep * (t <= 12 ? t - 1 : t - 13); }
constexpr int32_t kRowWidth = 200, kRowHeight = 20;
constexpr int32_t kToggleDx = 103;        // the toggle (or the date) right of the name
constexpr int32_t kToggleSize = 14;

// Named set-ups: close, SAVE, LOAD, slots 1..10 left and 11..20 right.
constexpr Box kClose = {437, 380, 100, 20};
constexpr Box kNamedSave = {321, 56, 100, 20};
constexpr Box kNamedLoad = {116, 56, 100, 20};
constexpr int32_t kSlotY[10] = {108, 133, 159, 184, 209, 234, 260, 285, 310, 335};
constexpr int32_t slot_x(int32_t s) { return s <= 10 ? 117 : 321; }
constexpr int32_t slot_y(int32_t s) { return kSlotY[(s - 1) % 10]; }
constexpr int32_t kSlotToggle = 18;       // toggle size
constexpr int32_t kSlotTextDx = 27, kSlotTextDy = 6, kSlotTextWidth = 170;

}  // namespace presets_layout
