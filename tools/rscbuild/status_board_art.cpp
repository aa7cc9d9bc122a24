// The status panel's board, drawn into every picture the panel shows over.
#include <algorithm>

#include "tools/artkit/canvas.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

// The status panel's board: a steel frame with a dark socket where each of
// the eight warning icons appears; the icons fill their quick-icon hotspots
// from their places.
const StatusBoardIcon kStatusBoardIcons[9] = {{},
                                              {474, 0, 26, 31},
                                              {503, 0, 33, 31},
                                              {539, 0, 37, 27},
                                              {582, 0, 15, 31},
                                              {601, 0, 31, 31},
                                              {600, 34, 39, 25},
                                              {608, 62, 31, 31},
                                              {604, 94, 35, 30}};
constexpr int kBoardX1 = 470, kBoardX2 = 639, kBoardY2 = 125;

void draw_status_board(Canvas& c) {
    // An L of steel along the top edge and down the right edge, riveted,
    // with a dark socket where each icon lights up.
    constexpr int kColumnX = 596, kStripY2 = 33;
    draw_panel(c, kBoardX1, 0, kBoardX2 - kBoardX1 + 1, kStripY2 + 1, steel(4), steel(8), steel(1), grey(2));
    draw_panel(c, kColumnX, 0, kBoardX2 - kColumnX + 1, kBoardY2 + 1, steel(4), steel(8), steel(1), grey(2));
    fill_rect(c, kColumnX + 1, 1, kBoardX2 - kColumnX - 1, kStripY2, steel(4));
    for (int i = 1; i <= 8; ++i) {
        const StatusBoardIcon& p = kStatusBoardIcons[i];
        fill_rect(c, p.x - 1, p.y, std::min(p.w + 2, 640 - (p.x - 1)), p.h + 1, steel(2));
        frame_rect(c, p.x - 1, p.y, std::min(p.w + 2, 640 - (p.x - 1)), p.h + 1, steel(6));
    }
    for (int y : {kStripY2 - 1, kBoardY2 - 2}) {
        put_pixel(c, kColumnX + 2, y, steel(11));
        put_pixel(c, kBoardX2 - 2, y, steel(11));
    }
    put_pixel(c, kBoardX1 + 1, kStripY2 - 1, steel(11));
}

