/// A car's ranks, stats, items and fuel. The first argument is the car, except when an item is sold.
#include "backend/commands/Command.h"
#include "backend/game/Fuel.h"
#include "data/GeneralData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx::backend {
namespace {

using enum ServerError;

/// From this level index on, a video no longer pays for a stat.
constexpr int FirstLevelWithoutVideo = 5;

VehicleSaveData CarOf(Player& player, const Arguments& args) {
    return player.GetOwnedVehicle(args.As<VehicleType>(1), VehicleNotFound);
}

/// The client names the rank that it sees, so that a double click cannot buy two.
void RaiseRank(Player& player, VehicleSaveData vehicle, int32_t seenRankIndex, ServerError otherwise) {
    Require(vehicle.RankIdx == seenRankIndex && vehicle.IsUpgradeable(), otherwise);
    ++vehicle.RankIdx;
    vehicle.BlueprintAmount -= vehicle.GetVehicleLevelData()->BluePrintAmount;
    player.Save(vehicle);
}

/// The popup's upgrade and the garage's rank-up are two ways to the same level, at the same price.
void BuyRank(Player& player, const Arguments& args, ServerError otherwise) {
    const VehicleSaveData vehicle = CarOf(player, args);
    RaiseRank(player, vehicle, args.Int(2), otherwise);
    player.Charge(vehicle.GetVehicleLevelData()->Price);
}

// Differs from RankUpVehicle only in the error that a refusal carries.
void UpgradeVehicle(Player& player, const Arguments& args) {
    BuyRank(player, args, VehicleNotUpgradeable);
}

void RankUpVehicle(Player& player, const Arguments& args) {
    BuyRank(player, args, VehicleRankUpFailed);
}

// Returns a reference into the given vehicle, so raising the level changes the row that the caller
// then saves. The default case also catches numbers that name no stat, since Arguments::As lets
// any number through.
int32_t& LevelOf(VehicleSaveData& vehicle, StatType stat) {
    switch (stat) {
        case StatType::POWER: return vehicle.PowerLvlIdx;
        case StatType::HANDLING: return vehicle.HandlingLvlIdx;
        case StatType::REACTION: return vehicle.ReactionLvlIdx;
        case StatType::NITRO: return vehicle.NitroLvlIdx;
        default: throw Refusal(VehicleUpgradeStatFailed);
    }
}

void UpgradeVehicleStat(Player& player, const Arguments& args) {
    VehicleSaveData vehicle = CarOf(player, args);
    const auto stat = args.As<StatType>(2);
    int32_t& level = LevelOf(vehicle, stat);
    // The client sends the level that it sees, as with ranks. At level 2 a request naming 2 raises
    // it to 3, and a repeat that still names 2 is refused.
    Require(level == args.Int(3) && !vehicle.IsStatRankLimitReached(stat), VehicleUpgradeStatFailed);
    // A video replaces the payment for level indices 0 to 4. From 5 on the flag leads to a
    // refusal, not to a charge.
    if (args.Flag(4))
        Require(level < FirstLevelWithoutVideo, VehicleUpgradeStatFailed);
    else
        player.Charge(Present(vehicle.GetVehicleData()->GetVehicleClassData()->GetStatUpgradePrice(level),
                              VehicleUpgradeStatFailed));
    // Has to follow the price lookup: level is a reference into the vehicle, and the price is that
    // of the level being left.
    ++level;
    player.Save(vehicle);
}

// An item takes two arguments in a row, its kind and then its id. Position 2 therefore reads p2
// and p3, after the car; position 1 reads p1 and p2, which leaves p3 for the count of a sale.
const ItemData& ItemAt(const Arguments& args, int kindPosition) {
    return Present(
        VehicleItemData::GetVehicleItemData(args.As<VehicleItemType>(kindPosition), args.Int(kindPosition + 1)),
        VehicleItemNotFound);
}

VehicleItemSaveData OwnershipOf(Player& player, const VehicleSaveData& vehicle, const ItemData& item) {
    return player.Get<VehicleItemSaveData>(vehicle.Type, item.VehicleItemType, item.Id);
}

// Takes the vehicle by value, so the caller's copy keeps its old items. The row that counts is the
// one saved here, and a caller should not save its own copy afterwards.
void Fit(Player& player, VehicleSaveData vehicle, const ItemData& item) {
    VehicleItemData::GetNewItemsId(item.VehicleItemType, vehicle.Items1, vehicle.Items2, item.Id);
    player.Save(vehicle);
}

void BuyVehicleItem(Player& player, const Arguments& args) {
    const VehicleSaveData vehicle = CarOf(player, args);
    const ItemData& item = ItemAt(args, 2);
    const VehicleItemSaveData ownership = OwnershipOf(player, vehicle, item);
    Require(item.IsAvaliableForVehicle(vehicle.Type) && !ownership.IsOwned(), VehicleEquipItemFailed);
    // The install price depends on the class of the car, so the same item can cost differently on
    // another one.
    player.Charge(item.GetInstallPrice(vehicle.GetVehicleData()->ClassType));
    player.Save(ownership);
    Fit(player, vehicle, item);
}

void EquipVehicleItem(Player& player, const Arguments& args) {
    const VehicleSaveData vehicle = CarOf(player, args);
    const ItemData& item = ItemAt(args, 2);
    // Equipping is free, but only for an item already owned on this car: ownership is kept per
    // vehicle, so buying an item for one car does not unlock it for the next.
    Require(OwnershipOf(player, vehicle, item).IsOwned(), VehicleEquipItemFailed);
    Fit(player, vehicle, item);
}

void SellVehicleItem(Player& player, const Arguments& args) {
    const ItemData& item = ItemAt(args, 1);
    const int32_t count = args.Int(3);
    // The count must be positive because it is negated below: -3 would add three blueprints
    // instead of taking them. With a balance of 5, selling 3 leaves 2, and selling 6 is refused.
    Require(count > 0 && player.Balance(item.GetBluePrintCurreny()) >= count, VehicleItemNotFound);
    player.Give(item.GetBluePrintCurreny(), -count);
    player.Award(ServerRewardReason::SellVehicleItemReward, item.GetSellReward(count));
}

void VehicleStartRefill(Player& player, const Arguments& args) {
    VehicleSaveData vehicle = CarOf(player, args);
    Fuel::StartRefill(vehicle, player.Now());
    player.Save(vehicle);
}

void VehicleEnergyRefillVideo(Player& player, const Arguments& args) {
    VehicleSaveData vehicle = CarOf(player, args);
    // StartRefill comes first, so that the skip is taken from the time that it leaves in
    // NextFuelTime.
    Fuel::StartRefill(vehicle, player.Now());
    vehicle.NextFuelTime = vehicle.NextFuelTime.AddMinutes(-GeneralData::GetData()->FuelRefillVideoSkipMinutes);
    // If the skip were 10 minutes, a car with 8 to wait would be filled at once, while one with 15
    // to wait would keep 5.
    if (vehicle.NextFuelTime <= player.Now()) Fuel::Fill(vehicle);
    player.Save(vehicle);
}

void VehicleEnergyRefillPaid(Player& player, const Arguments& args) {
    VehicleSaveData vehicle = CarOf(player, args);
    // The price is worked out from the car's state at this moment, so it must be read before Fill
    // changes that state.
    player.Charge(vehicle.GetFuelRefillPrice(player.Now()));
    Fuel::Fill(vehicle);
    player.Save(vehicle);
}

}  // namespace

std::vector<Command> GarageCommands() {
    using enum ServerCmd;
    // FindCommand looks commands up by id, so the order of this list does not matter, but a
    // handler left out of it cannot be reached.
    return {{user_upgradeVehicle, UpgradeVehicle},
            {user_rankUpVehicle, RankUpVehicle},
            {user_upgradeVehicleStat, UpgradeVehicleStat},
            {user_buyVehicleItem, BuyVehicleItem},
            {user_equipVehicleItem, EquipVehicleItem},
            {user_sellVehicleItem, SellVehicleItem},
            {user_vehicleStartRefill, VehicleStartRefill},
            {user_vehicleEnergyRefillVideo, VehicleEnergyRefillVideo},
            {user_vehicleEnergyRefillPaid, VehicleEnergyRefillPaid}};
}

}  // namespace vx::backend
