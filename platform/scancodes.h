// XT set-1 scan codes: the codes the game's keyboard handler understands.
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

// The one home of the scan codes' names, for the platform and the game.
namespace key {
constexpr uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, Ctrl = 0x1D,
                  LShift = 0x2A, RShift = 0x36, Alt = 0x38, Space = 0x39, CapsLock = 0x3A,
                  F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41,
                  F8 = 0x42, F9 = 0x43, F10 = 0x44,
                  F11 = 0x57, F12 = 0x58, Home = 0x47, Up = 0x48, PgUp = 0x49,
                  KpMinus = 0x4A, Left = 0x4B, Kp5 = 0x4C, Right = 0x4D, KpPlus = 0x4E,
                  End = 0x4F, Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53, Iso102 = 0x56;
// Letter keys the game acts on.
constexpr uint8_t W = 0x11, E = 0x12, R = 0x13, D = 0x20, H = 0x23;
// A release code is the make code | Release; an extended key's code comes
// after this prefix.
constexpr uint8_t Release = 0x80, ExtendedPrefix = 0xE0;
} // namespace key

// Scan code of a key name ("Esc", "F7", "H", "Up", "0x23", ...); 0 if unknown.
uint8_t scan_code_by_name(std::string_view name);
// Scan code and shift for typing an ASCII character on a US layout;
// returns false for characters the keyboard cannot type.
bool scan_code_for_char(char c, uint8_t& code, bool& shift);

} // namespace plat
