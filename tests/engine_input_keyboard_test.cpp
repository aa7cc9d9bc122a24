// The keyboard handler's words and the scan-code-to-character table.
#include <gtest/gtest.h>

#include <string>

#include "engine/keyboard.h"
#include "engine/scan_codes.h"
#include "platform/input.h"
#include "test_support.h"

namespace {

// Clears the three words the handler writes, so each case starts with no key, no shift and no view
// size.
void reset_keys() {
    g_last_key = 0;
    g_shift_key = 0;
    g_view_size_key = 0;
}

void press(uint8_t code) { on_keyboard_interrupt(code); }
void release(uint8_t code) { on_keyboard_interrupt(static_cast<uint8_t>(code | plat::key::Release)); }

} // namespace

TEST(KeyboardHandler, HeldKeyArrivesOnceAndLeavesItsReleaseCode) {
    reset_keys();
    press(0x1E);
    EXPECT_EQ(g_last_key, 0x1E);
    // A consumer takes the key; the still-held key's repeat is then stored
    // again, but the platform sends no repeats: one press, one event.
    press(0x1E);
    EXPECT_EQ(g_last_key, 0x1E);
    // Releasing the last key stores its release code: 0x1E with the release bit gives 0x9E.
    release(0x1E);
    EXPECT_EQ(g_last_key, 0x9E);
    // The release code is not a make code: pressing nothing else leaves it.
    press(0xE0);
    EXPECT_EQ(g_last_key, 0x9E);
}

TEST(KeyboardHandler, ReleaseOfAnotherKeyLeavesTheLastKey) {
    reset_keys();
    press(0x1E);
    press(0x30);
    // A release replaces the last key only when it belongs to that key. The release of 0x1E after
    // 0x30 was pressed leaves 0x30, while the release of 0x30 itself gives 0xB0.
    release(0x1E);
    EXPECT_EQ(g_last_key, 0x30);
    release(0x30);
    EXPECT_EQ(g_last_key, 0xB0);
}

TEST(KeyboardHandler, ShiftIsTrackedApartAndFunctionKeysSetTheViewSize) {
    reset_keys();
    // Shift is kept in its own word and leaves the last key at 0. Its release stores 0xAA in that
    // word, so the shift word holds a release code rather than going back to 0.
    press(plat::key::LShift);
    EXPECT_EQ(g_shift_key, plat::key::LShift);
    EXPECT_EQ(g_last_key, 0);
    press(0x1E);
    release(plat::key::LShift);
    EXPECT_EQ(g_shift_key, 0xAA);
    EXPECT_EQ(g_last_key, 0x1E);

    // F5 and F6 both set the view-size word, to 1 and to 3, and each is also kept as the last key.
    press(plat::key::F5);
    EXPECT_EQ(g_view_size_key, 1);
    EXPECT_EQ(g_last_key, plat::key::F5);
    press(plat::key::F6);
    EXPECT_EQ(g_view_size_key, 3);
    EXPECT_EQ(g_last_key, plat::key::F6);
}

TEST(KeyboardHandler, ExtendedKeysArriveAsTheirBaseCodeThroughThePlatform) {
    HeadlessPlatform platform;
    reset_keys();
    hook_keyboard_interrupt();
    // Through the platform, the extended prefix followed by Up arrives as Up alone. After
    // unhooking, Down never reaches the handler.
    plat::deliver_key(plat::key::ExtendedPrefix);
    plat::deliver_key(plat::key::Up);
    EXPECT_EQ(g_last_key, plat::key::Up);
    unhook_keyboard_interrupt();
    plat::deliver_key(plat::key::Down);
    EXPECT_EQ(g_last_key, plat::key::Up);
}

TEST(ScanCodeToChar, TableWithAndWithoutShift) {
    struct Case {
        uint8_t code;
        uint8_t plain;
        uint8_t shifted;
    };
    const Case cases[] = {
        {0x02, '1', '!'}, {0x03, '2', '"'}, {0x04, '3', '3'}, {0x05, '4', '$'},  {0x06, '5', '5'},
        {0x07, '6', '6'}, {0x08, '7', '7'}, {0x09, '8', '*'}, {0x0A, '9', '('},  {0x0B, '0', ')'},
        {0x0C, '-', '-'}, {0x0D, '=', '+'}, {0x10, 'q', 'Q'}, {0x19, 'p', 'P'},  {0x1C, 13, 13},
        {0x1E, 'a', 'A'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '#', '\''}, {0x2B, '#', '\''},
        {0x2C, 'z', 'Z'}, {0x32, 'm', 'M'}, {0x33, ',', '<'}, {0x34, '.', '>'},  {0x35, '/', '?'},
        {0x39, ' ', ' '}, {0x01, 0, 0},     {0x0E, 0, 0},     {0x29, 0, 0},      {0x1A, 0, 0},
        {0x36, 0, 0},     {0x3B, 0, 0},     {0x48, 0, 0},     {0x9E, 0, 0},      {0xFF, 0, 0},
    };
    // Each code is checked under four shift words. Both 0 and the released-shift code 0xAA give
    // the plain character, and either shift key gives the shifted one. Codes without a character,
    // release codes included, give 0 in all four.
    for (const Case& c : cases) {
        g_shift_key = 0;
        EXPECT_EQ(scan_code_to_char(c.code), c.plain) << "code " << int(c.code);
        g_shift_key = 0xAA;   // a released shift is no shift
        EXPECT_EQ(scan_code_to_char(c.code), c.plain) << "code " << int(c.code);
        g_shift_key = plat::key::LShift;
        EXPECT_EQ(scan_code_to_char(c.code), c.shifted) << "code " << int(c.code);
        g_shift_key = plat::key::RShift;
        EXPECT_EQ(scan_code_to_char(c.code), c.shifted) << "code " << int(c.code);
    }
    // Every letter row maps in order.
    const std::string rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const uint8_t starts[] = {0x10, 0x1E, 0x2C};
    g_shift_key = 0;
    // Consecutive codes follow the letter rows, so 0x1E + 3 gives 'f'.
    for (int r = 0; r < 3; ++r)
        for (size_t i = 0; i < rows[r].size(); ++i)
            EXPECT_EQ(scan_code_to_char(static_cast<uint8_t>(starts[r] + i)), rows[r][i]);
}
