// The bank: the hall with its counter, and the credit desk (balance and
// year figures, the credits held, the credit being composed and taken).
#pragma once
#include <cstdint>

struct ScreenElement;

int32_t run_bank_screen(uint32_t picture, int32_t code);
void on_bank_click(ScreenElement* element, int32_t id);
void install_bank_screen();

// The file's own words back to their start-up values.
void reset_bank_screen_words();
