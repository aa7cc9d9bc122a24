#include "screens/part_icons.h"

#include "engine/element_setters.h"
#include "world/part_tables.h"

void set_part_icon_frame(ScreenElement& element, const PartRecord& part) {
    element.opaque = 0;
    switch (part.kind) {
    case 0: set_element_frame(element, 0); break;
    case 1: set_element_frame(element, 70); break;
    case 4: set_element_frame(element, 71); break;
    case 5: set_element_frame(element, 72); break;
    case 7: set_element_frame(element, 73); break;
    case 8: break;
    case 9: set_element_frame(element, 74 + part.design_class); break;
    case 10: set_element_frame(element, 74); break;
    default: {
        const DesignRecord* d = find_part_design(part);
        set_element_frame(element, (d != nullptr ? d->model : 0) + 1);
        break;
    }
    }
}
