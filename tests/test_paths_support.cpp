// The build's paths, given to this file alone by tests/CMakeLists.txt, and
// its flags: this file is compiled by the build that links the test program.
#include "test_paths.h"

#include <cstdlib>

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
// A run of the whole program beside the per-suite runs takes a scratch
// folder of its own, so that the two never share a case's folder.
const char* path_of_test_tmp() {
    const char* own = std::getenv("KORVANTA_TEST_TMP");
    return own != nullptr && *own != '\0' ? own : KORVANTA_BUILD_TEST_TMP;
}

#if defined(__SANITIZE_ADDRESS__)
const bool kSanitizerBuild = true;
#else
const bool kSanitizerBuild = false;
#endif
#if defined(NDEBUG)
const bool kDebugChecks = false;
#else
const bool kDebugChecks = true;
#endif
