// One record of a help file (ONLINE_E\<name>.HLP, records one after another,
// no header): a screen rectangle and the text shown for it. Written by the
// help compiler (tools/helpgen), read by the online help.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kHelpLineSlots = 33;        // lines 0 .. 32
constexpr int kHelpLineBytes = 121;       // zero-terminated, at most 120 characters
constexpr int kHelpLineMaxChars = kHelpLineBytes - 1;
constexpr int kHelpFirstShownLine = 1;    // the pop-up shows lines 1 .. 16
constexpr int kHelpShownLines = 16;
// A help file holds at most this many records; the hotspot table has no
// room for more.
constexpr int kHelpRecordsMax = 49;

struct HelpRecord {
    // The rectangle's edges, each pair in either order, both inclusive.
    int32_t x_a;
    int32_t x_b;
    int32_t y_a;
    int32_t y_b;
    int32_t unused;
    // Line 0 is not shown (the compiler puts the area's title there); a
    // carriage return ends a line early.
    char lines[kHelpLineSlots][kHelpLineBytes];
    uint8_t tail[3];
};
static_assert(sizeof(HelpRecord) == 4016);
static_assert(offsetof(HelpRecord, x_b) == 4);
static_assert(offsetof(HelpRecord, y_a) == 8);
static_assert(offsetof(HelpRecord, y_b) == 12);
static_assert(offsetof(HelpRecord, lines) == 20);
static_assert(offsetof(HelpRecord, tail) == 4013);
