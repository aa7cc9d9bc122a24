#include "development/screens.h"

#include "development/transporter_screens.h"

#include "development/design_office_screen.h"
#include "development/factory_screen.h"
#include "development/leaders_screen.h"
#include "development/parts_store_screen.h"
#include "development/workshop_screens.h"
#include "world/location_loops.h"
#include "world/screen_runners.h"

namespace {

int32_t run_room(uint32_t picture, int32_t code) {
    run_placeholder_room(picture, code, &g_site_screen, 1);
    return 0;
}

} // namespace

void install_development_screens() {
    install_screen_runner(HubScreen::wind_tunnel, run_room);
    install_workshop_screens();
    install_screen_runner(HubScreen::ramp, run_ramp_screen);
    install_screen_click(HubScreen::ramp, on_transporter_click);
    install_screen_runner(HubScreen::test_drive, run_placeholder_screen);
    install_design_office_screen();
    install_parts_store_screen();
    install_factory_screen();
    install_leaders_screen();
}
