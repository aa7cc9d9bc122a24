// Fills the clock's update slots that the team office owns.
#pragma once

// Start-up calls it once, with the other folders' clock hooks.
void install_office_clock_hooks();
