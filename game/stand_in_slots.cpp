// The stand-ins: slots no folder fills yet, "<table>.<slot>" each. A slot
// that gets filled leaves the list (the slot check fails until it does).
#include "game/slot_tables.h"

namespace {

constexpr std::string_view kStandInSlots[] = {
    // Display kinds whose screens are not built: they draw nothing.
    "display.track_map",
    "display.weather_graph",
    "display.setup_scale",
    "display.double_bar",
    "display.two_colour_frame",
    "display.balance_page",
    "display.supplier_description",
    "display.fax_text",
    "display.stats_page",
};

} // namespace

std::span<const std::string_view> stand_in_slots() { return kStandInSlots; }
