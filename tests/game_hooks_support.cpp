// Every test case starts from the program's start-up state: each folder's
// globals put back, top layer first, and the game's hooks installed as the
// program does from its start; a test that wants a game without them resets
// the link.
#include <gtest/gtest.h>

#include "engine/game_link.h"
#include "game/game_state_reset.h"
#include "game/run_game.h"
#include "test_support.h"

namespace {

class CleanStart : public ::testing::EmptyTestEventListener {
public:
    // Before the case's fixture is built.
    void OnTestStart(const ::testing::TestInfo&) override { reset_program_state(); }
};

[[maybe_unused]] const bool g_clean_start = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
    return true;
}();

} // namespace

void restore_game_hooks() {
    reset_game_link();
    install_game_hooks();
}
