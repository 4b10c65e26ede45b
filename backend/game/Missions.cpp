/*
 * Filters the mission scores that a client reports, and adds scores to the rows of the daily
 * missions and of the driven car's mission. The two filters stack: KeepPossible starts from what
 * KeepCredible lets through, then holds each score to the limits of the race. AddRace takes its
 * scores as they come, so reported ones have to pass a filter before they reach it. A row is
 * stored and sent only when its score has changed.
 */
#include "backend/game/Missions.h"

#include <cmath>

#include "data/missions/MissionDifficultyData.h"
#include "data/vehicles/VehicleData.h"

namespace vx::backend::Missions {
namespace {

/// More than any count, or any number of seconds, that one race can bring.
constexpr float MostInOneRace = 10'000;

// KeepCredible drops these types from a report, so a score of one of them has to be put into the
// list on the server's side.
bool IsCountedByServer(MissionType type) {
    using enum MissionType;
    return type == RaceXTimes || type == WinXRace || type == WinXCash || type == EarnXReputation;
}

/// Whether the score has changed.
bool Advance(int64_t& score, const MissionData& mission, const MissionRestriction& race,
             const ServerMissionSaveDataList& scores) {
    const ServerMissionSaveData* earned = scores.GetWeeklyMissionSaveData(mission.MissionType);
    if (!earned || !mission.IsValidMission(&race)) return false;
    ServerMissionSaveData total{mission.MissionType, static_cast<float>(score)};
    total.AddScore(earned->Score);
    // The total is rounded to a whole number: 10.3 over a stored 10 gives 10 again, which counts
    // as no change and saves no row.
    const int64_t earlier = std::exchange(score, std::llround(total.Score));
    return score != earlier;
}

/// The race scores a frame or two before it ends, and its clock may run a frame ahead of the recording's.
constexpr float ClockTolerance = 0.5f;

/// The most that the race could give, or, for the finish time, the least.
float Bound(MissionType type, const RaceLimits& race) {
    using enum MissionType;
    switch (type) {
        case OvertakeXTrafficCars:
        case NearMissXTrafficCars:
        case ReachXNearMissCombo:
        case AvoidXPoliceBlockades: return static_cast<float>(race.TrafficCars);
        case UseNitroForXSeconds: return race.NitroSeconds + ClockTolerance;
        case ActivateNitroXTimes: return static_cast<float>(race.NitroActivations + 1);
        case DriveAbove200kmhForXSeconds:
        case DriveAbove200kmhForXSecondsInOpposingLane:
        case SurviveForXSeconds: return race.Seconds + ClockTolerance;
        case TakePolePositionAtTheBeginningOfTheRace:
        case ReachTheFinishLineWithoutBraking: return 1;
        case WinTheRace: return race.IsWon ? 1 : 0;
        case ReachFinishLineXSec: return race.Seconds;
        // A bound of 0 makes KeepPossible drop the score, so a new mission type earns nothing
        // there until it gets a case above.
        default: return 0;
    }
}

}  // namespace

ServerMissionSaveDataList KeepPossible(const ServerMissionSaveDataList& reported, const RaceLimits& race) {
    ServerMissionSaveDataList possible;
    for (const auto& [type, score] : KeepCredible(reported).Items) {
        const float bound = Bound(type, race);
        // In a race of 60 seconds, a reported 75 seconds of survival is cut to 60.5, while a
        // finish time of 55 is raised to 60 and one of 62 stays.
        const float kept = type == MissionType::ReachFinishLineXSec ? std::max(score, bound) : std::min(score, bound);
        if (kept > 0) possible.Items.push_back({type, kept});
    }
    return possible;
}

ServerMissionSaveDataList KeepCredible(const ServerMissionSaveDataList& reported) {
    ServerMissionSaveDataList credible;
    // Of two scores of one type the first counts. A NaN fails the comparison with 0 and is dropped
    // like a negative score.
    for (const auto& [type, score] : reported.Items)
        if (MissionTypeData::GetData(type) && !IsCountedByServer(type) && score >= 0 &&
            !credible.GetWeeklyMissionSaveData(type))
            credible.Items.push_back({type, std::min(score, MostInOneRace)});
    return credible;
}

void AddRace(Player& player, ArenaType arena, const VehicleData& vehicle, const ServerMissionSaveDataList& scores) {
    const MissionRestriction race{arena, vehicle.Type, vehicle.BrandType, vehicle.ClassType};
    const std::string today = DailyMissionData::GetActualSeed(player.Now());
    const auto missions = DailyMissionData::GetMissionsBySeed(today);
    for (int index = 0; index < std::ssize(missions); ++index) {
        const auto& mission = missions[index];
        auto row = player.Get<DailyMissionSaveData>(today, index);
        // Advance comes last because it changes the row's score; a mission that is rewarded or out
        // of play must not get that far.
        if (mission && !row.IsRewarded && IsInPlay(player, row, *mission) && Advance(row.Score, *mission, race, scores))
            player.Save(row);
    }

    auto row = player.Get<VehicleMissionSaveData>(vehicle.Type);
    if (const MissionData* mission = row.GetMissionData(); mission && Advance(row.Score, *mission, race, scores))
        player.Save(row);
}

bool HasSkippedToday(Player& player) {
    // The day's seed is the front part of the key, so the list holds that day's rows whatever
    // their index.
    return std::ranges::any_of(player.List<DailyMissionSaveData>(KeyOf(DailyMissionData::GetActualSeed(player.Now()))),
                               &DailyMissionSaveData::IsSkipped);
}

bool IsInPlay(Player& player, const DailyMissionSaveData& row, const MissionData& mission) {
    return !row.IsSkipped && (!mission.IsReplaceMission || HasSkippedToday(player));
}

}  // namespace vx::backend::Missions
