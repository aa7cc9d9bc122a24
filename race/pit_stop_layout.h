// Places of the pit-stop screen (the car in its box seen from above, the
// crew around it, the crew buttons along the top): the picture and the crew
// sprites the resource builder draws and the screen share them.
#pragma once
#include <cstdint>

namespace pit_stop_layout {

struct Spot {
    int32_t x, y;
};

// The crew buttons: element 1 (the car's number plate) and the buttons of
// actions 2..6 (release, jacks, wheel changers, wheel guns, refueller).
constexpr int32_t kButtonY = 2, kButtonW = 52, kButtonH = 51;
constexpr int32_t kButtonX[7] = {0, 2, 55, 108, 161, 214, 267};
constexpr Spot kNumberStamp = {13, 13};
// The stopwatch, the fuel bar and its litres.
constexpr int32_t kStopwatchX = 505, kStopwatchY = 17, kStopwatchW = 125, kStopwatchH = 30;
constexpr int32_t kFuelBarX = 336, kFuelBarY = 24, kFuelBarW = 113, kFuelBarH = 10;
constexpr int32_t kFuelTextX = 370, kFuelTextY = 37;

// The crew elements 7..22 and where each stands.
constexpr Spot kCrewAt[23] = {
    {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},
    {0, 249},   {459, 245},                                      // 7, 8 jacks
    {193, 132}, {390, 131}, {187, 347}, {382, 347},              // 9..12 wheel guns
    {186, 165}, {385, 159}, {142, 316}, {340, 323},              // 13..16 wheels off
    {136, 159}, {335, 152}, {194, 316}, {390, 323},              // 17..20 wheels on
    {443, 111},                                                  // 21 release
    {301, 273},                                                  // 22 refueller
};

// The car in the box: nose to the left, its centre line, the four hubs
// (front top, rear top, front bottom, rear bottom) and the fuel filler.
constexpr int32_t kCarCentreY = 260, kNoseX = 64, kTailX = 488;
constexpr Spot kHub[4] = {{215, 185}, {412, 185}, {215, 335}, {412, 335}};
constexpr Spot kFiller = {318, 286};
constexpr int32_t kWheelLength = 30, kWheelWidth = 18;

}  // namespace pit_stop_layout
