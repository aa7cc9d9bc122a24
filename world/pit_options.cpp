/*
 * Defines the three pit option switches, each starting at 1.
 */
#include "world/pit_options.h"

int32_t g_option_pit_screen = 1, g_option_films = 1, g_option_auto_crew = 1;

void reset_pit_options() {
    g_option_pit_screen = 1;
    g_option_films = 1;
    g_option_auto_crew = 1;
}
