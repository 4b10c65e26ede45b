/*
 * Filters the database's tables down to the visible, enabled or available records, sorts the
 * arenas and vehicles, and generates each vehicle's missions.
 */
#include "data/load/DerivedLists.h"

#include "data/DataBase.h"
#include "data/arenas/ArenaData.h"
#include "data/shared/Lookup.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleData.h"

namespace vx {

namespace {

// Fixed, so that the same data gives the same missions at every start.
constexpr int32_t VehicleMissionSeed = 1;

}  // namespace

DerivedLists::DerivedLists(const DataBase& database)
    : Arenas(Filtered(database.GetDatas<ArenaData>(), &ArenaData::IsVisible)),
      Vehicles(Filtered(database.GetDatas<VehicleData>(), &VehicleData::Enabled)),
      LeagueTiers(Filtered(database.GetDatas<LeagueTierData>(), &TierData::IsAvailable)),
      ClanLeagueTiers(Filtered(database.GetDatas<ClanLeagueTierData>(), &TierData::IsAvailable)),
      Items(database.GetDatas<VehicleItemData>().front()->ListItems()) {
    std::ranges::stable_sort(Arenas, {}, &ArenaData::Type);
    std::ranges::stable_sort(Vehicles, {}, &VehicleData::GetSortIndex);

    // One generator runs through all vehicles in turn, so the missions depend on the sorted order
    // and the sort must come first. Adding a vehicle or a mission slot can change the missions of
    // the vehicles after it.
    SeededRandom rand(VehicleMissionSeed);
    for (const VehicleData* vehicle : Vehicles)
        for (const VehicleMissionData* slot : database.GetDatas<VehicleMissionData>())
            VehicleMissions[vehicle->Type].push_back(slot->CreateMission(rand, vehicle->Type));
}

}  // namespace vx
