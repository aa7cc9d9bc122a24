// The two hubs' pictures: every hot zone a labelled panel where the hub
// tests it, the corner of the status panel and the date's place kept dark,
// so that a player finds each room by its name.
#include <stdexcept>

#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "world/hub_layout.h"

using namespace art;

namespace {

void draw_zone(Canvas& c, const HubZone& z, int shade) {
    const int w = z.x2 - z.x1 + 1, h = z.y2 - z.y1 + 1;
    draw_panel(c, z.x1, z.y1, w, h, theme_a(14 + shade), theme_a(24 + shade), theme_a(4), grey(2));
    bool bold = true;
    int size = fit_text_size(z.name, w - 6, 16, true);
    if (size < 9) {
        bold = false;
        size = fit_text_size(z.name, w - 4, 14, false);
    }
    const int y = z.y1 + (h - text_line_height(size, bold)) / 2;
    draw_text(c, z.x1, y, w, z.name, size, bold, gold(13), Align::Centre, grey(2));
}

Canvas make_hub(const HubZone* zones, int count, int date_x, int date_y) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, theme_a(3), theme_a(12));
    for (int i = 1; i <= count; ++i) {
        const HubZone& z = zones[i];
        if (z.name[0] == 0 || z.y1 >= 438) continue;   // the bottom bar's buttons are sprites
        draw_zone(c, z, (i % 3) * 2);
    }
    // The status panel's corner and the date's box.
    fill_rect(c, 470, 0, 170, 126, theme_a(2));
    frame_rect(c, 470, 0, 170, 126, steel(6));
    fill_rect(c, date_x - 3, date_y - 3, 52, 14, grey(2));
    frame_rect(c, date_x - 3, date_y - 3, 52, 14, steel(8));
    // The bottom bar's strip.
    fill_rect(c, 0, 436, 640, 44, theme_a(6));
    return c;
}

} // namespace

bool is_hub_art(const std::string& name) {
    return name == "dev_site_hub_picture" || name == "headquarters_hub_picture";
}

writers::Bytes make_hub_art(const CatalogueEntry& e, size_t budget) {
    const Canvas c = e.name == "dev_site_hub_picture"
                         ? make_hub(kSiteHubZones, kSiteHubZoneCount, 505, 299)
                         : make_hub(kHeadquartersHubZones, kHeadquartersHubZoneCount, 82, 172);
    writers::Bytes bytes = encode_picture_entry(c);
    // A budget too small for the panels keeps the placeholder.
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
