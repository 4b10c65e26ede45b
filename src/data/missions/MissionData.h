/// The kinds of mission, and one concrete mission as the generators make it.
#pragma once

#include <string>
#include <vector>

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/missions/MissionType.h"
#include "data/rewards/ServerReward.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct ComplexReward;

/// Its description has the target at {0}.
struct MissionTypeData : IData<MissionTypeData, MissionType>, LocalizableData {
    MissionType Type = MissionType::None;
    bool Additive = false;  ///< Scores add up; otherwise the best one counts.
    bool IsLowerValueBetter = false;
    AssetData Icon;
};
BOOST_DESCRIBE_STRUCT(MissionTypeData, (LocalizableData), (Type, Additive, IsLowerValueBetter, Icon))

/// Where and with what a race was driven.
struct MissionRestriction {
    vx::ArenaType ArenaType = vx::ArenaType::None;
    vx::VehicleType VehicleType = vx::VehicleType::None;
    vx::VehicleBrandType VehicleBrandType = vx::VehicleBrandType::None;
    vx::VehicleClassType VehicleClassType = vx::VehicleClassType::None;
};

struct MissionData {
    MissionKind Kind = MissionKind::None;
    vx::MissionType MissionType = vx::MissionType::None;
    int32_t TargetValue = 0;
    bool IsSkippable = false;
    bool IsReplaceMission = false;  ///< It stands in for a skipped daily mission.
    bool NeedBattlePass = false;

    // Restrictions; None allows any.
    ArenaType ArenaId = ArenaType::None;
    vx::VehicleType VehicleType = vx::VehicleType::None;
    vx::VehicleClassType VehicleClassType = vx::VehicleClassType::None;
    vx::VehicleBrandType VehicleBrandType = vx::VehicleBrandType::None;
    bool InSingleRace = false;

    const ComplexReward* Reward1 = nullptr;
    const ComplexReward* Reward2 = nullptr;
    bool HasRestriction = false;

    // Car series only.
    int32_t OpponentCount = 0;
    std::vector<int32_t> OpponentDistances;
    std::vector<float> OpponentDifficulties;
    int32_t TrackLength = 0;
    int32_t TimeLimit = 0;
    float TrafficMultiplier = 1;

    const MissionTypeData* GetMissionTypeData() const;
    std::string GetName() const;
    /// With the target and the restrictions.
    std::string GetDescription() const;
    /// Whether such a race counts for this mission; true for null.
    bool IsValidMission(const MissionRestriction* restriction) const;
    bool IsCompleted(vx::MissionType type, float score) const;
    float GetProgress(float score) const;
    /// Rolls both rewards, in order.
    ServerReward GetServerReward(SeededRandom& rand, const UserInfoForReward& userInfo) const;
    bool operator==(const MissionData&) const = default;
};

}  // namespace vx
