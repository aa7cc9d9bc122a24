/*
 * Checks a help source line by line and turns its blocks into areas, then into fixed records.
 * parse_help_source opens an area at each "[object] Title" line by copying that object's
 * rectangle, then gathers the text lines that follow. Each finished area goes to finish_area,
 * which trims it, bounds it and refuses a second area with an identical rectangle. Any failure
 * stops the parse with a "file:line: reason" message built by fail. make_help_records then copies
 * the accepted areas, in order, into records.
 */
#include "tools/helpgen/help_source.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/fonts.h"

namespace {

// Strips trailing spaces, tabs and carriage returns, so a CRLF source reads like an LF one and a
// line of only blanks becomes empty.
std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// Returns false, so a caller can write "return fail(...)" and stop with the message already set.
bool fail(std::string& error, const std::string& file, int line, const std::string& reason) {
    error = file + ":" + std::to_string(line) + ": " + reason;
    return false;
}

// Every character must have a glyph in the help fonts.
bool drawable(const std::string& s, char& bad) {
    // The test c >= 128 comes first, so g_char_map is only indexed with 0..127; bad receives the
    // first character that fails.
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 128 || g_char_map[c] == kNoGlyph) {
            bad = ch;
            return false;
        }
    }
    return true;
}

bool finish_area(HelpArea& a, std::vector<HelpArea>& out, const std::string& file, std::string& error) {
    while (!a.lines.empty() && a.lines.back().empty()) a.lines.pop_back();
    if (a.lines.empty()) return fail(error, file, a.source_line, "the area has no text");
    if (static_cast<int>(a.lines.size()) > kHelpShownLines)
        return fail(error, file, a.source_line, "more than 16 lines of text");
    // Two areas with equal rectangles are refused, whether one object is named twice or two
    // objects are placed alike; the message names the earlier area's line and object.
    for (const HelpArea& other : out)
        if (other.x1 == a.x1 && other.y1 == a.y1 && other.x2 == a.x2 && other.y2 == a.y2)
            return fail(error, file, a.source_line,
                        "the same rectangle as the area of line " + std::to_string(other.source_line) + " ('" +
                            other.object + "')");
    out.push_back(a);
    return true;
}

} // namespace

bool parse_help_source(const std::string& text, const std::string& file, const std::vector<HelpObject>& objects,
                       std::vector<HelpArea>& out, std::string& error) {
    // The glyph map must be set up before drawable reads it.
    init_char_map();
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool open = false;
    HelpArea area{};
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trim_right(raw);
        // Only a '#' in the first column makes a comment line, and it is skipped inside a block
        // too, so no text line can start with '#'.
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == '[') {
            // A new header closes the previous area first, so that area's checks run before this
            // one begins.
            if (open && !finish_area(area, out, file, error)) return false;
            area = HelpArea{};
            area.source_line = number;
            const size_t close = line.find(']');
            // close == 1 is "[]", an empty object name.
            if (close == std::string::npos || close == 1)
                return fail(error, file, number, "an area starts with [object]");
            area.object = line.substr(1, close - 1);
            const HelpObject* found = nullptr;
            for (const HelpObject& o : objects)
                if (o.name == area.object) found = &o;
            if (found == nullptr) return fail(error, file, number, "the screen has no object '" + area.object + "'");
            area.x1 = found->x1;
            area.y1 = found->y1;
            area.x2 = found->x2;
            area.y2 = found->y2;
            // The rectangle must lie on the 640x480 screen and be non-empty: x1 == x2 or y1 == y2
            // also fails.
            if (area.x1 < 0 || area.x2 > 639 || area.y1 < 0 || area.y2 > 479 || area.x1 >= area.x2 ||
                area.y1 >= area.y2)
                return fail(error, file, number, "the object's rectangle must lie in 0..639 x 0..479");
            std::string title = line.substr(close + 1);
            while (!title.empty() && title[0] == ' ') title.erase(0, 1);
            if (title.empty()) return fail(error, file, number, "the area needs a title");
            area.title = title;
            open = true;
            continue;
        }
        // Blank lines before the first header are allowed; any other text there is not.
        if (!open) {
            if (line.empty()) continue;
            return fail(error, file, number, "text before the first area");
        }
        // Length is measured after trailing blanks are trimmed.
        if (static_cast<int>(line.size()) > kHelpSourceLineMax)
            return fail(error, file, number, "a line of more than " + std::to_string(kHelpSourceLineMax) + " characters");
        char bad = 0;
        // The title is checked along with each text line, so a bad title character is reported at
        // the area's first text line, not at its header.
        if (!drawable(line, bad) || !drawable(area.title, bad))
            return fail(error, file, number, std::string("the help font has no glyph for '") + bad + "'");
        area.lines.push_back(line);
    }
    if (open && !finish_area(area, out, file, error)) return false;
    // File-level errors carry the number of the last line read.
    if (out.empty()) return fail(error, file, number, "no areas");
    if (static_cast<int>(out.size()) > kHelpRecordsMax)
        return fail(error, file, number, "more than 49 areas");
    return true;
}

std::vector<HelpRecord> make_help_records(const std::vector<HelpArea>& areas) {
    std::vector<HelpRecord> records;
    for (const HelpArea& a : areas) {
        // r{} zeroes the record, so lines the area does not fill stay empty strings.
        HelpRecord r{};
        r.x_a = a.x1;
        r.x_b = a.x2;
        r.y_a = a.y1;
        r.y_b = a.y2;
        // snprintf cuts text longer than kHelpLineBytes - 1 characters and always ends it with a
        // NUL.
        std::snprintf(r.lines[0], kHelpLineBytes, "%s", a.title.c_str());
        for (size_t i = 0; i < a.lines.size(); ++i)
            std::snprintf(r.lines[kHelpFirstShownLine + i], kHelpLineBytes, "%s", a.lines[i].c_str());
        records.push_back(r);
    }
    return records;
}
