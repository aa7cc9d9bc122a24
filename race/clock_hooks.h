// Fills the calendar services that the race weekend owns: the race computed
// without screens and the drivers' training day.
#pragma once

// Start-up calls it once, with the other folders' clock hooks.
void install_race_clock_hooks();
