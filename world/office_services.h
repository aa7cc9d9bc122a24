// What the race weekend and car development ask of the team office: the
// money rule, the staff sections' figures, the morale bands and the office
// screens the hubs' sub-screen runners build and close. office/ fills the
// slots at start-up (install_office_services); call them through
// call_service / ask_service (world/service_calls.h), which skip an empty
// slot with the trace line `slot office.<name> not installed`.
//
// All figures are the current team's. The office screens' click handlers
// are reached through world's click table (screens/screen_runners.h).
#pragma once
#include <cstdint>

struct OfficeServices {
    // 1 when the money minus the cost stays at or above -1,000,000; books nothing.
    int32_t (*can_afford)(int32_t cost);
    // Building slots of the type with no construction days left (1 design
    // development slots, 2 production lines, 5 the store).
    int32_t (*count_finished_buildings)(int32_t type);
    // The type's capacity times the building slots that hold the type,
    // finished or under construction.
    int32_t (*sum_building_capacity)(int32_t type);
    // Staff sections 1 design, 2 production, 3 aerodynamics, 4 assembly, 5 race.
    int32_t (*count_section_staff)(int32_t section);
    // The staff's average grade 1..5, 0 for an empty section.
    float (*compute_section_average_grade)(int32_t section);
    // Writes the section's efficiency factor; returns 1 when the head count
    // lies in the section's optimum band.
    int32_t (*compute_section_efficiency)(int32_t section, float* factor);
    // The section's premium per championship point (count x premium over the grades).
    int32_t (*sum_section_bonuses)(int32_t section);
    // 3 above 65, 1 at 32 or less, else 2.
    int32_t (*get_morale_band)(int32_t value);
    // The current team's credit class 1..5 from fresh figures; the bank's
    // class and interest stay as they were (the press asks after a race).
    int32_t (*rate_credit_class)();

    // The screens: built with (picture offset, element count), closed with
    // (picture or 0); each click handler sets g_screen_done and g_next_screen.
    void (*draw_notebook_screen)(uint32_t picture, int32_t elements);
    void (*close_notebook_screen)(uint32_t picture);
    // Mode 2 when opened from a hub.
    void (*draw_driver_market_screen)(uint32_t picture, int32_t elements, int32_t mode);
    void (*close_driver_market_screen)(uint32_t picture);
    void (*draw_engineer_market_screen)(uint32_t picture, int32_t elements, int32_t mode);
    void (*close_engineer_market_screen)(uint32_t picture);
    void (*draw_negotiation_screen)(uint32_t picture, uint32_t palette, int32_t elements);
    void (*conclude_negotiation)(int32_t mode);
    // Posts a letter of the kind (1..13) to the current player's mailbox;
    // the world's updates and the race's evaluation write through it.
    void (*post_fax)(int32_t kind, int32_t parameter);
    // A game loaded: the desks that are one for the program (the supplier
    // desk) drop what the game played before left at them.
    void (*reset_office_desks)();
    // Empties the notebook file of a player id that is freed or taken in a
    // running game: a newcomer on the id reads no other manager's pages.
    void (*clear_player_notebook)(int32_t player);
};
extern OfficeServices g_office_services;

