// Where the wind tunnel puts its pieces: the screen and the resource
// builder's art (tools/rscbuild/wind_tunnel_art.cpp) share these numbers.
#pragma once
#include <cstdint>

namespace wind_tunnel_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};

// The film of the car in the tunnel.
constexpr int32_t kFilmX = 46, kFilmY = 44, kFilmWidth = 312, kFilmHeight = 232;
// The two bar gauges (air resistance, stabilising) and the two g-force
// scales (behind, in front), with their labels.
constexpr int32_t kBarWidth = 150, kBarHeight = 14;
constexpr int32_t kBarX[2] = {28, 216}, kBarY = 13;
constexpr int32_t kBarLabelX[2] = {53, 241}, kBarLabelY = 31;
constexpr int32_t kScaleWidth = 160, kScaleHeight = 90;
constexpr int32_t kScaleX[2] = {20, 197}, kScaleY = 283;
constexpr int32_t kScaleLabelX[2] = {18, 195}, kScaleLabelY = 386;
// The wing lamps by the scales: three for the rear wing, three for the front.
constexpr int32_t kLampX[2][3] = {{92, 119, 146}, {269, 296, 323}}, kLampY = 384;
constexpr int32_t kLampSize = 20;

// The hot zones of the controls, by id.
constexpr Rect kZones[23] = {
    {},
    {454, 277, 537, 298}, {544, 277, 627, 298},                          // 1, 2 to and from the car
    {364, 310, 447, 331}, {454, 310, 537, 331}, {544, 310, 627, 331},    // 3..5 modes
    {402, 9, 504, 32},    {512, 9, 614, 32},                             // 6 exterior view, 7 run
    {425, 361, 437, 372}, {425, 376, 437, 387},                          // 8, 9 rear wing
    {514, 361, 526, 372}, {514, 376, 526, 387},                          // 10, 11 front wing
    {603, 361, 615, 372}, {603, 376, 615, 387},                          // 12, 13 suspension
    {367, 277, 389, 297}, {394, 277, 416, 297}, {421, 277, 443, 297},    // 14..16 cars
    {391, 408, 492, 429}, {494, 408, 595, 429},                          // 17 set-up, 18 notebook
    {5, 413, 47, 437},    {182, 413, 224, 437},                          // 19, 20 store A, B
    {147, 417, 163, 433}, {324, 417, 340, 433},                          // 21, 22 show A, B
};
// Where each control's sprite set is placed (its zone's corner unless said).
constexpr int32_t kShowToggleX[2] = {145, 322}, kShowToggleY = 415;
// The wing pictures and angle numbers, the suspension marker and picture.
constexpr int32_t kWingPictureX[2] = {366, 455}, kWingPictureY = 342;
constexpr int32_t kWingNumberX[2] = {423, 512}, kWingNumberY = 351;
constexpr int32_t kSuspensionMarkerX = 547, kSuspensionMarkerY = 344, kSuspensionMarkerWidth = 73;
constexpr int32_t kSuspensionPictureX = 547, kSuspensionPictureY = 353;
constexpr int32_t kWingPictureWidth = 56, kWingPictureHeight = 40;
constexpr int32_t kSuspensionPictureWidth = 52, kSuspensionPictureHeight = 32;
// Results A and B: "Rear %d" and "Front %d" under the scales.
constexpr int32_t kResultTextX[2][2] = {{53, 98}, {230, 275}}, kResultTextY = 420;

}  // namespace wind_tunnel_layout
