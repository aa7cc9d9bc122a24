/*
 * Puts the editors' entry point into the editors' service table.
 */
#include "editors/editors_install.h"

#include "editors/editor_frame.h"
#include "world/editor_services.h"

void install_editors_hooks() {
    g_editor_services.run_data_editors = run_data_editors;
}
