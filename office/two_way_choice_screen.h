// The choice between the bank and the sponsor contacts, with the player's
// last choice selected.
#pragma once
#include <cstdint>

struct ScreenElement;

// 1 the bank, 2 the sponsor contacts; per player (another value reads as 1).
extern int32_t& g_bank_or_sponsor_choice;

int32_t run_two_way_choice_screen(uint32_t picture, int32_t code);
void on_two_way_choice_click(ScreenElement* element, int32_t id);
void install_two_way_choice_screen();
// The player's choice (in his record) to the new game's: the bank.
void reset_two_way_choice();
