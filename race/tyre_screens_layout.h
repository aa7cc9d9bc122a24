// Where the tyre sets screen, the tyre compound screen and the developer
// screen put their pieces; the screens and the resource builder's art
// (tools/rscbuild/setup_art.cpp) share these.
#pragma once
#include <cstdint>

#include "race/setup_screen_layout.h"

namespace tyre_layout {

using setup_layout::Box;

// Tyre sets: entry tabs, the set rows, their columns.
constexpr Box kTabs[2] = {{108, 53, 200, 24}, {320, 53, 200, 24}};
constexpr int32_t kRowTop = 99, kRowStep = 19, kRainRowY = 273;
constexpr int32_t row_y(int32_t n) { return n == 10 ? kRainRowY : kRowTop + kRowStep * (n - 1); }
constexpr int32_t kSetButtonX = 113, kSetButtonSize = 16;
constexpr int32_t kSetNameX = 137, kLetterX = 220, kConditionX = 290, kWearX = 416;
constexpr int32_t kScaleWidth = 100, kWearWidth = 100;
constexpr int32_t kHeaderY = 84;
constexpr Box kNewRainSet = {479, 273, 120, 20};
constexpr int32_t kReserveX = 417, kReserveY = 279;
// The car picture with its parts, the view captions, the buttons.
constexpr Box kCarPicture = {188, 299, 212, 100};
constexpr Box kInterior = {409, 307, 100, 20};
constexpr Box kExterior = {409, 350, 100, 20};
constexpr Box kSetupButton = {328, 407, 100, 20};   // 11
constexpr Box kCloseButton = {432, 407, 100, 20};   // 12
constexpr Box kBackButton = {110, 407, 100, 20};    // 20: the car view
constexpr int32_t kWeightX = 530, kWeightY = 330;
constexpr int32_t kDateX = 437, kDateY = 23, kDateWidth = 86;
// Part zones of the car picture (x, y relative to it): kind.
struct PartZone {
    Box box;
    int32_t id;
    const char* name;
};
constexpr PartZone kPartZones[8] = {
    {{189, 12, 23, 76}, 2, "Front wing"}, {{0, 12, 17, 76}, 3, "Rear wing"}, {{40, 30, 38, 40}, 9, "Engine"},
    {{18, 37, 21, 26}, 10, "Gearbox"},    {{80, 33, 22, 34}, 6, "Tank"},     {{153, 23, 15, 13}, 5, "Suspension"},
    {{148, 79, 30, 21}, 7, "Brakes"},     {{81, 18, 36, 12}, 1, "Radiator"},
};

// Tyre compound screen: OK, the select buttons and compound pictures per entry.
constexpr Box kOk = {388, 275, 107, 22};
constexpr Box kSelect[4] = {{287, 215, 20, 20}, {393, 215, 20, 20}, {287, 243, 20, 20}, {393, 243, 20, 20}};
constexpr int32_t kPictureX[2] = {311, 417};
constexpr int32_t kEntryY[2] = {217, 245};
constexpr int32_t kCompoundNameX = 184;
constexpr int32_t kCountX[2] = {341, 447};

// Developer screen: switches 1..16 (k = 2..17) and the master, the back button.
constexpr int32_t kSwitchX = 121, kSwitchSize = 17;
constexpr int32_t switch_y(int32_t k) { return 20 * k - 12; }
constexpr int32_t kMasterY = 368;
constexpr Box kDevBack = {432, 407, 101, 21};
constexpr const char* kSwitchNames[16] = {
    "Downforce",     "Drag",          "Engine curve",  "Braking skill", "Fuel weight", "Tyre wear",
    "Driver stamina", "Ignition",     "Gearbox",       "Gear bands",    "Suspension",  "Brake balance",
    "Brakes weight", "Wing deviation", "Seat position", "Pace jitter",
};
}  // namespace tyre_layout
