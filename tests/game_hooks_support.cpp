// Every test program runs with the game's hooks installed, as the program
// does from its start; a test that wants a game without them resets the link.
#include <gtest/gtest.h>

#include "engine/game_link.h"
#include "game/run_game.h"
#include "test_support.h"

namespace {

class GameHooks : public ::testing::Environment {
public:
    void SetUp() override { install_game_hooks(); }
};

[[maybe_unused]] ::testing::Environment* const g_game_hooks = ::testing::AddGlobalTestEnvironment(new GameHooks);

} // namespace

void restore_game_hooks() {
    reset_game_link();
    install_game_hooks();
}
