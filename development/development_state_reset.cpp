// Car development's globals back to their start-up values.
#include "development/development_state_reset.h"

#include "development/design_draft.h"
#include "development/design_office_screen.h"
#include "development/design_view.h"
#include "development/engine_bench.h"
#include "development/factory_screen.h"
#include "development/leaders_screen.h"
#include "development/part_datasheet.h"
#include "development/parts_store.h"
#include "development/production_orders.h"
#include "development/production_screen.h"
#include "development/test_drive.h"
#include "development/transporter_loading.h"
#include "development/transporter_screens.h"
#include "development/wind_tunnel.h"
#include "development/workshop_screens.h"
#include "development/engine_bench_screen.h"
#include "development/parts_store_screen.h"
#include "development/wind_tunnel_screen.h"
#include "development/workshop_frame.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_bench{g_bench};
// Like s_bench above, each of these pairs a global with the start value that put_back restores.
const StartValue s_last_exterior_kind{g_last_exterior_kind};
const StartValue s_last_interior_kind{g_last_interior_kind};
const StartValue s_part_slot_view{g_part_slot_view};
const StartValue s_production_choices{g_production_choices};
const StartValue s_test_drive{g_test_drive};
const StartValue s_tunnel{g_tunnel};

} // namespace

// Works in three groups. Each file first resets its own words, records and choices through its own
// functions. The globals held by a StartValue are then put back. The rest go through
// reset_to_zero. A new global in development/ needs a line here, or it keeps its value across
// resets.
void reset_development_state() {
    reset_assembly_hall_screen_words();
    reset_car_views_screen_words();
    reset_design_office_screen_words();
    reset_design_view_words();
    reset_engine_bench_screen_words();
    reset_factory_screen_words();
    reset_leaders_screen_words();
    reset_part_slot_screen_words();
    reset_parts_store_screen_words();
    reset_production_screen_words();
    reset_transporter_screens_words();
    reset_wind_tunnel_screen_words();
    reset_workshop_frame_words();
    reset_part_slot_state();
    reset_production_choices();
    reset_parts_store();
    reset_test_drive_choices();
    reset_tunnel_settings();
    reset_loading_choices();
    // g_bench goes back to its start value; by its initialisers that is no part, stopped, car 1.
    s_bench.put_back();
    s_last_exterior_kind.put_back();
    s_last_interior_kind.put_back();
    reset_transporter_screens_record();
    s_part_slot_view.put_back();
    reset_design_office_screen_record();
    s_production_choices.put_back();
    reset_parts_store_record();
    reset_test_drive_record();
    s_test_drive.put_back();
    s_tunnel.put_back();
    // These globals are zeroed instead of being restored from a recorded start value.
    reset_to_zero(g_chosen_design);
    reset_to_zero(g_datasheet_title);
    reset_sheet_popup_words();
    reset_to_zero(g_design_draft);
    reset_factory_screen_record();
    reset_to_zero(g_leaders_class);
    reset_to_zero(g_pending_row);
    reset_to_zero(g_production_screen_open);
    reset_to_zero(g_remembered_slot);
    reset_to_zero(g_transporter_volume);
    reset_to_zero(g_tunnel_results);
}
