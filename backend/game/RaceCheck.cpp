#include "backend/game/RaceCheck.h"

#include <cmath>

#include "backend/game/Opponents.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/RaceStart.h"
#include "data/shared/RacePlaybackData.h"
#include "data/vehicles/VehicleStatData.h"

namespace vx::backend {
namespace {

/// Nitro adds at most 40 % to the speed that the car's gears reach; the rest is room.
constexpr float FastestShareOfTopSpeed = 1.5f;
/// After a crash the car sets off again at this speed, in km/h, whatever its own.
constexpr float ReviveSpeed = 120;
/// The countdown lasts five seconds more than there are opponents, and the cars roll on through it.
constexpr float LongestCountdown = OpponentCount + 5;
/// The race samples the car every 0.2 s, every 0.1 s while it is crashed, twice as it is put back on the road after a
/// crash, which lasts 2.5 s at the least, and once at the finish.
constexpr float MostSamplesASecond = 1 / 0.1f + 2 / 2.5f;
constexpr float ExtraSamples = 4;
/// A change of the nitro is recorded at most once a frame.
constexpr float MostNitroChangesASecond = 120;
constexpr uint8_t HighestNitroState = 3;
/// How far the first record may be from the lane's centre, and the last from the finish line, in metres.
constexpr float LaneTolerance = 1.5f;
constexpr float FinishTolerance = 10;
/// A frame or two between the race's clock and the recording's.
constexpr float TimeTolerance = 0.5f;
/// What a sample may lie beyond the car's reach, in metres.
constexpr float StepTolerance = 1;
/// Traffic cars keep at least this gap in a lane, in metres.
constexpr float ClosestTraffic = 8;

float FastestSpeed(const VehicleStatData& car) {
    return std::max(car.TopSpeed * FastestShareOfTopSpeed, ReviveSpeed) / 3.6f;
}

float FarthestStart() {
    return RaceStart::GridDistance + RaceStart::IntroSpeed * LongestCountdown;
}

bool StartsOnGrid(const PositionRecord& first, const LaneData& lane) {
    return first.Time <= TimeTolerance && std::abs(first.Position.x - lane.PosX) <= LaneTolerance &&
           first.Position.z >= RaceStart::GridDistance - StepTolerance &&
           first.Position.z <= FarthestStart() + StepTolerance;
}

bool Finishes(const PositionRecord& last, const ClaimedRun& run) {
    return std::abs(last.Time - run.Seconds) <= TimeTolerance &&
           last.Position.z >= static_cast<float>(run.Arena.TrackLenth) - FinishTolerance;
}

/// A crash's end puts the car back where it crashed, so a sample may go back in an instant, but never forward.
bool IsDrivable(const std::vector<PositionRecord>& positions, float fastest) {
    for (size_t index = 1; index < positions.size(); ++index) {
        const PositionRecord &from = positions[index - 1], &to = positions[index];
        if (to.Position.z - from.Position.z > fastest * (to.Time - from.Time) + StepTolerance) return false;
    }
    return true;
}

/// Both are sampled together.
bool IsTurnedAsItMoves(const PlaybackRecords& records) {
    return std::ranges::equal(records.Positions, records.Rotations, {}, &PositionRecord::Time, &RotationRecord::Time);
}

bool IsLargerThanRaceMakes(const RacePlaybackData& recording, float seconds) {
    const size_t samples = recording.positionData.size() / PositionRecord::Size;
    return static_cast<float>(samples) > MostSamplesASecond * seconds + ExtraSamples ||
           recording.rotationData.size() / RotationRecord::Size != samples ||
           static_cast<float>(recording.nitroData.size() / NitroRecord::Size) >
               MostNitroChangesASecond * seconds + ExtraSamples;
}

}  // namespace

float FastestTime(const ArenaData& arena, const VehicleStatData& car) {
    return (static_cast<float>(arena.TrackLenth) - FarthestStart()) / FastestSpeed(car);
}

std::optional<PlaybackRecords> ReadRun(const ClaimedRun& run, std::string_view playback) {
    const auto& lanes = run.Arena.LanesDatas;
    if (!(run.Seconds >= FastestTime(run.Arena, run.Car)) || run.Lane < 0 || run.Lane >= std::ssize(lanes))
        return std::nullopt;
    const auto recording = RacePlaybackData::FromJSON(playback);
    if (!recording || IsLargerThanRaceMakes(*recording, run.Seconds)) return std::nullopt;
    auto records = PlaybackRecords::Read(*recording);
    if (!records || !IsTurnedAsItMoves(*records) ||
        !StartsOnGrid(records->Positions.front(), lanes[static_cast<size_t>(run.Lane)]) ||
        !Finishes(records->Positions.back(), run) || !IsDrivable(records->Positions, FastestSpeed(run.Car)) ||
        std::ranges::any_of(records->NitroStates,
                            [](const NitroRecord& nitro) { return nitro.State > HighestNitroState; }))
        return std::nullopt;
    return records;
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
