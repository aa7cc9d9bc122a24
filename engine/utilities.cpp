/*
 * Holds small helpers shared across the program: fitting text to a pixel width by cutting its
 * tail, counting months to a season's end from the game's answers, and per-cent and ratio
 * arithmetic. The arithmetic runs in double, narrows to float and ends in truncate_to_int, which
 * saturates at the 32-bit limits. The string helpers never write past the capacity they are given.
 */
#include "engine/utilities.h"

#include <cmath>
#include <cstring>

#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/game_link.h"

// Re-measures after every character cut. The shortening is logged once, before the first cut.
// Empty text is returned with its width uncut.
int32_t fit_text(int32_t mode, char* text, int32_t max_width, const uint8_t* widths) {
    auto measure = [&] {
        return mode == 0 ? measure_text_width_by_char(text, widths) : measure_text_width(text, widths);
    };
    int32_t width = measure();
    size_t length = std::strlen(text);
    if (width > max_width && length > 0) text_log::note_shortened(text);
    while (width > max_width && length > 0) {
        text[--length] = '\0';
        width = measure();
    }
    return width;
}

int32_t count_months_to_season_end(int32_t n) {
    if (ask_service("game-question", g_game_questions.season_ended, "season_ended", int32_t{0})) ++n;
    // Example: month 3 and n = 2 give 9 + 12 = 21 months. If the season has ended, n becomes 3 and
    // the result is 9 + 24 = 33.
    int32_t months = 12 - ask_service("game-question", g_game_questions.current_month, "current_month", int32_t{1});
    if (n > 1) months += 12 * (n - 1);
    return months;
}

int32_t apply_percent(int32_t a, int32_t p) {
    // Example: 250 at 15 per cent is 37.5, which gives 37; -37.5 gives -37. Large products lose
    // their low digits to the float.
    float product = static_cast<float>(static_cast<double>(a) * 0.01 * static_cast<double>(p));
    return truncate_to_int(product);
}

int32_t compute_ratio_100000(int32_t a, int32_t b) {
    if (a >= b) return 100000;
    // Example: a = 1, b = 3 gives 1 / 0.00003 = 33333.33, which truncates to 33333.
    float ratio = static_cast<float>(static_cast<double>(a) / (static_cast<double>(b) * 0.00001));
    return truncate_to_int(ratio);
}

int32_t round_to_int(float v) {
    int32_t whole = truncate_to_int(v);
    // Values beyond the range stay at its end instead of wrapping round.
    if (whole == INT32_MAX) return whole;
    // Example: 2.5 gives 3, 2.49 gives 2 and -2.5 gives -2.
    if (v >= 0.0f && v - static_cast<float>(whole) >= 0.5f) return whole + 1;
    return whole;
}

std::string make_data_path(const char* name) { return std::string("DATA97_E\\") + name; }

void join_strings(char* dest, size_t capacity, const char* a, const char* b) {
    // A zero capacity leaves dest untouched. Otherwise at most capacity - 1 characters are kept:
    // capacity 4 with "ab" and "cde" gives "abc".
    if (capacity == 0) return;
    std::string joined = std::string(a) + b;
    size_t n = joined.size() < capacity ? joined.size() : capacity - 1;
    std::memcpy(dest, joined.data(), n);
    dest[n] = '\0';
}

void pad_string_left(char* text, size_t capacity, const char* fill, int32_t width) {
    size_t length = std::strlen(text);
    if (width < 0 || length > static_cast<size_t>(width)) return;
    size_t pad = static_cast<size_t>(width) - length;
    // The padded text and its terminator must fit, or the text stays as it is. Example: "7" at
    // width 3 with fill "0" gives "007"; memmove is used because the text slides over itself.
    if (static_cast<size_t>(width) + 1 > capacity) return;
    std::memmove(text + pad, text, length + 1);
    std::memset(text, fill[0], pad);
}

void delete_chars_at(char* text, int32_t position, int32_t n) {
    size_t length = std::strlen(text);
    if (n <= 0 || position < 0 || static_cast<size_t>(position) >= length) return;
    size_t from = static_cast<size_t>(position) + static_cast<size_t>(n);
    // A count reaching past the end cuts the text at position: "abcdef" at 2 with n = 10 gives
    // "ab".
    if (from > length) from = length;
    std::memmove(text + position, text + from, length - from + 1);
}

void swap_ints(int32_t* a, int32_t* b) {
    int32_t t = *a;
    *a = *b;
    *b = t;
}

void swap_ints_via_float(int32_t* a, int32_t* b) {
    float t = static_cast<float>(*a);
    *a = *b;
    *b = truncate_to_int(t);
}

void swap_int4_entries(int32_t* a, int32_t* b) {
    // Only the second entry's first word is tested; the first entry's value is not checked.
    if (b[0] == 1) return;
    for (int i = 0; i < 4; ++i) swap_ints(&a[i], &b[i]);
}
