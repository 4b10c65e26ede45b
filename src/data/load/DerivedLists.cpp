#include "data/load/DerivedLists.h"

#include "data/DataBase.h"
#include "data/arenas/ArenaData.h"
#include "data/shared/Lookup.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleData.h"

namespace vx {

namespace {

constexpr int32_t VehicleMissionSeed = 1;

template <class Item>
std::vector<const ItemData*> Pointers(const std::vector<Item>& items) {
    std::vector<const ItemData*> pointers;
    for (const Item& item : items) pointers.push_back(&item);
    return pointers;
}

}  // namespace

DerivedLists::DerivedLists(const DataBase& database)
    : Arenas(Filtered(database.GetDatas<ArenaData>(), &ArenaData::IsVisible)),
      Vehicles(Filtered(database.GetDatas<VehicleData>(), &VehicleData::Enabled)),
      LeagueTiers(Filtered(database.GetDatas<LeagueTierData>(), &TierData::IsAvailable)),
      ClanLeagueTiers(Filtered(database.GetDatas<ClanLeagueTierData>(), &TierData::IsAvailable)) {
    std::ranges::stable_sort(Arenas, {}, &ArenaData::Type);
    std::ranges::stable_sort(Vehicles, {}, &VehicleData::GetSortIndex);

    const VehicleItemData& items = *database.GetDatas<VehicleItemData>().front();
    Items = {{VehicleItemType::Color, Pointers(items.Colors)},
             {VehicleItemType::Vinyl, Pointers(items.Vinyls)},
             {VehicleItemType::NitroFX, Pointers(items.NitroFXs)},
             {VehicleItemType::Wheel, Pointers(items.Wheels)}};

    SeededRandom rand(VehicleMissionSeed);
    for (const VehicleData* vehicle : Vehicles)
        for (const VehicleMissionData* slot : database.GetDatas<VehicleMissionData>())
            VehicleMissions[vehicle->Type].push_back(slot->CreateMission(rand, vehicle->Type));
}

}  // namespace vx
