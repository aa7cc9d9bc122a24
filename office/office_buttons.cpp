/*
 * Turns a table of OfficeButton entries into working screen elements, one entry at a time in table
 * order: each one gets its sprite set, its position and a button kind that answers its zone.
 */
#include "office/office_buttons.h"

#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/sprite_sets.h"

void make_office_buttons(const OfficeButton* buttons, size_t count) {
    for (const OfficeButton* b = buttons; b != buttons + count; ++b) {
        ScreenElement& e = g_screen_elements[b->element];
        load_sprite_set(e, b->sprites, 0);
        place_element(e, b->x, b->y, 1, 1);
        switch (b->kind) {
        case OfficeButtonKind::push: make_push_button(e, b->zone); break;
        case OfficeButtonKind::press: make_press_button(e, b->zone); break;
        // Only repeat buttons take the shared delay and period. A kind outside the three leaves
        // the element loaded and placed but not made into a button.
        case OfficeButtonKind::repeat: make_repeat_button(e, b->zone, kOfficeRepeatDelay, kOfficeRepeatPeriod); break;
        }
    }
}
