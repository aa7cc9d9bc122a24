/*
 * Defines the shared screen element table that the header declares.
 */
#include "engine/screen_element.h"

ScreenElement g_screen_elements[kScreenElementCount];
