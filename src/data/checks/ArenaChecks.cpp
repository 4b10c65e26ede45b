/*
 * Checks worlds and arenas against what a race needs: assets that are named and delivered, a lane
 * for each racer, a road that is long enough, and prizes. `CheckArenas` goes through each world,
 * then through each arena by itself, and last compares the visible arenas with one another in
 * `CheckLadder`, which also checks their series missions. Broken rules are only collected through
 * `Rules::Require`, so one run can report many of them.
 */
#include <algorithm>

#include "data/checks/Checker.h"
#include "data/load/AllRecords.h"
#include "data/shared/Lookup.h"

namespace vx {

namespace {

/// Three opponents and the player each start in a lane of their own.
constexpr size_t Racers = 4;
/// The road is built this far ahead of the player, in metres.
constexpr int RoadAhead = 1200;
/// A race keeps every segment that it has placed, and at most so many of one kind.
constexpr int MostUsesOfASegment = 10;
constexpr float LeastTrafficStart = 300;

void RequireAsset(const Checker::Rules& rules, const AssetData& asset, std::string_view field) {
    rules.Require(!asset.Name.empty(), field, "is missing");
}

/// Only the bundle of a world's road segments is downloaded for it.
void RequireDeliveredWith(const WorldData& world, const Checker::Rules& rules, const AssetData& asset,
                          std::string_view field) {
    // A name that is no `BundleID`, or an id without a record, leaves `bundle` null and passes, so
    // this rule judges only bundles that have a record. Such a bundle must be install-time or hold
    // at least one of the world's road segments.
    const auto id = EnumFromName<BundleID>(asset.AssetBundleName);
    const BundleData* bundle = id ? rules.checker.Find<BundleData>(*id) : nullptr;
    const bool comesAlong = !bundle || bundle->GetBundleType() == BundleType::InstallTime ||
                            FindBy(world.RoadSegments, &AssetData::AssetBundleName, asset.AssetBundleName);
    rules.Require(comesAlong, field, "must be in the bundle of the world's road segments, or in an install-time one");
}

void CheckWorld(const Checker::Rules& rules, const WorldData& world) {
    // Single assets are wrapped in lists of one, so that the same loop serves them. Their lists
    // are never empty; for them it is the name test in `RequireAsset` that counts.
    const std::pair<const char*, std::vector<AssetData>> needed[] = {
        {"RoadSegments", world.RoadSegments},     {"TrafficCars", world.TrafficCars},
        {"TrafficCarsBig", world.TrafficCarsBig}, {"Barriers", world.Barriers},
        {"PoliceCar", {world.PoliceCar}},         {"Skybox", {world.Skybox}},
        {"FinishLine", {world.FinishLine}},
    };
    for (const auto& [field, assets] : needed) {
        rules.Require(!assets.empty(), field, "must not be empty");
        for (const AssetData& asset : assets) {
            RequireAsset(rules, asset, field);
            RequireDeliveredWith(world, rules, asset, field);
        }
    }
    // These four may be left without a name, so only their delivery is checked. `CheckRoad` asks
    // for the helicopter's name when an arena enables it.
    RequireDeliveredWith(world, rules, world.Helicopter, "Helicopter");
    RequireDeliveredWith(world, rules, world.CarCubeMap, "CarCubeMap");
    RequireDeliveredWith(world, rules, world.Flare, "Flare");
    RequireDeliveredWith(world, rules, world.DynEnvMap, "DynEnvMap");
    rules.Require(world.RoadWidth > 0, "RoadWidth", "must be positive");
}

void CheckLanes(const Checker::Rules& rules, const ArenaData& arena) {
    const auto& lanes = arena.LanesDatas;
    rules.Require(lanes.size() == Racers, "LanesDatas", "there must be four lanes");
    for (size_t i = 0; i < lanes.size(); ++i) {
        const LaneData& lane = lanes[i];
        // The first lane has no neighbour to compare with. Each later one must lie one lane width
        // to the right of the last, within 0.01 for rounding: with a width of 2.5, the positions
        // -3.75, -1.25, 1.25 and 3.75 pass.
        const bool even = i == 0 || (lane.PosX > lanes[i - 1].PosX &&
                                     std::abs(lane.PosX - lanes[i - 1].PosX - arena.GetLaneWidth()) < 0.01f);
        rules.Require(even, "LanesDatas", "PosX must rise in even steps");
        rules.Require(lane.MinSpeed >= 0 && lane.MinSpeed <= lane.MaxSpeed, "LanesDatas",
                      "MinSpeed must lie from 0 to MaxSpeed");
        rules.Require(lane.MinDistance > 0 && lane.MinDistance <= lane.MaxDistance, "LanesDatas",
                      "MinDistance must be positive and at most MaxDistance");
    }
    rules.Require(arena.GenerateStartFix >= LeastTrafficStart, "GenerateStartFix", "must be 300 or more");
}

void CheckRoad(const Checker::Rules& rules, const ArenaData& arena) {
    const WorldData* world = rules.RequireRecord<WorldData>(arena.WorldType, "WorldType");
    // `RequireRecord` has already noted the missing world, and the rules below that read it would
    // have nothing to point at.
    if (!world) return;
    rules.Require(arena.TrackLenth > 0, "TrackLenth", "must be positive");
    // The road has to cover the track and the stretch built ahead of a player who is at the
    // finish. If a segment were 100 m long, a track of 2000 m would need 32 of them, as 3200 -
    // 1200 = 2000. An empty list gives -1200 and fails.
    rules.Require(std::ssize(arena.Segments) * WorldData::SegmentLength - RoadAhead >= arena.TrackLenth, "Segments",
                  "must reach 1200 m past the finish");
    // The set visits each distinct index once, so an index that is used twelve times is reported
    // once and not twelve times.
    for (const int32_t segment : std::set(arena.Segments.begin(), arena.Segments.end())) {
        rules.Require(ElementAt(world->RoadSegments, segment), "Segments",
                      "an index is outside the world's RoadSegments");
        rules.Require(std::ranges::count(arena.Segments, segment) <= MostUsesOfASegment, "Segments",
                      "an index stands more than ten times");
    }
    RequireAsset(rules, arena.CurveData, "CurveData");
    RequireDeliveredWith(*world, rules, arena.CurveData, "CurveData");
    rules.Require(!arena.RoadLightmaps.empty(), "RoadLightmaps", "must not be empty");
    for (const AssetData& lightmap : arena.RoadLightmaps)
        RequireDeliveredWith(*world, rules, lightmap, "RoadLightmaps");
    if (arena.EnableHelicopter) RequireAsset(rules, world->Helicopter, "EnableHelicopter: the world's Helicopter");
}

void CheckPrizes(const Checker::Rules& rules, const ArenaData& arena) {
    rules.Require(arena.Rewards.size() == Racers, "Rewards", "there must be one for each of the four places");
    // A tutorial arena is exempt from both the winner's gain and the loser's loss, but still needs
    // its four rewards.
    if (!arena.IsTutorial()) {
        rules.Require(arena.GetRewardAmount() > 0 && arena.GetWinTrophiesCount() > 0, "Rewards",
                      "the first place needs Soft and Trophies in its fixed part");
        rules.Require(arena.GetLossTrophiesCount() < 0, "Rewards", "the last place must lose Trophies");
    }
    for (const ChestData* kind : rules.checker.Table<ChestData>()) {
        const ComplexReward* chest = arena.ChestRewards.Find(kind->Type);
        rules.Require(chest, "ChestRewards", fmt::format("{} is missing", kind->Type));
        // A missing chest was reported by the line above; the null test keeps this one from
        // reading through it.
        rules.Require(!chest || chest->ChestRewards.empty(), "ChestRewards", "a chest cannot hold chests");
    }
    if (arena.SurvivalPackType != IAPType::None)
        rules.RequireRecord<IAPData>(arena.SurvivalPackType, "SurvivalPackType");
}

void CheckSeriesMission(const Checker::Rules& rules, const ArenaData& arena, const CarSeriesMissionData& mission,
                        std::string_view field) {
    rules.RequireRecord<MissionTypeData>(mission.missionType, field);
    // The player takes one of the four lanes, which leaves at most three opponents. None at all is
    // allowed.
    rules.Require(mission.OpponentCount >= 0 && mission.OpponentCount < static_cast<int>(Racers), field,
                  "OpponentCount must lie from 0 to 3");
    // Extra distances do no harm here: two opponents with three entries pass, three opponents with
    // two do not.
    rules.Require(std::ssize(mission.OpponentDistances) >= mission.OpponentCount, field,
                  "OpponentDistances needs an entry for each opponent");
    rules.Require(mission.TrackLength <= arena.TrackLenth, field, "TrackLength exceeds the arena's");
    rules.Require(mission.TrafficMultiplier > 0, field, "TrafficMultiplier must be positive");
    // Difficulties and target are looked up by vehicle class, so each class in the table is tried,
    // whichever the player may bring.
    for (const VehicleClassData* vehicleClass : rules.checker.Table<VehicleClassData>()) {
        const auto difficulties = mission.GetGlobalOpponentDifficultiesByVehicleClass(vehicleClass->Type);
        rules.Require(std::ssize(difficulties) >= mission.OpponentCount, field,
                      "each class's OpponentDifficulties needs an entry for each opponent");
        rules.Require(mission.GetTargetValueByVehicleClass(vehicleClass->Type) > 0, field,
                      "each class needs a positive TargetValue");
    }
}

void CheckSeries(const Checker::Rules& rules, const ArenaData& arena) {
    int number = 0;
    for (const CarSeriesMissionSlot* slot : arena.CarSeriesData.GetSlots()) {
        // The number is raised before it is used, so the first slot is reported as
        // `CarSeriesData.Slot1`.
        const std::string field = fmt::format("CarSeriesData.Slot{}", ++number);
        rules.Require(!slot->Missions.empty(), field, "needs a candidate");
        for (const CarSeriesMissionData& mission : slot->Missions) CheckSeriesMission(rules, arena, mission, field);
    }
}

/// The visible arenas are the steps of the player's progress, and are found by their number.
void CheckLadder(Checker& checker) {
    auto arenas = Filtered(checker.Table<ArenaData>(), &ArenaData::IsVisible);
    // The steps below compare neighbours, so the arenas must stand in the order of their type,
    // whatever order the table has.
    std::ranges::stable_sort(arenas, {}, &ArenaData::Type);
    const auto& videos = checker.Table<FreeCoinVideoData>();
    // Lengths count as well as order: videos for arenas 1 and 3 do not match visible arenas 1, 2
    // and 3.
    checker.OfTable<FreeCoinVideoData>().Require(
        std::ranges::equal(videos, arenas, {}, &FreeCoinVideoData::ArenaType, &ArenaData::Type), "ArenaType",
        "there must be one record for each visible arena, in their order");

    for (size_t i = 0; i < arenas.size(); ++i) {
        const auto rules = checker.Of(arenas[i]);
        const int32_t trophies = arenas[i]->UnlockUserTrophyCount;
        // Position 0 must hold number 1, position 1 number 2, and so on. With 1, 2 and 4 visible,
        // the third arena is reported, as 4 is not 3.
        rules.Require(arenas[i]->IDType == static_cast<int>(i) + 1, "IsVisible",
                      "the visible arenas must run from 1 without a gap");
        // The first arena must be open from the start, and each later one must need strictly more
        // trophies: 0, 100, 250 passes, while 0, 100, 100 does not.
        rules.Require(i == 0 ? trophies == 0 : trophies > arenas[i - 1]->UnlockUserTrophyCount, "UnlockUserTrophyCount",
                      "must rise from 0");
        CheckSeries(rules, *arenas[i]);
    }
    const ArenaData* first = checker.Find<ArenaData>(ArenaType::Arena1);
    // With no visible arena at all the loop above has nothing to report, so the first arena is
    // tested by itself.
    checker.Of(first).Require(first->IsVisible, "IsVisible", "must be true");
}

}  // namespace

void CheckArenas(Checker& checker) {
    for (const WorldData* world : checker.Table<WorldData>()) CheckWorld(checker.Of(world), *world);
    // The three checks share one signature, which lets them stand in a list. A new check for
    // single arenas can be added to it if it takes the same parameters.
    for (const ArenaData* arena : checker.Table<ArenaData>())
        for (const auto check : {CheckLanes, CheckRoad, CheckPrizes}) check(checker.Of(arena), *arena);
    CheckLadder(checker);
}

}  // namespace vx
