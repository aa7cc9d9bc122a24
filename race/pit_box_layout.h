// Places of the pit box (the team's pit garage wall with its two car bays)
// and of the header it shares with the pit wall: the picture the resource
// builder draws and the screens share them.
#pragma once
#include <cstdint>

namespace pit_box_layout {

struct Box {
    int32_t x, y, w, h;
    bool contains(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Per car (0 upper bay, 1 lower bay).
constexpr int32_t kBayY[2] = {65, 187};           // the header strip of 410 x 21
constexpr int32_t kHeaderX = 118, kHeaderW = 410, kHeaderH = 21;
constexpr int32_t kTimesLineY[2] = {117, 239};    // the timing line under the header
constexpr Box kCallIn[2] = {{118, 146, 108, 22}, {118, 268, 108, 22}};
constexpr Box kSendOut[2] = {{419, 146, 108, 22}, {419, 268, 108, 22}};
constexpr Box kCarLamp[2] = {{245, 147, 17, 17}, {245, 269, 17, 17}};
constexpr Box kLapsPlus[2] = {{365, 147, 19, 19}, {365, 269, 19, 19}};
constexpr Box kLapsMinus[2] = {{386, 147, 19, 19}, {386, 269, 19, 19}};
constexpr Box kLapsText[2] = {{336, 151, 26, 12}, {336, 272, 26, 12}};
// The three option switches: pit-stop screen, pit films, automatic crew.
constexpr Box kSwitch[3] = {{116, 363, 19, 19}, {204, 363, 19, 19}, {293, 363, 19, 19}};
constexpr Box kOk = {420, 365, 102, 22};
constexpr Box kExit = {420, 395, 102, 22};
// The refuel row: car select, laps +/-, the refuel button.
constexpr Box kCarSelect[2] = {{118, 397, 23, 20}, {142, 397, 23, 20}};
constexpr Box kRefuelPlus = {257, 397, 19, 19};
constexpr Box kRefuelMinus = {278, 397, 19, 19};
constexpr Box kRefuelButton = {309, 396, 88, 22};
constexpr Box kRefuelLaps = {213, 401, 36, 12};
// The session clock's well.
constexpr Box kTimeLeft = {437, 23, 100, 12};
// The header of the championship teams: logos, lights, rain marks.
constexpr int32_t kTeamsX = 115, kTeamsStep = 35, kLogoY = 299, kTeamLightY = 330, kRainY = 339;
constexpr int32_t kLogoSize = 30;
// The header strip's columns: start number, driver, wings, tyres.
constexpr int32_t kHeaderNumberX = 120, kHeaderNameX = 148, kHeaderNameW = 78;
constexpr int32_t kFrontWingX = 296, kRearWingX = 394, kTyreX = 492, kHeaderValueW = 29;
// The timing line's columns (x, width). The driver's column holds a name
// shortened to the first name's initial, or the widest short name.
struct Column {
    int32_t x, w;
};
constexpr Column kPlace = {118, 19}, kNumber = {141, 12}, kName = {156, 80}, kPoints = {240, 20},
                 kBest = {262, 44}, kSpeed = {307, 46}, kLeader = {357, 46}, kGap = {407, 38},
                 kRuns = {448, 30}, kTimed = {482, 28}, kLeft = {513, 20};

}  // namespace pit_box_layout
