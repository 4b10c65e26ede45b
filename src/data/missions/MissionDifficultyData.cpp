/*
 * Generates daily and vehicle missions by drawing from a seeded generator. Both kinds go through
 * DrawMission; daily ones may then get a restriction as well. The daily seed comes from midnight
 * of the server time, and one generator runs through all slots in record order, so the number and
 * order of draws are part of the result: an added, dropped or moved draw changes the missions
 * after it.
 */
#include "data/missions/MissionDifficultyData.h"

#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"
#include "data/load/DerivedLists.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

/// Draws the kind, the target and the two rewards, in that order.
std::optional<MissionData> DrawMission(const MissionDifficultyData& slot, SeededRandom& rand,
                                       const std::vector<MissionType>& excluded) {
    // The draw picks from this list, so the order of Tasks affects the outcome as well.
    std::vector<MissionType> kinds;
    for (const auto& [kind, targets] : slot.Tasks)
        if (std::ranges::count(excluded, kind) == 0) kinds.push_back(kind);
    // Leaves before the first draw, so a slot without kinds does not advance the generator.
    if (kinds.empty()) return std::nullopt;

    MissionData mission;
    mission.MissionType = ListUtils::GetRandom(kinds, rand);
    mission.TargetValue = ListUtils::GetRandom(slot.Tasks.Find(mission.MissionType)->Items, rand);
    mission.Reward1 = PickElement(slot.Rewards1, rand);
    mission.Reward2 = PickElement(slot.Rewards2, rand);
    return mission;
}

/// How many of the thresholds a draw reaches. They are single-precision values, widened, as on the server.
int DrawBand(SeededRandom& rand, std::initializer_list<float> thresholds) {
    const double draw = rand.NextDouble();
    // The double parameter widens each threshold, so the draw itself keeps its full precision.
    return static_cast<int>(std::ranges::count_if(thresholds, [draw](double threshold) { return draw >= threshold; }));
}

// Takes two draws. The first chooses an arena below 0.35 and a class otherwise. For an arena, a
// second draw of 0.6 reaches 0.3 and 0.55, which gives Arena1 + 2. The five arenas from Arena1 and
// the three classes from Class_C must therefore have consecutive values.
void DrawRestriction(MissionData& mission, SeededRandom& rand) {
    mission.HasRestriction = true;
    if (DrawBand(rand, {0.35f}) == 0)
        mission.ArenaId = ArenaType{ToInt(ArenaType::Arena1) + DrawBand(rand, {0.3f, 0.55f, 0.75f, 0.9f})};
    else
        mission.VehicleClassType = VehicleClassType{ToInt(VehicleClassType::Class_C) + DrawBand(rand, {0.45f, 0.8f})};
}

}  // namespace

std::string MissionDifficultyData::Reward1Content() const {
    return Rewards1.empty() ? "" : Rewards1.front().ToString();
}

std::string MissionDifficultyData::Reward2Content() const {
    return Rewards2.empty() ? "" : Rewards2.front().ToString();
}

std::string DailyMissionData::GetActualSeed(DateTime serverTime) {
    return SeedText(TimeUtils::GetMidnight(serverTime));
}

// Any time within one day gives the same seed. The tick count is wrapped to 32 bits.
int32_t DailyMissionData::GetActualSeedInt(DateTime serverTime) {
    return Wrap32(TimeUtils::GetMidnight(serverTime).Ticks());
}

DateTime DailyMissionData::GetEndDate(DateTime serverTime) {
    return TimeUtils::GetMidnight(serverTime).AddDays(1);
}

std::vector<std::optional<MissionData>> DailyMissionData::GetActualMissions(DateTime serverTime) {
    SeededRandom rand(GetActualSeedInt(serverTime));
    std::vector<std::optional<MissionData>> missions;
    std::vector<MissionType> excluded;
    for (const DailyMissionData* slot : GetDatas()) {
        // An absent mission is stored too, which keeps mission indexes equal to slot indexes.
        const auto& mission = missions.emplace_back(slot->CreateMission(rand, excluded));
        // A restricted mission does not use up its kind, so a later slot may draw that kind again.
        if (mission && !mission->HasRestriction) excluded.push_back(mission->MissionType);
    }
    return missions;
}

std::vector<std::optional<MissionData>> DailyMissionData::GetMissionsBySeed(std::string_view seed) {
    return GetActualMissions(TimeUtils::GetSeedDateTime(seed));
}

std::optional<MissionData> DailyMissionData::GetMissionByIndex(int index, std::string_view seed) {
    const auto missions = GetMissionsBySeed(seed);
    const auto* mission = ElementAt(missions, index);
    // The mission is copied out because the list is local to this call.
    return mission ? *mission : std::nullopt;
}

int DailyMissionData::GetReplaceMissionIndex(int index) {
    const auto& slots = GetDatas();
    const auto replacement = std::ranges::find_if(slots, &DailyMissionData::IsReplaceMission);
    // Without a replacement slot the given index comes back unchanged.
    return replacement != slots.end() ? static_cast<int>(replacement - slots.begin()) : index;
}

std::optional<MissionData> DailyMissionData::CreateMission(SeededRandom& rand,
                                                           const std::vector<MissionType>& excluded) const {
    auto mission = DrawMission(*this, rand, excluded);
    if (!mission) return std::nullopt;
    mission->Kind = MissionKind::Daily;
    mission->IsSkippable = true;
    mission->IsReplaceMission = IsReplaceMission;
    mission->NeedBattlePass = NeedBattlePass;
    // A chance of 30 lets the values 0 to 29 pass. This draw is made whatever the chance, and a
    // hit adds the two draws of DrawRestriction.
    if (rand.Next(0, 100) < RestrictionChance) DrawRestriction(*mission, rand);
    return mission;
}

const VehicleMissionData::MissionsByVehicle& VehicleMissionData::GetAllMissions() {
    return DerivedLists::Current().VehicleMissions;
}

const MissionData* VehicleMissionData::GetMissionDataByIndex(VehicleType vehicle, int index) {
    const auto missions = GetAllMissions().find(vehicle);
    return missions != GetAllMissions().end() ? ElementAt(missions->second, index) : nullptr;
}

MissionData VehicleMissionData::CreateMission(SeededRandom& rand, VehicleType vehicle) const {
    // No kinds are excluded, so a car's chain may repeat one. A slot without tasks yields a
    // default mission of type None, which still gets its kind and vehicle.
    MissionData mission = DrawMission(*this, rand, {}).value_or(MissionData{});
    mission.Kind = MissionKind::VehicleMission;
    mission.VehicleType = vehicle;
    return mission;
}

}  // namespace vx
