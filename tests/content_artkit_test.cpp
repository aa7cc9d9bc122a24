// The drawing kit of the content builder: shapes that reach past the canvas
// are clipped to it and never write outside.
#include <gtest/gtest.h>

#include <vector>

#include "tools/artkit/canvas.h"

TEST(ContentArtkit, ShapesPastTheCanvasAreClipped) {
    struct Case {
        const char* what;
        int x, y, w, h;
        int painted;  // pixels of the 8 x 4 canvas that take the colour
    } const cases[] = {
        {"inside", 1, 1, 3, 2, 6},
        {"over the right and bottom edges", 6, 2, 5, 5, 4},
        {"over the left and top edges", -2, -1, 4, 3, 4},
        {"right of the canvas", 9, 0, 3, 4, 0},
        {"left of the canvas", -5, 0, 3, 4, 0},
        {"below the canvas", 0, 4, 8, 2, 0},
        {"negative width", 5, 0, -3, 4, 0},
        {"negative height", 0, 3, 8, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art::Canvas canvas = art::make_canvas(8, 4, 0);
        art::fill_rect(canvas, c.x, c.y, c.w, c.h, 9);
        int painted = 0;
        for (uint8_t v : canvas.pixels) painted += v == 9;
        EXPECT_EQ(painted, c.painted);
        EXPECT_EQ(canvas.pixels.size(), 32u);
    }
    // A panel too small for its bevel draws what fits.
    art::Canvas small = art::make_canvas(8, 4, 0);
    art::draw_panel(small, 7, 3, 1, 1, 1, 2, 3, 4);
    EXPECT_EQ(small.pixels.size(), 32u);
}
