/*
 * Plays careers race by race in a temporary folder, each test with a new one. They show that a
 * driver moves on to later arenas within a limited number of races, and that one told to stay does
 * so.
 */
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

    // The loop also ends after 25 races without success, so this must hold before the records of
    // Arena2 are read.
    ASSERT_EQ(career.HighestArena(), ArenaType::Arena3);
    EXPECT_LE(career.Records().at(ArenaType::Arena2).RacesBefore, 5);
}

TEST(Career, OneToldToStayInAnArenaRacesThereAfterTheNextHasOpened) {
    LoadRaceContent();
    const test::TempDir folder;
    Career career(folder.Path());
    career.StayIn(ArenaType::Arena1);
    for (int race = 0; race < 6; ++race) {
        career.PlayRace();
        EXPECT_EQ(career.LastRace().Arena, ArenaType::Arena1);
    }
    // Shows that staying was a choice: had Arena2 never opened, all races would have been in
    // Arena1 anyway.
    EXPECT_GE(career.HighestArena(), ArenaType::Arena2);
    EXPECT_EQ(career.Records().at(ArenaType::Arena1).Races, 6);
}

}  // namespace
}  // namespace vx::career
