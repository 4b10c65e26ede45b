/*
 * Runs races from start to finish and checks what must hold over a whole one: each arena can be
 * completed, equal records give equal states, a replay follows its path, and skill and aims change
 * the autopilot's times as they should. Much here rests on a race being fully determined by its
 * setup, which is why states are compared bit by bit and some times exactly. HashOfState and
 * ModelCounts read the modules of the race now running, so they need one that has been started.
 * Races with a Skill are driven by the autopilot.
 */
#include <bit>

#include "base/CosmeticRandom.h"
#include "data/arenas/ArenaData.h"
#include "race/powerups/PowerupManager.h"
#include "race/powerups/PowerupModel.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

using WholeRace = RaceTest;

uint64_t HashOfState(const StandaloneRace& race) {
    // An FNV-1a hash that takes in 32 bits at a time instead of single bytes. It works on the bits
    // of each float, so even a difference in the last digit shows, and so does a change in the
    // order of the cars.
    uint64_t hash = 14695981039346656037u;
    const auto add = [&hash](std::initializer_list<float> values) {
        for (float value : values) hash = (hash ^ std::bit_cast<uint32_t>(value)) * 1099511628211u;
    };
    for (const HUDCarInfo& car : Module<VehicleManager>().GetVehicleInfos())
        add({car.worldPos.x, car.worldPos.z, car.isCrashed ? 1.0f : 0.0f});
    // A car without a model counts with the centre of its lane, as it has no other sideways
    // position.
    for (const TrafficCarData* car : Module<TrafficManager>().Lanes().carDatas)
        add({car->Distance, car->CurrentSpeed, car->CarModel ? car->CarModel->Owner()->Position().x : car->LanePosX()});
    for (const Pickup& pickup : Module<PowerupManager>().Pickups()) add({pickup.Distance});
    add({race.Player().AbsoluteSpeed(), race.Player().NitroDuration, race.Logic().ElapsedIngameTime});
    return hash;
}

/// Of each pool of traffic models, and then of the pickups.
std::vector<size_t> ModelCounts() {
    // One count for each pool, in the order of the pools, so that two calls in the same race can
    // be compared as whole lists.
    std::vector<size_t> counts;
    for (const auto& [hash, pool] : Module<TrafficManager>().Models()) counts.push_back(pool->InstanceCount());
    counts.push_back(Module<PowerupManager>().Models()->InstanceCount());
    return counts;
}

/// The arenas in order, in this many runs of a few neighbours each, which may go side by side. Each run on its own
/// meets the police and has near misses, pickups and crashes.
constexpr size_t ArenaGroups = 4;

class EveryArena : public RaceTest, public testing::WithParamInterface<size_t> {};

TEST_P(EveryArena, IsRacedToItsEndAgainstAReplayAndTwoBots) {
    StandaloneRace::Tally all;
    bool sawPolice = false;
    const std::vector<const ArenaData*>& arenas = ArenaData::GetDatas();
    for (size_t index = 0; index < arenas.size(); ++index) {
        // Integer division cuts the list into neighbouring runs. With ten arenas, indices 0 to 2
        // go to group 0, 3 and 4 to group 1, 5 to 7 to group 2, and 8 and 9 to group 3. A group
        // without an arena would fail the totals at the end.
        if (index * ArenaGroups / arenas.size() != GetParam()) continue;
        const ArenaData* arena = arenas[index];
        SCOPED_TRACE(ToString(arena->Type));
        // Assigned as a whole, so the opponents and the skill of the arena before do not carry
        // over.
        setup = {.Arena = arena->Type, .Vehicle = VehicleType::Car_015, .Seed = arena->Seeds[0], .Lane = 2};
        // A first race is run to its end only to record it, in lane 2. The replay takes that lane
        // again below and the bots take 0 and 1, which leaves lane 3 for the player.
        const auto replay = MakeReplay(*StandaloneRace::Create(setup)->Run().SaveData);
        setup.Opponents = MakeBots(setup.Seed, 2);
        setup.Opponents.push_back(replay);
        setup.Lane.reset();
        setup.Skill = 0.3f;
        Start();
        for (const TrafficCarData* car : Module<TrafficManager>().Lanes().carDatas)
            sawPolice |= car->ID.CarType == CarType::Police;
        const std::vector<size_t> models = ModelCounts();

        EXPECT_TRUE(race->Run().Finished);
        // A higher count would mean that a model had to be made in the middle of the race.
        EXPECT_EQ(ModelCounts(), models) << "all the traffic and pickups in sight had models from the start";
        EXPECT_EQ(Logic().Data().PlayerStartLaneIndex, 3) << "the only free lane";
        EXPECT_NEAR(Car().Model->Position().z, static_cast<float>(arena->TrackLenth), 6);
        EXPECT_EQ(Logic().VehicleResults().size(), 4u);
        // Opponents are numbered from 1 here. Each must have covered a good part of the track, so
        // one that stood still at the start would be found out.
        for (size_t slot = 0; slot < 3; ++slot) EXPECT_GT(Module<VehicleManager>().GetProgress(slot + 1), 0.4f);
        // Added up over the group, since a single arena may pass without a crash or a near miss.
        // Overtakes are expected in each race.
        all.NearMisses += race->Counts().NearMisses;
        all.Pickups += race->Counts().Pickups;
        all.Crashes += race->Counts().Crashes;
        EXPECT_GT(race->Counts().Overtakes, 5);
    }
    EXPECT_TRUE(sawPolice);
    EXPECT_GT(all.NearMisses, 0);
    EXPECT_GT(all.Pickups, 0);
    EXPECT_GT(all.Crashes, 0);
}

// Range leaves out its end, so the groups are 0 to 3.
INSTANTIATE_TEST_SUITE_P(WholeRace, EveryArena, testing::Range<size_t>(0, ArenaGroups));

TEST_F(WholeRace, SameRecordGivesSameStateAtEveryStepWhateverElseGoesOn) {
    const auto hashes = [&](bool disturbed) {
        // The disturbed run differs in whatever must not matter: the cosmetic seed, extra cosmetic
        // draws, being watched, camera changes and whole frames in place of bare steps.
        CosmeticRandom::Seed(disturbed ? 1 : 2);
        race = StandaloneRace::Create({.Arena = ArenaType::Arena14,
                                       .World = WorldType::TestWorld,
                                       .IsWatched = disturbed,
                                       .Seed = 77,
                                       .Opponents = MakeBots(77, 3),
                                       .Skill = 0.2f});
        std::vector<uint64_t> states;
        while (!race->IsFinished()) {
            if (disturbed) {
                CosmeticRandom::Value();
                if (states.size() % 100 == 0) GameLogicManager::CameraModeChange.Raise();
                // A frame has to advance the race by exactly one step, or the two lists of hashes
                // would not line up.
                race->Frame();
            } else {
                race->Step();
            }
            states.push_back(HashOfState(*race));
        }
        return states;
    };
    const auto quiet = hashes(false);
    const auto busy = hashes(true);
    // If nothing differs, mismatch stops at the end of quiet and both sides are equal. Otherwise
    // the left side is the index of the first step that differs. A longer busy run would pass
    // here, so the sizes are compared as well.
    EXPECT_EQ(std::ranges::mismatch(quiet, busy).in1 - quiet.begin(), std::ssize(quiet)) << "the first step to differ";
    EXPECT_EQ(quiet.size(), busy.size());
}

TEST_F(WholeRace, RecordedRunReplaysAlongItsPathCrashIncluded) {
    setup.Skill = 0.7f;
    Start();
    std::vector<Vec3> path;
    while (!race->IsFinished()) {
        // Forces one crash at a fixed step, with the point of impact just ahead of the car, so the
        // recording is sure to contain a jump back.
        if (path.size() == 900) GameLogicManager::SetCrash(Car(), Player().GetPosition() + Axis::Forward);
        race->Step();
        path.push_back(Car().Model->Position());
    }
    // The loop above has already finished this race, so Run is called here for its result.
    setup.Opponents = {MakeReplay(*race->Run().SaveData)};
    setup.Skill.reset();
    // The replay starts in the lane it was recorded in, so the player must not insist on the same
    // one.
    setup.Lane.reset();
    Start();

    // The replay cuts the corners between its samples, and is a step late to jump back after the crash.
    int stepsAstray = 0;
    // Both races are followed from the first step after Start, so entry n of the path belongs to
    // step n of the replay.
    for (Vec3 recorded : path) {
        race->Step();
        if (glm::distance(Opponent(0).Model->Position(), recorded) > 1.5f) ++stepsAstray;
    }
    EXPECT_LE(stepsAstray, 15);
    // After the few steps astray the replay must be back on its path and end where the recorded
    // car did.
    EXPECT_NEAR(Opponent(0).Model->Position().z, path.back().z, 0.1f);
    EXPECT_NEAR(Opponent(0).Model->Position().x, path.back().x, 0.1f);
}

TEST_F(WholeRace, ARaceGivenAFewSecondsStopsThereWithoutAResultAndOneGivenEnoughEndsAsEver) {
    const RaceSetup setup{.Arena = ArenaType::Arena2, .World = WorldType::TestWorld, .Seed = 4, .Skill = 0.2f};
    // The time of the full race, on which both limits below are based.
    const float time = StandaloneRace::Create(setup)->Run().SaveData->Time;

    const auto stopped = StandaloneRace::Create(setup);
    // A limit that runs out before the finish gives no result. The race is left unfinished, with
    // its clock at the limit.
    EXPECT_EQ(stopped->Run(time - 5), nullptr);
    EXPECT_FALSE(stopped->IsFinished());
    EXPECT_NEAR(stopped->Logic().ElapsedIngameTime, time - 5, 0.1f);

    const auto race = StandaloneRace::Create(setup);
    const VehicleResult* finished = race->Run(time + 5);
    ASSERT_NE(finished, nullptr);
    // Exactly equal: a limit that is not reached must have no influence on the race.
    EXPECT_EQ(finished->SaveData->Time, time);
}

TEST_F(WholeRace, SkillMakesTheAutopilotFasterAndSafer) {
    const auto drive = [](float skill) {
        // The default constructor of pair sets both sums to zero.
        std::pair<float, int> total;
        for (int32_t seed = 1; seed <= 6; ++seed) {
            const auto run = StandaloneRace::Create(
                {.Arena = ArenaType::Arena6, .World = WorldType::TestWorld, .Seed = seed, .Skill = skill});
            // The race has to be run before its crashes are read in the next line.
            total.first += run->Run().SaveData->Time;
            total.second += run->Counts().Crashes;
        }
        return total;
    };
    const auto [noviceTime, noviceCrashes] = drive(0);
    const auto [expertTime, expertCrashes] = drive(1);
    // Compares the sums over six seeds, so one lucky or unlucky race decides little. The expert
    // must need at least 15 % less time.
    EXPECT_LT(expertTime, noviceTime * 0.85f);
    EXPECT_LT(expertCrashes, noviceCrashes);
    EXPECT_LE(expertCrashes, 2);
}

/// Each driver, practised or new, races a dozen seeds without an aim, and then aiming at the middle of those times
/// from the start, and a practised one from half the way too. Most land far nearer it, though a crash still costs
/// what it costs.
TEST_F(WholeRace, AutopilotsWithAnAimFinishNearerItThanWithout) {
    // Takes a copy, because nth_element reorders the values and own must stay in the order of the
    // seeds. For twelve values it returns the seventh smallest.
    const auto median = [](std::vector<float> values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    for (const auto [skill, from] : {std::pair(0.6f, 0.0f), {0.15f, 0.0f}, {0.6f, 0.5f}}) {
        const auto race = [&](int32_t seed, std::optional<float> aim) {
            const auto run = StandaloneRace::Create(
                {.Arena = ArenaType::Arena6, .World = WorldType::TestWorld, .Seed = seed, .Skill = skill});
            if (aim) {
                // Drives to the given part of the track before the aim is set. With 0 the aim
                // holds from the start, with 0.5 from half the way.
                EXPECT_TRUE(run->RunTo(from));
                run->Driver()->AimAt(*aim);
            }
            return run->Run().SaveData->Time;
        };
        std::vector<float> own;
        for (int32_t seed = 1; seed <= 12; ++seed) own.push_back(race(seed, {}));
        const float aim = median(own);
        std::vector<float> unaimed, aimed;
        for (int32_t seed = 1; seed <= 12; ++seed) {
            // The entry for a seed is at seed - 1. The same twelve races serve as the measure for
            // the aimed ones, so both medians cover the same seeds.
            unaimed.push_back(std::abs(own[seed - 1] - aim));
            aimed.push_back(std::abs(race(seed, aim) - aim));
        }
        // An aim must at least halve the typical distance from the target time. The median keeps a
        // few races spoilt by a crash from deciding this.
        EXPECT_LT(median(aimed), median(unaimed) * 0.5f) << "skill " << skill << " from " << from;
    }
}

}  // namespace
}  // namespace vx::test
