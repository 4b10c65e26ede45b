/// The sorted and generated lists that queries hand out. They are built once, with their registry, so that the
/// client's and the local server's threads only ever read.
#pragma once

#include <vector>

#include "data/missions/MissionDifficultyData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

class DataBase;
struct ArenaData;
struct ClanLeagueTierData;
struct LeagueTierData;

struct DerivedLists {
    explicit DerivedLists(const DataBase& database);
    static const DerivedLists& Current();

    std::vector<const ArenaData*> Arenas;
    std::vector<const VehicleData*> Vehicles;
    std::vector<const LeagueTierData*> LeagueTiers;
    std::vector<const ClanLeagueTierData*> ClanLeagueTiers;
    VehicleItemData::ItemsByKind Items;
    VehicleMissionData::MissionsByVehicle VehicleMissions;
};

}  // namespace vx
