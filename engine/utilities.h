// Small routines used all over the program: per-cent and ratio arithmetic
// in the program's fixed conventions, text fitting, strings and swaps.
// Their exact rounding is part of every screen and simulation step.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Deletes the text's last characters until its pixel width is at most
// max_width. Mode 0 measures by character code (fonts A, B, C), any other
// mode through the character map (fonts D, E). Returns the final width.
int32_t fit_text(int32_t mode, char* text, int32_t max_width, const uint8_t* widths);

// Months from the current month to the end of the n-th season (1 = the
// current one): 12 - month, plus 12 x (n - 1); once the season has ended,
// n counts one season further.
int32_t count_months_to_season_end(int32_t n);

// a x 0.01 x p in double precision, rounded to single, truncated toward zero.
int32_t apply_percent(int32_t a, int32_t p);
// The share of a in b in 1/100,000: 100,000 when a >= b.
int32_t compute_ratio_100000(int32_t a, int32_t b);
// Halves go up for v >= 0; negative values are cut toward zero.
int32_t round_to_int(float v);

// "DATA97_E\" followed by the name.
std::string make_data_path(const char* name);
// dest := a followed by b, cut to the destination's capacity.
void join_strings(char* dest, size_t capacity, const char* a, const char* b);
// When the text is at most width characters long, puts width - length copies
// of the fill text's first character in front of it (within capacity).
void pad_string_left(char* text, size_t capacity, const char* fill, int32_t width);
// Removes n characters at the position (n <= 0: nothing).
void delete_chars_at(char* text, int32_t position, int32_t n);

void swap_ints(int32_t* a, int32_t* b);
// The first value passes through a single-precision temporary: exact up to
// 16,777,216.
void swap_ints_via_float(int32_t* a, int32_t* b);
// Exchanges two four-integer entries unless the second one's first word is 1
// (ranked sorts keep such entries in place).
void swap_int4_entries(int32_t* a, int32_t* b);

// A wide sum held inside the 32-bit range.
inline int32_t saturate_to_int32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// Float to integer cut toward zero, held inside the 32-bit range (NaN gives 0).
// Inline: the race's motion calls it several times for every car at every step.
inline int32_t truncate_to_int(double v) {
    if (v != v) return 0;   // NaN
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}
