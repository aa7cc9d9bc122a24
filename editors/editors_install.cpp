#include "editors/editors_install.h"

#include "editors/editor_frame.h"
#include "world/data_editors_hook.h"

void install_editors_hooks() { g_data_editors_runner = run_data_editors; }
