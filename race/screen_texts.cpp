/*
 * Writes texts into the buffers that text elements show by pointer, and fits a driver's name into
 * one or two rows of font D. The two-row fit tries the full name, then the short name, and falls
 * back to the one-row fit.
 */
#include "race/screen_texts.h"

#include <cstdio>
#include <cstring>

#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "world/world_tables.h"


void place_buffered_text(ScreenElement& e, char* buffer, size_t size, int32_t x, int32_t y, int32_t w,
                         int32_t colour, int32_t style, const char* s, int32_t dirty) {
    place_element(e, x, y, 1, 0);
    make_styled_text_element(e, colour, w, 9, style);
    // Joining with an empty string copies s, cut to the buffer's size.
    join_strings(buffer, size, s, "");
    e.text = buffer;
    e.dirty = dirty;
}

void set_buffered_text(ScreenElement& e, char* buffer, size_t size, const char* s) {
    join_strings(buffer, size, s, "");
    e.text = buffer;
    e.dirty = 1;
}

void fit_driver_name(char* out, size_t size, int32_t driver, int32_t width) {
    if (size == 0) return;
    out[0] = '\0';
    if (driver < 1 || driver > kDriverCount) return;
    const DriverRecord& d = g_drivers[driver];
    // The record's name field need not end in a null, so the copy is limited to the field's size.
    std::snprintf(out, size, "%.*s", static_cast<int>(sizeof d.name), d.name);
    char short_name[sizeof d.short_name + 1];
    std::snprintf(short_name, sizeof short_name, "%.*s", static_cast<int>(sizeof d.short_name), d.short_name);
    fit_person_name_or_short(out, size, short_name, width, g_font_d_widths);
}

namespace {

// The text over the two rows when it goes into them whole.
bool wrap_into_rows(const char* text, char* first, char* second, size_t size, int32_t width) {
    // take_wrapped_row fills first and returns the remainder. The fit fails if either row is wider
    // than width or the remainder does not fit the buffer.
    const char* rest = take_wrapped_row(text, width, g_font_d_widths, first, size);
    if (measure_text_width(first, g_font_d_widths) > width || measure_text_width(rest, g_font_d_widths) > width ||
        std::strlen(rest) >= size)
        return false;
    std::snprintf(second, size, "%s", rest);
    return true;
}

} // namespace

void fit_driver_name_rows(char* first, char* second, size_t size, int32_t driver, int32_t width) {
    if (size == 0) return;
    first[0] = second[0] = '\0';
    if (driver < 1 || driver > kDriverCount) return;
    const DriverRecord& d = g_drivers[driver];
    char name[sizeof d.name + 1], short_name[sizeof d.short_name + 1];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof d.name), d.name);
    std::snprintf(short_name, sizeof short_name, "%.*s", static_cast<int>(sizeof d.short_name), d.short_name);
    if (wrap_into_rows(name, first, second, size, width) || wrap_into_rows(short_name, first, second, size, width)) return;
    // A failed wrap may have left text in second. It is cleared so that only the one-row fit
    // shows.
    second[0] = '\0';
    fit_driver_name(first, size, driver, width);
}
