#include "backend/game/RaceCheck.h"

#include <cmath>

#include "backend/game/Opponents.h"
#include "base/Clock.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/RaceStart.h"
#include "data/arenas/WorldData.h"
#include "data/shared/RacePlaybackData.h"
#include "data/shared/RaceRules.h"
#include "data/vehicles/VehicleStatData.h"

namespace vx::backend {
namespace {

/// The countdown lasts so much longer than there are opponents, and the cars roll on through all of it, its last frame
/// included: the server hands out no opponents, or as many as it may.
constexpr float ShortestCountdown = RaceStart::CountdownBeyondOpponents;
constexpr float LongestCountdown = OpponentCount + RaceStart::CountdownBeyondOpponents;
/// The car stands still through the first frame of the race, which skips the pedals, so the first sample lies on its
/// lane.
constexpr float LaneTolerance = 0.01f;
/// The car touches the finish line this near to it, and the race sees that after the frame, which may have taken the
/// car on by as far as it goes in the longest frame.
constexpr float FinishTolerance = 10;
/// The room that sums of float times and positions need. A race adds up its frames in floats, each sum off by up to
/// half a unit of its last place: at 144 frames a second, a quarter of an hour in, under half a percent of a frame.
constexpr float DistanceSlack = 0.01f;
constexpr float RateSlack = 1.005f;
/// At most once a frame, and a nitro button pressed 120 times a second is beyond any hand.
constexpr float MostNitroChangesASecond = 120;
/// Traffic cars keep at least this gap in a lane, in metres.
constexpr float ClosestTraffic = 8;

float RoadWidth(const ArenaData& arena) {
    const WorldData* world = WorldData::GetData(arena.WorldType);
    return world ? world->RoadWidth : 0;
}

/// The race samples the car once in its first frame and at most once every crash period after a sample, twice as a
/// crash ends, which is once every shortest crash at the most, and once at the finish.
float MostSamples(float seconds) {
    return 2 + seconds / RaceRules::CrashSamplingPeriod * RateSlack + 2 * (seconds / RaceRules::ShortestCrash + 1);
}

bool IsLargerThanRaceMakes(const RacePlaybackData& recording, float seconds) {
    const size_t samples = recording.positionData.size() / PositionRecord::Size;
    return static_cast<float>(samples) > MostSamples(seconds) ||
           static_cast<float>(recording.nitroData.size() / NitroRecord::Size) > MostNitroChangesASecond * seconds + 2;
}

/// Both are sampled together.
bool IsTurnedAsItMoves(const RacePlaybackData& recording) {
    return recording.rotationData.size() / RotationRecord::Size == recording.positionData.size() / PositionRecord::Size;
}
bool IsTurnedAsItMoves(const PlaybackRecords& records) {
    return std::ranges::equal(records.Positions, records.Rotations, {}, &PositionRecord::Time, &RotationRecord::Time);
}

bool StartsOnGrid(const PositionRecord& first, const LaneData& lane, const RunBounds& bounds) {
    return first.Time <= bounds.LatestFirstSample && std::abs(first.Position.x - lane.PosX) <= LaneTolerance &&
           first.Position.z >= bounds.NearestStart - DistanceSlack &&
           first.Position.z <= bounds.FarthestStart + DistanceSlack;
}

bool Finishes(const PositionRecord& last, const ClaimedRun& run, const RunBounds& bounds) {
    return std::abs(last.Time - run.Seconds) <= RecordedTimeSlack && last.Position.z >= bounds.FinishFrom &&
           last.Position.z <= bounds.FinishTo;
}

/// The road is flat and the car never leaves it.
bool StaysOnRoad(const std::vector<PositionRecord>& positions, const RunBounds& bounds) {
    return std::ranges::all_of(positions, [&](const PositionRecord& sample) {
        return std::abs(sample.Position.x) <= bounds.RoadEdge + DistanceSlack &&
               std::abs(sample.Position.y) <= DistanceSlack;
    });
}

/// Whether the car can move so far in so long. A crash's end samples the car twice at one moment, before and after
/// it is put back where it crashed: back along the track and across it, by no more than the crash threw it.
bool CanMove(Vec3 from, Vec3 to, float seconds, const RunBounds& bounds) {
    const float forward = to.z - from.z, aside = std::abs(to.x - from.x);
    if (seconds == 0)
        return forward <= DistanceSlack && forward >= -bounds.FarthestPutBack - DistanceSlack &&
               aside <= RaceRules::CrashSideThrow + DistanceSlack;
    return forward >= -DistanceSlack && forward <= bounds.FastestForward * seconds * RateSlack + DistanceSlack &&
           aside <= bounds.FastestSide * seconds * RateSlack + DistanceSlack;
}

bool IsDrivable(const std::vector<PositionRecord>& positions, const RunBounds& bounds) {
    for (size_t index = 1; index < positions.size(); ++index) {
        const PositionRecord &from = positions[index - 1], &to = positions[index];
        if (!CanMove(from.Position, to.Position, to.Time - from.Time, bounds)) return false;
    }
    return true;
}

/// The first rule that the run breaks, if it breaks one.
std::string_view BrokenRule(const ClaimedRun& run, const PlaybackRecords& records, const RunBounds& bounds) {
    if (!IsTurnedAsItMoves(records)) return "positions without their turns";
    if (!StartsOnGrid(records.Positions.front(), run.Arena.LanesDatas[static_cast<size_t>(run.Lane)], bounds))
        return "the first sample is not on the lane's place on the grid";
    if (!Finishes(records.Positions.back(), run, bounds)) return "the last sample is not at the finish at the time";
    if (!StaysOnRoad(records.Positions, bounds)) return "a sample off the road";
    if (!IsDrivable(records.Positions, bounds)) return "a move that the car cannot make";
    if (std::ranges::any_of(records.NitroStates,
                            [](const NitroRecord& nitro) { return nitro.State > RaceRules::HighestNitroState; }))
        return "a nitro state that the car does not have";
    return {};
}

}  // namespace

RunBounds BoundsOf(const ArenaData& arena, const VehicleStatData& car) {
    const auto track = static_cast<float>(arena.TrackLenth);
    RunBounds bounds{
        .NearestStart = RaceStart::GridDistance + RaceStart::IntroSpeed * ShortestCountdown,
        .FarthestStart = RaceStart::GridDistance + RaceStart::IntroSpeed * (LongestCountdown + Clock::MaxFrameTime),
        .LatestFirstSample = Clock::MaxFrameTime * RateSlack,
        .RoadEdge = RoadWidth(arena) + RaceRules::EdgeOverlap,
        .FinishFrom = track - FinishTolerance,
        .FinishTo = track + FinishTolerance + RaceRules::FastestForwardSpeed(car) * Clock::MaxFrameTime,
        .FastestForward = RaceRules::FastestForwardSpeed(car),
        .FastestSide = RaceRules::FastestSideSpeed(car),
        .FarthestPutBack =
            RaceRules::TopSpeedWithNitro(car) * RaceRules::MetresPerSecondPerKph * RaceRules::CrashSlideTime};
    bounds.FastestTime = (bounds.FinishFrom - bounds.FarthestStart) / bounds.FastestForward;
    return bounds;
}

float FastestTime(const ArenaData& arena, const VehicleStatData& car) {
    return BoundsOf(arena, car).FastestTime;
}

RunReading ReadRun(const ClaimedRun& run, std::string_view playback) {
    const RunBounds bounds = BoundsOf(run.Arena, run.Car);
    if (!(run.Seconds >= bounds.FastestTime)) return {.Refusal = "a time faster than the car can drive the track"};
    if (run.Lane < 0 || run.Lane >= std::ssize(run.Arena.LanesDatas)) return {.Refusal = "a lane that the arena lacks"};
    const auto recording = RacePlaybackData::FromJSON(playback);
    if (!recording) return {.Refusal = "no recording"};
    if (IsLargerThanRaceMakes(*recording, run.Seconds)) return {.Refusal = "more samples than the race takes"};
    if (!IsTurnedAsItMoves(*recording)) return {.Refusal = "positions without their turns"};
    auto records = PlaybackRecords::Read(*recording);
    if (!records) return {.Refusal = "records that are not whole, sane and in order"};
    if (const std::string_view refusal = BrokenRule(run, *records, bounds); !refusal.empty())
        return {.Refusal = refusal};
    return {.Records = std::move(records)};
}

RaceLimits LimitsOf(const ClaimedRun& run, const PlaybackRecords& records, bool isWon) {
    RaceLimits limits{.Seconds = run.Seconds, .IsWon = isWon};
    const NitroRecord* on = nullptr;
    for (const NitroRecord& nitro : records.NitroStates) {
        if (nitro.State != 0 && !on) {
            on = &nitro;
            ++limits.NitroActivations;
        } else if (nitro.State == 0 && on) {
            limits.NitroSeconds += nitro.Time - std::exchange(on, nullptr)->Time;
        }
    }
    if (on) limits.NitroSeconds += std::max(0.0f, run.Seconds - on->Time);

    float traffic = 0;
    for (const LaneData& lane : run.Arena.LanesDatas)
        traffic += (static_cast<float>(run.Arena.TrackLenth) + std::abs(lane.MaxSpeed) * run.Seconds) / ClosestTraffic;
    limits.TrafficCars = static_cast<int>(std::min(traffic, 1e6f));
    return limits;
}

}  // namespace vx::backend
