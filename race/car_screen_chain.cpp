#include "race/car_screen_chain.h"

#include "content/resources.h"
#include "engine/main_state.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/developer_screen.h"
#include "race/failure_plans.h"
#include "race/session_cars.h"
#include "race/setup_screen.h"
#include "race/tyre_sets_screen.h"
#include "race/weekend_words.h"
#include "world/car_usable.h"
#include "world/development_services.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kChainMax = 64;   // a chain of requests that never ends is cut

int32_t run_setup_runner(uint32_t picture, int32_t code) { return run_setup_screen(picture, code); }
int32_t run_tyre_sets_runner(uint32_t picture, int32_t code) { return run_tyre_sets_screen(picture, code); }
int32_t run_developer_runner(uint32_t picture, int32_t code) { return run_developer_screen(picture, code); }

bool leaving() { return g_quit_requested || plat::quit_requested() || g_weekend_left || g_weekend_over; }

} // namespace

int32_t run_car_request(int32_t request) {
    switch (request) {
    case kCarSetupCode: return run_setup_screen(rsc::car_setup_picture, kCarSetupCode);
    case kTyreSetsCode: return run_tyre_sets_screen(rsc::tyres_picture, kTyreSetsCode);
    case kDeveloperCode: return run_developer_screen(rsc::developer_bg, kDeveloperCode);
    default: break;
    }
    if ((request >= 1 && request <= 16) || request == kRequestExteriorView || request == kRequestInteriorView ||
        request == 20 || request == kRequestEngineTestBench)
        return ask_service("development", g_development_services.run_car_screen, "run_car_screen", 0, request);
    return 0;
}

void run_car_screen_chain(int32_t first_request) {
    int32_t request = first_request;
    for (int32_t k = 0; k < kChainMax && request != 0 && !leaving(); ++k) {
        plat::trace("car-screens", "request %d", request);
        request = run_car_request(request);
    }
}

void run_weekend_workshop_state(WeekendState state) {
    g_in_weekend_workshop = 1;
    run_car_screen_chain(state == WeekendState::Setup ? kCarSetupCode : g_workshop_code);
    g_in_weekend_workshop = 0;
    // Both race entries of the team take the changed cars into the session.
    const int32_t team = g_current_team;
    if (team >= 1 && team <= kTeamCount)
        for (int32_t seat = 0; seat < 2; ++seat) {
            const int32_t e = g_teams[team].race_entries[seat];
            if (e < 0 || e >= kCarSlotCount) continue;
            setup_car_from_world(e);
            compute_failure_risk(e);
        }
    if (leaving()) return;
    const WeekendState back = g_weekend_return_state != WeekendState::None ? g_weekend_return_state : WeekendState::Hub;
    set_weekend_state(back == WeekendState::Setup || back == WeekendState::Workshop ? WeekendState::Hub : back);
}

void install_race_screens() {
    install_screen_runner(HubScreen::car_setup, run_setup_runner);
    install_screen_runner(HubScreen::tyre_sets, run_tyre_sets_runner);
    install_screen_runner(HubScreen::developer, run_developer_runner);
}
