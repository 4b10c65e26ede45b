/*
 * Derives the weekly event from the server's time, so that equal inputs give equal missions
 * without storing them. `GetMissions` seeds one generator from the week, arena and class, then
 * walks the slots and fills each mission with the values of that class. The event's car takes
 * another path: `GetActualSeed` turns the week's start into text, and `GetRandomVehicleByClass`
 * reads that text back into a date to seed its own draw.
 */
#include "data/arenas/CarSeriesData.h"

#include "core/plain/TimeUtils.h"
#include "data/shared/Lookup.h"
#include "data/vehicles/VehicleData.h"

namespace vx {

namespace {

// A class other than A, B or C gives an empty `T`: 0 for amounts, no elements for difficulties and
// null for prices.
template <class T>
T ByClass(VehicleClassType vehicleClass, T classA, T classB, T classC) {
    switch (vehicleClass) {
        case VehicleClassType::Class_A: return classA;
        case VehicleClassType::Class_B: return classB;
        case VehicleClassType::Class_C: return classC;
        default: return {};
    }
}

}  // namespace

int32_t CarSeriesMissionData::GetTargetValueByVehicleClass(VehicleClassType vehicleClass) const {
    return ByClass(vehicleClass, TargetValue_ClassA, TargetValue_ClassB, TargetValue_ClassC);
}

std::vector<float> CarSeriesMissionData::GetGlobalOpponentDifficultiesByVehicleClass(
    VehicleClassType vehicleClass) const {
    return ByClass(vehicleClass, OpponentDifficulties_ClassA, OpponentDifficulties_ClassB, OpponentDifficulties_ClassC);
}

std::array<const CarSeriesMissionSlot*, CarSeriesArenaData::SlotCount> CarSeriesArenaData::GetSlots() const {
    // The pointers lead into this object and must not outlive it. Their order is also the order of
    // the draws in `GetMissions`.
    return {&Slot1, &Slot2, &Slot3, &Slot4, &Slot5, &Slot6, &Slot7, &Slot8, &Slot9, &Slot10};
}

const CarSeriesMissionSlot* CarSeriesArenaData::GetSlot(int index) const {
    // Indexes start at 0, so 0 is `Slot1` and 9 is `Slot10`.
    return index >= 0 && index < SlotCount ? GetSlots()[static_cast<size_t>(index)] : nullptr;
}

int32_t CarSeriesArenaData::GetRewardAmountByVehicleClass(VehicleClassType vehicleClass) const {
    return ByClass(vehicleClass, RewardBlueprintAmount_ClassA, RewardBlueprintAmount_ClassB,
                   RewardBlueprintAmount_ClassC);
}

Reward CarSeriesArenaData::GetReward(const VehicleData& vehicle) const {
    return {.Vehicles = {{vehicle.Type, GetRewardAmountByVehicleClass(vehicle.ClassType)}}};
}

std::vector<MissionData> CarSeriesArenaData::GetMissions(DateTime serverTime, ArenaType arena,
                                                         VehicleClassType vehicleClass) const {
    const int64_t week = TimeUtils::GetWeekStart(serverTime).Ticks();
    // Arenas lie 100 apart so that the class can be added without meeting the next arena's seeds:
    // arena 3 adds 300 plus the class. The sum is formed in 64 bits and then wrapped to the seed's
    // 32.
    SeededRandom rand(Wrap32(week + int64_t{ToInt(arena)} * 100 + ToInt(vehicleClass)));

    std::vector<MissionData> missions;
    for (const CarSeriesMissionSlot* slot : GetSlots()) {
        const CarSeriesMissionData* candidate = PickElement(slot->Missions, rand);
        // A slot without candidates is left out, so the result can be shorter than `SlotCount` and
        // its positions need not match the slot indexes.
        if (!candidate) continue;
        missions.push_back(
            {.MissionType = candidate->missionType,
             .TargetValue = candidate->GetTargetValueByVehicleClass(vehicleClass),
             .Reward1 = PickElement(MissionRewards, rand),
             .OpponentCount = candidate->OpponentCount,
             .OpponentDistances = candidate->OpponentDistances,
             .OpponentDifficulties = candidate->GetGlobalOpponentDifficultiesByVehicleClass(vehicleClass),
             .TrackLength = candidate->TrackLength,
             .TimeLimit = candidate->TimeLimit,
             .TrafficMultiplier = candidate->TrafficMultiplier});
    }
    return missions;
}

const Price* CarSeriesEventData::GetPrice(VehicleClassType vehicleClass) const {
    // Points into this record, so nothing is copied.
    return ByClass(vehicleClass, &ClassA_EnterPrice, &ClassB_EnterPrice, &ClassC_EnterPrice);
}

std::string CarSeriesEventData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetWeekStart(serverTime));
}

DateTime CarSeriesEventData::GetEndDate(DateTime serverTime) {
    return TimeUtils::GetWeekStart(serverTime).AddDays(7);
}

const VehicleData* CarSeriesEventData::GetRandomVehicleByClass(std::string_view seed, VehicleClassType vehicleClass) {
    SeededRandom rand = TimeUtils::GetRandom(TimeUtils::GetSeedDateTime(seed));
    return VehicleData::GetRandomVehicleDataByClass(rand, vehicleClass);
}

}  // namespace vx
