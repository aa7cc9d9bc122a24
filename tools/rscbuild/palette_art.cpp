// Palettes: every screen palette shares the common layout of the art kit and
// takes its two theme hues from its name; colour-scheme palettes carry a
// team's colours.
#include <cstdio>
#include <stdexcept>

#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "tools/writers/resource_entry.h"

namespace palette_art_local {

// colour_scheme_07_first -> 7, false; 0 when the name is no scheme palette.
int colour_scheme_of(const std::string& name, bool& second) {
    int n = 0;
    char which[16] = {};
    if (std::sscanf(name.c_str(), "colour_scheme_%d_%15s", &n, which) != 2 || n < 1 || n > art::kColourSchemes) return 0;
    second = std::string(which) == "second";
    return n;
}

} // namespace palette_art_local

writers::Bytes make_palette_art(const CatalogueEntry& e) {
    return writers::make_sized_entry(writers::encode_palette(make_named_palette(e.name)));
}

writers::Palette make_named_palette(const std::string& name) {
    using namespace palette_art_local;
    bool second = false;
    writers::Palette p;
    if (const int scheme = colour_scheme_of(name, second)) {
        p = art::make_team_palette(scheme, second);
    } else if (name == "end_dialogue_debt_palette") {
        p = art::make_screen_palette(8, 30);
    } else if (name == "end_dialogue_lost_palette") {
        p = art::make_screen_palette(220, 200);
    } else if (name == "dev_site_hub_palette") {
        // Grass and brick for the site seen from above.
        p = art::make_screen_palette(95, 18);
    } else if (name == "factory_palette") {
        // Blue-grey steel of the hall and the orange of finished parts.
        p = art::make_screen_palette(214, 26);
    } else if (name == "weekend_hub_pal") {
        // Concrete blue-grey and the warm light of the pit garage.
        p = art::make_screen_palette(212, 28);
    } else if (name == "assembly_hall_palette") {
        // The hall's blue-grey steel and the yellow of its markings.
        p = art::make_screen_palette(214, 46);
    } else if (name == "car_development_palette") {
        // The workshop's steel blue and the amber of its markings.
        p = art::make_screen_palette(212, 38);
    } else if (name == "wind_tunnel_pal") {
        // The measuring room's blue-grey and the amber of its controls.
        p = art::make_screen_palette(208, 36);
    } else if (name == "pit_stop_pal") {
        // The pit lane's asphalt blue-grey and the amber of its markings.
        p = art::make_screen_palette(214, 42);
    } else if (name == "bank_palette") {
        // The banking hall's green marble and its dark wood.
        p = art::make_screen_palette(150, 28);
    } else if (name == "headquarters_hub_palette") {
        // Wood and a cool blue for the office.
        p = art::make_screen_palette(30, 210);
    } else if (name == "second_team_colours_palette_a") {
        // The design view shares the design office's hues.
        const uint32_t h = hash_name("design_office_palette");
        p = art::make_screen_palette(static_cast<int>(h % 360), static_cast<int>((h / 360) % 360));
    } else if (name == "buildings_palette") {
        // The premises' grass and the brick of the buildings.
        p = art::make_screen_palette(100, 16);
    } else if (name == "raw_palette_b") {
        // The arrival in the country: an afternoon sky over the grass.
        p = art::make_screen_palette(212, 95);
    } else if (name == "raw_palette_a") {
        // The arrival from abroad: the airfield at dusk, its orange lights.
        p = art::make_screen_palette(245, 24);
    } else if (name == "negotiation_palette") {
        // Warm wood and the agency's blue-grey walls.
        p = art::make_screen_palette(28, 215);
    } else if (name == "telemetry_palette") {
        // The pit wall's data consoles: steel and a cool screen green, and
        // four curve colours that tell apart at a glance (the two cars of
        // A warm, of B cold).
        p = art::make_screen_palette(200, 150);
        writers::set_colour_rgb8(p, 108, 255, 96, 48);
        writers::set_colour_rgb8(p, 123, 255, 224, 64);
        writers::set_colour_rgb8(p, 87, 96, 255, 96);
        writers::set_colour_rgb8(p, 155, 80, 200, 255);
    } else {
        const uint32_t h = hash_name(name);
        p = art::make_screen_palette(static_cast<int>(h % 360), static_cast<int>((h / 360) % 360));
    }
    return p;
}
