#include "office/services.h"

#include "office/building_capacity.h"
#include "office/money_rules.h"
#include "office/market_screens.h"
#include "office/negotiation_screen.h"
#include "office/notebook_screen.h"
#include "office/staff_sections.h"
#include "world/office_services.h"
#include "world/team_buildings.h"

namespace {

// The markets' builders and closer, for the runners that build them themselves.
void draw_driver_market_service(uint32_t picture, int32_t elements, int32_t) { draw_driver_market_screen(picture, elements); }
void draw_engineer_market_service(uint32_t picture, int32_t elements, int32_t) {
    draw_engineer_market_screen(picture, elements);
}
// The negotiation room's builder and its booking, for the runners that build it themselves.
void draw_negotiation_service(uint32_t picture, uint32_t, int32_t elements) { draw_negotiation_screen(picture, elements); }
void conclude_negotiation_service(int32_t) { conclude_negotiation(); }

} // namespace

void install_office_services() {
    OfficeServices& s = g_office_services;
    s.can_afford = can_afford;
    s.count_finished_buildings = count_finished_buildings;
    s.sum_building_capacity = sum_building_capacity;
    s.count_section_staff = count_section_staff;
    s.compute_section_average_grade = compute_section_average_grade;
    s.compute_section_efficiency = compute_section_efficiency;
    s.sum_section_bonuses = sum_section_bonuses;
    s.get_morale_band = get_morale_band;
    s.draw_notebook_screen = build_notebook_screen;
    s.close_notebook_screen = close_notebook_screen;
    s.draw_driver_market_screen = draw_driver_market_service;
    s.close_driver_market_screen = close_market_screen;
    s.draw_engineer_market_screen = draw_engineer_market_service;
    s.close_engineer_market_screen = close_market_screen;
    s.draw_negotiation_screen = draw_negotiation_service;
    s.conclude_negotiation = conclude_negotiation_service;
}
