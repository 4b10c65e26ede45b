/// The weekly car-series event: one car a class, and ten missions in every arena. Both follow from the week's date.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "data/IData.h"
#include "data/missions/MissionData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"

namespace vx {

/// The template of one mission.
struct CarSeriesMissionData {
    MissionType missionType = MissionType::None;
    int32_t TargetValue_ClassA = 0;
    std::vector<float> OpponentDifficulties_ClassA;
    int32_t TargetValue_ClassB = 0;
    std::vector<float> OpponentDifficulties_ClassB;
    int32_t TargetValue_ClassC = 0;
    std::vector<float> OpponentDifficulties_ClassC;
    int32_t OpponentCount = 0;
    std::vector<int32_t> OpponentDistances;
    int32_t TrackLength = 0;      ///< 0 for the arena's own.
    int32_t TimeLimit = 0;        ///< Seconds; 0 for none.
    float TrafficMultiplier = 1;  ///< Scales the gaps in the traffic.

    int32_t GetTargetValueByVehicleClass(VehicleClassType vehicleClass) const;
    std::vector<float> GetGlobalOpponentDifficultiesByVehicleClass(VehicleClassType vehicleClass) const;
};
BOOST_DESCRIBE_STRUCT(CarSeriesMissionData, (),
                      (missionType, TargetValue_ClassA, OpponentDifficulties_ClassA, TargetValue_ClassB,
                       OpponentDifficulties_ClassB, TargetValue_ClassC, OpponentDifficulties_ClassC, OpponentCount,
                       OpponentDistances, TrackLength, TimeLimit, TrafficMultiplier))

/// The candidates for one mission of the week.
struct CarSeriesMissionSlot {
    std::vector<CarSeriesMissionData> Missions;
};
BOOST_DESCRIBE_STRUCT(CarSeriesMissionSlot, (), (Missions))

struct CarSeriesArenaData {
    static constexpr int SlotCount = 10;

    CarSeriesMissionSlot Slot1;
    CarSeriesMissionSlot Slot2;
    CarSeriesMissionSlot Slot3;
    CarSeriesMissionSlot Slot4;
    CarSeriesMissionSlot Slot5;
    CarSeriesMissionSlot Slot6;
    CarSeriesMissionSlot Slot7;
    CarSeriesMissionSlot Slot8;
    CarSeriesMissionSlot Slot9;
    CarSeriesMissionSlot Slot10;
    std::vector<ComplexReward> MissionRewards;
    int32_t RewardBlueprintAmount_ClassA = 0;
    int32_t RewardBlueprintAmount_ClassB = 0;
    int32_t RewardBlueprintAmount_ClassC = 0;

    std::array<const CarSeriesMissionSlot*, SlotCount> GetSlots() const;
    const CarSeriesMissionSlot* GetSlot(int index) const;
    int32_t GetRewardAmountByVehicleClass(VehicleClassType vehicleClass) const;
    /// The blueprints for finishing this arena's series with that car.
    Reward GetReward(const VehicleData& vehicle) const;
    /// The week's missions, in slot order.
    std::vector<MissionData> GetMissions(DateTime serverTime, ArenaType arena, VehicleClassType vehicleClass) const;
};
BOOST_DESCRIBE_STRUCT(CarSeriesArenaData, (),
                      (Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, MissionRewards,
                       RewardBlueprintAmount_ClassA, RewardBlueprintAmount_ClassB, RewardBlueprintAmount_ClassC))

struct CarSeriesEventData : ISingleData<CarSeriesEventData> {
    Price ClassA_EnterPrice;
    Price ClassB_EnterPrice;
    Price ClassC_EnterPrice;

    const Price* GetPrice(VehicleClassType vehicleClass) const;
    static std::string GetActualSeed(DateTime serverTime);
    static DateTime GetEndDate(DateTime serverTime);
    /// The car of that week and class.
    static const VehicleData* GetRandomVehicleByClass(std::string_view seed, VehicleClassType vehicleClass);
};
BOOST_DESCRIBE_STRUCT(CarSeriesEventData, (), (ClassA_EnterPrice, ClassB_EnterPrice, ClassC_EnterPrice))

}  // namespace vx
