// A person's name in a place that has a second row under its first.
#pragma once
#include <cstddef>
#include <cstdint>

// The name on the first row alone where it fits there as it is, by its
// initial ("D. Merriweather") or as the short name; else the short name
// (the name when there is none) broken over both rows at the width, the
// second cut where even two rows are too few. Each row holds size bytes.
void fit_person_name_to_rows(const char* name, const char* short_name, int32_t width, const uint8_t* widths, char* first,
                             char* second, size_t size);

// A part's name in a place that has a second row under its first: on the
// first alone where it fits, or, a design's name, where fit_numbered_name
// keeps its version; else broken over both rows at the width (by words
// where it has them), the second cut where even two rows are too few.
void fit_part_name_to_rows(const char* name, int32_t width, const uint8_t* widths, char* first, char* second, size_t size);
