#include "tests/support/game/TestGame.h"

namespace vx::drive {
namespace {

TEST(RivalsLine, WeighsOnlyTheRacesOfItsOwnGame) {
    // With no room at all, the line fails once it has two races to weigh; each game has one.
    for (int game = 1; game <= 2; ++game) {
        {
            test::TestGame driven;
            EXPECT_NO_THROW(
                driven.Play("menu\nautopilot on 1\nrace 1\nwait UIIngameHUD/goRaceEnded 240\nrivals-near 0 2"))
                << "game " << game;
        }
        test::StartAsNewProcess();
    }
}

}  // namespace
}  // namespace vx::drive
