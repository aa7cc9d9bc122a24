// Where the build put the game folder, the program, the content tools and
// the tests' scratch folder, where the sources lie, and how the code under
// test was built. The paths are
// compiled into test_paths_support.cpp alone, so no other test object
// depends on the checkout's place and a compiler cache shares them between
// checkouts. The macros keep the tests' short spelling.
#pragma once

const char* path_of_game_binary();
const char* path_of_rscbuild();
const char* path_of_scenecheck();
const char* path_of_rsvg_convert();
const char* path_of_game_dir();
const char* path_of_sources();
const char* path_of_test_tmp();

#define KORVANTA_BINARY path_of_game_binary()
#define KORVANTA_RSCBUILD path_of_rscbuild()
#define KORVANTA_SCENECHECK path_of_scenecheck()
#define KORVANTA_RSVG_CONVERT path_of_rsvg_convert()
#define KORVANTA_GAME_DIR path_of_game_dir()
#define KORVANTA_SOURCE_DIR path_of_sources()
#define KORVANTA_TEST_TMP path_of_test_tmp()

// How the program was built, as the build that linked it compiled its code
// (the test files may be another build's): with AddressSanitizer and
// UndefinedBehaviorSanitizer, and with the debug checks (assert) on. Plain
// constants for if (...), not for if constexpr.
extern const bool kSanitizerBuild;
extern const bool kDebugChecks;
