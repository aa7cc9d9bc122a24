// The keyboard handler and the key words it shares with the main flow. The
// platform calls the handler at pump points with XT set-1 codes: a make
// code below 0x80, a release code (code | 0x80), extended keys as their
// base code (the prefix 0xE0 is dropped).
#pragma once
#include <cstdint>

constexpr uint8_t kKeyEsc = 0x01;
constexpr uint8_t kKeyBackspace = 0x0E;
constexpr uint8_t kKeyEnter = 0x1C;
constexpr uint8_t kKeyH = 0x23;
constexpr uint8_t kKeyLeftShift = 0x2A;
constexpr uint8_t kKeyRightShift = 0x36;
constexpr uint8_t kKeySpace = 0x39;
constexpr uint8_t kKeyF5 = 0x3F;
constexpr uint8_t kKeyF6 = 0x40;
constexpr uint8_t kKeyF7 = 0x41;
constexpr uint8_t kKeyF8 = 0x42;
constexpr uint8_t kKeyHome = 0x47;
constexpr uint8_t kKeyUp = 0x48;
constexpr uint8_t kKeyLeft = 0x4B;
constexpr uint8_t kKeyRight = 0x4D;
constexpr uint8_t kKeyEnd = 0x4F;
constexpr uint8_t kKeyDown = 0x50;
constexpr uint8_t kKeyDel = 0x53;
constexpr uint8_t kKeyReleased = 0x80;
constexpr uint8_t kExtendedKeyPrefix = 0xE0;

// The last key pressed; after its release its release code. A consumer that
// acts on a key writes 0. Start-up of a race weekend writes 0xFF.
extern uint8_t g_last_key;
// 0x2A or 0x36 while a shift key is held, its release code afterwards.
extern uint8_t g_shift_key;
// 1 after F5, 3 after F6: the 3D view size the race weekend reads.
extern int32_t g_view_size_key;

void on_keyboard_interrupt(uint8_t code);
void hook_keyboard_interrupt();
void unhook_keyboard_interrupt();
