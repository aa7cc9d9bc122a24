// Hands the editors' entry to the start menu (the editors' table, world/editor_services.h).
#pragma once

// Start-up calls it once, before the state loop.
void install_editors_hooks();
