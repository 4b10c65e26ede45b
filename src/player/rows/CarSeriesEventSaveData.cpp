/*
 * Maps the two kinds of car-series rows to their server fields and joins them with the balance
 * data. The event row leads to the car, its class and the entry price. The arena row goes further:
 * its arena and class give the list of missions, its index picks the current one, and that mission
 * gives the reward. Each step of this chain passes on an empty result when the one before finds
 * nothing.
 */
#include "player/rows/CarSeriesEventSaveData.h"

#include "core/plain/SeededRandom.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void CarSeriesEventSaveData::DescribeFields(RowFields& field) {
    field(UserId, CarSeriesEvent_UserId);
    field(Seed, CarSeriesEvent_Seed);
    field(VehicleClassType, CarSeriesEvent_VehicleClassType);
    field(VehicleType, CarSeriesEvent_VehicleType);
    field(IsJoined, CarSeriesEvent_IsJoined);
}

const VehicleData* CarSeriesEventSaveData::GetVehicleData() const {
    return VehicleData::GetData(VehicleType);
}

const VehicleClassData* CarSeriesEventSaveData::GetVehicleClassData() const {
    return VehicleClassData::GetData(VehicleClassType);
}

// The price depends on the class alone, not on the chosen car.
const Price* CarSeriesEventSaveData::GetEnterPrice() const {
    return CarSeriesEventData::GetData()->GetPrice(VehicleClassType);
}

void CarSeriesEventArenaSaveData::DescribeFields(RowFields& field) {
    field(UserId, CarSeriesEventArena_UserId);
    field(Seed, CarSeriesEventArena_Seed);
    field(VehicleClassType, CarSeriesEventArena_VehicleClassType);
    field(ArenaType, CarSeriesEventArena_ArenaType);
    field(MissionIdx, CarSeriesEventArena_MissionIdx);
    field(LastPlayTime, CarSeriesEventArena_LastPlayTime);
    field(PlayCount, CarSeriesEventArena_PlayCount);
    field(IsRewarded, CarSeriesEventArena_IsRewarded);
}

const ArenaData* CarSeriesEventArenaSaveData::GetArenaData() const {
    return ArenaData::GetData(ArenaType);
}

const VehicleClassData* CarSeriesEventArenaSaveData::GetVehicleClassData() const {
    return VehicleClassData::GetData(VehicleClassType);
}

// An arena without data yields an empty list, which the callers treat as having no mission left.
std::vector<MissionData> CarSeriesEventArenaSaveData::GetMissions(DateTime serverTime) const {
    const ArenaData* arena = GetArenaData();
    if (!arena) return {};
    return arena->CarSeriesData.GetMissions(serverTime, ArenaType, VehicleClassType);
}

std::optional<MissionData> CarSeriesEventArenaSaveData::GetActualMission(DateTime serverTime) const {
    auto missions = GetMissions(serverTime);
    // With three missions, indexes 0 to 2 pick one and 3 means that all are done. A negative index
    // gives none as well.
    if (MissionIdx < 0 || MissionIdx >= std::ssize(missions)) return std::nullopt;
    // Moving out of the list is fine because it is this call's own copy.
    return std::move(missions[MissionIdx]);
}

std::optional<ServerReward> CarSeriesEventArenaSaveData::GetActualMissionReward(
    DateTime serverTime, const UserInfoForReward& userInfo) const {
    const auto mission = GetActualMission(serverTime);
    if (!mission) return std::nullopt;
    // The generator is made anew in each call. One kept between calls would have moved on, and the
    // same mission would then roll another reward.
    SeededRandom random(1);
    return mission->GetServerReward(random, userInfo);
}

// The reward depends on the car passed in; without arena data it is an empty reward.
Reward CarSeriesEventArenaSaveData::GetActualArenaReward(const VehicleData& vehicle) const {
    const ArenaData* arena = GetArenaData();
    return arena ? arena->CarSeriesData.GetReward(vehicle) : Reward{};
}

}  // namespace vx
