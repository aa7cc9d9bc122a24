/*
 * Splits a name over up to two display rows of a given pixel width. Person names try, in turn, the
 * whole name, the initial with the rest, and the short name on one row before wrapping. Part names
 * stay on one row when they fit or carry a version ending, and otherwise wrap. Both functions
 * clear the two rows first, so an unused second row is empty.
 */
#include "development/name_rows.h"

#include <cstdio>
#include <cstring>

#include "engine/text.h"

void fit_person_name_to_rows(const char* name, const char* short_name, int32_t width, const uint8_t* widths, char* first,
                             char* second, size_t size) {
    // Zero-byte rows can hold nothing, so both are left untouched.
    if (size == 0) return;
    first[0] = second[0] = '\0';
    auto fits = [&](const char* t) { return measure_text_width(t, widths) <= width; };
    if (fits(name)) {
        std::snprintf(first, size, "%s", name);
        return;
    }
    const char* space = std::strchr(name, ' ');
    // The initial form needs a first word of two or more characters and text after the first
    // space: "Ann Marie Lee" becomes "A. Marie Lee".
    if (space != nullptr && space - name > 1 && space[1] != '\0') {
        std::snprintf(first, size, "%c. %s", name[0], space + 1);
        if (fits(first)) return;
    }
    const bool has_short = short_name != nullptr && short_name[0] != '\0';
    if (has_short && fits(short_name)) {
        std::snprintf(first, size, "%s", short_name);
        return;
    }
    // take_wrapped_row fills the first row and returns the unplaced rest, which fit_words then
    // cuts to the width.
    const char* rest = take_wrapped_row(has_short ? short_name : name, width, widths, first, size);
    std::snprintf(second, size, "%s", rest);
    fit_words(second, width, widths);
}

namespace {

// A name ending in "-" and digits (a design's version).
bool has_version_ending(const char* name) {
    // The dash must not be the first character and must be followed only by digits: "Nose-12"
    // counts, "-12" and "Nose-1a" do not.
    const char* dash = std::strrchr(name, '-');
    return dash != nullptr && dash != name && dash[1] != '\0' && std::strspn(dash + 1, "0123456789") == std::strlen(dash + 1);
}

} // namespace

void fit_part_name_to_rows(const char* name, int32_t width, const uint8_t* widths, char* first, char* second, size_t size) {
    if (size == 0) return;
    first[0] = second[0] = '\0';
    // A versioned name skips wrapping even when too wide; fit_numbered_name fits it to the first
    // row instead.
    if (measure_text_width(name, widths) <= width || has_version_ending(name)) {
        std::snprintf(first, size, "%s", name);
        fit_numbered_name(first, width, widths);
        return;
    }
    const char* rest = take_wrapped_row(name, width, widths, first, size);
    std::snprintf(second, size, "%s", rest);
    fit_words(second, width, widths);
}
