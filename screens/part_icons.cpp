/*
 * Picks the frame of the part-icon set that shows a part, or a bare part kind, in a list element,
 * and clears the element's opaque flag first. Fixed kinds get fixed frames, engines are told apart
 * by their cylinder text, and every other kind shows its design's model plus one.
 */
#include "screens/part_icons.h"

#include <cstring>

#include "engine/element_setters.h"
#include "world/part_model_names.h"
#include "world/part_tables.h"
#include "world/world_tables.h"

namespace {

// The engine's picture by its cylinders: 75 a V8, 76 a V10, 77 a V12, 78
// any other layout (or an engine the table does not hold).
int32_t engine_icon_frame(int32_t engine) {
    if (engine < 1 || engine > kEngineCount) return 78;
    const char* text = g_engines[engine].cylinders_text;
    // Bounded by the field's size, so a cylinder text that fills its whole array with no
    // terminator is never read past its end.
    const size_t n = strnlen(text, sizeof g_engines[engine].cylinders_text);
    if (n == 2 && std::memcmp(text, "V8", 2) == 0) return 75;
    if (n == 3 && std::memcmp(text, "V10", 3) == 0) return 76;
    if (n == 3 && std::memcmp(text, "V12", 3) == 0) return 77;
    return 78;
}

} // namespace

void set_part_icon_frame(ScreenElement& element, const PartRecord& part) {
    element.opaque = 0;
    switch (part.kind) {
    case 0: set_element_frame(element, 0); break;
    case 1: set_element_frame(element, 70); break;
    case 4: set_element_frame(element, 71); break;
    case 5: set_element_frame(element, 72); break;
    case 7: set_element_frame(element, 73); break;
    // Kind 8 keeps whatever frame the element already had; only opaque is cleared.
    case 8: break;
    case 9: set_element_frame(element, engine_icon_frame(part.design_class)); break;
    case 10: set_element_frame(element, 74); break;
    default: {
        const DesignRecord* d = find_part_design(part);
        // A part whose design is not found shows frame 1 (model 0 plus one); a design of model 5
        // shows frame 6.
        set_element_frame(element, (d != nullptr ? d->model : 0) + 1);
        break;
    }
    }
}

void set_kind_icon_frame(ScreenElement& element, int32_t kind) {
    element.opaque = 0;
    set_element_frame(element, kind_icon_frame(kind));
}
