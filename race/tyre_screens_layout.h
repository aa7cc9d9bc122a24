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
// The car picture's parts (x, y relative to it) by the id its hover button
// answers: the interior view (the car without its bodywork) shows the
// radiator, electronics, suspension, tank and brakes, the exterior view the
// wings and the bodywork (the ground plate and the sides on both flanks);
// the engine and the gearbox lie in the same place in both.
struct PartZone {
    Box box;
    int32_t id;
    const char* name;
};
constexpr PartZone kSharedZones[2] = {{{40, 30, 38, 40}, 9, "Engine"}, {{18, 37, 21, 26}, 10, "Gearbox"}};
constexpr PartZone kInteriorZones[5] = {
    {{80, 14, 40, 16}, 1, "Radiator"}, {{108, 40, 24, 20}, 4, "Electronics"}, {{150, 22, 18, 14}, 5, "Suspension"},
    {{80, 34, 24, 32}, 6, "Tank"},     {{148, 76, 30, 20}, 7, "Brakes"},
};
constexpr PartZone kExteriorZones[10] = {
    {{189, 12, 23, 76}, 2, "Front wing"}, {{0, 12, 16, 76}, 3, "Rear wing"},  {{104, 36, 44, 28}, 21, "Monocoque"},
    {{18, 64, 21, 14}, 22, "Rear"},       {{128, 16, 18, 16}, 23, "Ground plate"}, {{128, 68, 18, 16}, 24, "Ground plate"},
    {{150, 40, 36, 20}, 25, "Nose"},      {{80, 38, 22, 24}, 26, "Hood"},     {{80, 14, 46, 20}, 27, "Sides"},
    {{80, 66, 46, 20}, 28, "Sides"},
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
