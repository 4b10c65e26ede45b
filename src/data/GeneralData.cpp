/*
 * Answers pricing, reward and matchmaking questions from the general balance settings, and gathers
 * the assets of the first cars. The gem price and the trophy range both scale their input to a
 * position on a balance curve and turn the curve's value into whole numbers. The asset list is
 * built by two helpers that skip assets already in it.
 */
#include "data/GeneralData.h"

#include "base/Math.h"
#include "core/plain/ListUtils.h"
#include "data/shared/Lookup.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

namespace {

// The trophy count at which the opponent curves reach their end.
constexpr float TrophyCurveSpan = 10000;

void AddItemAssets(std::vector<AssetData>& assets, const ItemData* item) {
    // Lets callers pass the result of a lookup straight in; a null item adds nothing.
    if (!item) return;
    for (const AssetData& asset : item->GetAssetDatas()) ListUtils::AddUnique(assets, asset);
}

/// An item id of 0 stands for the car's default.
void AddVehicleAssets(std::vector<AssetData>& assets, VehicleType type, int vinylId = 0, int wheelId = 0) {
    const VehicleData& vehicle = *VehicleData::GetData(type);
    for (const AssetData& asset : {vehicle.Vehicle_UI, vehicle.Vehicle_Ingame, vehicle.UICard})
        ListUtils::AddUnique(assets, asset);
    AddItemAssets(assets, vehicle.GetColor(0));
    AddItemAssets(assets, vehicle.GetVinyl(vinylId));
    AddItemAssets(assets, vehicle.GetWheel(wheelId));
}

}  // namespace

int32_t GeneralData::GetGoldPrice(int32_t coin) const {
    // Rounds up without adding to `coin` first, which could overflow. At 100 coins per gold, 101
    // coins cost 2 gold.
    return coin / GoldCoinPrice + (coin % GoldCoinPrice != 0 ? 1 : 0);
}

int32_t GeneralData::GetCoinPrice(int32_t gold) const {
    return Wrap32(int64_t{gold} * GoldCoinPrice);
}

ChestType GeneralData::GetChestRewardCycle(int playCount) const {
    // Caught before the cast below, which would turn a negative count into a huge one.
    if (playCount < 0) return ChestType::Bronze;
    return ChestRewardCycle[static_cast<size_t>(playCount) % ChestRewardCycle.size()];
}

Price GeneralData::GetGemPriceByTime(double remainingSeconds) const {
    const float t =
        InverseLerp(static_cast<float>(TimeMin), static_cast<float>(TimeMax), static_cast<float>(remainingSeconds));
    // With gems from 1 to 21, a curve value of 0.5 gives 11.
    const float gems = Lerp(static_cast<float>(GemMin), static_cast<float>(GemMax), TimeToGemConvertRatio.Evaluate(t));
    Price price;
    // At least one gem is charged, however little time is left.
    price.AddCurrency(CurrencyType::Hard, std::max(1, RoundToInt(gems)));
    return price;
}

std::pair<int, int> GeneralData::GetOpponentTrophyMinMax(int userTrophies) const {
    // 2,500 trophies read the curves at 0.25; anything above 10,000 reads them at 1, and a
    // negative count at 0.
    const float t = Clamp01(static_cast<float>(userTrophies) / TrophyCurveSpan);
    const auto bound = [&](const Curve& curve) {
        // The cast drops the fraction, so 149.9 becomes 149.
        return static_cast<int>(curve.Evaluate(t) * OpponentTrophyRange.Multiplier);
    };
    return {bound(OpponentTrophyRange.Lower), bound(OpponentTrophyRange.Upper)};
}

const BotData* GeneralData::GetBotData(int64_t id) const {
    return FindBy(BotDatas, &BotData::Id, id);
}

std::vector<AssetData> GeneralData::GetFirstBundles() const {
    std::vector<AssetData> assets;
    AddVehicleAssets(assets, FirstVehicle);
    AddVehicleAssets(assets, TutorialVehicle, TutorialVehicleVinyleId, TutorialVehicleWheelId);
    for (const VehicleType type : BotVehicles) AddVehicleAssets(assets, type);
    // The bot cars above bring only their default vinyl and wheel, so the other ones bots may use
    // are added by id.
    for (const int id : BotVehicleVinyls)
        AddItemAssets(assets, VehicleItemData::GetVehicleItemData(VehicleItemType::Vinyl, id));
    for (const int id : BotVehicleWheels)
        AddItemAssets(assets, VehicleItemData::GetVehicleItemData(VehicleItemType::Wheel, id));
    return assets;
}

}  // namespace vx
