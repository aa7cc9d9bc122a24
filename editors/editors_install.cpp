#include "editors/editors_install.h"

#include "editors/editor_frame.h"
#include "editors/picture_import_dialog.h"
#include "world/editor_services.h"

void install_editors_hooks() {
    g_editor_services.run_data_editors = run_data_editors;
    install_picture_import();
}
