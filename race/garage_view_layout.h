// Where the garage screen's view, buttons, panels and read-outs lie; shared
// by the screen and by the content tool that draws its picture and buttons
// to them. Rectangles are inclusive corners x1, y1, x2, y2.
#pragma once
#include <cstdint>

struct GarageRect {
    int32_t x1, y1, x2, y2;
    constexpr bool contains(int32_t x, int32_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    constexpr int32_t width() const { return x2 - x1 + 1; }
    constexpr int32_t height() const { return y2 - y1 + 1; }
};

// The 3D view: 480 wide, 224 rows at (84, 102) in the small layout, 294
// rows from (84, 32) in the large one (70 more rows above).
constexpr int32_t kGarageViewX = 84, kGarageViewWidth = 480;
constexpr int32_t kGarageViewSmallY = 102, kGarageViewSmallHeight = 224, kGarageViewLargeRows = 70;

// The camera column at the left: follow the leader, the remembered start
// number (its picture at (15, 93) shows through the button's window), the
// automatic, overhead, car-bound and manual TV cameras, previous and next TV
// camera. Places of the buttons' sprites and their click rectangles.
struct GarageButton {
    int32_t x, y;       // sprite
    GarageRect hit;     // hotspot
};
constexpr GarageButton kOverheadButton = {11, 260, {11, 260, 50, 297}};
constexpr GarageButton kMonitorUpButton = {589, 333, {589, 333, 605, 348}};
constexpr GarageButton kMonitorDownButton = {589, 374, {589, 373, 605, 389}};
constexpr GarageButton kLeaderButton = {11, 46, {11, 46, 50, 83}};
constexpr GarageButton kAutoButton = {11, 217, {11, 217, 50, 254}};
constexpr GarageButton kOnboardButton = {11, 303, {11, 303, 50, 339}};
constexpr GarageButton kTvButton = {11, 346, {11, 347, 50, 382}};
constexpr GarageButton kTvPreviousButton = {11, 383, {12, 384, 30, 397}};
constexpr GarageButton kTvNextButton = {31, 383, {31, 384, 49, 397}};
constexpr GarageButton kNumberButton = {11, 89, {12, 90, 49, 125}};
constexpr int32_t kRememberedNumberX = 15, kRememberedNumberY = 93;

// The race monitor's scroll knob runs from 352 to 366 at x 593; its
// hotspot is the whole groove.
constexpr int32_t kMonitorKnobX = 593, kMonitorKnobTop = 352, kMonitorKnobBottom = 366;
constexpr GarageRect kMonitorGroove = {591, 350, 603, 372};
// The knob's hotspot: x 592..602, 6 rows from the knob's top, with the knob.
constexpr int32_t kMonitorKnobZoneX1 = 592, kMonitorKnobZoneX2 = 602, kMonitorKnobZoneH = 6;

// The player's two cars in the driver strip; the layout switch.
constexpr GarageRect kOwnCarA = {0, 420, 32, 479}, kOwnCarB = {354, 420, 385, 479};
constexpr GarageRect kLargeLayoutButton = {596, 42, 630, 60}, kSmallLayoutButton = {596, 66, 630, 84};

// The six rows of the race monitor: three left, three right, 20 rows apart;
// the monitor displays are 215 x 17.
constexpr int32_t kMonitorRowX[2] = {115, 334}, kMonitorRowY[3] = {334, 353, 372};
constexpr int32_t kMonitorRowWidth = 215, kMonitorRowHeight = 17;
constexpr GarageRect kMonitorColumns[2] = {{80, 331, 287, 391}, {322, 331, 567, 391}};

// The followed car's panel of the small layout: its name and start number,
// the cars ahead and behind (names, start numbers, gaps). Each neighbour's
// name stands inside its panel, between the arrow and the start number,
// clear of the view below the panel.
constexpr GarageRect kAheadButton = {91, 76, 162, 95}, kBehindButton = {361, 77, 429, 94};
constexpr int32_t kFollowedNameX = 213, kFollowedNameY = 56, kFollowedNameWidth = 103;
constexpr int32_t kFollowedNumberX = 254, kFollowedNumberY = 35;
constexpr int32_t kAheadNameX = 94, kBehindNameX = 364, kNeighbourNameY = 67, kNeighbourNameWidth = 64;
constexpr int32_t kAheadNumberX = 132, kBehindNumberX = 400, kNeighbourNumberY = 82;
constexpr int32_t kAheadGapX = 180, kBehindGapX = 284, kGapY = 72, kGapWidth = 68;
// The track map of the small layout.
constexpr int32_t kGarageMapX = 438, kGarageMapY = 10, kGarageMapWidth = 132, kGarageMapHeight = 90;

// The clocks at the top left and the player's cars' read-outs at the right
// of the view: for each car its speed, gear and fuel.
constexpr int32_t kClockY = 13, kTimeOfDayX = 100, kElapsedX = 250, kClockWidth = 63;
constexpr int32_t kCameraNameX = 326, kCameraNameWidth = 100;
constexpr int32_t kOwnPanelX = 570, kOwnPanelY = 104, kOwnPanelWidth = 66;
constexpr int32_t kOwnCarBlockY[2] = {120, 224};
constexpr int32_t kOwnLineStep = 22;
