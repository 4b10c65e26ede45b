#include <gtest/gtest.h>

#include "race/autopilot/StandaloneRace.h"
#include "tests/support/TestSupport.h"
#include "tools/career/play/Career.h"

namespace vx::career {
namespace {

TEST(Career, AFairDriverGetsThroughTheFirstArenas) {
    LoadRaceContent();
    const test::TempDir folder;
    Career career(folder.Path());
    while (career.HighestArena() < ArenaType::Arena3 && career.Races() < 25) career.PlayRace();

    ASSERT_EQ(career.HighestArena(), ArenaType::Arena3);
    EXPECT_LE(career.Records().at(ArenaType::Arena2).RacesBefore, 5);
}

}  // namespace
}  // namespace vx::career
