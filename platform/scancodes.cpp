/*
 * Turns script key names and typed characters into XT set-1 make codes. scan_code_by_name
 * lowercases the name, then tries hex "0x" codes, then the name table, then a single character.
 * Characters are found through the US keyboard rows, where a key's code is its row's first code
 * plus its column. scan_code_for_char also reports whether Shift is needed.
 */
#include "platform/scancodes.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace plat {

namespace {

struct Named {
    const char* name;
    uint8_t code;
};

// Some codes have two names here, such as "esc" and "escape", or "del" and "delete".
const Named kNames[] = {
    {"esc", 0x01}, {"escape", 0x01}, {"minus", 0x0C}, {"equals", 0x0D}, {"backspace", 0x0E},
    {"tab", 0x0F}, {"enter", 0x1C}, {"return", 0x1C}, {"ctrl", 0x1D}, {"lshift", 0x2A},
    {"shift", 0x2A}, {"backslash", 0x2B}, {"rshift", 0x36}, {"kpstar", 0x37}, {"alt", 0x38},
    {"space", 0x39}, {"capslock", 0x3A}, {"f1", 0x3B}, {"f2", 0x3C}, {"f3", 0x3D},
    {"f4", 0x3E}, {"f5", 0x3F}, {"f6", 0x40}, {"f7", 0x41}, {"f8", 0x42}, {"f9", 0x43},
    {"f10", 0x44}, {"f11", 0x57}, {"f12", 0x58}, {"home", 0x47}, {"up", 0x48},
    {"pgup", 0x49}, {"kpminus", 0x4A}, {"left", 0x4B}, {"kp5", 0x4C}, {"right", 0x4D},
    {"kpplus", 0x4E}, {"end", 0x4F}, {"down", 0x50}, {"pgdn", 0x51}, {"ins", 0x52},
    {"del", 0x53}, {"delete", 0x53}, {"iso102", 0x56},
};

// Unshifted and shifted characters of the rows of a US keyboard.
struct Row {
    uint8_t first;
    const char* plain;
    const char* shifted;
};

// Each row's codes run on from first: 'e' is column 2 of the 0x10 row, so 0x12. '@' is shifted
// column 1 of the 0x02 row, so 0x03 with Shift.
const Row kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

} // namespace

uint8_t scan_code_by_name(std::string_view name) {
    std::string n(name);
    for (auto& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Needs at least one digit after "0x"; a bare "0x" falls through to the table and gives 0.
    if (n.size() > 2 && n[0] == '0' && n[1] == 'x') {
        long v = std::strtol(n.c_str() + 2, nullptr, 16);
        // Codes of 0x80 and up would carry the release bit, so they are refused as 0.
        return (v > 0 && v < 0x80) ? static_cast<uint8_t>(v) : 0;
    }
    for (const Named& k : kNames)
        if (n == k.name) return k.code;
    // Since the name was lowercased, "H" finds 'h', column 5 of the 0x1E row, which is 0x23. The
    // Shift flag is dropped.
    if (n.size() == 1) {
        uint8_t code;
        bool shift;
        if (scan_code_for_char(n[0], code, shift)) return code;
    }
    return 0;
}

bool scan_code_for_char(char c, uint8_t& code, bool& shift) {
    if (c == ' ') {
        code = key::Space;
        shift = false;
        return true;
    }
    // Both line ends are typed as Enter, so a CRLF pair gives two presses.
    if (c == '\n' || c == '\r') {
        code = key::Enter;
        shift = false;
        return true;
    }
    for (const Row& r : kRows) {
        for (int i = 0; r.plain[i]; ++i) {
            if (r.plain[i] == c) {
                code = static_cast<uint8_t>(r.first + i);
                shift = false;
                return true;
            }
            if (r.shifted[i] == c) {
                code = static_cast<uint8_t>(r.first + i);
                shift = true;
                return true;
            }
        }
    }
    return false;
}

} // namespace plat
