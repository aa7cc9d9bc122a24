// Where the editors' frame stands: the three tabs and the five bottom
// buttons, as inclusive hotspot rectangles (ids 1 .. 8), and the size of
// their pictures. Shared by the frame and by the resource builder that
// draws its art.
#pragma once
#include <cstdint>

struct EditorFrameRect {
    int32_t x1, y1, x2, y2;
    const char* caption;
};

constexpr int kEditorFrameIds = 8;
constexpr int kEditorTabCount = 3;

constexpr EditorFrameRect kEditorFrameRects[kEditorFrameIds + 1] = {
    {0, 0, 0, 0, nullptr},
    {51, 64, 197, 96, "Drivers"},
    {230, 64, 376, 96, "Engineers"},
    {409, 64, 555, 96, "Teams"},
    {61, 428, 162, 449, "Save"},
    {164, 428, 265, 449, "Reload reference data"},
    {267, 428, 368, 449, "Reset"},
    {370, 428, 471, 449, "Record list"},
    {473, 428, 574, 449, "Leave"},
};

// A tab fills its rectangle; a button is one row shorter than its
// rectangle, which is what the resource entries have room for.
constexpr int32_t kEditorTabWidth = 147;
constexpr int32_t kEditorTabHeight = 33;
constexpr int32_t kEditorButtonWidth = 102;
constexpr int32_t kEditorButtonHeight = 21;
// The record area between the tabs and the buttons.
constexpr int32_t kEditorPanelTop = 97;
constexpr int32_t kEditorPanelBottom = 419;
