#include "editors/editor_frame.h"

#include <cstdio>
#include <cstring>

#include "content/resources.h"
#include "editors/editor_frame_layout.h"
#include "editors/editor_screens.h"
#include "editors/editor_tables.h"
#include "editors/pick_list.h"
#include "editors/picture_import_dialog.h"
#include "editors/picture_store.h"
#include "engine/game_link.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

int32_t g_editor_screen = kDriverEditorScreen;

namespace {

constexpr int32_t kFirstHelpPage = 9;   // drivers; engineers 10, teams 11
constexpr uint32_t kEditorPalette = rsc::cursor9_fixed_palette;


// The sprite sets of ids 1 .. 8.
const uint32_t kFrameSprites[kEditorFrameIds + 1] = {
    0,
    rsc::editor_tab_buttons,
    rsc::editor_tab_buttons,
    rsc::editor_tab_buttons,
    rsc::editor_button_save,
    rsc::editor_button_reload,
    rsc::editor_button_reset,
    rsc::editor_button_record_list,
    rsc::editor_button_leave,
};
constexpr int32_t kTabCaptionHeight = 9;   // font D
constexpr int32_t kResetInertFrame = 3;

// The editors' own leave flag, registered as the running location's.
int32_t g_editors_leave = 0;

// The words the editors borrow while they run.
struct BorrowedWords {
    DriverRecord drivers[kDriverCount + 1];
    EngineerRecord engineers[kEngineerCount + 1];
    TeamRecord teams[kTeamCount + 1];
    int32_t current_team;
    void (*dispatcher)(ScreenElement*, int32_t);
    int32_t* leave_flag;
};
BorrowedWords g_borrowed;

void borrow_words() {
    std::memcpy(g_borrowed.drivers, g_drivers, sizeof g_drivers);
    std::memcpy(g_borrowed.engineers, g_engineers, sizeof g_engineers);
    std::memcpy(g_borrowed.teams, g_teams, sizeof g_teams);
    g_borrowed.current_team = g_current_team;
    g_borrowed.dispatcher = g_game_link.on_click;
    g_borrowed.leave_flag = g_active_leave_flag;
}

// The tables go back in the game's own layout (file record k in entry
// k + 1), so that no editor record is left in an entry 0.
void return_words() {
    std::memcpy(g_drivers, g_borrowed.drivers, sizeof g_drivers);
    std::memcpy(g_engineers, g_borrowed.engineers, sizeof g_engineers);
    std::memcpy(g_teams, g_borrowed.teams, sizeof g_teams);
    g_current_team = g_borrowed.current_team;
    g_game_link.on_click = g_borrowed.dispatcher;
    g_active_leave_flag = g_borrowed.leave_flag;
}

// Questions and reports go to the trace as well, where scripts read them.
int32_t ask(const char* line1, const char* line2) {
    const int32_t answer = show_message_box(line1, line2, "");
    plat::trace("editors", "asked \"%s %s\": %s", line1, line2, answer ? "yes" : "no");
    return answer;
}

void report(const char* line1, const char* line2, const char* line3) {
    plat::trace("editors", "told \"%s %s %s\"", line1, line2, line3);
    show_message_box(line1, line2, line3);
}

// A file with a value out of range is not taken: the message names the
// file, its record and the kind of value.
void report_refused_value(const char* file, const EditorValueFault& f) {
    char unread[48], record[48], group[48];
    std::snprintf(unread, sizeof unread, "%s was not read:", file);
    std::snprintf(record, sizeof record, "record %d is out of range", f.record);
    std::snprintf(group, sizeof group, "(%s)", f.group);
    report(unread, record, group);
}

// On entry a working file refused leaves its table empty and not loaded:
// nothing is saved over the file.
void report_refused_working_files() {
    for (int32_t t = 0; t < kEditorTableCount; ++t)
        if (g_editor_value_fault[t].record != 0)
            report_refused_value(editor_table_info(static_cast<EditorTable>(t)).working, g_editor_value_fault[t]);
}

// A reload that did not take a file took none: each file refused is named
// (as the player sees it in the folder), then that nothing changed.
void report_refused_reload(int32_t reference, const EditorReloadResult& r) {
    for (int32_t t = 0; t < kEditorTableCount; ++t) {
        if (!r.refused[t]) continue;
        const EditorTableInfo& info = editor_table_info(static_cast<EditorTable>(t));
        const char* file = reference ? info.reference : info.working;
        if (r.faults[t].record != 0) {
            report_refused_value(file, r.faults[t]);
        } else if (r.copy_records[t] >= 0) {
            char cut[48], held[48];
            std::snprintf(cut, sizeof cut, "%s is cut short:", file);
            std::snprintf(held, sizeof held, "it holds %d of %d records.", r.copy_records[t], info.saved);
            report(cut, held, "");
        } else {
            char line1[48];
            std::snprintf(line1, sizeof line1, "Cannot read %s.", file);
            report(line1, "", "");
        }
    }
    if (reference) report("Nothing was reloaded:", "the data are as they were.", "");
    else report("Nothing was reset:", "the data are as they were.", "");
}

// A working file that was not whole records is replaced only when the
// player agrees: what was cut off it is lost with the save.
void report_damaged_files() {
    for (int32_t t = 0; t < kEditorTableCount; ++t) {
        if (!g_editor_file_damaged[t]) continue;
        char line1[48];
        std::snprintf(line1, sizeof line1, "%s is damaged:", editor_table_info(static_cast<EditorTable>(t)).working);
        report(line1, "only its whole records are", "shown. Save asks first.");
    }
}

bool agree_to_replace_damaged() {
    for (int32_t t = 0; t < kEditorTableCount; ++t) {
        if (!g_editor_file_damaged[t]) continue;
        char line1[48];
        std::snprintf(line1, sizeof line1, "%s is damaged.", editor_table_info(static_cast<EditorTable>(t)).working);
        if (!ask(line1, "Save over it ?")) return false;
    }
    return true;
}

void save_and_report() {
    if (!agree_to_replace_damaged()) return;
    const EditorSaveResult r = save_editor_tables();
    if (r.ok) {
        g_editor_data_changed = 0;
        return;
    }
    const EditorTableInfo& info = editor_table_info(r.table);
    char line1[48];
    if (r.refused) {
        // Only the start's load leaves a table unread: a reload either
        // takes all three files or keeps the tables as they were.
        std::snprintf(line1, sizeof line1, "%s was not read:", info.working);
        report(line1, "nothing has been saved.", "");
    } else {
        std::snprintf(line1, sizeof line1, "Cannot write %s:", info.working);
        report(line1, "the three data files are", "left as they were.");
    }
}

// Teams, engineers, drivers from the reference copies (the tables then
// differ from the working files) or from the working files; a reload
// refused leaves the tables and the changed flag as they were.
void reload_tables(int32_t reference, void (*refresh)()) {
    const EditorReloadResult r = reload_editor_tables(reference);
    if (r.taken) g_editor_data_changed = reference ? 1 : 0;
    else report_refused_reload(reference, r);
    refresh();
}

void load_frame_fonts() {
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
}

void free_frame_fonts() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_e_source, kCodedFontGlyphs);
    free_element_frames(g_font_e, kCodedFontGlyphs);
}

// The pop-ups over a record editor (the pick list, the picture import) are
// no screens of their own: the editor's frames run on under them and hand
// them the frame's hits and the right button.
void step_editor_popups() {
    step_pick_list();
    step_picture_import();
}

// The right button cancels a pop-up; the editors themselves are left only
// by the leave button, which asks about unsaved changes.
void cancel_editor_popups() {
    cancel_pick_list();
    cancel_picture_import();
}

// The screen being run and whether it fades in.
uint32_t g_editor_picture = 0;
int32_t g_editor_fade_in = 0;

void build_driver_editor() {
    draw_driver_editor_screen(g_editor_picture, kDriverEditorElements);
    if (g_editor_fade_in) fade_in_palette(kScreenFadeStep);
}

void build_engineer_editor() { draw_engineer_editor_screen(g_editor_picture, kEngineerEditorElements); }
void build_team_editor() { draw_team_editor_screen(g_editor_picture, kTeamEditorElements); }

void close_editor_popups_and_fonts() {
    dismiss_pick_list();
    dismiss_picture_import();
    free_frame_fonts();
}

void close_engineer_editor() {
    close_engineer_editor_screen();
    close_editor_popups_and_fonts();
}

void close_team_editor() {
    close_team_editor_screen();
    close_editor_popups_and_fonts();
}

// Each editor screen: built (the first one faded in), run frame by frame
// until it is done, its pop-ups and fonts let go.
constexpr ScreenRun make_editor_run(const char* name, int32_t code, int32_t elements, int32_t zones, void (*build)(),
                                    void (*step)(), void (*close)()) {
    return {.name = name,
            .code = code,
            .elements = elements,
            .zones = zones,
            .build = build,
            .before_input = step_editor_popups,
            .after_input = step,
            .close = close,
            .wait = FrameWait::tick_or_key,
            .right_button = cancel_editor_popups};
}

const ScreenRun kDriverRun = make_editor_run("driver_editor", kDriverEditorScreen, kDriverEditorElements,
                                             kDriverEditorHotspots, build_driver_editor, nullptr,
                                             close_editor_popups_and_fonts);
const ScreenRun kEngineerRun = make_editor_run("engineer_editor", kEngineerEditorScreen, kEngineerEditorElements,
                                               kEngineerEditorHotspots, build_engineer_editor, nullptr,
                                               close_engineer_editor);
const ScreenRun kTeamRun = make_editor_run("team_editor", kTeamEditorScreen, kTeamEditorElements, kTeamEditorHotspots,
                                           build_team_editor, step_team_editor_screen, close_team_editor);

int32_t run_editor_screen(const ScreenRun& run, int32_t fade_in, uint32_t picture) {
    g_editor_picture = picture;
    g_editor_fade_in = fade_in;
    return run_screen(run);
}

} // namespace

int32_t run_driver_editor_screen(int32_t first, uint32_t picture) { return run_editor_screen(kDriverRun, first, picture); }
int32_t run_engineer_editor_screen(uint32_t picture) { return run_editor_screen(kEngineerRun, 0, picture); }
int32_t run_team_editor_screen(uint32_t picture) { return run_editor_screen(kTeamRun, 0, picture); }

void dispatch_editor_click(ScreenElement* element, int32_t /*screen_code*/) {
    if (element == nullptr) return;
    // The picture import over an editor takes every click while it shows.
    if (picture_import_shown()) {
        on_import_click(element->value);
        return;
    }
    switch (g_editor_screen) {
    case kDriverEditorScreen: on_driver_editor_click(element, element->value); break;
    case kEngineerEditorScreen: on_engineer_editor_click(element, element->value); break;
    case kTeamEditorScreen: on_team_editor_click(element, element->value); break;
    default: break;
    }
}

void build_editor_frame() {
    load_frame_fonts();
    for (int32_t id = 1; id <= kEditorLeaveZone; ++id) {
        const EditorFrameRect& f = kEditorFrameRects[id];
        ScreenElement& e = g_screen_elements[id];
        load_sprite_set(e, kFrameSprites[id], 0);
        if (id <= kEditorTabCount) {
            const int32_t latched = g_editor_screen == kEditorScreenBase + id ? 1 : 0;
            const int32_t caption_y = f.y1 + (f.y2 - f.y1 + 1 - kTabCaptionHeight) / 2;
            make_caption_button(e, id, latched, f.caption, f.x1, caption_y, f.x2 - f.x1 + 1, kCaptionFontD, 1);
        } else {
            make_push_button(e, id);
        }
        place_element(e, f.x1, f.y1, 1, 1);
        set_hotspot_rect(id, f.caption, f.x1, f.y1, f.x2, f.y2, 1);
    }
    load_sprite_set(g_screen_elements[kEditorResetZone], rsc::editor_button_reset_inert, kResetInertFrame - 1);
    update_reset_button();
}

void update_reset_button() {
    ScreenElement& e = g_screen_elements[kEditorResetZone];
    if (g_editor_data_changed) {
        make_push_button(e, kEditorResetZone);
        e.frame = 1;
    } else {
        make_picture_element(e);
        e.frame = kResetInertFrame;
    }
    e.dirty = 1;
}

int32_t handle_editor_frame_click(int32_t id, void (*refresh)()) {
    switch (id) {
    case kEditorDriversTabZone:
    case kEditorEngineersTabZone:
    case kEditorTeamsTabZone: select_editor_tab(id); return 1;
    case kEditorSaveZone:
        if (ask("Do you want to save", "the current settings ?")) {
            save_and_report();
            refresh();
        }
        return 1;
    case kEditorReloadZone:
        if (ask("Do you want to reload", "the original data ?")) reload_tables(1, refresh);
        return 1;
    case kEditorResetZone:
        // The inert picture answers no clicks; this guards a stale one.
        if (g_editor_data_changed && ask("All settings are being reset", "to the previous position !"))
            reload_tables(0, refresh);
        return 1;
    case kEditorLeaveZone:
        if (g_editor_data_changed && ask("Do you want to save", "the current settings ?")) {
            save_and_report();
            // A save that failed keeps the editors open: leaving would lose
            // the changes it could not write.
            if (g_editor_data_changed) {
                refresh();
                return 1;
            }
        }
        g_next_screen = 0;
        g_screen_done = 1;
        return 1;
    default: return 0;
    }
}

void run_data_editors() {
    borrow_words();
    finish_editor_save();
    remove_stale_picture_files();
    load_editor_drivers(0);
    load_editor_teams(0);
    load_editor_engineers(0);
    g_editor_data_changed = 0;
    report_refused_working_files();
    report_damaged_files();
    g_game_link.on_click = dispatch_editor_click;
    g_editors_leave = 0;
    g_active_leave_flag = &g_editors_leave;

    g_editor_screen = kDriverEditorScreen;
    fade_out_palette(kScreenFadeStep);
    load_palette(g_current_palette, kMainResourceFile, kEditorPalette);
    int32_t first = 1;
    while (!g_editors_leave && !plat::quit_requested()) {
        // The screen's picture loads the help file of this page.
        g_start_menu_help_page = kFirstHelpPage + g_editor_screen - kDriverEditorScreen;
        int32_t next = 0;
        switch (g_editor_screen) {
        case kEngineerEditorScreen: next = run_engineer_editor_screen(rsc::editor_background_engineers); break;
        case kTeamEditorScreen: next = run_team_editor_screen(rsc::editor_background_teams); break;
        default: next = run_driver_editor_screen(first, rsc::editor_background_drivers); break;
        }
        first = 0;
        if (next < kDriverEditorScreen || next > kTeamEditorScreen) break;
        g_editor_screen = next;
    }

    return_words();
    fade_out_palette(kScreenFadeStep);
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, rsc::start_menu_palette);
    show_picture(kMainResourceFile, rsc::start_menu_picture);
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
}

void reset_editor_frame_words() {
    reset_to_zero(g_borrowed);
    reset_to_zero(g_editors_leave);
    reset_to_zero(g_editor_picture);
    reset_to_zero(g_editor_fade_in);
}
