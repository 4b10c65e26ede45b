/// The server's check of a race's end takes every race that the game's own simulation makes, at any frame rate, and
/// nothing that the car could not have driven.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/shared/PlaybackRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/career/play/FrameRates.h"

namespace vx::career {
namespace {

TEST(FrameRates, EveryRealRaceIsAcceptedAtEveryFrameRate) {
    LoadRaceContent();
    const RaceCase cases[] = {
        {.Arena = ArenaType::Arena1, .Car = VehicleType::Car_001, .Skill = 0.1f},
        {.Arena = ArenaType::Arena1, .Car = VehicleType::Car_001, .StatLevel = 9, .Skill = 1},
        {.Arena = ArenaType::Arena5, .Car = VehicleType::Car_021, .StatLevel = 9, .Skill = 0.6f},
        {.Arena = ArenaType::Arena1, .Car = VehicleType::Car_001, .Skill = 0, .IsMashingNitro = true}};
    std::vector<CheckedRace> races;
    // Counts up through both loops, so each race gets a seed of its own, beginning with 1.
    int32_t seed = 0;
    for (const RaceCase& race : cases)
        for (const FramePattern& pattern : FramePatterns()) races.push_back(RaceAndCheck(race, pattern, ++seed));
    // One more race with a countdown set, which the cases above leave at its default.
    races.push_back(RaceAndCheck({.Skill = 0.5f, .Countdown = 5}, FramePatterns().front()));
    // Printed before the checks, so that the figures are there when one fails.
    fmt::print("{}", TableOf(races));
    for (const CheckedRace& race : races) EXPECT_TRUE(race.IsAccepted) << race.Case << ", " << race.Pattern;
}

TEST(FrameRates, EveryBakedRunIsAccepted) {
    LoadRaceContent();
    const std::vector<CheckedRace> baked = CheckBakedRuns();
    // Without this, an empty list of runs would pass.
    EXPECT_GT(baked.size(), 100u);
    for (const CheckedRace& run : baked) EXPECT_TRUE(run.IsAccepted) << RowOf(run);
    fmt::print("The baked runs nearest each bound:\n{}", TableOf(Tightest(baked)));
}

/// The same run with its records changed.
std::string Changed(const std::string& playback, const std::function<void(PlaybackRecords&)>& change) {
    // The playback must be readable, as both results are used without a check. Only positions,
    // rotations and nitro states are carried over into the new data; its other fields keep their
    // defaults.
    PlaybackRecords records = *PlaybackRecords::Read(*RacePlaybackData::FromJSON(playback));
    change(records);
    RacePlaybackData changed;
    for (const auto& position : records.Positions) position.AppendTo(changed.positionData);
    for (const auto& rotation : records.Rotations) rotation.AppendTo(changed.rotationData);
    for (const auto& nitro : records.NitroStates) nitro.AppendTo(changed.nitroData);
    return RacePlaybackData::ToJSON(changed);
}

/// A sample halfway through, at top speed in a strong car.
constexpr size_t Middle = 120;

TEST(FrameRates, ARealRunChangedInAnyWayThatTheCarCannotDriveIsRefused) {
    LoadRaceContent();
    // Every frame of this pattern lasts the same, which leaves the changes below as the only thing
    // to refuse.
    const FramePattern steady{"60 fps", 1.0f / 60, 1.0f / 60, {}};
    const RacedRun real =
        Race({.Arena = ArenaType::Arena5, .Car = VehicleType::Car_021, .StatLevel = 9, .Skill = 1}, steady);
    // The untouched run has to pass first, or the refusals below would prove nothing.
    ASSERT_TRUE(Check(real).IsAccepted);
    const auto moved = [&](Vec3 by) {
        return Changed(real.Playback, [by](PlaybackRecords& records) {
            // Aside towards the middle of the road, from a lane off the middle, so that it stays on the road.
            auto& positions = records.Positions;
            // Takes the first sample from Middle on that is more than 1.75 from the middle of the
            // road. The run must have one.
            Vec3& at = std::find_if(positions.begin() + Middle, positions.end(), [](const PositionRecord& sample) {
                           return std::abs(sample.Position.x) > 1.75f;
                       })->Position;
            // A positive x leads towards the middle: 8 takes a sample from 3 to -5, or from -3 to
            // 5, so the jump gives it away and not the edge of the road. A negative x leads
            // outwards, as -500 does.
            at += Vec3(at.x > 0 ? -by.x : by.x, by.y, by.z);
        });
    };
    // Each entry holds what was changed, the playback, the claimed time and the beginning of the
    // rule that must refuse it.
    const std::tuple<const char*, std::string, float, const char*> changes[] = {
        {"its clock run at 0.9",
         Changed(real.Playback,
                 [](PlaybackRecords& records) {
                     // All records and the claimed time shrink alike, so the run still ends when
                     // it says. What remains wrong is the speed, about 1.11 times the real one.
                     for (auto& position : records.Positions) position.Time *= 0.9f;
                     for (auto& rotation : records.Rotations) rotation.Time *= 0.9f;
                     for (auto& nitro : records.NitroStates) nitro.Time *= 0.9f;
                 }),
         real.Seconds * 0.9f, "a move that the car cannot make"},
        {"claimed a second sooner", real.Playback, real.Seconds - 1, "the last sample is not at the finish"},
        {"a sample 500 m aside", moved({-500, 0, 0}), real.Seconds, "a sample off the road"},
        {"a sample 300 m up", moved({0, 300, 0}), real.Seconds, "a sample off the road"},
        {"a sample 8 m aside", moved({8, 0, 0}), real.Seconds, "a move that the car cannot make"},
        {"a sample 15 m ahead", moved({0, 0, 15}), real.Seconds, "a move that the car cannot make"},
        {"a sample 1 m back", moved({0, 0, -1}), real.Seconds, "a move that the car cannot make"},
        {"starting 10 m further",
         Changed(real.Playback, [](PlaybackRecords& records) { records.Positions.front().Position.z += 10; }),
         real.Seconds, "the first sample is not on the lane's place on the grid"},
        {"a nitro state of 2",
         Changed(real.Playback, [](PlaybackRecords& records) { records.NitroStates[0].State = 2; }), real.Seconds,
         "a nitro state"}};
    for (const auto& [change, playback, seconds, rule] : changes) {
        // The race and the lane stay those of the real run, so that only the playback or the
        // claimed time can be the cause.
        const CheckedRace checked = Check({real.Race, real.Lane, seconds, playback});
        EXPECT_FALSE(checked.IsAccepted) << change;
        // The rule is checked as well, since a refusal on other grounds would hide that the
        // expected rule does not work. Comparing only its beginning leaves room for details after
        // it.
        EXPECT_TRUE(checked.Rule.starts_with(rule)) << change << ": " << checked.Rule;
    }
}

}  // namespace
}  // namespace vx::career
