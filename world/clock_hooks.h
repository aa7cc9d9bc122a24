// Fills the clock's update slots that the world owns.
#pragma once

// Start-up calls it once, with the other folders' clock hooks.
void install_world_clock_hooks();
