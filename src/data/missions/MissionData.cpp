/*
 * Describes a mission to the player and judges races against it. Texts and the scoring direction
 * come from the MissionTypeData of its kind, looked up on each call, while the target,
 * restrictions and rewards are the mission's own.
 */
#include "data/missions/MissionData.h"

#include "base/Text.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"

namespace vx {

namespace {

/// Wraps the description in the text of a restriction to `record`, if there is one.
template <class Record>
void Restrict(std::string& description, const char* textId, const Record* record) {
    if (!record) return;
    description =
        text::Fill(LocalizationData::GetText(textId), {description, record->GetName(), std::to_string(record->IDType)});
}

template <class Enum>
bool Allows(Enum required, Enum actual) {
    // None as the requirement accepts anything. None as the actual value meets no requirement but
    // None.
    return required == Enum::None || required == actual;
}

}  // namespace

const MissionTypeData* MissionData::GetMissionTypeData() const {
    return MissionTypeData::GetData(MissionType);
}

std::string MissionData::GetName() const {
    const MissionTypeData* type = GetMissionTypeData();
    return type ? type->GetName() : "";
}

std::string MissionData::GetDescription() const {
    const MissionTypeData* type = GetMissionTypeData();
    if (!type) return {};
    std::string description = text::Fill(type->GetDescription(), {FormatUtil::FormatNumber(TargetValue, false)});
    // Each step wraps the text made so far, so the order of these calls sets the nesting: the
    // brand is innermost and the single race outermost.
    Restrict(description, "Mission_restriction_brand"_id, VehicleBrandData::GetData(VehicleBrandType));
    Restrict(description, "Mission_restriction_class"_id, VehicleClassData::GetData(VehicleClassType));
    Restrict(description, "Mission_restriction_vehicle"_id, VehicleData::GetData(VehicleType));
    Restrict(description, "Mission_restriction_arena"_id, ArenaData::GetData(ArenaId));
    if (!InSingleRace) return description;
    return text::Fill(LocalizationData::GetText("Mission_restriction_singlerace"), {description});
}

bool MissionData::IsValidMission(const MissionRestriction* restriction) const {
    return !restriction || (Allows(ArenaId, restriction->ArenaType) && Allows(VehicleType, restriction->VehicleType) &&
                            Allows(VehicleBrandType, restriction->VehicleBrandType) &&
                            Allows(VehicleClassType, restriction->VehicleClassType));
}

// The parameter type needs its vx:: because the member MissionType hides the enum inside the
// class.
bool MissionData::IsCompleted(vx::MissionType type, float score) const {
    if (type != MissionType) return false;
    const MissionTypeData* data = GetMissionTypeData();
    const auto target = static_cast<float>(TargetValue);
    // The condition covers both parts before the "?", so a kind without data counts as higher is
    // better. With a target of 60, a score of 58 completes a mission where lower is better and
    // fails one where higher is.
    return data && data->IsLowerValueBetter ? score <= target : score >= target;
}

// The ratio is not capped: a score of 150 for a target of 100 gives 1.5. A zero target gives 0
// instead of a division by zero.
float MissionData::GetProgress(float score) const {
    return TargetValue == 0 ? 0 : score / static_cast<float>(TargetValue);
}

ServerReward MissionData::GetServerReward(SeededRandom& rand, const UserInfoForReward& userInfo) const {
    ServerReward total;
    // Both rewards draw from the same generator, so swapping them would change what is rolled. A
    // null reward draws nothing.
    for (const ComplexReward* reward : {Reward1, Reward2})
        if (reward) total = total + reward->GetReward(rand, userInfo);
    return total;
}

}  // namespace vx
