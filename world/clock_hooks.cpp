#include "world/clock_hooks.h"

#include "world/clock_steps.h"
#include "world/part_tables.h"
#include "world/world_updates.h"

// The contracts' and the financial year's steps are the contracts' own
// (install_contract_clock_hooks).
void install_world_clock_hooks() {
    install_clock_step(kAdvanceWorkQueues, advance_work_queues);
    install_world_update_hooks();
}
