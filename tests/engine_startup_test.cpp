// Start-up, settings and the state loop inside the test program: the
// settings file, the options, the memory check, the version file, the sound
// driver settings, the intro marker, the objective guard, the end-of-game
// dialogue, the new-game branch and the orderly exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/element_behaviours.h"
#include "engine/fonts.h"
#include "engine/global_sprites.h"
#include "engine/cd_audio.h"
#include "engine/main_state.h"
#include "world/game_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/random.h"
#include "engine/screen_element.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/startup.h"
#include "game/state_loop.h"
#include "world/new_game.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/sound_card.h"
#include "test_support.h"
#include "world/game_clock.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "game/run_game.h"

namespace fs = std::filesystem;

namespace {

// The headless platform on a game folder of its own.
struct GameFolder {
    HeadlessPlatform platform;
    fs::path root;
    // make_game_root builds a game folder inside the platform's directory, and set_root points the
    // game's file access at it.
    explicit GameFolder(const std::string& script = "") : platform(false, script) {
        root = make_game_root(platform.dir);
        plat::set_root(root);
    }
    std::string trace() const { return platform.trace_text(); }
    // Settings, version and temporary files all live in the folder's SAVE subdirectory.
    fs::path save(const char* name) const { return root / "SAVE" / name; }
};

// What start-up has set up when the state loop begins: the 640 x 480 mode,
// input, the game timer, the behaviours, the fonts and the global sprites.
struct EngineUp : GameFolder {
    explicit EngineUp(const std::string& script = "") : GameFolder(script) {
        // Movies are skipped in these tests; the movie hooks read the flag through this pointer.
        g_no_video = 1;
        g_movie_hooks.no_video = &g_no_video;
        set_video_mode_640x480();
        start_input();
        start_game_timer();
        install_element_behaviours();
        install_game_hooks();
        init_fonts_and_start_date(1);
        load_global_sprites();
        // The timer stays paused and the quit flag and the orderly exit are reset, so each case
        // begins from the same state.
        g_timer_paused = 1;
        g_quit_requested = 0;
        reset_orderly_exit();
    }
    // What an exit inside a case leaves behind goes with it: the quit flag
    // and the spent exit (input stays stopped; the next screen starts it).
    ~EngineUp() {
        free_global_sprites();
        stop_input();
        stop_game_timer();
        g_quit_requested = 0;
        reset_orderly_exit();
    }
};

std::vector<uint8_t> config_bytes(const ConfigRecord& c) {
    // The buffer is the settings file's full size, 28 bytes, i.e. seven 32-bit words.
    std::vector<uint8_t> b(kConfigFileBytes);
    encode_settings(c, b.data());
    return b;
}

void expect_config(const ConfigRecord& got, const ConfigRecord& want, const std::string& what) {
    // Compares the records byte for byte; on a mismatch the seven fields are printed in the order
    // the file stores them.
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
        << what << ": got " << got.controls_visible << " " << got.sound_effects << " " << got.race_sound_effects << " "
        << got.cd_music << " " << got.cd_volume << " " << got.online_help << " " << got.texture_quality;
}

} // namespace

TEST(EngineStartupSettings, EachFieldFallsBackOnItsOwn) {
    struct Case {
        const char* what;
        std::vector<int32_t> words;   // the file's words; fewer than 7 make a short file
        size_t cut;                   // bytes of the file kept (0 = all words)
        ConfigRecord want;
    } cases[] = {
        {"no file", {}, 0, kDefaultConfig},
        {"all in range", {0, 0, 1, 0, 100, 0, 3}, 0, {0, 0, 1, 0, 100, 0, 3}},
        {"edges of the ranges", {1, 0, 0, 1, 0, 1, 1}, 0, {1, 0, 0, 1, 0, 1, 1}},
        {"two words and half a third", {0, 0, 0, 0, 0, 0, 3}, 10, {0, 0, 1, 1, 161, 1, 2}},
        {"switches outside 0/1", {2, -1, 7, 0, 50, 0, 1}, 0, {1, 1, 1, 0, 50, 0, 1}},
        {"volume above and texture below", {0, 0, 0, 0, 162, 0, 0}, 0, {0, 0, 0, 0, 161, 0, 2}},
        {"volume below and texture above", {0, 0, 0, 0, -5, 0, 4}, 0, {0, 0, 0, 0, 161, 0, 2}},
        {"all zero (the old default of a missing file)", {0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.words.size() * 4);
        // Each word goes in little-endian at byte i * 4.
        for (size_t i = 0; i < c.words.size(); ++i) plat::put_le32(bytes.data() + i * 4, c.words[i]);
        // Cutting to 10 bytes keeps words 0 and 1 and half of word 2, so only word 2 onward falls
        // back to its default.
        if (c.cut) bytes.resize(c.cut);
        expect_config(decode_settings(bytes.data(), bytes.size()), c.want, c.what);
    }
    // What is written is what is read back.
    const ConfigRecord odd = {0, 1, 0, 1, 77, 0, 3};
    std::vector<uint8_t> b = config_bytes(odd);
    expect_config(decode_settings(b.data(), b.size()), odd, "round trip");
    // The volume is the fifth word, at byte 16, and the texture quality the seventh, at byte 24.
    EXPECT_EQ(b[16], 77);
    EXPECT_EQ(b[24], 3);
}

TEST(EngineStartupSettings, FileIsReadWithDefaultsAndWrittenWhole) {
    GameFolder game;
    read_settings_file();
    expect_config(g_config, kDefaultConfig, "missing file");
    expect_config(g_config_loaded, kDefaultConfig, "missing file, as loaded");

    // A longer file: only its first 28 bytes count.
    std::vector<uint8_t> bytes = config_bytes({0, 1, 0, 1, 20, 1, 1});
    // Four extra bytes after the 28 the file should hold; they must be ignored.
    bytes.insert(bytes.end(), {9, 9, 9, 9});
    write_text_file(game.save("QX.CFG"), std::string(bytes.begin(), bytes.end()));
    read_settings_file();
    expect_config(g_config, {0, 1, 0, 1, 20, 1, 1}, "long file");
    expect_config(g_config_loaded, g_config, "long file, as loaded");

    // Three bytes: not even the first word.
    write_text_file(game.save("QX.CFG"), std::string("\x00\x00\x00", 3));
    read_settings_file();
    expect_config(g_config, kDefaultConfig, "three bytes");

    g_config = {1, 0, 0, 0, 161, 0, 3};
    ASSERT_TRUE(write_settings_file());
    const std::string written = read_text_file(game.save("QX.CFG"));
    const std::vector<uint8_t> want = config_bytes(g_config);
    EXPECT_EQ(written, std::string(want.begin(), want.end()));
    // No name with '~' may be left in SAVE after writing the settings.
    for (const auto& e : fs::directory_iterator(game.root / "SAVE"))
        EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << "temporary file left: " << e.path();
    // The trace logs each file save with its game path and byte count.
    EXPECT_NE(game.trace().find("file save\\QX.CFG 28"), std::string::npos);
}

TEST(EngineStartupOptions, MatchedWholeWithoutRegardToCase) {
    struct Case {
        std::vector<std::string> args;
        int32_t no_video, no_ram_check;
    } cases[] = {
        {{}, 0, 0},
        {{"novideo"}, 1, 0},
        {{"NoRamCheck"}, 0, 1},
        {{"NORAMCHECK", "NOVIDEO"}, 1, 1},
        {{"NOVIDEOX"}, 0, 0},
        {{"xnovideo", "NORAM"}, 0, 0},
        {{"-NOVIDEO"}, 0, 0},
    };
    for (Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The arguments are passed by reference, and the loop below checks that parsing left them
        // upper-cased.
        const StartOptions o = parse_start_options(args);
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(o.no_video, c.no_video) << joined;
        EXPECT_EQ(o.no_ram_check, c.no_ram_check) << joined;
        for (size_t i = 0; i < args.size(); ++i)
            for (char ch : args[i]) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << "not turned to upper case: " << args[i];
    }
}

TEST(EngineStartupMemory, SizeInThousandthsOfAMegabyteAgainstTheThreshold) {
    struct Case {
        uint64_t pages;
        int32_t size;
        bool enough;
    } cases[] = {
        {12288, 48000, true},     // 48 MB
        {1536, 6000, false},      // 6 MB
        {1775, 6930, true},       // the smallest that passes: 693.4 tenths
        {1774, 6920, false},      // 692.96 tenths, cut to 692
        {0, 0, false},
        {uint64_t{1} << 36, INT32_MAX, true},   // 256 TB: the product fits 64 bits, the result is capped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memory_size_of_pages(c.pages), c.size) << c.pages << " pages";
        // 12288 pages of 4096 bytes are 48 MiB, reported as 48000; 1775 pages pass and 1774 do
        // not, so the threshold lies between 6920 and 6930.
        EXPECT_EQ(memory_size_of_pages(c.pages) >= kMinimumMemory, c.enough) << c.pages << " pages";
    }
    GameFolder game;
    // The machine running the tests must itself report at least the minimum.
    EXPECT_GE(query_memory_size(), kMinimumMemory);
}

TEST(EngineStartupVersion, BannerShowsTheVersionFileOrNothing) {
    GameFolder game;
    struct Case {
        const char* what;
        std::string file;   // "-" = no file
        const char* text;
        const char* date;
    } cases[] = {
        {"version and date", "1.0012.12.2025", "1.00", "12.12.2025"},
        {"longer file", "2.3101.02.1998 and more", "2.31", "01.02.1998"},
        {"short file", "1.0012.12", "", ""},
        {"no file", "-", "", ""},
    };
    for (const Case& c : cases) {
        fs::remove(game.save("VERSION.INF"));
        if (c.file != "-") write_text_file(game.save("VERSION.INF"), c.file);
        // Seeded with junk so a read that leaves the text unchanged would fail the check.
        std::strcpy(g_version_text, "junk");
        read_version_info();
        EXPECT_STREQ(g_version_text, c.text) << c.what;
        EXPECT_STREQ(g_version_date, c.date) << c.what;
    }
    write_text_file(game.save("VERSION.INF"), "1.0012.12.2025");
    read_version_info();
    testing::internal::CaptureStdout();
    print_banner();
    const std::string out = testing::internal::GetCapturedStdout();
    std::string line;
    // A line of 56 box-drawing characters (U+2500) above and below the banner.
    for (int i = 0; i < 56; ++i) line += "\u2500";
    // The banner takes the version's first four characters and the ten-character date after them;
    // a file of nine characters leaves both empty.
    EXPECT_EQ(out, line + "\nKorvanta  Version 1.00 EV1 of 12.12.2025 \n" + line + "\n");
}

TEST(EngineStartupSoundDriver, DigIniFromTheCreativeLineOn) {
    GameFolder game;
    struct Case {
        const char* what;
        std::string text;   // "-" = no file
        int32_t io, irq, dma;
    } cases[] = {
        {"a sound card's settings",
         ";\nDEVICE_NAME     Creative Labs Sound Blaster 16\nDRIVER_NAME     SB16.DIG\nIO_ADDR         220\n"
         "IRQ             7\nDMA_8_BIT       1\nDMA_16_BIT      5\n",
         0x220, 7, 1},
        {"keys before the Creative line do not count",
         "IO_ADDR 240\nIRQ 5\nDEVICE_NAME Creative\nDMA_8_BIT 3\n", 0, 0, 3},
        {"a line with ';' is skipped", "Creative\nIO_ADDR 330 ; port\nIRQ 10\n", 0, 10, 0},
        {"lines of four characters or fewer are skipped", "Creative\nIRQ\nIRQ9\nIRQ 9\n", 0, 9, 0},
        {"negative values become 0", "Creative\nIRQ -5\nDMA_8_BIT -1\nIO_ADDR 2A0\n", 0x2A0, 0, 0},
        {"the 16-bit channel is not the 8-bit one", "Creative\nDMA_16_BIT 5\n", 0, 0, 0},
        {"'=' after a key", "Creative\nIO_ADDR = 0x260\nIRQ=11\n", 0x260, 11, 0},
        {"a long line arrives in pieces of 79", "Creative\n" + std::string(80, ' ') + "IRQ 12\n", 0, 12, 0},
        {"no file", "-", 0, 0, 0},
    };
    for (const Case& c : cases) {
        fs::remove(game.root / "DRIVERS" / "DIG.INI");
        if (c.text != "-") write_text_file(game.root / "DRIVERS" / "DIG.INI", c.text);
        // Seeded with 99 so each check shows whether the reader set the value; a missing file
        // leaves all three at 0.
        g_sound_io = g_sound_irq = g_sound_dma = 99;
        read_sound_driver_settings();
        EXPECT_EQ(g_sound_io, c.io) << c.what;
        EXPECT_EQ(g_sound_irq, c.irq) << c.what;
        EXPECT_EQ(g_sound_dma, c.dma) << c.what;
    }
}

TEST(EngineStartupSoundDriver, MixerAtTheSettingsBaseOrTheUsualOneTakesTheCdVolume) {
    // (driver settings, "-" = no file) -> the base looked at, the mixer type
    // and the card's left CD register afterwards (the card keeps its start
    // value F8h where no mixer was found).
    struct Case {
        const char* settings;
        uint16_t base, type;
        uint8_t cd_register;
    } cases[] = {
        {"-", 0x220, 3, 15 * 8},
        {"Creative\nIO_ADDR 220\n", 0x220, 3, 15 * 8},
        {"Creative\nIO_ADDR 240\n", 0x240, 0, 0xF8},
    };
    for (const Case& c : cases) {
        GameFolder game;
        if (std::string(c.settings) != "-") write_text_file(game.root / "DRIVERS" / "DIG.INI", c.settings);
        // 80 is read as level 15, so the CD register is expected to hold 15 * 8 = 120 where a
        // mixer was found.
        g_config.cd_volume = 80;   // level 15
        start_sound_and_video();
        stop_game_timer();
        EXPECT_EQ(g_mixer_base, c.base) << c.settings;
        EXPECT_EQ(g_mixer_type, c.type) << c.settings;
        // Selects the left CD register on the card at the usual base and reads it back through the
        // data port.
        card::write_port(card::kUsualBase + card::kMixerIndexPort, 0x36);
        EXPECT_EQ(card::read_port(card::kUsualBase + card::kMixerDataPort), c.cd_register) << c.settings;
    }
}

TEST(EngineStartupIntro, LongIntroOnceThenTheShortOneWithAFreshSeed) {
    GameFolder game;
    g_no_video = 1;
    g_movie_hooks.no_video = &g_no_video;
    random_seed(1);   // the program's seed at start, whatever ran before
    play_start_intro();
    // The first start plays the long intro and writes a one-byte marker with the value 1.
    EXPECT_EQ(read_text_file(game.save("INTRO.INF")), std::string(1, '\x01'));
    EXPECT_EQ(random_state(), 1u) << "the first start keeps the seed";
    play_start_intro();
    // Once the marker exists the short intro runs and the random generator is reseeded with the
    // wall clock's seconds.
    EXPECT_EQ(random_state(), static_cast<uint32_t>(plat::wall_seconds()));
    const std::string trace = game.trace();
    const size_t first = trace.find("movie 100 ");
    const size_t later = trace.find("movie 200 ");
    ASSERT_NE(first, std::string::npos) << trace;
    ASSERT_NE(later, std::string::npos) << trace;
    EXPECT_LT(first, later);
    EXPECT_EQ(count_of(trace, "movie 100 "), 1);
}

TEST(EngineStateLoop, ObjectiveGuardReadsThePlayerOnTheTeamsFirstCar) {
    g_current_team = 3;
    g_teams[3].race_entries[0] = 5;
    // Player 2's second car: owner code 2 * (player - 1) + (car - 1) = 3, which the guard reads
    // back as player 3 / 2 + 1 = 2.
    g_car_slots[5].owner_code = 2 * (2 - 1) + 1;   // player 2, car 2
    struct Case {
        const char* what;
        int32_t achieved_id, failed_id;
        int32_t result, reason;
    } cases[] = {
        {"nothing set", 0, 0, 0, 0},
        {"achieved", 2, 0, 1, 3},
        {"failed", 0, 2, 1, 2},
        {"achieved wins over failed", 2, 2, 1, 3},
        {"another player's marks", 1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        // All marks are cleared so each case sees only its own.
        for (int i = 0; i < kPlayerMarkSlots; ++i) g_mission_achieved[i] = g_mission_failed[i] = 0;
        if (c.achieved_id) g_mission_achieved[c.achieved_id] = 1;
        if (c.failed_id) g_mission_failed[c.failed_id] = 1;
        g_end_reason = 0;
        g_game_state = kStateHeadquarters;
        EXPECT_EQ(check_player_objectives(), c.result) << c.what;
        EXPECT_EQ(g_end_reason, c.reason) << c.what;
        EXPECT_EQ(g_game_state, c.result ? kStateEndOfGame : kStateHeadquarters) << c.what;
    }
    g_mission_achieved[2] = 1;
    // kCarSlotCount lies past the last car slot, so no player is found and no objective counts.
    g_teams[3].race_entries[0] = kCarSlotCount;   // a broken entry is no player
    EXPECT_EQ(current_team_player_id(), 0);
    EXPECT_EQ(check_player_objectives(), 0);
}

TEST(EngineStateLoop, QuitInTheStartMenuLeavesBeforeTheSponsorsAreLoaded) {
    EngineUp game(kStartMenuQuit);
    g_game_state = kStateFirstStart;
    // Tables an earlier game in this process loaded start empty here.
    std::fill(std::begin(g_sponsors), std::end(g_sponsors), SponsorRecord{});
    std::fill(std::begin(g_drivers), std::end(g_drivers), DriverRecord{});
    run_new_game_or_load(1);
    EXPECT_EQ(g_quit_requested, 1);
    EXPECT_EQ(g_game_state, kStateFirstStart);
    EXPECT_EQ(g_sponsors[1].name[0], '\0') << "the sponsors were loaded";
    EXPECT_NE(g_drivers[1].name[0], '\0') << "the database is loaded";
    // The file is written even though the player quit in the start menu.
    EXPECT_TRUE(fs::exists(game.save("NOTIZEN4.TMP")));
}

TEST(EngineStateLoop, NewGameOfOnePlayerGoesToTheHeadquarters) {
    EngineUp game(kStartMenuNewGame);
    g_game_state = kStateFirstStart;
    g_location = 0;
    run_new_game_or_load(1);
    EXPECT_EQ(g_quit_requested, 0);
    EXPECT_EQ(g_game_state, kStateHeadquarters);
    // A new game of one player starts at location 2 with team 3 and the new-game money.
    EXPECT_EQ(g_location, 2);
    EXPECT_EQ(g_player_count, 1);
    EXPECT_EQ(g_players_left, 1);
    EXPECT_EQ(g_turn_order[1], 1);
    EXPECT_EQ(g_current_team, 3);
    EXPECT_EQ(g_teams[3].money, kNewGameMoney);
    EXPECT_NE(g_sponsors[1].name[0], '\0');
    EXPECT_EQ(g_date.year, 1997);
    EXPECT_EQ(g_date.hour, 9);
    // The current team's first car carries player 1's code: the guard finds him.
    EXPECT_EQ(current_team_player_id(), 1);
}

namespace {

// The two answers of a box at (185, 172).
constexpr const char* kLeftButton = "click 266 230\n";
constexpr const char* kRightButton = "click 376 230\n";

// The dialogue shows its first picture before the script's first step, so
// the script waits for the fade-in and the box instead; each later box
// comes after a fade-out and a fade-in.
std::string box_script(std::initializer_list<const char*> clicks) {
    // The first wait of 100 covers the fade-in and the first box; each click is followed by 150
    // steps for the fade-out and the next box.
    std::string s = "wait 100\n";
    for (const char* c : clicks) s += std::string(c) + "wait 150\n";
    return s;
}

} // namespace

TEST(EngineEndOfGame, HotSeatLosesOnlyTheCurrentPlayer) {
    EngineUp game(box_script({kLeftButton}));
    g_player_count = 2;
    g_players_left = 2;
    g_player_team[1] = 3;
    g_player_team[2] = 5;
    // Player 2 comes first in the turn order, so he is the current player when the dialogue runs.
    g_turn_order[1] = 2;
    g_turn_order[2] = 1;
    g_turn_position = 1;
    g_end_reason = 2;
    run_end_of_game_dialogue();
    EXPECT_EQ(g_players_left, 1);
    EXPECT_EQ(g_player_team[2], 0) << "the current player leaves";
    EXPECT_EQ(g_player_team[1], 3);
    // The remaining player 1 takes over with his team 3.
    EXPECT_EQ(g_current_team, 3);
    EXPECT_EQ(g_end_reason, 0);
    // Early in the season the next player takes over at his location.
    EXPECT_EQ(g_game_state, g_location == kAtDevelopmentSite ? kStateDevelopmentSite : kStateHeadquarters);
    EXPECT_EQ(g_quit_requested, 0);
    EXPECT_EQ(game.trace().find("Begin new game"), std::string::npos);
}

TEST(EngineEndOfGame, LastPlayerIsAskedForANewGame) {
    // The left button closes the end box; on the new-game question the right button answers yes.
    EngineUp game(box_script({kLeftButton, kRightButton}));
    g_player_count = 1;
    g_players_left = 1;
    g_end_reason = 2;
    run_end_of_game_dialogue();
    EXPECT_EQ(g_game_state, kStateNewGame);
    EXPECT_EQ(g_end_reason, 0);
    EXPECT_EQ(g_quit_requested, 0);
    EXPECT_NE(game.trace().find("question Begin new game ? yes"), std::string::npos) << game.trace();
}

TEST(EngineEndOfGame, KeepPlayingGoesOnAtTheSiteWithoutObjectives) {
    EngineUp game(box_script({kRightButton}));
    g_current_team = 3;
    g_teams[3].race_entries[0] = 4;
    // Owner code 0 is player 1's first car, so the achieved mark in slot 1 is his.
    g_car_slots[4].owner_code = 0;   // player 1, car 1
    g_mission_achieved[1] = 1;
    g_objectives_off = 0;
    g_game_state = kStateHeadquarters;
    ASSERT_EQ(check_player_objectives(), 1);
    run_end_of_game_dialogue();
    EXPECT_EQ(g_game_state, kStateDevelopmentSite);
    EXPECT_EQ(g_location, 1);
    EXPECT_EQ(g_site_screen, 1);
    EXPECT_EQ(g_hq_screen, 2);
    EXPECT_EQ(g_end_reason, 0);
    // The right button keeps playing: objectives are switched off and the achieved mark is
    // cleared.
    EXPECT_EQ(g_objectives_off, 1);
    EXPECT_EQ(g_mission_achieved[1], 0);
    EXPECT_EQ(check_player_objectives(), 0) << "the dialogue must not come back for this mission";
}

TEST(EngineEndOfGame, DebtWaitsForAClickThenQuitsOnNo) {
    // The debt screen waits for a click anywhere before the boxes; the left button then answers no
    // to the new-game question.
    EngineUp game(std::string("wait 100\nclick 20 20\nwait 50\n") + box_script({kLeftButton}));
    g_player_count = 3;
    g_players_left = 1;
    g_end_reason = 1;
    run_end_of_game_dialogue();
    EXPECT_EQ(g_quit_requested, 1);
    EXPECT_EQ(g_player_count, 3) << "the player count comes back after the question";
    const std::string trace = game.trace();
    EXPECT_NE(trace.find("palette 0x9C464F"), std::string::npos);
    EXPECT_LT(trace.find("picture 0x69D750"), trace.find("picture 0xAFD2EE"));
    EXPECT_NE(trace.find("question Begin new game ? no"), std::string::npos) << trace;
}

TEST(EngineEndOfGame, MissedObjectiveShowsTheLostFilmAndPicture) {
    EngineUp game(box_script({kLeftButton, kLeftButton}));
    g_players_left = 1;
    g_end_reason = 2;
    g_mission[6] = 1;   // points per season
    run_end_of_game_dialogue();
    EXPECT_EQ(g_box_font_override, 0);
    EXPECT_EQ(g_quit_requested, 1);
    const std::string trace = game.trace();
    // With movies off the trace records the film as skipped.
    EXPECT_NE(trace.find("movie 108 lost.mov skipped"), std::string::npos) << trace;
    EXPECT_NE(trace.find("palette 0x9C3D43"), std::string::npos) << trace;
    EXPECT_LT(trace.find("picture 0x5CD5AD"), trace.find("picture 0xAFD2EE"));
}

TEST(EngineStartupExit, InputStopsAndEverythingGoesOnceAndTheSettingsAreWritten) {
    EngineUp game;
    g_cursor_enabled = 1;
    write_text_file(game.save("TE100003.001"), "lap");
    write_text_file(game.save("NOTIZEN2.TMP"), "page");
    ASSERT_TRUE(g_sample_slots[11].loaded);
    ASSERT_NE(g_screen_elements[0].frames[19], nullptr);
    // A run without sound: the switches go back to what the file said.
    g_sound_unavailable = 1;
    // The file had sound effects on and the run turned them off: since sound is unavailable, the
    // exit writes back the file's 1 for that switch, while cd_music and online_help keep the run's
    // 0.
    g_config_loaded = {1, 1, 0, 1, 100, 1, 3};
    g_config = {1, 0, 0, 0, 100, 0, 3};

    run_orderly_exit();
    const int32_t x = g_mouse_x;
    // Moves the mouse to another column; with input stopped g_mouse_x must keep its old value.
    plat::deliver_mouse_pixels(x == 100 ? 200 : 100, 50, 1);
    EXPECT_EQ(g_mouse_x, x) << "the mouse handler still runs";
    EXPECT_EQ(g_left_pressed, 0);
    for (int32_t i = 1; i <= kGlobalSampleCount; ++i) EXPECT_EQ(g_sample_slots[i].loaded, 0) << "sample " << i;
    EXPECT_FALSE(snd::started());
    for (int32_t f = 1; f <= kCursorFrameCount; ++f) EXPECT_EQ(g_screen_elements[0].frames[f], nullptr) << "frame " << f;
    EXPECT_EQ(g_turn_bar_element.frames[1], nullptr);
    EXPECT_EQ(plat::mode(), plat::Mode::Text);
    // The exit deletes the temporary files left in SAVE.
    EXPECT_FALSE(fs::exists(game.save("TE100003.001")));
    EXPECT_FALSE(fs::exists(game.save("NOTIZEN2.TMP")));
    const std::vector<uint8_t> want = config_bytes({1, 1, 0, 0, 100, 0, 3});
    EXPECT_EQ(read_text_file(game.save("QX.CFG")), std::string(want.begin(), want.end()));

    // A second call does nothing more: the settings file is saved only once in all.
    run_orderly_exit();   // the quit handler after the loop's own exit
    EXPECT_EQ(count_of(game.trace(), "file save\\QX.CFG"), 1);
}
