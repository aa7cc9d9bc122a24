// The picture import's browser and choices: what a folder lists and how
// names are shown, the folder moves, and a choice that is tested, forgotten
// on the next opening and tested again at import.
#include <gtest/gtest.h>

#include <cstdlib>

#include <climits>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editors/pcx_import.h"
#include "editors/picture_import.h"
#include "editors/picture_import_dialog.h"
#include "editors/picture_store.h"
#include "engine/char_map.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "editors/editor_frame.h"
#include "editors/editor_tables.h"
#include "editors/editor_screens.h"
#include "content/resources.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/display.h"
#include "program_run_support.h"
#include "editors/import_dialog_layout.h"
#include "editors_support.h"
#include "test_support.h"
#include "tools/writers/pcx.h"
#include "engine/game_link.h"
#include "engine/help_variants.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "engine/screen_probe.h"
#include "platform/platform.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> picture_bytes(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h)), palette(768, 20);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(1 + i % 7);
    return writers::encode_pcx(pixels.data(), w, h, palette.data());
}

std::vector<std::string> names_of(const std::vector<ImportEntry>& v) {
    std::vector<std::string> n;
    for (const auto& e : v) n.push_back(e.name);
    return n;
}

int32_t entry_named(const std::string& name) {
    for (size_t k = 0; k < g_import.entries.size(); ++k)
        if (g_import.entries[k].name == name) return static_cast<int32_t>(k);
    return -1;
}

} // namespace

TEST(PictureImportBrowser, ListsFoldersThenPcxFilesSortedAndShowsNamesCutAndCleaned) {
    const fs::path dir = make_test_dir() / "pictures";
    const std::string long_name = std::string(60, 'l') + ".pcx";
    for (const char* d : {"sub", "Alpha", "dir.pcx"}) fs::create_directories(dir / d);
    for (const std::string f : {"b.PCX", "a.pcx", "C.Pcx", "notes.txt", "pcx", "\x01x.pcx", "a\\b.pcx",
                                "\xC3\x84rger.pcx", long_name.c_str()})
        write_text_file(dir / f, "x");
    ASSERT_EQ(::mkfifo((dir / "pipe.pcx").c_str(), 0644), 0);
    fs::create_symlink(dir / "a.pcx", dir / "link.pcx");
    fs::create_symlink(dir / "gone", dir / "dead.pcx");
    fs::create_directory_symlink(dir, dir / "loop");

    int32_t readable = 0;
    const std::vector<ImportEntry> entries = list_import_folder(dir.string(), readable);
    EXPECT_EQ(readable, 1);
    const std::vector<std::string> want = {"..",     "Alpha",   "dir.pcx", "loop",     "sub",
                                           "\x01x.pcx", "a.pcx", "a\\b.pcx", "b.PCX",   "C.Pcx",
                                           "link.pcx", long_name, "\xC3\x84rger.pcx"};
    EXPECT_EQ(names_of(entries), want) << "no pipe, no broken link, no other files";
    for (const auto& e : entries) {
        const bool is_folder = e.name == ".." || e.name == "Alpha" || e.name == "dir.pcx" || e.name == "loop" ||
                               e.name == "sub";
        EXPECT_EQ(e.folder, is_folder ? 1 : 0) << e.name;
    }
    EXPECT_EQ(entries[5].shown, "?x.pcx");
    EXPECT_EQ(entries[7].shown, "a?b.pcx");
    EXPECT_EQ(entries[12].shown, "??rger.pcx");
    EXPECT_EQ(entries[11].shown, std::string(39, 'l'));

    EXPECT_EQ(list_import_folder("/", readable).front().name == "..", false) << "the root has no parent entry";
    const auto missing = list_import_folder((dir / "nowhere").string(), readable);
    EXPECT_EQ(readable, 0);
    EXPECT_EQ(names_of(missing), std::vector<std::string>{".."}) << "the way back stays";
}

TEST(PictureImportBrowser, AFolderOfManyPicturesListsTheFirstThousand) {
    const fs::path dir = make_test_dir() / "many";
    for (int i = 0; i < 1010; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%04u.pcx", static_cast<unsigned>(i) % 10000u);
        write_text_file(dir / name, "");
    }
    int32_t readable = 0;
    const auto entries = list_import_folder(dir.string(), readable);
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries[1].name, "p0000.pcx");
    EXPECT_EQ(entries[999].name, "p0998.pcx");
}

TEST(PictureImportBrowser, FoldersAreEnteredByTheirRealPlaceAndLeftUpToTheRoot) {
    const fs::path dir = fs::canonical(make_test_dir());
    fs::create_directories(dir / "a" / "b");
    fs::create_directory_symlink(dir / "a", dir / "a" / "b" / "up");
    open_picture_import(kDriverPhotoKind, (dir / "a").string());
    choose_import_entry(entry_named("b"));
    EXPECT_EQ(g_import.folder, (dir / "a" / "b").string());
    choose_import_entry(entry_named("up"));
    EXPECT_EQ(g_import.folder, (dir / "a").string()) << "a link is followed to where it points";
    choose_import_entry(entry_named(".."));
    EXPECT_EQ(g_import.folder, dir.string());
    for (int i = 0; i < 64 && g_import.folder != "/"; ++i) enter_parent_import_folder();
    EXPECT_EQ(g_import.folder, "/");
    enter_parent_import_folder();
    EXPECT_EQ(g_import.folder, "/");
}

TEST(PictureImportBrowser, AChoiceIsTestedShownForgottenOnReopeningAndTestedAgainAtImport) {
    HeadlessPlatform platform;
    const fs::path root = make_editors_root(platform.dir);
    copy_picture_files(root);
    g_editor_file_writer = plat::write_atomic;
    const fs::path pics = platform.dir / "pics";
    const std::string long_name = std::string(50, 'x') + ".PCX";
    write_binary_file(pics / "face.pcx", picture_bytes(150, 150));
    write_binary_file(pics / long_name, picture_bytes(80, 90));
    write_binary_file(pics / "tiny.pcx", picture_bytes(40, 40));
    const std::vector<uint8_t> delivered = read_binary_file(root / "USER_E.RSC");
    g_drivers[2].photo = 5;

    open_picture_import(kDriverPhotoKind, pics.string());
    choose_import_entry(entry_named("face.pcx"));
    EXPECT_EQ(g_import.picture_ok, 1);
    EXPECT_EQ(g_import.line1, "Resolution: 150 x 150");
    EXPECT_EQ(g_import.line2, "Colour quality: 8 bit");
    EXPECT_EQ(g_import.preview.size(), 75u * 75u);

    // A refused file replaces every trace of the one before.
    choose_import_entry(entry_named("tiny.pcx"));
    EXPECT_EQ(g_import.picture_ok, 0);
    EXPECT_EQ(g_import.line1, "Minimum size: 75 x 75 ..");
    EXPECT_TRUE(g_import.preview.empty());
    EXPECT_EQ(import_chosen_picture(2).ok, 0);

    // A long name is opened by its real name.
    choose_import_entry(entry_named(long_name));
    ASSERT_EQ(g_import.picture_ok, 1) << g_import.line1;
    EXPECT_EQ(fs::path(g_import.chosen).filename().string(), long_name);

    // Opening again forgets the choice: import then writes nothing.
    open_picture_import(kDriverPhotoKind, pics.string());
    EXPECT_EQ(g_import.picture_ok, 0);
    EXPECT_TRUE(g_import.chosen.empty());
    EXPECT_EQ(import_chosen_picture(2).ok, 0);

    // The file changes between the test and the import: tested again.
    choose_import_entry(entry_named("face.pcx"));
    ASSERT_EQ(g_import.picture_ok, 1);
    write_binary_file(pics / "face.pcx", picture_bytes(150, 50));
    EXPECT_STREQ(import_chosen_picture(2).line1, "Minimum size: 75 x 75 ..");
    fs::remove(pics / "face.pcx");
    EXPECT_STREQ(import_chosen_picture(2).line1, "Cannot open the file ..");
    EXPECT_TRUE(read_binary_file(root / "USER_E.RSC") == delivered);

    // A sound choice is stored, and the record's restore brings the delivered bytes back.
    choose_import_entry(entry_named(long_name));
    EXPECT_EQ(import_chosen_picture(2).ok, 1);
    EXPECT_FALSE(read_binary_file(root / "USER_E.RSC") == delivered);
    EXPECT_EQ(restore_import_record(2).ok, 1);
    EXPECT_EQ(g_import.picture_ok, 0);
    EXPECT_TRUE(read_binary_file(root / "USER_E.RSC") == delivered);
}

namespace {

void no_click(ScreenElement*, int32_t) {}

} // namespace

// The dialog run from the driver editor's picture place: a file row chosen
// and imported, then the dialog opened again and the record restored.
TEST(PictureImportDialog, ImportsTheChosenRowForTheShownDriverAndRestoresIt) {
    InputScreen screen;
    const fs::path root = make_editors_root(screen.platform.dir);
    copy_picture_files(root);
    const fs::path home = screen.platform.dir / "home";
    write_binary_file(home / "face.pcx", picture_bytes(150, 150));
    write_text_file(home / "notes.txt", "not listed");
    ::setenv("HOME", home.c_str(), 1);
    start_editors_engine();
    g_editor_file_writer = plat::write_atomic;
    g_game_link.on_click = no_click;
    const std::vector<uint8_t> delivered = read_binary_file(root / "USER_E.RSC");
    const int32_t photo = plat::get_le32(read_binary_file(root / "DATA97_E" / "FAHRER.DAT").data() + 212);
    ASSERT_TRUE(photo >= 1 && photo <= 59);

    // Rows: ".." at y 183, face.pcx at 203.
    const std::string script =
        "wait_picture 0x20B0398\nwait 30\n"
        "click 94 150\nwait 20\nclick 300 207\nwait 20\nshot chosen.png\nclick 200 368\nwait 20\n"
        "click 94 150\nwait 20\nclick 200 341\nwait 20\nclick 200 395\nwait 20\n"
        "click 523 438\nwait 20\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    run_data_editors();
    stop_game_timer();

    const std::string trace = screen.platform.trace_text();
    EXPECT_EQ(count_of(trace, "file USER_E.RSC"), 2) << trace;
    EXPECT_EQ(count_of(trace, "told \"The picture has been restored. \""), 1);
    EXPECT_EQ(g_editor_import_open, 0);
    EXPECT_TRUE(read_binary_file(root / "USER_E.RSC") == delivered) << "restored";
}

// A photo in the colours of the office palette's themes (colours 96 ..
// 191, which the editors' palette does not share) is shown in the driver
// editor in the colours it was imported with: each pixel in the editors'
// colour nearest to its own. The dialog's preview shows it so before.
TEST(PictureImportDialog, AnImportedPhotoShowsInItsOwnColoursAsItsPreviewShowedIt) {
    InputScreen screen;
    const fs::path root = make_editors_root(screen.platform.dir);
    copy_picture_files(root);
    uint8_t office[kPaletteBytes];
    read_palette_entry(office, rsc::common_office_palette);
    std::vector<uint8_t> pixels(75 * 75), palette(768, 0);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 96);
    for (int k = 0; k < 96; ++k)
        for (int c = 0; c < 3; ++c) palette[3 * k + c] = office[3 * (96 + k) + c];   // 6-bit, as the file takes them
    const fs::path home = screen.platform.dir / "home";
    write_binary_file(home / "themes.pcx", writers::encode_pcx(pixels.data(), 75, 75, palette.data()));
    ::setenv("HOME", home.c_str(), 1);
    start_editors_engine();
    g_editor_file_writer = plat::write_atomic;
    g_game_link.on_click = no_click;
    std::string error;
    ASSERT_TRUE(plat::script_parse("wait_picture 0x20B0398\nwait 30\nclick 94 150\nwait 20\nclick 300 207\nwait 20\n"
                                   "shot preview.png\nclick 200 368\nwait 30\nshot imported.png\nclick 523 438\nwait 20\n",
                                   error))
        << error;
    run_data_editors();
    stop_game_timer();
    const fs::path dir = screen.platform.dir;
    const std::vector<uint8_t> shown = shot_area(dir / "imported.png", 57, 113, 75, 75);
    ASSERT_EQ(shown.size(), 75u * 75 * 3);
    EXPECT_EQ(shot_area(dir / "preview.png", 162, 164, 75, 75), shown) << "the preview shows what the editor shows";
    load_palette(g_current_palette, kMainResourceFile, rsc::cursor9_fixed_palette);
    int astray = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* own = office + 3 * (96 + pixels[i]);
        // The editors' colour nearest to the pixel's own: the smallest sum of
        // differences, the first such colour.
        int best = 1, best_distance = INT32_MAX;
        for (int e = 1; e < kTeamColourFirst; ++e) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(g_current_palette[3 * e + c] - own[c]);
            if (d < best_distance) best = e, best_distance = d;
        }
        for (int c = 0; c < 3; ++c) astray += shown[3 * i + c] != plat::expand_dac(g_current_palette[3 * best + c]) ? 1 : 0;
    }
    EXPECT_EQ(astray, 0);
}

namespace {

bool shot_shows_user_entry(const fs::path& png, int x, int y, uint32_t offset) {
    return shot_shows_sprite(png, x, y, g_resource_files[kUserResourceFile], offset);
}

// The same for the delivered picture (the user file may have changed since).
bool shot_shows_delivered_entry(const fs::path& png, int x, int y, uint32_t offset) {
    return shot_shows_sprite(png, x, y, kOriginPictureFile, offset);
}

std::string repeat_click(int x, int y, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 40\n";
    return s;
}

constexpr uint32_t kDriverPhotos = 64, kEngineerPhotos = 1896036, kPhotoStride = 5645;
constexpr uint32_t kTeamLogos = 2515376, kLogoStride = 1824;

} // namespace

// Every record shows its own picture, also after moving on from the first,
// and a logo imported for team 12 shows at once, on team 12.
TEST(PictureImportDialog, EachRecordShowsItsOwnPictureAndAnImportShowsOnItsRecord) {
    InputScreen screen;
    const fs::path root = make_editors_root(screen.platform.dir);
    copy_picture_files(root);
    const fs::path home = screen.platform.dir / "home";
    write_binary_file(home / "logo.pcx", picture_bytes(120, 120));
    ::setenv("HOME", home.c_str(), 1);
    start_editors_engine();
    g_game_link.on_click = no_click;
    const std::vector<uint8_t> drivers = read_binary_file(root / "DATA97_E" / "FAHRER.DAT");
    const std::vector<uint8_t> engineers = read_binary_file(root / "DATA97_E" / "INGS.DAT");
    const int32_t driver_photo = plat::get_le32(drivers.data() + 5 * sizeof(DriverRecord) + 212);
    const int32_t engineer_photo = plat::get_le32(engineers.data() + 2 * sizeof(EngineerRecord) + 128);
    ASSERT_TRUE(driver_photo >= 2 && driver_photo <= 59);
    ASSERT_TRUE(engineer_photo >= 2 && engineer_photo <= 76);
    const std::vector<uint8_t> delivered = read_binary_file(root / "USER_E.RSC");

    // Driver 5, engineer 2, team 12 by their next buttons; then the logo's
    // import: the file row (".." first) and the import button.
    const std::string script = std::string("wait_picture 0x20B0398\nwait 30\n") + repeat_click(570, 126, 5) +
                               "shot driver5.png\nclick 300 80\nwait 40\n" + repeat_click(570, 126, 2) +
                               "shot engineer2.png\nclick 480 80\nwait 40\n" + repeat_click(206, 172, 12) +
                               "shot team12.png\nclick 312 155\nwait 30\nshot dialog.png\nclick 300 207\nwait 30\n"
                               "shot chosen_logo.png\nclick 200 368\nwait 30\nshot imported.png\n"
                               "click 523 438\nwait 20\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    run_data_editors();
    stop_game_timer();

    const fs::path& dir = screen.platform.dir;
    EXPECT_TRUE(shot_shows_user_entry(dir / "driver5.png", 57, 113, kDriverPhotos + (driver_photo - 1) * kPhotoStride));
    EXPECT_FALSE(shot_shows_user_entry(dir / "driver5.png", 57, 113, kDriverPhotos)) << "not driver 0's photo";
    EXPECT_TRUE(
        shot_shows_user_entry(dir / "engineer2.png", 57, 113, kEngineerPhotos + (engineer_photo - 1) * kPhotoStride));
    EXPECT_TRUE(shot_shows_delivered_entry(dir / "team12.png", 298, 141, kTeamLogos + 12 * kLogoStride));
    EXPECT_FALSE(shot_shows_delivered_entry(dir / "team12.png", 298, 141, kTeamLogos)) << "not team 0's logo";

    // The import wrote team 12's logo, which the editor shows at once.
    EXPECT_FALSE(read_binary_file(root / "USER_E.RSC") == delivered);
    EXPECT_TRUE(shot_shows_user_entry(dir / "imported.png", 298, 141, kTeamLogos + 12 * kLogoStride));
    EXPECT_FALSE(shot_shows_delivered_entry(dir / "imported.png", 298, 141, kTeamLogos + 12 * kLogoStride));
    EXPECT_FALSE(shot_shows_user_entry(dir / "imported.png", 298, 141, kTeamLogos)) << "still on team 12";
    EXPECT_EQ(g_editor_team_index, 12);
    EXPECT_EQ(count_of(screen.platform.trace_text(), "file USER_E.RSC"), 1);
}

// A restore shows the delivered photo beside the dialog at once, while the
// dialog stays open, for a driver and for an engineer; the import before
// it showed the imported one.
TEST(PictureImportDialog, ARestoredPhotoShowsBesideTheOpenDialogAtOnce) {
    InputScreen screen;
    const fs::path root = make_editors_root(screen.platform.dir);
    copy_picture_files(root);
    const fs::path home = screen.platform.dir / "home";
    write_binary_file(home / "face.pcx", picture_bytes(150, 150));
    ::setenv("HOME", home.c_str(), 1);
    start_editors_engine();
    g_editor_file_writer = plat::write_atomic;
    g_game_link.on_click = no_click;
    const int32_t driver_photo = plat::get_le32(read_binary_file(root / "DATA97_E" / "FAHRER.DAT").data() + 212);
    const int32_t engineer_photo = plat::get_le32(read_binary_file(root / "DATA97_E" / "INGS.DAT").data() + 128);
    ASSERT_TRUE(driver_photo >= 1 && driver_photo <= 59);
    ASSERT_TRUE(engineer_photo >= 1 && engineer_photo <= 76);
    const struct {
        const char* who;
        const char* tab;
        uint32_t entry;
    } cases[] = {
        {"driver", "", kDriverPhotos + (driver_photo - 1) * kPhotoStride},
        {"engineer", "click 300 80\nwait 40\n", kEngineerPhotos + (engineer_photo - 1) * kPhotoStride},
    };
    // The photo, the file row (".." first) and import; the photo again and
    // restore; a look with the dialog open, then cancel.
    std::string script = "wait_picture 0x20B0398\nwait 30\n";
    for (const auto& c : cases)
        script += std::string(c.tab) + "click 94 150\nwait 20\nclick 300 207\nwait 20\nclick 200 368\nwait 30\n" +
                  "shot " + c.who + "_imported.png\nclick 94 150\nwait 20\nclick 200 341\nwait 20\nshot " + c.who +
                  "_restored.png\nclick 200 395\nwait 20\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script + "click 523 438\nwait 20\n", error)) << error;
    run_data_editors();
    stop_game_timer();
    const fs::path& dir = screen.platform.dir;
    for (const auto& c : cases) {
        EXPECT_FALSE(shot_shows_delivered_entry(dir / (std::string(c.who) + "_imported.png"), 57, 113, c.entry)) << c.who;
        EXPECT_TRUE(shot_shows_delivered_entry(dir / (std::string(c.who) + "_restored.png"), 57, 113, c.entry)) << c.who;
    }
    EXPECT_EQ(count_of(screen.platform.trace_text(), "told \"The picture has been restored. \""), 2);
}

// Every pair of message lines the dialog shows fits the lines it has under
// a logo's previews, each line no wider than the column, no word lost.
TEST(PictureImportDialog, EveryMessageFitsItsLinesWrapped) {
    InputScreen screen;
    init_char_map();
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    const std::pair<const char*, const char*> messages[] = {
        {"Format not compatible .. ", "Import not possible !"},
        {"PCX is not compressed ..", "Import not possible !"},
        {"Picture too wide ..", "Import not possible !"},
        {"Minimum size: 75 x 75 ..", "Import not possible !"},
        {"Minimum size: 60 x 60 ..", "Import not possible !"},
        {"Not enough memory ..", "Import not possible !"},
        {"Cannot open the file ..", "Import not possible !"},
        {kPcxDataEndsEarly, "Import not possible !"},
        {"Resolution: 65535 x 65535", "Colour quality: 24 bit"},
        {"The picture has been restored.", ""},
        {"USER_E.RSC is write-protected:", "no picture was changed."},
        {"USER_E.RSC is not as expected:", "no picture was changed."},
        {"Cannot read ORIGIN_E.RSC:", "no picture was changed."},
        {"Cannot write USER_E.RSC:", "no picture was changed."},
        {"Team entry 18 has no logo:", "no picture was changed."},
    };
    for (const auto& [line1, line2] : messages) {
        SCOPED_TRACE(line1);
        size_t lines = 0;
        for (const char* message : {line1, line2}) {
            std::string joined;
            for (const std::string& line : wrap_import_message(message, kImportMessageWidth)) {
                EXPECT_LE(measure_text_width(line.c_str(), g_font_d_widths), kImportMessageWidth) << line;
                joined += (joined.empty() ? "" : " ") + line;
                ++lines;
            }
            std::string words = message;
            while (!words.empty() && words.back() == ' ') words.pop_back();
            EXPECT_EQ(joined, words);
        }
        EXPECT_LE(lines, static_cast<size_t>(kImportLogoMessageLines));
    }
    // The headline above the preview keeps to its column, left of the parent
    // button, in at most the two lines above the preview.
    EXPECT_LT(kImportHeadlineX + kImportHeadlineWidth, kImportButtons[5].x1);
    for (const char* headline : {"Minimum size: 75 x 75 ..", "Minimum size: 60 x 60 .."}) {
        const std::vector<std::string> lines = headline_lines(headline);
        EXPECT_LE(lines.size(), 2u) << headline;
        for (const std::string& line : lines)
            EXPECT_LE(measure_text_width(line.c_str(), g_font_d_widths), kImportHeadlineWidth) << line;
    }
    free_element_frames(g_font_d_source, kMaxElementFrames);
    free_element_frames(g_font_d, kMaxElementFrames);
}

// The dialog's controls as a player works them, over a home folder of 30
// folders (31 rows with ".."; eleven shown): the list's down arrow held
// repeats, a click of a quarter second steps once; the scroll bar's thumb
// follows a drag; Cancel pressed, slid off and let go elsewhere does
// nothing, let go over it closes the dialog.
TEST(PictureImportDialog, TheListsArrowsRepeatItsThumbFollowsADragAndCancelActsOnItsRelease) {
    InputScreen screen;
    const fs::path root = make_editors_root(screen.platform.dir);
    copy_picture_files(root);
    const fs::path home = screen.platform.dir / "home";
    for (int k = 1; k <= 30; ++k) fs::create_directories(home / ("folder" + std::to_string(100 + k)));
    ::setenv("HOME", home.c_str(), 1);
    start_editors_engine();
    g_editor_file_writer = plat::write_atomic;
    const auto centre = [](const ImportRect& r) {
        return std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2);
    };
    const std::string down = centre(kImportButtons[3]), up = centre(kImportButtons[2]);
    const std::string cancel = centre(kImportButtons[1]);
    std::string drag = "move 532 196\nwait 2\ndown\nwait 2\n";
    for (int y = 198; y <= 212; y += 2) drag += "move 532 " + std::to_string(y) + "\nwait 1\n";
    drag += "wait 3\nshot import_thumb_dragged.png\nhash\nup\nwait 5\n";
    const std::string script = "wait_picture 0x20B0398\nwait 30\nclick 94 150\nwait 20\n"
                               // A click of 15 ticks, then one of 25: a row each.
                               "move " + down + "\nwait 2\nhash\nclick " + down + " left 15\nwait 10\nhash\nclick " + down +
                               " left 25\nwait 10\nhash\n"
                               // Held a second: repeated down to the last rows.
                               "move " + down + "\nwait 2\ndown\nwait 100\nup\nwait 5\nhash\n"
                               // The up arrow held to the top again, then the thumb dragged.
                               "move " + up + "\nwait 2\ndown\nwait 120\nup\nwait 5\nhash\n" + drag +
                               // Cancel slid off: the dialog stays; let go over it: gone.
                               "move " + cancel + "\nwait 2\ndown\nwait 5\nmove 400 300\nwait 5\nup\nwait 10\nhash\nprobe\n"
                               "move " + cancel + "\nwait 2\ndown\nwait 5\nup\nwait 10\nhash\nprobe\n"
                               "click 523 438\nwait 20\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    plat::set_script_probe(trace_screen_probe);
    run_data_editors();
    plat::set_script_probe(nullptr);
    stop_game_timer();
    const std::string trace = screen.platform.trace_text();
    // The rows' lines between the script's hash lines.
    std::vector<std::vector<std::string>> between(1);
    for (const std::string& line : trace_lines_after(trace, "")) {
        if (line.rfind("hash ", 0) == 0) between.emplace_back();
        else if (line.rfind("editors import rows from ", 0) == 0) between.back().push_back(line.substr(25));
    }
    ASSERT_GE(between.size(), 8u) << trace;
    EXPECT_EQ(between[1], (std::vector<std::string>{"2 of 31"})) << "a click of 15 ticks: one row";
    EXPECT_EQ(between[2], (std::vector<std::string>{"3 of 31"})) << "a click of 25 ticks: one row";
    ASSERT_GE(between[3].size(), 10u) << "held: repeated";
    EXPECT_EQ(between[3].back(), "21 of 31") << "down to the last eleven rows";
    ASSERT_FALSE(between[4].empty());
    EXPECT_EQ(between[4].back(), "1 of 31");
    ASSERT_GE(between[5].size(), 3u) << "the thumb followed the drag";
    EXPECT_EQ(between[5].back(), "17 of 31");
    EXPECT_TRUE(between[6].empty());
    // Cancel: nothing on the release elsewhere (the dialog's buttons are
    // still there at the probe), closed on the release over it.
    const std::string cancel_button = "probe control screen " + std::to_string(kDriverEditorPopupElement + 1) + " " +
                                      std::to_string(kDriverEditorPopupZone + 1) + " push 1 ";
    const size_t slid_off = trace.find("probe screen ");
    ASSERT_NE(slid_off, std::string::npos) << trace;
    const size_t released = trace.find("probe screen ", slid_off + 1);
    ASSERT_NE(released, std::string::npos) << trace;
    const size_t found = trace.find(cancel_button, slid_off);
    EXPECT_LT(found, released) << "the dialog stays after the release elsewhere\n" << trace.substr(slid_off);
    EXPECT_EQ(trace.find(cancel_button, released), std::string::npos) << "gone after the release over Cancel";
    EXPECT_EQ(g_editor_import_open, 0);
}
