// The team's car as the screens show it in 2D: content/art/car_side.svg
// rendered at the size a screen needs and at a stage of its assembly, its
// paint turned into the team's colours.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

namespace car_art_local {

// The drawing's box: 560 x 122 design units; the colours every screen
// palette shares (greys, steel, gold, red, green).
constexpr int kSharedColours = 95;
constexpr double kDesignWidth = 560.0, kDesignHeight = 122.0;

// The groups of the stages after the one shown are hidden.
std::string stage_css(int stage) {
    std::string css;
    for (int k = std::max(stage + 1, 1); k <= kCarStages - 1; ++k) css += ".stage-" + std::to_string(k) + " { display: none; }\n";
    return css;
}

} // namespace car_art_local

CarPlace fit_car_side(int box_width, int box_height) {
    using namespace car_art_local;
    const double s = std::min(box_width / kDesignWidth, box_height / kDesignHeight);
    CarPlace p;
    p.scale = s;
    p.width = std::max(1, static_cast<int>(std::lround(kDesignWidth * s)));
    p.height = std::max(1, static_cast<int>(std::lround(kDesignHeight * s)));
    return p;
}

art::Canvas render_car_side(const CarPlace& place, int stage) {
    using namespace car_art_local;
    return render_svg_picture("car_side", stage_css(std::clamp(stage, 0, kCarStages - 1)), place.width, place.height,
                              art::make_screen_palette(0, 0), true, true, kSharedColours);
}

art::Canvas render_car_side_in_scheme(const CarPlace& place, int scheme) {
    using namespace car_art_local;
    art::RgbaImage image = render_svg_image("car_side", stage_css(kCarStages - 1), place.width, place.height);
    const writers::Palette team = art::make_team_palette(scheme, false);
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        uint8_t* px = &image.pixels[i];
        if (px[3] == 0) continue;
        const int step = art::team_paint_step(px[0], px[1], px[2]);
        if (step < 0) continue;
        const art::Rgb c = art::palette_rgb(team, 192 + step);
        px[0] = static_cast<uint8_t>(c.r);
        px[1] = static_cast<uint8_t>(c.g);
        px[2] = static_cast<uint8_t>(c.b);
    }
    return art::quantise_to_palette(image, art::make_screen_palette(0, 0), 1, kSharedColours, true);
}

void draw_car_stands(art::Canvas& c, const CarPlace& place, int x, int ground_y) {
    using namespace art;
    // Two trestles under the tub: design x 168..196 and 392..420, from the
    // tub's floor (design y 122) down to the ground (146).
    const double s = place.scale;
    const int top = ground_y - static_cast<int>(std::lround(24 * s));
    for (const double left : {168.0, 392.0}) {
        const int x0 = x + static_cast<int>(std::lround(left * s)), w = std::max(3, static_cast<int>(std::lround(28 * s)));
        const int post = std::max(2, w / 3), base = std::max(2, static_cast<int>(std::lround(6 * s)));
        fill_rect(c, x0 + (w - post) / 2, top, post, ground_y - top, gold(9));
        fill_rect(c, x0 + (w - post) / 2, top, 1, ground_y - top, gold(13));
        fill_rect(c, x0 - 1, ground_y - base, w + 2, base, gold(7));
        fill_rect(c, x0 - 1, ground_y - base, w + 2, 1, gold(12));
        fill_rect(c, x0 - 1, ground_y - 1, w + 2, 1, gold(3));
    }
}
