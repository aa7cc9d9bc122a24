// The editors' globals back to their start-up values.
#include "editors/editors_state_reset.h"

#include "editors/editor_frame.h"
#include "editors/editor_screens.h"
#include "editors/editor_tables.h"
#include "editors/editor_widgets.h"
#include "editors/pick_list.h"
#include "editors/picture_import.h"
#include "editors/picture_import_dialog.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_editor_screen{g_editor_screen};

} // namespace

void reset_editors_state() {
    reset_driver_editor_words();
    reset_editor_frame_words();
    reset_engineer_editor_words();
    reset_pick_list_words();
    reset_editor_widget_words();
    reset_picture_import_dialog_words();
    reset_team_editor_words();
    delete g_pick_list;   // its elements are the engine's, cleared with them
    reset_editor_tables_record();
    s_editor_screen.put_back();
    reset_to_zero(g_editor_driver_index);
    reset_to_zero(g_editor_engineer_index);
    for (EditorValueFault& f : g_editor_value_fault) f = {};
    reset_to_zero(g_editor_save_step_hook);
    reset_to_zero(g_editor_team_index);
    reset_to_zero(g_import);
    reset_to_zero(g_pick_list);
}
