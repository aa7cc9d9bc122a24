// Where the picture import dialog's parts stand, in screen pixels: the box,
// its buttons, wells and rows. Shared by the dialog and by the resource
// builder that draws its panel, buttons and icons to the same places.
#pragma once
#include <cstdint>

struct ImportRect {
    int32_t x1, y1, x2, y2;
};

constexpr int32_t kImportBoxX = 140, kImportBoxY = 142;
constexpr int32_t kImportBoxWidth = 413, kImportBoxHeight = 273;

// The buttons, by their hotspot id from the dialog's first one (4, the
// scroll track, is kImportScrollTrack).
constexpr int32_t kImportButtonCount = 7;
constexpr ImportRect kImportButtons[kImportButtonCount] = {
    {149, 358, 250, 379},   // import
    {149, 385, 250, 406},   // cancel
    {526, 178, 538, 189},   // list up
    {526, 392, 538, 403},   // list down
    {526, 191, 538, 390},   // scroll track
    {257, 151, 295, 175},   // parent folder
    {149, 331, 250, 352},   // restore
};
constexpr const char* kImportCaptions[kImportButtonCount] = {"Import", "Cancel", "", "", "", "", "Restore"};
constexpr int32_t kImportLabelButtonWidth = 102, kImportLabelButtonHeight = 22;
constexpr int32_t kImportArrowWidth = 13, kImportArrowHeight = 12;
// The scroll bar's thumb at its shortest (its picture is as long as the track).
constexpr int32_t kImportThumbHeight = 24;
constexpr int32_t kImportParentWidth = 39, kImportParentHeight = 21;

// The wells: the path line, the list (its scroll column at the right) and
// the previews of a photo, or of a logo and its small copy.
constexpr ImportRect kImportPathWell = {295, 151, 541, 175};
constexpr ImportRect kImportListWell = {257, 175, 541, 406};
constexpr ImportRect kImportScrollTrack = {526, 191, 538, 390};
constexpr ImportRect kImportPhotoFrame = {161, 163, 237, 239};
constexpr ImportRect kImportLogoFrame = {168, 170, 229, 231};
constexpr ImportRect kImportSmallLogoFrame = {183, 243, 214, 274};

// The icons before a row's name.
constexpr int32_t kImportIconWidth = 20, kImportIconHeight = 16;
