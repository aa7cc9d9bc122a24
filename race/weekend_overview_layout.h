// Places of the weekend overview: the picture the resource builder draws
// and the screen's elements and hotspots share them.
#pragma once
#include <cstdint>

namespace overview_layout {

// The three panels at the top: weather, standings (the timing monitor),
// the track (its film).
struct Box {
    int32_t x1, y1, x2, y2;
};
constexpr Box kPanels[3] = {{112, 58, 239, 150}, {246, 58, 373, 150}, {404, 58, 531, 150}};
// The session rows: y of the start button's top, by session 1..6.
constexpr int32_t kRowY[7] = {0, 165, 199, 240, 274, 315, 349};
constexpr int32_t kRowHeight = 31;
constexpr int32_t kMarkerX = 371, kMarkerDy = 4;
constexpr int32_t kToggleX = 431, kToggleSize = 30;
constexpr int32_t kStartX = 470, kStartW = 64;
// Session names and their day bands: x of the name, of the time.
constexpr int32_t kRowNameX = 160, kRowTimeX = 262;
constexpr int32_t kBoardX1 = 104, kBoardX2 = 536, kBoardY1 = 153, kBoardY2 = 386;
// The bottom buttons: x, at y 401, 102 or 103 wide.
constexpr int32_t kBottomY = 401, kBottomH = 21;
constexpr int32_t kBottomX[4] = {110, 213, 328, 431};
constexpr int32_t kBottomW[4] = {102, 103, 102, 103};
// Standings list rows inside the middle panel, the scroll buttons and bar.
constexpr int32_t kListX = 250, kListY = 60, kListRow = 10, kListRows = 9;
constexpr int32_t kScrollX = 376, kScrollUpY = 58, kScrollDownY = 140, kScrollBarY = 72;
// The texts: the date, the weather read-outs.
constexpr int32_t kDateX = 440, kDateY = 23;
constexpr int32_t kAirX = 123, kAirY = 81, kTrackTempY = 130, kHumidityX = 186;
constexpr int32_t kTrackPictureX = 405, kTrackPictureY = 59;

} // namespace overview_layout
