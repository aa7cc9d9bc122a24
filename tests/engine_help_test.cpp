// Online help: help files and their rectangles, the variant rules, the
// help pointer and the pop-up over the darkened screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/cursor.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/settings.h"
#include "engine/shade_tables.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "screen_support.h"
#include "test_support.h"
#include "world/game_clock.h"
#include "world/players.h"

namespace {

struct Area {
    int32_t x_a, x_b, y_a, y_b;
    std::vector<std::string> lines;   // lines 1, 2, ...
};

HelpRecord record_of(const Area& a) {
    HelpRecord r{};
    r.x_a = a.x_a;
    r.x_b = a.x_b;
    r.y_a = a.y_a;
    r.y_b = a.y_b;
    for (size_t i = 0; i < a.lines.size(); ++i)
        std::snprintf(r.lines[i + 1], kHelpLineBytes, "%s", a.lines[i].c_str());
    return r;
}

void write_records(const std::filesystem::path& dir, const char* name, const std::vector<HelpRecord>& records) {
    write_binary_file(dir / "ONLINE_E" / name, records.data(), records.size() * sizeof(HelpRecord));
}

void write_help(const std::filesystem::path& dir, const char* name, const std::vector<Area>& areas) {
    std::vector<HelpRecord> records;
    for (const Area& a : areas) records.push_back(record_of(a));
    write_records(dir, name, records);
}

// A test folder with the generated resource file (fonts, pictures) and its
// own help files; help on, a mid-grey screen in a grey palette.
struct HelpRun : HeadlessPlatform {
    HelpRun() {
        std::filesystem::create_symlink(std::filesystem::path(KORVANTA_GAME_DIR) / "QX_E.RSC", dir / "QX_E.RSC");
        plat::set_mode(plat::Mode::Vga640);
        init_char_map();
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c) g_current_palette[i * 3 + c] = static_cast<uint8_t>(i / 4);
        std::memset(g_work_buffer, 160, sizeof g_work_buffer);
        std::memcpy(g_background_buffer, g_work_buffer, sizeof g_work_buffer);
        present_screen();
        g_config.online_help = 1;
        g_cursor_frame_base = 0;
        g_game_state = 1;
        std::snprintf(g_help_file_name, kHelpFileNameSize, "TEST.HLP");
    }
    ~HelpRun() {
        g_help_hotspot_count = 0;
        g_help_pointer_mode = 0;
        g_right_held = 0;
        g_race_help_block = g_editor_import_open = g_editor_list_open = 0;
    }
    // Holds the right button at the pointer position for half a second.
    void hold_right_at(int32_t x, int32_t y) {
        g_mouse_x = x;
        g_mouse_y = y;
        g_right_held = 1;
        plat::schedule_at(plat::now_ns() + 50 * plat::kNsPerTick, [] { g_right_held = 0; });
        show_help_popup();
    }
};

int32_t help_text_width(const char* text) {
    ScreenElement source{}, glyphs{};
    uint8_t widths[256] = {};
    load_sprite_set(source, rsc::help_font_set0, 0);
    unpack_font_glyphs(source, glyphs, widths);
    const int32_t w = measure_text_width(text, widths);
    free_element_frames(glyphs, 96);
    free_element_frames(source, 96);
    return w;
}

} // namespace

TEST(OnlineHelp, RectanglesAreNormalisedSortedAndFoundAgain) {
    HelpRun run;
    write_help(run.dir, "TEST.HLP",
               {
                   {300, 100, 50, 10, {"reversed edges"}},   // 100..300 x 10..50: area 8,000
                   {0, 639, 0, 479, {"whole screen"}},
                   {10, 20, 10, 20, {"small, first"}},       // area 100
                   {30, 40, 40, 30, {"small, second"}},      // area 100
               });
    EXPECT_EQ(load_help_hotspots(0, 0), 0);
    reload_screen_help();
    ASSERT_EQ(g_help_hotspot_count, 4);
    const HelpHotspotRect expect[] = {
        {0, 0, 639, 479, 639 * 479}, {100, 10, 300, 50, 8000}, {10, 10, 20, 20, 100}, {30, 30, 40, 40, 100}};
    for (int i = 0; i < 4; ++i) {
        const HelpHotspotRect& h = g_help_hotspots[i + 1];
        EXPECT_EQ(h.x1, expect[i].x1) << i;
        EXPECT_EQ(h.y1, expect[i].y1) << i;
        EXPECT_EQ(h.x2, expect[i].x2) << i;
        EXPECT_EQ(h.y2, expect[i].y2) << i;
        EXPECT_EQ(h.area, expect[i].area) << i;
    }
    ASSERT_EQ(load_help_record(100, 10, 300, 50), 1);
    EXPECT_STREQ(g_help_record.lines[1], "reversed edges");
    EXPECT_EQ(load_help_record(100, 10, 300, 51), 0);

    // Of nested rectangles the smallest answers.
    g_mouse_x = 14;
    g_mouse_y = 14;
    EXPECT_EQ(hit_test_help_hotspots(g_help_hotspot_count), 3);
    g_mouse_x = 200;
    EXPECT_EQ(hit_test_help_hotspots(g_help_hotspot_count), 2);
    g_mouse_y = 300;
    EXPECT_EQ(hit_test_help_hotspots(g_help_hotspot_count), 1);
}

TEST(OnlineHelp, AFileReadAfterALongerOneAnswersWithItsOwnRecordsAlone) {
    // The records pass through one list kept from read to read: a shorter
    // file, or a cut one, after a longer file keeps none of that file's.
    HelpRun run;
    write_help(run.dir, "TEST.HLP",
               {{10, 20, 10, 20, {"first"}}, {30, 40, 30, 40, {"second"}}, {50, 60, 50, 60, {"third"}}});
    write_help(run.dir, "SHORT.HLP", {{30, 40, 30, 40, {"short's own"}}});
    std::vector<HelpRecord> cut = {record_of({10, 20, 10, 20, {"first"}}), record_of({50, 60, 50, 60, {"third"}})};
    write_binary_file(run.dir / "ONLINE_E" / "CUT.HLP", cut.data(), cut.size() * sizeof(HelpRecord) - 10);
    reload_screen_help();
    ASSERT_EQ(g_help_hotspot_count, 3);
    ASSERT_EQ(load_help_record(50, 50, 60, 60), 1);

    set_screen_help("SHORT.HLP");
    ASSERT_EQ(g_help_hotspot_count, 1);
    EXPECT_EQ(g_help_hotspots[1].x1, 30);
    EXPECT_EQ(load_help_record(50, 50, 60, 60), 0);
    EXPECT_EQ(load_help_record(10, 10, 20, 20), 0);
    ASSERT_EQ(load_help_record(30, 30, 40, 40), 1);
    EXPECT_STREQ(g_help_record.lines[1], "short's own");

    set_screen_help("CUT.HLP");
    EXPECT_EQ(g_help_hotspot_count, 0);
    EXPECT_EQ(load_help_record(10, 10, 20, 20), 0);
    EXPECT_EQ(load_help_record(30, 30, 40, 40), 0);
}

TEST(OnlineHelp, BadFilesAreBounded) {
    HelpRun run;
    // 52 records: the first 49 count.
    std::vector<Area> many;
    for (int i = 0; i < 52; ++i) many.push_back({i, i + 10, 0, 10 + i, {"x"}});
    write_help(run.dir, "TEST.HLP", many);
    reload_screen_help();
    EXPECT_EQ(g_help_hotspot_count, kHelpRecordsMax);
    EXPECT_EQ(g_help_hotspots[1].y2, 48 + 10);   // record 49 is the largest read
    EXPECT_NE(run.trace_text().find("52 records, 49 used"), std::string::npos);

    // A missing file leaves the table as it was.
    std::snprintf(g_help_file_name, kHelpFileNameSize, "NONE.HLP");
    EXPECT_EQ(load_help_hotspots(0, 1), 0);
    EXPECT_EQ(g_help_hotspots[1].y2, 58);
    // A screen without a help file has nothing to be told.
    const size_t before = run.trace_text().size();
    tell_damaged_help_file();
    EXPECT_EQ(run.trace_text().find("help notice", before), std::string::npos);
}

// A help file whose rectangles leave the screen, whose lines run on past
// 120 characters, whose last record is cut off, or that is empty, gives its
// screen no help at all (the right button leaves it anywhere), and is told
// once a run, on its screen, while online help is on.
TEST(OnlineHelp, DamagedOrEmptyFilesGiveNoHelpAndAreToldOncePerFile) {
    HelpRun run;
    g_overdue_mode = kOverdueMode;   // the notices answer unseen
    const HelpRecord sound = record_of({100, 200, 100, 200, {"text"}});
    const auto bytes_of = [](std::vector<HelpRecord> records) {
        std::vector<uint8_t> b(records.size() * sizeof(HelpRecord));
        std::memcpy(b.data(), records.data(), b.size());
        return b;
    };
    HelpRecord off_screen = record_of({-2000000000, 2000000000, 5, 10, {"x"}});
    HelpRecord below = record_of({10, 20, 400, 480, {"x"}});
    HelpRecord long_line = sound;
    std::memset(long_line.lines[2], 'A', kHelpLineBytes);
    std::vector<uint8_t> cut = bytes_of({sound});
    cut.resize(cut.size() + 100, 0);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool damaged;
    } const cases[] = {
        {"SOUND.HLP", bytes_of({sound}), false},
        {"EMPTY.HLP", {}, true},
        {"CUT.HLP", cut, true},
        {"WIDE.HLP", bytes_of({sound, off_screen}), true},
        {"LOW.HLP", bytes_of({below, sound}), true},
        {"LONG.HLP", bytes_of({long_line}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_binary_file(run.dir / "ONLINE_E" / c.name, c.bytes);
        std::snprintf(g_help_file_name, kHelpFileNameSize, "%s", c.name);
        g_help_hotspot_count = 5;
        reload_screen_help();
        EXPECT_EQ(g_help_hotspot_count, c.damaged ? 0 : 1);
        const size_t before = run.trace_text().size();
        tell_damaged_help_file();
        EXPECT_EQ(run.trace_text().find("help notice " + std::string(c.name), before) != std::string::npos, c.damaged);
        // The same file on the next screen that names it: not told again.
        reload_screen_help();
        const size_t again = run.trace_text().size();
        tell_damaged_help_file();
        EXPECT_EQ(run.trace_text().find("help notice", again), std::string::npos);
    }
    // Help switched off or blocked: the notice waits for a screen that shows help.
    std::snprintf(g_help_file_name, kHelpFileNameSize, "EMPTY2.HLP");
    write_binary_file(run.dir / "ONLINE_E" / "EMPTY2.HLP", std::vector<uint8_t>{});
    reload_screen_help();
    g_race_help_block = 1;
    size_t before = run.trace_text().size();
    tell_damaged_help_file();
    EXPECT_EQ(run.trace_text().find("help notice", before), std::string::npos);
    g_race_help_block = 0;
    tell_damaged_help_file();
    EXPECT_NE(run.trace_text().find("help notice EMPTY2.HLP", before), std::string::npos);
    g_overdue_mode = 0;
}

TEST(OnlineHelp, VariantRulesFollowTheScreensState) {
    reset_help_variant_words();   // each rule's case sets only its own word
    struct Case {
        const char* name;
        int32_t* word;
        int32_t value;
        const char* path;
    } cases[] = {
        {"MERCH.HLP", &g_merch_mode, 1, "ONLINE_E\\MERCHREQ.HLP"},
        {"merchreq.hlp", &g_merch_mode, 0, "ONLINE_E\\MERCH.HLP"},
        {"DESIGN.HLP", &g_design_office_mode, 1, "ONLINE_E\\E72.HLP"},
        {"LAGER.HLP", &g_store_mode, 2, "ONLINE_E\\E24B.HLP"},
        {"E24B.HLP", &g_store_mode, 1, "ONLINE_E\\E24.HLP"},
        {"BANK.HLP", &g_bank_dialog_open, 1, "ONLINE_E\\BANKREQ.HLP"},
        {"LOCA1.HLP", &g_agency_mode, 1, "ONLINE_E\\LOCA1V.HLP"},
        {"M12.HLP", &g_test_drive_mode, 2, "ONLINE_E\\M12B.HLP"},
        {"VFAHRER.HLP", &g_driver_market_mode, 1, "ONLINE_E\\VFAHRER2.HLP"},
        {"VINGS2.HLP", &g_engineer_market_mode, 0, "ONLINE_E\\VINGS.HLP"},
        // A state without help turns into DUMMY, which the next rule that
        // lists DUMMY takes for one of its own names.
        {"MERCH.HLP", &g_merch_mode, 2, "ONLINE_E\\DESIGN.HLP"},
        {"BANK.HLP", &g_bank_dialog_open, 2, "ONLINE_E\\LOCA1.HLP"},
        {"FIA.HLP", &g_merch_mode, 1, "ONLINE_E\\FIA.HLP"},
        {"KOMMAND.HLP", &g_player_count, 2, "ONLINE_E\\MKOMMAND.HLP"},
        {"KOMMAND.HLP", &g_player_count, 1, "ONLINE_E\\KOMMAND.HLP"},
        {"START.HLP", &g_start_menu_help_page, 3, "ONLINE_E\\TEAMWAHL.HLP"},
        {"START.HLP", &g_start_menu_help_page, 12, "ONLINE_E\\START.HLP"},
        {"SETUP1.HLP", &g_setup_screen_page, 2, "ONLINE_E\\SETUP4.HLP"},
        {"SETUP4.HLP", &g_setup_screen_page, 1, "ONLINE_E\\SETUP3.HLP"},
        {"SETUP3.HLP", &g_setup_screen_page, 0, "ONLINE_E\\SETUP1.HLP"},
    };
    g_game_state = 4;
    for (const Case& c : cases) {
        const int32_t kept = *c.word;
        *c.word = c.value;
        g_test_drive_mode = c.word == &g_test_drive_mode ? c.value : 1;
        std::snprintf(g_help_file_name, kHelpFileNameSize, "%s", c.name);
        char path[32];
        build_help_path(path, sizeof path);
        EXPECT_STREQ(path, c.path) << c.name << " " << c.value;
        *c.word = kept;
    }
    g_test_drive_mode = 2;
    // Outside the start menu the page does not count.
    g_game_state = 1;
    g_start_menu_help_page = 3;
    std::snprintf(g_help_file_name, kHelpFileNameSize, "START.HLP");
    char path[32];
    build_help_path(path, sizeof path);
    EXPECT_STREQ(path, "ONLINE_E\\START.HLP");
    g_start_menu_help_page = 0;
    // The frame colour follows the cursor set.
    g_cursor_frame_base = 9;
    build_help_path(path, sizeof path);
    EXPECT_EQ(g_help_frame_colour, 254);
    g_cursor_frame_base = 0;
    build_help_path(path, sizeof path);
    EXPECT_EQ(g_help_frame_colour, 192);
}

TEST(OnlineHelp, PopUpPlacement) {
    const std::string wide(120, 'W');
    struct Case {
        const char* what;
        Area area;
        int32_t x, y;   // of the box; -1: checked for lying inside the screen only
        int32_t text_height;
    } cases[] = {
        {"below the rectangle", {100, 200, 40, 80, {"One line"}}, 100, 80, 9},
        {"bottom right: moved inside", {600, 630, 440, 470, {"One line"}}, -2, -2, 9},
        {"trailing empty lines take no room", {10, 20, 10, 20, {"a", "b", "", "", "e", "", ""}}, 10, 20, 45},
        {"wider than the screen", {300, 310, 10, 20, {wide}}, -1, 20, 9},
    };
    for (const Case& c : cases) {
        HelpRun run;
        write_help(run.dir, "TEST.HLP", {c.area});
        reload_screen_help();
        const HelpHotspotRect h = g_help_hotspots[1];
        run.hold_right_at(h.x1, h.y1);
        const ScreenElement& box = g_help_box;
        EXPECT_EQ(box.height, c.text_height + 20) << c.what;
        EXPECT_GE(box.x, 0) << c.what;
        EXPECT_GE(box.y, 0) << c.what;
        EXPECT_LE(box.x + box.width, 640) << c.what;
        EXPECT_LE(box.y + box.height, 480) << c.what;
        if (c.x >= 0) {
            EXPECT_EQ(box.x, c.x) << c.what;
        }
        if (c.y >= 0) {
            EXPECT_EQ(box.y, c.y) << c.what;
        }
        if (c.x == -2) {
            EXPECT_EQ(box.x + box.width, 640) << c.what;
            EXPECT_EQ(box.y + box.height, 480) << c.what;
            EXPECT_EQ(box.width, help_text_width("One line") + 20) << c.what;
        }
        if (c.x == -1) {
            EXPECT_EQ(box.width, 640) << c.what;
        }
        // The screen is back as it was.
        for (int i = 0; i < kScreenBytes; i += 97) ASSERT_EQ(plat::display_memory()[i], 160) << c.what << " " << i;
        EXPECT_EQ(g_right_pressed, 0);
    }
}

TEST(OnlineHelp, MissingRecordShowsAnEmptyBoxAtTheCorner) {
    HelpRun run;
    write_help(run.dir, "TEST.HLP", {{100, 200, 100, 200, {"text"}}});
    reload_screen_help();
    // The rectangle changed on disk after it was loaded.
    write_help(run.dir, "TEST.HLP", {{100, 200, 100, 201, {"text"}}});
    run.hold_right_at(150, 150);
    EXPECT_EQ(g_help_box.x, 0);
    EXPECT_EQ(g_help_box.y, 0);
    EXPECT_EQ(g_help_box.width, 20);
    EXPECT_EQ(g_help_box.height, 20);
}

TEST(OnlineHelp, PointerModeAndSuppressors) {
    HelpRun run;
    write_help(run.dir, "TEST.HLP", {{100, 200, 100, 200, {"text"}}});
    reload_screen_help();
    // Stand-in cursor frames: the arrows (1, 10) and the help pointers (19, 20).
    ScreenElement& cursor = g_screen_elements[0];
    uint8_t* frames[4];
    const int32_t slots[4] = {1, 10, 19, 20};
    for (int i = 0; i < 4; ++i) frames[i] = allocate_element_frame(cursor, slots[i], 4);

    g_mouse_x = 150;
    g_mouse_y = 150;
    g_timer_busy = 1;   // the H key inside the timer only switches the pointer
    g_right_held = 1;
    show_help_popup();
    g_timer_busy = 0;
    g_right_held = 0;
    EXPECT_EQ(g_help_pointer_mode, 1);
    EXPECT_EQ(cursor.frames[1], frames[2]);
    EXPECT_EQ(cursor.frames[10], frames[3]);
    EXPECT_EQ(run.trace_text().find("help open"), std::string::npos);
    show_help_popup();   // again: nothing changes
    EXPECT_EQ(cursor.frames[1], frames[2]);

    // Outside every rectangle, and under a suppressor, the arrow comes back.
    g_mouse_x = 10;
    show_help_popup();
    EXPECT_EQ(g_help_pointer_mode, 0);
    EXPECT_EQ(cursor.frames[1], frames[0]);
    EXPECT_EQ(cursor.frames[19], frames[2]);
    g_mouse_x = 150;
    for (int32_t* block : {&g_race_help_block, &g_editor_import_open, &g_editor_list_open}) {
        show_help_popup();
        EXPECT_EQ(g_help_pointer_mode, 1);
        *block = 1;
        show_help_popup();
        EXPECT_EQ(g_help_pointer_mode, 0);
        EXPECT_EQ(cursor.frames[10], frames[1]);
        *block = 0;
    }
    free_element_frames(cursor, 20);
}

// The whole way through the game's input: the mouse handler, the frame
// housekeeping, the generated bank help over the bank picture.
TEST(OnlineHelp, HoldingTheRightButtonShowsTheHelpAndReleaseRestoresTheScreen) {
    HeadlessPlatform run(true,
                         "wait 5\n"
                         "move 320 250\n"
                         "wait 15\n"
                         "down right\n"
                         "wait 30\n"
                         "shot help_bank.png\n"
                         "wait 20\n"
                         "up right\n"
                         "wait 20\n");
    plat::set_mode(plat::Mode::Vga640);
    init_fonts_and_start_date(1);
    g_game_state = 3;
    g_config.online_help = 1;
    load_sprite_set(g_screen_elements[0], rsc::cursor_shapes, 0);
    load_sprite_set(g_screen_elements[0], rsc::help_pointer_shapes, 18);
    load_palette(g_current_palette, "QX_E.RSC", rsc::bank_palette);
    load_picture(g_work_buffer, "QX_E.RSC", rsc::bank_picture);
    ASSERT_STREQ(g_help_file_name, "BANK.HLP");
    ASSERT_GT(g_help_hotspot_count, 1);
    save_screen_background();
    write_dac_palette(g_current_palette);
    present_screen();
    start_input();
    start_game_timer();
    g_timer_paused = 0;
    redraw_mouse_cursor();

    uint64_t with_pointer = 0;
    std::vector<uint8_t> before;
    std::vector<uint8_t> during;
    // Half-way through the hold: what the display shows.
    plat::schedule_at(65 * plat::kNsPerTick, [&during] {
        during = display_copy();
    });
    // Before the press, with the help pointer up.
    plat::schedule_at(15 * plat::kNsPerTick, [&] {
        if (!g_help_pointer_mode) return;
        with_pointer = plat::display_hash();
        before = display_copy();
    });
    while (plat::script_running()) {
        plat::pump();
        run_frame_housekeeping(0, 0);
    }
    stop_game_timer();
    const std::string trace = run.trace_text();
    ASSERT_NE(trace.find("help open BANK.HLP"), std::string::npos) << trace;
    ASSERT_NE(trace.find("help-close"), std::string::npos);
    ASSERT_NE(with_pointer, 0u);
    EXPECT_EQ(plat::display_hash(), with_pointer);
    // During the hold the box's area was darkened (a quarter of the
    // colour) with the text on it, framed in colour 192; the rest untouched.
    ASSERT_EQ(during.size(), static_cast<size_t>(kScreenBytes));
    const ScreenElement& box = g_help_box;
    uint8_t shade[256];
    g_shade_divisor = 4;
    build_shade_table(shade, g_current_palette);
    g_shade_divisor = 3;
    int darkened = 0, inside = 0;
    for (int32_t y = box.y; y < box.y + box.height; ++y) {
        for (int32_t x = box.x; x < box.x + box.width; ++x) {
            const int32_t at = y * kScreenWidth + x;
            const bool edge = y == box.y || y == box.y + box.height - 1 || x == box.x || x == box.x + box.width - 1;
            if (edge) {
                EXPECT_EQ(during[at], 192) << x << "," << y;
                continue;
            }
            ++inside;
            darkened += during[at] == shade[g_work_buffer[at]];
        }
    }
    EXPECT_GT(darkened, inside * 3 / 4);
    for (int32_t at = 0; at < box.y * kScreenWidth; at += 7) ASSERT_EQ(during[at], before[at]) << at;
    EXPECT_EQ(g_help_pointer_mode, 1);
    free_element_frames(g_screen_elements[0], 20);
}
