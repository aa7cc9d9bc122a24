#include "engine/keyboard.h"

#include "platform/input.h"

namespace {

struct KeyboardWords {
    uint8_t last_key = 0;
    uint8_t shift_key = 0;
    int32_t view_size_key = 0;
};
KeyboardWords g_keyboard_record;

} // namespace

uint8_t& g_last_key = g_keyboard_record.last_key;
uint8_t& g_shift_key = g_keyboard_record.shift_key;
int32_t& g_view_size_key = g_keyboard_record.view_size_key;

void on_keyboard_interrupt(uint8_t code) {
    if (code == plat::key::ExtendedPrefix) return;
    if (code < plat::key::Release) {
        // A held key arrives once: its repeat is dropped while it is still
        // the last key.
        if (code == g_last_key) return;
        if (code == plat::key::LShift || code == plat::key::RShift) {
            g_shift_key = code;
            return;
        }
        if (code == plat::key::F5) g_view_size_key = 1;
        if (code == plat::key::F6) g_view_size_key = 3;
        g_last_key = code;
        return;
    }
    // A release counts only for the key it belongs to; releasing another
    // key leaves the last key as it is.
    if (code == static_cast<uint8_t>(g_last_key + plat::key::Release))
        g_last_key = code;
    else if (code == static_cast<uint8_t>(g_shift_key + plat::key::Release))
        g_shift_key = code;
}

void hook_keyboard_interrupt() { plat::keyboard_install(on_keyboard_interrupt); }

void unhook_keyboard_interrupt() { plat::keyboard_remove(); }

void reset_keyboard_record() { g_keyboard_record = KeyboardWords{}; }
