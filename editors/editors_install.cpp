#include "editors/editors_install.h"

#include "editors/editor_frame.h"
#include "editors/picture_import_dialog.h"
#include "world/data_editors_hook.h"

void install_editors_hooks() {
    g_data_editors_runner = run_data_editors;
    install_picture_import();
}
