#include "office/clock_hooks.h"

#include "world/clock_steps.h"

void install_office_clock_hooks() {
    // Standing in until the staff market and the monthly finance are built.
    install_clock_step(kRerollStaffMarketTable, stand_in_clock_step<kRerollStaffMarketTable>);
    install_clock_step(kUpdateMonthlyFinances, stand_in_clock_step<kUpdateMonthlyFinances>);
}
