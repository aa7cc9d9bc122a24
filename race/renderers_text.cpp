// Styled texts and the car labels of the standings lists.
#include <cstring>

#include "engine/element_paint.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "world/game_state.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "race/race_display_view.h"
#include "race/renderers.h"
#include "world/world_tables.h"

namespace {

int32_t text_p(const ScreenElement& e, int k) { return e.param[k - 1]; }

struct StyleFont {
    const uint8_t* widths;
    int32_t fit_mode;   // 0 widths by character code, 1 through the character map
};

StyleFont font_of_style(int32_t style) {
    switch (style) {
    case 1:
    case 3:
    case 5: return {g_font_a_widths, 0};
    case 2:
    case 4:
    case 6: return {g_font_b_widths, 0};
    case 7: return {g_font_c_widths, 0};
    case 14:
    case 15:
    case 16: return {g_font_e_widths, 1};
    default: return {g_font_d_widths, 1};
    }
}

// The surname of the driver of a race entry ("" when there is none).
const char* driver_surname_of_entry(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return "";
    const int32_t driver = g_car_slots[entry].driver;
    if (driver < 1 || driver > kDriverCount) return "";
    return g_drivers[driver].short_name;
}

// A stored name cut to its field (the field need not end with a 0).
void copy_name(char* out, size_t size, const char* name, size_t field) {
    const size_t n = strnlen(name, field < size - 1 ? field : size - 1);
    std::memcpy(out, name, n);
    out[n] = '\0';
}

} // namespace

void draw_styled_text(ScreenElement& e) {
    const int32_t style = e.value;
    if (e.text == nullptr || style < 1 || style > 16) return;
    // The text is cut to the element's width: what lies outside would not be
    // erased with the element.
    char text[256];
    std::strncpy(text, e.text, sizeof text - 1);
    text[sizeof text - 1] = '\0';
    const StyleFont font = font_of_style(style);
    fit_text(font.fit_mode, text, e.width, font.widths);
    if (style >= 11 && style <= 13)
        draw_text_coloured(text_p(e, 9), e.x, e.y, e.width, text, style, text_p(e, 1), text_p(e, 2));
    else
        draw_text(e.x, e.y, e.width, text, style, text_p(e, 1), text_p(e, 2));
}

void draw_car_driver_label(ScreenElement& e) {
    char surname[24];
    if (g_screen_action == kSetupScreenCode) {
        const CarSetup* car = g_race_display_view.player_car_setup(e.x <= 199 ? 1 : 2);
        copy_name(surname, sizeof surname, car != nullptr ? driver_surname_of_entry(car->race_entry) : "",
                  sizeof g_drivers[0].short_name);
        draw_text_centred(e.x + 25, e.y + 13, 136, surname, g_font_b, g_font_b_widths, g_char_map);
        return;
    }
    const int32_t car_number = e.x < 200 ? 1 : e.x < 300 ? 2 : 3;
    char label[32];
    std::strcpy(label, car_number == 1 ? "Car 1" : car_number == 2 ? "Car 2" : "TCar");
    if (g_game_state == kStateRaceWeekend) {
        const CarSetup* car = g_race_display_view.player_car_setup(car_number);
        if (car != nullptr && car->dropped_out != 0) std::strcat(label, kCarRetiredSuffix);
    }
    draw_text_left(e.x + 25, e.y + 19, label, 0, g_font_a, g_font_a_widths, g_char_map);
    if (text_p(e, 2) == -1)
        std::strcpy(surname, "EMPTY");
    else
        copy_name(surname, sizeof surname, driver_surname_of_entry(text_p(e, 2)), sizeof g_drivers[0].short_name);
    draw_text_left(e.x + 25, e.y + 8, surname, 0, g_font_b, g_font_b_widths, g_char_map);
}
