// The build's paths, given to this file alone by tests/CMakeLists.txt.
#include "test_paths.h"

#undef KORVANTA_BINARY
#undef KORVANTA_RSCBUILD
#undef KORVANTA_SCENECHECK
#undef KORVANTA_RSVG_CONVERT
#undef KORVANTA_GAME_DIR
#undef KORVANTA_SOURCE_DIR
#undef KORVANTA_TEST_TMP

const char* path_of_game_binary() { return KORVANTA_BUILD_BINARY; }
const char* path_of_rscbuild() { return KORVANTA_BUILD_RSCBUILD; }
const char* path_of_scenecheck() { return KORVANTA_BUILD_SCENECHECK; }
const char* path_of_rsvg_convert() { return KORVANTA_BUILD_RSVG_CONVERT; }
const char* path_of_game_dir() { return KORVANTA_BUILD_GAME_DIR; }
const char* path_of_sources() { return KORVANTA_BUILD_SOURCE_DIR; }
const char* path_of_test_tmp() { return KORVANTA_BUILD_TEST_TMP; }
