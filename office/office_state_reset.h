#pragma once

// Puts every global of office/ back to the value the program starts with.
void reset_office_state();
