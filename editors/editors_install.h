// Hands the editors' entry to the start menu (world/data_editors_hook.h).
#pragma once

// Start-up calls it once, before the state loop.
void install_editors_hooks();
