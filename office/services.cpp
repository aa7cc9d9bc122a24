/*
 * Fills the world's office-services table with this folder's functions, so world code can reach
 * office work through its pointers. Most entries point straight at existing functions. The small
 * adapters in the anonymous namespace take the table's signatures and drop the arguments the
 * office functions do not use. rate_credit_class_service runs the bank's rating and undoes its
 * side effects, so the caller gets only the class.
 */
#include "office/services.h"

#include <iterator>

#include "office/building_capacity.h"
#include "office/money_rules.h"
#include "office/market_screens.h"
#include "office/negotiation_screen.h"
#include "office/notebook_files.h"
#include "office/notebook_screen.h"
#include "office/screens.h"
#include "office/staff_sections.h"
#include "world/office_services.h"
#include "world/team_buildings.h"

namespace {

// The markets' builders and closer, for the runners that build them themselves.
void draw_driver_market_service(uint32_t picture, int32_t elements, int32_t) { draw_driver_market_screen(picture, elements); }
// Like the driver adapter above, it ignores the table's trailing int.
void draw_engineer_market_service(uint32_t picture, int32_t elements, int32_t) {
    draw_engineer_market_screen(picture, elements);
}
// The negotiation room's builder and its booking, for the runners that build it themselves.
void draw_negotiation_service(uint32_t picture, uint32_t, int32_t elements) { draw_negotiation_screen(picture, elements); }
// The table's int argument is not used by the booking.
void conclude_negotiation_service(int32_t) { conclude_negotiation(); }

// The class the bank would give now, with the money rules' figures, rating,
// class and interest put back as they were.
int32_t rate_credit_class_service() {
    // compute_credit_class writes all of these figures, so each one is copied before the call and
    // restored after it.
    const int64_t kept64[] = {g_year_income,  g_year_expenses,   g_year_surplus,   g_year_deficit,
                              g_business_volume, g_remaining_credit, g_monthly_charges};
    const int32_t kept32[] = {g_credit_count, g_credit_rating, g_credit_class, g_class_interest};
    compute_credit_class();
    // The class is read before the restore, which would otherwise put the old class back.
    const int32_t credit_class = g_credit_class;
    // The pointer arrays name the same globals in the same order as kept64 and kept32, so position
    // i restores its own saved value.
    int64_t* w64[] = {&g_year_income,     &g_year_expenses,    &g_year_surplus,   &g_year_deficit,
                      &g_business_volume, &g_remaining_credit, &g_monthly_charges};
    int32_t* w32[] = {&g_credit_count, &g_credit_rating, &g_credit_class, &g_class_interest};
    for (size_t i = 0; i < std::size(w64); ++i) *w64[i] = kept64[i];
    for (size_t i = 0; i < std::size(w32); ++i) *w32[i] = kept32[i];
    return credit_class;
}

} // namespace

// Each assignment overwrites one table entry, and world code calls through these pointers only
// after this has run.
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
    s.rate_credit_class = rate_credit_class_service;
    s.draw_notebook_screen = build_notebook_screen;
    s.close_notebook_screen = close_notebook_screen;
    s.draw_driver_market_screen = draw_driver_market_service;
    s.close_driver_market_screen = close_market_screen;
    s.draw_engineer_market_screen = draw_engineer_market_service;
    // Both markets use the same closer.
    s.close_engineer_market_screen = close_market_screen;
    s.draw_negotiation_screen = draw_negotiation_service;
    s.conclude_negotiation = conclude_negotiation_service;
    s.reset_office_desks = reset_office_desks;
    s.clear_player_notebook = clear_notebook_file;
}
