// Fills the clock's update slots and the calendar services that car
// development owns: the section leaders' delegated work, engines back from
// service, test-drive design points and the leaders' car assembly.
#pragma once

// Start-up calls it once, with the other folders' clock hooks.
void install_development_clock_hooks();
