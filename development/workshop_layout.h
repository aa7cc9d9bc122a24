// Where the assembly hall, the part-slot requester and the two car views put
// their pieces: the screens and the resource builder's art
// (tools/rscbuild/workshop_art.cpp) share these numbers.
#pragma once
#include <cstdint>

namespace workshop_layout {

struct Box {
    int32_t x, y, w, h;
    constexpr bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// --- the assembly hall ------------------------------------------------------------

// The three cars' stands (hot zones 17, 18, 19) and where their pictures go.
constexpr Box kHallCarZone[4] = {{}, {34, 258, 553, 128}, {128, 138, 390, 79}, {170, 57, 313, 49}};
constexpr int32_t kHallCarY[4] = {0, 257, 137, 56};
constexpr int32_t kHallCarHeight[4] = {0, 130, 82, 50};
constexpr int32_t kHallButtonY = 412, kHallSetupX = 429, kHallInteriorX = 534;
constexpr int32_t kHallButtonWidth = 102, kHallButtonHeight = 21;
// The weight gauge: a scale whose base is at y 402, the needle at x 606.
constexpr int32_t kGaugeX = 606, kGaugeBaseY = 402, kGaugeRestY = 405;
constexpr int32_t kGaugeTop = 282;   // 700 kg
constexpr int32_t kNeedleWidth = 22, kNeedleHeight = 7;
constexpr Box kGaugeText = {582, 240, 54, 12};

// --- the part-slot requester ------------------------------------------------------

// The car drawn from above, interior (frame 1) or exterior (frame 2), with a
// labelled plate on each part; a plate is the kind's hot zone.
constexpr int32_t kCarPictureX = 14, kCarPictureY = 52, kCarPictureWidth = 300, kCarPictureHeight = 300;
constexpr int32_t kPlateWidth = 92, kPlateHeight = 22;
// The plate of each kind on the screen (x 0: no plate in that view).
struct Plate {
    int32_t kind, x, y;
};
constexpr Plate kInteriorPlates[] = {{7, 20, 92},   {1, 20, 162},  {5, 20, 240},  {4, 216, 92},
                                     {6, 216, 162}, {9, 216, 240}, {10, 216, 306}};
// The engine and the gearbox have a plate on both sides, in each where the
// side's drawing leaves room.
constexpr Plate kExteriorPlates[] = {{2, 20, 62},   {11, 20, 140},  {16, 20, 210},  {10, 20, 250},  {12, 20, 290},
                                     {14, 216, 80}, {15, 216, 160}, {9, 216, 194}, {13, 216, 230}, {3, 216, 306}};
// The tyres' plate, in both views: at the race weekend it leads to the
// tyre sets; elsewhere it takes no press.
constexpr Box kTyresPlate = {20, 322, kPlateWidth, kPlateHeight};
constexpr Box kInteriorCaption = {14, 360, 146, 26};
constexpr Box kExteriorCaption = {168, 360, 146, 26};
// The weight scale below the captions: 0.4 pixels a kilogram from 400 kg.
constexpr Box kWeightScale = {90, 396, 224, 22};
constexpr Box kBack = {14, 430, 146, 30};
constexpr Box kCarView = {168, 430, 146, 30};
// Car 1, car 2 and the spare car.
constexpr Box kCarButton[3] = {{330, 52, 96, 38}, {430, 52, 96, 38}, {530, 52, 96, 38}};
// The mounted part's row and the two visible rows of spares, with the
// arrows and the scroll bar beside the spares.
constexpr Box kRow[3] = {{330, 110, 296, 56}, {330, 190, 270, 56}, {330, 250, 270, 56}};
constexpr int32_t kRowCaptionY[2] = {98, 178};
constexpr Box kListUp = {604, 190, 22, 18};
constexpr Box kListDown = {604, 288, 22, 18};
constexpr Box kListScroll = {608, 210, 14, 76};
constexpr int32_t kIconSize = 50;
// The kind's panel with its value buttons (wing angle, suspension).
constexpr Box kKindPanel = {330, 312, 296, 70};
constexpr Box kValueUp = {594, 338, 26, 24};
constexpr Box kValueDown = {562, 338, 26, 24};
constexpr Box kValueBar = {340, 362, 210, 10};
// The kind panel's pictures: the wing's angle gauge (the wind tunnel's
// pictures), the suspension's spring, the monocoque's seat fit; beside each
// its figure.
constexpr int32_t kPanelPictureX = 340, kPanelPictureY = 336, kPanelFigureX = 404, kPanelFigureY = 350;
constexpr int32_t kSeatPictureWidth = 60, kSeatPictureHeight = 36;
// A scale with a marker over it: the marker's pointer, the scale a ruler
// 100 pixels long (the engine's condition: new at its left end).
constexpr int32_t kScaleMarkerWidth = 7, kScaleMarkerHeight = 9, kScaleLength = 100;
// Repair, scrap, to the store, to the engine test bench.
constexpr Box kAction[4] = {{330, 390, 70, 28}, {404, 390, 70, 28}, {478, 390, 70, 28}, {552, 390, 74, 28}};
constexpr const char* kActionLabels[4] = {"Repair", "Scrap", "To store", "Test bench"};
constexpr int32_t kRepairLineY = 426;
// The date, in its box on the picture.
constexpr int32_t kDateX = 536, kDateY = 446, kDateWidth = 86;

// --- the exterior and interior views ---------------------------------------------

// Eight part panels, four a row; the interior's eighth is the chief mechanic.
constexpr int32_t kPanelX0 = 14, kPanelY0 = 52, kPanelStepX = 154, kPanelStepY = 170;
constexpr int32_t kPanelWidth = 148, kPanelHeight = 162;
constexpr Box panel_box(int32_t i) {
    return {kPanelX0 + (i % 4) * kPanelStepX, kPanelY0 + (i / 4) * kPanelStepY, kPanelWidth, kPanelHeight};
}
// Inside a panel: the icon, the level or wear line, the condition gauge and
// the data sheet button.
constexpr int32_t kPanelIconDx = 49, kPanelIconDy = 24, kPanelLevelDy = 90, kPanelGaugeDy = 106;
constexpr int32_t kPanelTextWidth = kPanelWidth - 12;   // a line within the panel's frame
constexpr Box kPanelSheet = {96, 134, 44, 20};   // relative to the panel
// The chief mechanic's photo in the interior's eighth panel (relative to it).
constexpr int32_t kMechanicPhotoDx = 49, kMechanicPhotoDy = 30, kMechanicPhotoSize = 50;
constexpr Box kViewInterior = {14, 400, 120, 26};
constexpr Box kViewExterior = {14, 430, 120, 26};
constexpr Box kViewCar[3] = {{146, 400, 96, 26}, {246, 400, 96, 26}, {346, 400, 96, 26}};
constexpr Box kViewBack = {146, 430, 196, 26};
// At the race weekend the tyre sets; elsewhere it takes no press.
constexpr Box kViewTyres = {346, 430, 96, 26};
constexpr Box kRepairAll = {456, 400, 170, 30};
// The exterior view's ways to the engine and the gearbox, which have no
// panel on that side.
constexpr Box kViewEngine = {432, 18, 94, 26};
constexpr Box kViewGearbox = {532, 18, 94, 26};
constexpr int32_t kRepairTotalY = 440;

}  // namespace workshop_layout
