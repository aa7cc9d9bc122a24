// Where the car set-up screen puts its pieces: the screen (race/setup_screen.cpp)
// and the resource builder's art (tools/rscbuild/setup_art.cpp) share these.
// Rectangles are x, y, width, height.
#pragma once
#include <cstdint>

namespace setup_layout {

struct Box {
    int32_t x, y, w, h;
    constexpr bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Buttons on the right: load named, save named, track presets, leave; film.
constexpr Box kLoadNamed = {530, 349, 100, 20};
constexpr Box kSaveNamed = {530, 372, 100, 20};
constexpr Box kPresets = {530, 402, 100, 20};
constexpr Box kLeave = {530, 430, 100, 20};
constexpr Box kFilm = {425, 430, 100, 20};
// Car select buttons 1, 2, spare.
constexpr Box kCarButtons[3] = {{477, 8, 34, 19}, {514, 8, 34, 19}, {551, 8, 34, 19}};
// The value panels: wings, suspension, tyres (left), the lamps left of them.
constexpr int32_t kLampX[3] = {15, 69, 123};
constexpr int32_t kLeftLampY[4] = {77, 146, 215, 284};   // front wing, rear wing, suspension, tyres
constexpr int32_t kLampWidth = 48, kLampHeight = 40;
constexpr int32_t kRightLampX[3] = {468, 522, 576};
constexpr int32_t kIgnitionLampY = 77, kGearLampY = 146, kBrakeLampY = 215, kFuelLampY = 284;
// Wing pictures and their numbers, +/- buttons.
constexpr int32_t kFrontWingX = 188, kFrontWingY = 76, kRearWingX = 188, kRearWingY = 144;
constexpr int32_t kWingPictureWidth = 54, kWingPictureHeight = 56;
constexpr Box kFrontPlus = {246, 95, 14, 14}, kFrontMinus = {246, 110, 14, 14};
constexpr Box kRearPlus = {246, 164, 14, 14}, kRearMinus = {246, 179, 14, 14};
constexpr int32_t kFrontNumberX = 242, kFrontNumberY = 82, kRearNumberX = 242, kRearNumberY = 151;
// Suspension picture, its +/- and its scale (73 x 10).
constexpr int32_t kSuspensionX = 191, kSuspensionY = 226, kSuspensionWidth = 50, kSuspensionHeight = 56;
constexpr Box kSuspensionPlus = {247, 233, 14, 14}, kSuspensionMinus = {247, 248, 14, 14};
constexpr Box kSuspensionScale = {189, 216, 73, 10};
// Tyres: the compound marker above five compound buttons (A..D, rain), the
// fitted set's condition scale under them. In the weekend the whole panel
// opens the tyre sets.
constexpr Box kCompoundScale = {188, 286, 92, 10};
constexpr Box kCompoundButtons[5] = {{188, 299, 17, 14}, {207, 299, 17, 14}, {226, 299, 17, 14},
                                     {245, 299, 17, 14}, {264, 299, 17, 14}};
constexpr Box kConditionScale = {188, 322, 73, 12};
constexpr Box kTyrePanel = {186, 284, 96, 52};
// Part icons (50 x 50) that open the part's slot: front wing, rear wing,
// suspension, engine, gearbox, brakes, fuel tank.
constexpr Box kPartIcons[7] = {{266, 76, 50, 50},  {266, 145, 50, 50}, {266, 215, 50, 50}, {324, 76, 50, 50},
                               {324, 145, 50, 50}, {324, 214, 50, 50}, {324, 283, 50, 50}};
constexpr int32_t kPartIconKinds[7] = {2, 3, 5, 9, 10, 7, 6};
constexpr const char* kPartIconNames[7] = {"Front wing", "Rear wing", "Suspension", "Engine",
                                           "Gearbox",    "Brakes",    "Fuel tank"};
// Ignition: the bar and its marker (4 pixels wide).
constexpr Box kIgnitionBar = {381, 90, 69, 33};
constexpr int32_t kMarkerWidth = 4;
// Gear scale and its five markers.
constexpr Box kGearScale = {381, 147, 76, 14};
constexpr int32_t kGearMarkerTop = 162, kGearMarkerHeight = 26;
// The markers with their numbers under them, within the gears' panel.
constexpr int32_t kGearScaleHeight = 31;
// Brake balance knob: x 381..445 at y 237.
constexpr int32_t kBrakeKnobLeft = 381, kBrakeKnobRight = 445, kBrakeKnobY = 237, kBrakeKnobHeight = 25;
constexpr Box kBrakeTrack = {381, 237, 69, 25};
// Fuel: gauge, texts, +/-.
constexpr Box kFuelGauge = {384, 288, 30, 50};
constexpr Box kFuelPlus = {436, 302, 14, 14}, kFuelMinus = {436, 317, 14, 14};
constexpr int32_t kTankTextX = 418, kTankTextY = 288, kFuelTextX = 384, kFuelTextY = 340;
constexpr int32_t kLapsTextX = 523, kLapsTextY = 300, kRaceLapsTextX = 576, kRaceLapsTextY = 300;
// Link toggles for cars 1, 2, spare; the driver's photo; the team logo.
constexpr Box kLinks[3] = {{455, 352, 64, 20}, {455, 378, 64, 20}, {455, 402, 64, 20}};
constexpr int32_t kPhotoX = 335, kPhotoY = 357;
// The driver's name under his photo, ending clear of the film's button,
// on a second row under it where one row does not hold it.
constexpr int32_t kDriverNameX = 335, kDriverNameY = 435, kDriverNameWidth = 88, kDriverNameRow = 10;
constexpr int32_t kLogoX = 599, kLogoY = 7;
// The car drawing at the bottom left (the car from above, nose to the
// right, in kCarBox): its parts open their slots (kind), the tyres the tyre
// sets (in the weekend).
constexpr Box kCarBox = {40, 358, 282, 112};
struct CarZone {
    Box box;
    int32_t kind;
    const char* name;
};
constexpr CarZone kCarZones[8] = {
    {{291, 371, 31, 86}, 2, "Front wing"}, {{40, 371, 23, 86}, 3, "Rear wing"}, {{243, 384, 20, 14}, 5, "Suspension"},
    {{146, 395, 29, 38}, 6, "Tank"},       {{237, 446, 40, 24}, 7, "Brakes"},   {{68, 358, 44, 23}, 8, "Tyres"},
    {{94, 392, 50, 44}, 9, "Engine"},      {{64, 399, 28, 30}, 10, "Gearbox"},
};
// Titles of the panels (drawn into the picture).
constexpr int32_t kTitleY = 52;

static_assert(kDriverNameX + kDriverNameWidth < kFilm.x, "the driver's name clear of the film's button");

}  // namespace setup_layout
