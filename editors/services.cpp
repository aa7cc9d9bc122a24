/*
 * Hands world's editor service table the editors' nearest-colour search.
 */
#include "editors/services.h"

#include "editors/pcx_import.h"
#include "world/editor_services.h"

void install_editors_services() { g_editor_services.find_nearest_colour = find_nearest_colour; }
