// The wording of a letter, composed from what its record captured: the
// lines of the page with their numbers, and the company whose logo goes
// with it, apart from any drawing. Whatever a record holds (a damaged save
// included), the names it points at are looked up within their tables and
// its texts read within their fields: a bad word gives a blank, not a crash.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/records/fax_record.h"

struct FaxLine {
    int32_t line;            // 0 the header; a skipped number is a blank line
    std::string text;
    int32_t composed = -1;   // a shown line: the number of the composed line it is part of
};
struct FaxText {
    std::vector<FaxLine> lines;
    int32_t logo_sponsor;    // the sponsor or supplier whose logo shows, 0 none
};

// The letter's page; an empty slot or an unknown kind has no lines.
FaxText compose_fax(const FaxRecord& fax);

// The page as the sheet shows it: a line wider than width pixels (in the
// font of the widths, by glyph) is broken at the last space that leaves a
// part within the width, its rest on the line below, and every line after
// it moves down as many lines: no word is lost, and the blank lines stay.
// A word wider than the whole width goes on over the next line.
std::vector<FaxLine> break_fax_lines(const std::vector<FaxLine>& lines, int32_t width, const uint8_t* widths);

// The page window: line n of a letter shown from line first stands at
// y = 62 + 8 (n - first) while 0 <= n - first <= 36; above or below it
// returns -1 and sets that flag.
constexpr int32_t kFaxTextX = 285;
constexpr int32_t kFaxWindowLines = 36;
int32_t fax_line_y(int32_t line, int32_t first, int32_t& more_above, int32_t& more_below);
