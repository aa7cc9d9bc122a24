// Places of the technical inspection screen: the picture the resource
// builder draws and the screen share them.
#pragma once
#include <cstdint>

namespace inspection_layout {

constexpr int32_t kCarsPerPage = 4;
constexpr int32_t kPanelStep = 110;           // between the cars' panels
constexpr int32_t kPanelTop = 30, kPanelHeight = 104;
// The tick of each check row 0..12 for the first car (the cross lies
// (2, 1) further for rows 0..2, (4, 1) for the others); each next car 110 lower.
struct Place {
    int32_t x, y;
};
constexpr Place kTick[13] = {{206, 60}, {206, 72}, {206, 84}, {286, 60}, {359, 48}, {359, 60}, {359, 72},
                             {359, 84}, {431, 48}, {431, 60}, {431, 72}, {431, 84}, {502, 48}};
constexpr const char* kCheckNames[13] = {"Papers",  "Safety",   "Fuel",   "Tyres", "Rear wing", "Front wing", "Rear",
                                         "Sides",   "Monocoque", "Nose",  "Hood",  "Floor",     "Weight"};
// The two gauges (general checks, dimensions) and the weighing scale.
constexpr int32_t kGaugeY = 100, kGaugeH = 6;
constexpr int32_t kGauge1X = 206, kGauge2X = 359, kGaugeW = 140;
constexpr int32_t kScaleX1 = 520, kScaleX2 = 628, kScaleY = 66, kScaleH = 22;
constexpr int32_t kLampX = 150, kLampY = 36;   // two lamps side by side, 18 apart
constexpr int32_t kNameX = 14, kNameY = 36;
// Each panel's bay with the car on its weighbridge; a panel without a car
// shows the bay empty.
constexpr int32_t kBayX = 10, kBayDy = 22, kBayW = 130, kBayH = 70;

} // namespace inspection_layout
