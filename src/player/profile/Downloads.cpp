// Which content bundles the player's progress needs.
#include "core/plain/ListUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "data/client/BundleData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "player/LocalUserData.h"

namespace vx {
namespace {

/// The bundles that are not loaded, each once, in the order in which they were asked for.
struct MissingBundles {
    // An empty name is passed over before the host is asked.
    void AddBundle(const std::string& name) {
        if (!name.empty() && !PlayerNeeds::Host->IsAssetBundleLoaded(name)) ListUtils::AddUnique(Names, name);
    }
    void AddAssets(const std::vector<AssetData>& assets) {
        for (const AssetData& asset : assets) AddBundle(asset.AssetBundleName);
    }

    std::vector<std::string> Names;
};

}  // namespace

// Gathers all the names first and then shows one prompt for them, or none when nothing is missing.
// There is no wait while gathering, so the list reflects a single state of the profile. The cars
// in extraVehicles are added whether or not the player owns them.
Task<> LocalUserData::DownloadNeededAssets(bool needAllItems, std::vector<Ref<VehicleSaveData>> extraVehicles) {
    MissingBundles missing;
    for (const BundleData* bundle : BundleData::GetDatas())
        if (bundle->Android_Type == BundleType::FirstLaunch) missing.AddBundle(ToString(bundle->ID));
    // A world without data is skipped, and only unlocked arenas ask for their road segments.
    // Arenas that share a world add its bundles once.
    for (const ArenaData* arena : ArenaData::GetDatas())
        if (const WorldData* world = WorldData::GetData(arena->WorldType);
            world && IsArenaUnlocked(GetArena(arena->Type)))
            missing.AddAssets(world->RoadSegments);
    for (const VehicleData* car : VehicleData::GetDatas())
        if (const auto row = GetVehicle(car->Type); row->IsOwned()) missing.AddAssets(row->GetFirstAssets());
    for (const auto& row : extraVehicles) missing.AddAssets(row->GetFirstAssets());
    // This takes the items of every kind, owned or not, so it can make the list much longer.
    if (needAllItems)
        for (const auto& [kind, items] : VehicleItemData::GetAllItems())
            for (const ItemData* item : items) missing.AddAssets(item->GetAssetDatas());

    if (!missing.Names.empty()) co_await PlayerNeeds::Prompts->ShowDownloadAssetsPopup(std::move(missing.Names));
}

}  // namespace vx
