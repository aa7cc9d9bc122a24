/*
 * Registers the development site's rooms and the test drive with the screen system; most install
 * themselves through their own functions, while the loading ramp's runner and click handler are
 * registered here directly under the ramp hub screen.
 */
#include "development/screens.h"

#include "development/transporter_screens.h"

#include "development/design_office_screen.h"
#include "development/factory_screen.h"
#include "development/leaders_screen.h"
#include "development/parts_store_screen.h"
#include "development/test_drive_screen.h"
#include "development/wind_tunnel_screen.h"
#include "development/workshop_screens.h"
#include "screens/screen_runners.h"

void install_development_screens() {
    install_wind_tunnel_screen();
    install_workshop_screens();
    install_screen_runner(HubScreen::ramp, run_ramp_screen);
    install_screen_click(HubScreen::ramp, on_transporter_click);
    install_test_drive_screen();
    install_design_office_screen();
    install_parts_store_screen();
    install_factory_screen();
    install_leaders_screen();
}
