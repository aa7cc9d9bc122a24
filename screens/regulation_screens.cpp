/*
 * Builds and runs three regulation screens on the hub runner: the flags tab, the design-limits tab
 * and the new-regulations notice, each with its own plan in kSpecs. run_regulations_screen stores
 * the running code in g_running_code so that on_regulations_click can route clicks to the matching
 * handler, and clears it when the hub returns. Every builder starts with begin_screen, places its
 * own elements, and ends with finish_screen, which draws the static texts into the work buffer
 * before that buffer is saved as the background. A tab click sets g_next_screen to the other tab's
 * code and ends the screen. The new-regulations screen instead offers erase buttons that reuse the
 * tabs' elements and hotspot ids.
 */
#include "screens/regulation_screens.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "world/regulations.h"
#include "screens/regulations_layout.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

namespace RL = regulations_layout;

// Hotspot ids; the new-regulations screen's erase buttons take the tabs' ids.
enum RegulationZone : int32_t {
    kRegulationOkZone = 1,
    kRegulationDateDayZone,
    kRegulationDateMonthZone,
    kRegulationDesignTabZone,
    kRegulationFlagsTabZone,
    // The erase buttons appear only on the new-regulations screen, which places no tabs, so the
    // shared ids never meet on one screen.
    kRegulationEraseDesignsZone = kRegulationDesignTabZone,
    kRegulationEraseModulesZone = kRegulationFlagsTabZone,
};
enum RegulationElement : int32_t {
    kRegulationOk = 1,
    kRegulationDate = 2,
    kRegulationDesignTab = 3,   // tabs; on the new-regulations screen the erase buttons
    kRegulationFlagsTab = 4,
    // The counts and the flags both start at element 5, but they belong to different screens and
    // are never placed together.
    kRegulationFirstCount = 5,   // new regulations: the four count texts 5..8
    kRegulationFirstFlag = 5,    // flags tab: the ten flags 5..14
    kRegulationEraseDesigns = kRegulationDesignTab,
    kRegulationEraseModules = kRegulationFlagsTab,
};
// Text colours: kChanged marks a changed limit or a nonzero count, kPlain everything else.
constexpr int32_t kPlain = 79;
constexpr int32_t kChanged = 136;
constexpr int32_t kRegulationsTextColour = 29;

void text(int32_t colour, int32_t x, int32_t y, const char* s) {
    draw_text_coloured(colour, x, y, 0, s, kStyleLeft, 0, 0);
}
// For right-aligned text the position goes in the trailing right_x and y arguments, and x and y
// stay 0.
void regulations_text_right(int32_t colour, int32_t right_x, int32_t y, const char* s) {
    draw_text_coloured(colour, 0, 0, 0, s, kStyleRight, right_x, y);
}

void regulations_set_hotspot(int32_t id, const RL::Rect& r) {
    set_hotspot_rect(id, "regulations", r.x1, r.y1, r.x2, r.y2, 1);
}

// Loads the button's sprites, places it at the rect's top-left corner and uses the same rect as
// its hotspot under id.
void place_button(int32_t element, int32_t id, uint32_t sprites, const RL::Rect& r) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, r.x1, r.y1, 1, 1);
    make_push_button(e, id);
    regulations_set_hotspot(id, r);
}

// The common start of the three builders: the fonts, the hotspots, OK and the date.
void begin_screen(int32_t element_count, const RL::Rect& ok = RL::kOk) {
    show_busy_cursor();
    g_game_link.status_panel_shown = 0;
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Elements 9..element_count start as inert click areas; the builders then turn the ones they
    // use into images or buttons.
    for (int32_t i = 9; i <= element_count; ++i) make_click_area(screen_el(i), kInert);
    place_button(kRegulationOk, kRegulationOkZone, rsc::regulations_ok_button, ok);
    ScreenElement& date = screen_el(kRegulationDate);
    place_element(date, RL::kDateX, RL::kDateY, 1, 0);
    // Clicks on the day and month zones of this text come back as those ids, and each handler
    // answers them with show_date_again.
    make_date_advance_text(date, RL::kDateWidth, 8, 6, kRegulationDateDayZone, kRegulationDateMonthZone);
    set_element_date(date, g_date);
}

void place_tabs(int32_t current) {
    const struct {
        int32_t element, id;
        uint32_t sprites;
        RL::Rect rect;
    } tabs[2] = {{kRegulationDesignTab, kRegulationDesignTabZone, rsc::regulations_design_tab, RL::kDesignTab},
                 {kRegulationFlagsTab, kRegulationFlagsTabZone, rsc::regulations_flags_tab, RL::kFlagsTab}};
    for (const auto& t : tabs) {
        ScreenElement& e = screen_el(t.element);
        load_sprite_set(e, t.sprites, 0);
        place_element(e, t.rect.x1, t.rect.y1, 1, 1);
        // The tab of the screen being built is made selected (1) and the other is left unselected
        // (0).
        make_select_button(e, t.id, t.id == current ? 1 : 0);
        regulations_set_hotspot(t.id, t.rect);
    }
}

// The texts are drawn into g_work_buffer after the picture is loaded and before
// save_screen_background, so they become part of the background that elements redraw over.
void finish_screen(uint32_t picture, int32_t element_count, void (*draw_texts)()) {
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    draw_texts();
    save_screen_background();
    redraw_all_dirty_elements(element_count);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
}

// Frees the font glyph frames that begin_screen loaded, g_font_d's too, and every screen element
// frame; all three close hooks share it.
void close_screen() {
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

// A day or month click only redraws g_date; nothing here changes the date.
void show_date_again() { set_element_date(screen_el(kRegulationDate), g_date); }

// --- the limits -------------------------------------------------------------------

const char* const kDimensionLabels[3] = {"Length :", "Width :", "Height :"};
// Where a limit and a change end (right-aligned) from the label's start:
// clear of the widest label, "Length :", and of the limit's "mm", with four
// digits; the change's "mm" ends inside the panel of the right column.
constexpr int32_t kLimitEnd = 70;
constexpr int32_t kChangeEnd = 130;

// dimension 0 is length, 1 is width and anything else is height, each read for design class c.
int32_t limit_of(int32_t c, int32_t dimension) {
    return dimension == 0 ? g_max_length[c] : dimension == 1 ? g_max_width[c] : g_max_height[c];
}

void draw_engine_texts(int32_t first_y) {
    const char* const lines[4] = {"Engine:", "Sauger 4-stroke engine", "Maximum cubic capacity: 3000 ccm",
                                  "Maximum number of cylinders: 12"};
    for (int32_t i = 0; i < 4; ++i) text(kRegulationsTextColour, 399, first_y + 12 * i, lines[i]);
    text(kRegulationsTextColour, 399, first_y + 66, "Gearbox:");
    text(kRegulationsTextColour, 399, first_y + 78, "Gears: 4-7");
}

void draw_race_texts() {
    text(kRegulationsTextColour, 103, 401, "Race distance: Between 300 and 320 km");
    text(kRegulationsTextColour, 103, 411, "Duration of race: Maximum 2 hours.");
}

void draw_weight(int32_t y, int32_t colour) {
    char s[48];
    // The weight is divided by 1000 for the kg figure, so 505000 prints as "505".
    std::snprintf(s, sizeof s, "Weight: %3d kg without driver", g_min_weight / 1000);
    text(colour, 399, y, s);
}

void draw_design_tab_texts() {
    for (const RL::ClassPlace& p : RL::kClassPlaces) {
        const int32_t y0 = RL::kDesignTabFirstLines[p.index];
        // The groups that start at y 225 space their lines one pixel wider.
        const int32_t wider = y0 == 225 ? 1 : 0;
        for (int32_t d = 0; d < 3; ++d) {
            // Line d sits 12*d below the first, one pixel more for groups starting at 225: y0 225
            // gives lines at 225, 238 and 250.
            const int32_t y = y0 + (d == 0 ? 0 : 12 * d + wider);
            char value[16];
            // %04d pads to four digits, so a limit of 950 shows as "0950".
            std::snprintf(value, sizeof value, "%04d", limit_of(p.design_class, d));
            text(kRegulationsTextColour, p.x, y, kDimensionLabels[d]);
            regulations_text_right(kRegulationsTextColour, p.x + kLimitEnd, y, value);
            text(kRegulationsTextColour, p.x + kLimitEnd + 3, y, "mm");
        }
    }
    draw_engine_texts(278);
    draw_weight(377, kRegulationsTextColour);
    draw_race_texts();
}

void draw_new_rules_texts() {
    for (const RL::ClassPlace& p : RL::kClassPlaces) {
        for (int32_t d = 0; d < 3; ++d) {
            const int32_t y = RL::kNewRulesFirstLines[p.index] + 12 * d;
            // g_rule_changed holds one signed change per class and dimension at index 3*class +
            // dimension, so class 2's height is entry 8.
            const int32_t change = g_rule_changed[3 * p.design_class + d];
            const int32_t colour = change != 0 ? kChanged : kPlain;
            char value[16];
            std::snprintf(value, sizeof value, "%04d", limit_of(p.design_class, d));
            draw_text_coloured(colour, p.x, y, 0, kDimensionLabels[d], kStyleDLeft, 0, 0);
            regulations_text_right(colour, p.x + kLimitEnd, y, value);
            text(colour, p.x + kLimitEnd + 3, y, "mm");
            if (change == 0) continue;
            // The sign and the size are printed apart: a change of -50 shows as "- 0050" in
            // kChanged.
            std::snprintf(value, sizeof value, "%c %04d", change > 0 ? '+' : '-', std::abs(change));
            regulations_text_right(colour, p.x + kChangeEnd, y, value);
            text(colour, p.x + kChangeEnd + 3, y, "mm");
        }
    }
    // The weight's colour comes from its own change slot, kRuleChangeWeight.
    draw_weight(332, g_rule_changed[kRuleChangeWeight] != 0 ? kChanged : kPlain);
    draw_engine_texts(233);
    draw_text_coloured(kRegulationsTextColour, 130, 360, 149, "Remove any conflicting designs", kStyleCentred, 0, 0);
    const char* affected = "Following parts are affected:";
    text(kRegulationsTextColour, 314, 360, affected);
    const int32_t width = measure_text_width(affected, g_font_d_widths);
    // Underlines the heading by writing pixels straight into row 368 of the work buffer, across
    // the text's measured width.
    for (int32_t x = 314; x < 314 + width; ++x) g_work_buffer[368 * kScreenWidth + x] = kRegulationsTextColour;
}

// A flag's meaning broken into lines no wider than width (a word wider
// than that stands alone).
std::vector<std::string> wrap_caption(const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flush_word = [&] {
        if (word.empty()) return;
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is taken even if it is wider than width; each later word starts
        // a new line once "line word" would be wider.
        if (!line.empty() && measure_text_width(longer.c_str(), g_font_d_widths) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        word.clear();
    };
    for (char ch : text) {
        // Any space ends a word; runs of spaces give empty words, which flush_word skips.
        if (ch == ' ') flush_word();
        else word += ch;
    }
    flush_word();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void draw_flags_tab_texts() {
    static const char* const kMeanings[10][3] = {
        {"Let fast drivers", "coming up behind", "you overtake !"},
        {"Last warning:", "Allow overtaking or face", "disqualification !"},
        {"A problem with your", "car is endangering", "other cars !"},
        {"Warning:", "Unsportsmanlike", "behaviour !"},
        {"Disqualification !", "Straight to", "the pit"},
        {"Danger ahead", "Drive slowly,", "no overtaking"},
        {"Slippery", "stretch ahead", ""},
        {"Exit free", "All-clear", ""},
        {"Slow", "vehicle on", "racing circuit"},
        {"Victory,", "Racing", ""},
    };
    for (int32_t f = 0; f < 10; ++f) {
        std::string meaning;
        for (const char* part : kMeanings[f])
            if (part[0] != 0) meaning += (meaning.empty() ? "" : " ") + std::string(part);
        const std::vector<std::string> lines = wrap_caption(meaning, RL::kFlagCaptionWidth);
        // Centres the wider caption over the flag by shifting left by half the extra width; flags
        // 0..4 use the first row (f/5 = 0) and 5..9 the second.
        const int32_t x = RL::kFlagBoxX[f % 5] - (RL::kFlagCaptionWidth - RL::kFlagBoxWidth) / 2;
        // Lines past kFlagCaptionLines are dropped.
        for (size_t line = 0; line < lines.size() && line < static_cast<size_t>(RL::kFlagCaptionLines); ++line)
            draw_text_coloured(kRegulationsTextColour, x, RL::kFlagLineY[f / 5] + 10 * static_cast<int32_t>(line),
                               RL::kFlagCaptionWidth, lines[line].c_str(), kStyleCentred, 0, 0);
    }
    static const char* const kRules[] = {
        "Countdown:",
        "30 minutes before the start the cars leave the pits for the starting position.",
        "The pit lane is closed at 15 minutes.  All cars which are still in the pit must",
        "start from the pit lane.  Note: 5 minutes remaining.  At 3 minutes the starting area",
        "is cleared.  The engines are started at 1 minute.  At 30 seconds the green flag",
        "is waved and the introductory lap begins.  Once all the cars have reached their starting",
        "positions, the lights begin the countdown: each of the five lamps is turned on, one",
        "after the other.  Then they all go out at once -  S T A R T  !",
    };
    for (int32_t i = 0; i < 8; ++i) text(kRegulationsTextColour, 181, 97 + 10 * i, kRules[i]);
    static const char* const kStopped[] = {
        "Race stopped.",
        "After a bad accident or heavy rain.  If fewer than 2 laps are completed, the race",
        "is restarted.  After that, up to 75 % of the race distance, the drivers",
        "restart in the order they were in just before it was stopped.  If it is more than 75 %",
        "the positions of the drivers just before the race was stopped count as the final result.",
    };
    for (int32_t i = 0; i < 5; ++i) text(kRegulationsTextColour, 181, 184 + 10 * i, kStopped[i]);
    draw_race_texts();
}

// --- the counts of the new regulations ---------------------------------------------

char g_count_texts[4][40];

void show_rule_conflict_counts() {
    const RuleConflictCounts n = count_designs_breaking_rules();
    const int32_t values[4] = {n.designs_completed, n.designs_in_production, n.modules_completed,
                               n.modules_in_production};
    static const char* const kFormats[4] = {"%d designs (completed)", "%d designs (in production)",
                                            "%d module (completed)", "%d module (in production)"};
    for (int32_t i = 0; i < 4; ++i) {
        std::snprintf(g_count_texts[i], sizeof g_count_texts[i], kFormats[i], values[i]);
        ScreenElement& e = screen_el(kRegulationFirstCount + i);
        // The colour goes in param[8]: any nonzero count shows in kChanged.
        e.param[8] = values[i] > 0 ? kChanged : kPlain;
        set_element_text(e, g_count_texts[i]);
        e.dirty = 1;
    }
    const struct {
        int32_t element, id, count;
        RL::Rect rect;
    } erase[2] = {{kRegulationEraseDesigns, kRegulationEraseDesignsZone, n.designs_completed + n.designs_in_production,
                   RL::kEraseDesigns},
                  {kRegulationEraseModules, kRegulationEraseModulesZone, n.modules_completed + n.modules_in_production,
                   RL::kEraseModules}};
    for (const auto& b : erase) {
        ScreenElement& e = screen_el(b.element);
        // An erase button with nothing to erase becomes a static image and its hotspot is set with
        // a final 0; otherwise it is a push button with its own hotspot. This is worked out again
        // after every erase.
        if (b.count == 0) {
            place_element(e, b.rect.x1, b.rect.y1, 3, 1);
            make_static_image(e);
            set_hotspot_rect(b.id, "erase", b.rect.x1, b.rect.y1, b.rect.x2, b.rect.y2, 0);
        } else {
            place_element(e, b.rect.x1, b.rect.y1, 1, 1);
            make_push_button(e, b.id);
            regulations_set_hotspot(b.id, b.rect);
        }
    }
    plat::trace("regulations", "affected %d %d %d %d", values[0], values[1], values[2], values[3]);
}

int32_t g_running_code = 0;

// Indexed by code - kFlagsTabCode, so the order must follow the codes: flags, design, new
// regulations.
const HubScreenPlan kSpecs[3] = {
    {rules_flags_screen, rules_flags_screen_close, kRegulationElements, kRegulationHotspots, HubSide::callbacks,
     TickWait::tick_or_key, HubRedraw::without_follow_on_or_turn_end, nullptr, 0, "regulations_flags"},
    {rules_design_screen, rules_design_screen_close, kRegulationElements, kRegulationHotspots, HubSide::callbacks,
     TickWait::tick_or_key, HubRedraw::without_follow_on_or_turn_end, nullptr, 0, "regulations_design"},
    {new_rules_screen, new_rules_screen_close, kRegulationElements, kRegulationHotspots, HubSide::callbacks,
     TickWait::tick_or_key, HubRedraw::without_follow_on_or_turn_end, nullptr, 0, "new_regulations"},
};

} // namespace

int32_t run_regulations_screen(uint32_t picture, int32_t code) {
    // A code outside the three returns 0 and runs nothing.
    if (code < kFlagsTabCode || code > kNewRegulationsCode) return 0;
    g_running_code = code;
    const int32_t next = run_hub_screen(kSpecs[code - kFlagsTabCode], picture, code);
    // With the code back at 0, on_regulations_click ignores clicks while no regulation screen is
    // running.
    g_running_code = 0;
    return next;
}

void on_regulations_click(ScreenElement* element, int32_t id) {
    switch (g_running_code) {
    case kFlagsTabCode: on_regulations_flags_click(element, id); break;
    case kDesignTabCode: on_regulations_design_click(element, id); break;
    case kNewRegulationsCode: on_new_regulations_click(element, id); break;
    default: break;
    }
}

void rules_flags_screen(uint32_t picture, int32_t element_count) {
    begin_screen(element_count);
    place_tabs(kRegulationFlagsTabZone);
    for (int32_t f = 0; f < 10; ++f) {
        ScreenElement& e = screen_el(kRegulationFirstFlag + f);
        load_sprite_set(e, rsc::regulations_flag_pictures, 0);
        place_element(e, RL::flag_x(f), RL::flag_y(f), f + 1, 1);
        make_static_image(e);
    }
    finish_screen(picture, element_count, draw_flags_tab_texts);
    plat::trace("regulations", "flags");
}

void on_regulations_flags_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kRegulationOkZone: g_screen_done = 1; break;
    case kRegulationDateDayZone:
    case kRegulationDateMonthZone: show_date_again(); break;
    case kRegulationDesignTabZone:
        screen_el(kRegulationDesignTab).param[0] = 1;
        g_next_screen = kDesignTabCode;
        g_screen_done = 1;
        break;
    default: break;
    }
}

void rules_flags_screen_close(uint32_t /*picture*/) { close_screen(); }

void rules_design_screen(uint32_t picture, int32_t element_count) {
    begin_screen(element_count);
    place_tabs(kRegulationDesignTabZone);
    finish_screen(picture, element_count, draw_design_tab_texts);
    plat::trace("regulations", "design limits");
}

void on_regulations_design_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kRegulationOkZone: g_screen_done = 1; break;
    case kRegulationDateDayZone:
    case kRegulationDateMonthZone: show_date_again(); break;
    case kRegulationFlagsTabZone:
        screen_el(kRegulationFlagsTab).param[0] = 1;
        g_next_screen = kFlagsTabCode;
        g_screen_done = 1;
        break;
    default: break;
    }
}

void rules_design_screen_close(uint32_t /*picture*/) { close_screen(); }

void new_rules_screen(uint32_t picture, int32_t element_count) {
    begin_screen(element_count, RL::kNewRulesOk);
    load_sprite_set(screen_el(kRegulationEraseDesigns), rsc::regulations_erase_designs, 0);
    load_sprite_set(screen_el(kRegulationEraseModules), rsc::regulations_erase_modules, 0);
    constexpr int32_t kCountY[4] = {372, 383, 402, 413};
    for (int32_t i = 0; i < 4; ++i) {
        ScreenElement& e = screen_el(kRegulationFirstCount + i);
        place_element(e, RL::kCountX, kCountY[i], 1, 0);
        make_styled_text_element(e, kPlain, RL::kCountWidth, 9, kStyleLeft);
    }
    // The counts are filled before finish_screen, so their elements are drawn by its first redraw.
    show_rule_conflict_counts();
    finish_screen(picture, element_count, draw_new_rules_texts);
    plat::trace("regulations", "new regulations");
}

void on_new_regulations_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kRegulationOkZone: g_screen_done = 1; break;
    case kRegulationDateDayZone:
    case kRegulationDateMonthZone: show_date_again(); break;
    case kRegulationEraseDesignsZone:
        // If the message box is cancelled, nothing is erased; after an erase the counts and erase
        // buttons are rebuilt from a fresh count.
        if (!show_message_box("WARNING: All affected", "designs and included", "modules are being erased.")) break;
        // 0 erases the affected designs together with their modules; 1 erases only the modules.
        erase_designs_breaking_rules(0);
        show_rule_conflict_counts();
        break;
    case kRegulationEraseModulesZone:
        if (!show_message_box("WARNING:", "All affected modules", "will be erased.")) break;
        erase_designs_breaking_rules(1);
        show_rule_conflict_counts();
        break;
    default: break;
    }
}

void new_rules_screen_close(uint32_t /*picture*/) {
    close_screen();
    // g_rule_notice is cleared only when the new-regulations screen closes, not when either tab
    // closes.
    g_rule_notice = 0;
}

void reset_regulation_screens_words() {
    // Clears the count buffers and the running code, so a reset leaves no screen marked as
    // running.
    reset_to_zero(g_count_texts);
    reset_to_zero(g_running_code);
}
