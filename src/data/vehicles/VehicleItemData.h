/// The customisation items (paints, vinyls, nitro effects, wheels), their prices, and how a car's fitted items
/// are packed into one number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/rewards/Price.h"

namespace vx {

class SeededRandom;

struct ItemData {
    using ItemRarity = vx::ItemRarity;

    int32_t Id = 0;  ///< 1 to 255 within its kind.
    vx::VehicleItemType VehicleItemType = vx::VehicleItemType::None;
    ItemRarity Rarity = ItemRarity::Common;
    AssetData GUIIcon;
    bool NeedVehicleExceptions = false;
    std::vector<VehicleType> onlyForThisVehicles;
    std::vector<VehicleType> exceptVehicles;

    explicit ItemData(vx::VehicleItemType kind = vx::VehicleItemType::None) : VehicleItemType(kind) {}
    virtual ~ItemData() = default;

    virtual std::vector<AssetData> GetAssetDatas() const { return {GUIIcon}; }
    bool IsAvaliableForVehicle(VehicleType vehicle) const;
    CurrencyType GetBluePrintCurreny() const;
    /// The price for the class, followed by one blueprint of this item.
    Price GetInstallPrice(VehicleClassType vehicleClass) const;
    Reward GetSellReward(int count) const;
    /// With a colour tag.
    std::string GetRarityName() const;
    /// The name of its kind.
    std::string GetGeneralName() const;
};
BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (Id, VehicleItemType, Rarity, GUIIcon, NeedVehicleExceptions, onlyForThisVehicles,
                       exceptVehicles))

struct VehicleColorData : ItemData {
    Color32 Color;
    Color32 BackgroundColor;  ///< The paint's second tone.

    VehicleColorData() : ItemData(vx::VehicleItemType::Color) {}
};
BOOST_DESCRIBE_STRUCT(VehicleColorData, (ItemData), (Color, BackgroundColor))

struct VehicleVinylData : ItemData {
    AssetData VinylTexture;  ///< Nameless for the bare paint.

    VehicleVinylData() : ItemData(vx::VehicleItemType::Vinyl) {}
    std::vector<AssetData> GetAssetDatas() const override { return {GUIIcon, VinylTexture}; }
};
BOOST_DESCRIBE_STRUCT(VehicleVinylData, (ItemData), (VinylTexture))

struct VehicleNitroFXData : ItemData {
    VehicleNitroFXData() : ItemData(vx::VehicleItemType::NitroFX) {}
};
BOOST_DESCRIBE_STRUCT(VehicleNitroFXData, (ItemData), ())

struct VehicleWheelData : ItemData {
    AssetData WheelPrefab;

    VehicleWheelData() : ItemData(vx::VehicleItemType::Wheel) {}
    std::vector<AssetData> GetAssetDatas() const override { return {GUIIcon, WheelPrefab}; }
};
BOOST_DESCRIBE_STRUCT(VehicleWheelData, (ItemData), (WheelPrefab))

/// The price of fitting an item of one kind and rarity to a car of one class.
struct VehicleItemPrice {
    vx::VehicleClassType VehicleClassType = vx::VehicleClassType::None;
    vx::VehicleItemType VehicleItemType = vx::VehicleItemType::None;
    vx::ItemRarity ItemRarity = vx::ItemRarity::None;
    vx::Price Price;
};
BOOST_DESCRIBE_STRUCT(VehicleItemPrice, (), (VehicleClassType, VehicleItemType, ItemRarity, Price))

struct VehicleItemData : ISingleData<VehicleItemData> {
    using ItemsByKind = std::map<VehicleItemType, std::vector<const ItemData*>>;

    std::vector<VehicleColorData> Colors;
    std::vector<VehicleVinylData> Vinyls;
    std::vector<VehicleNitroFXData> NitroFXs;
    std::vector<VehicleWheelData> Wheels;
    // The game prices by `InstallPrices`, not by these nine.
    Price ClassA_Rarity1_InstallPrice;
    Price ClassA_Rarity2_InstallPrice;
    Price ClassA_Rarity3_InstallPrice;
    Price ClassB_Rarity1_InstallPrice;
    Price ClassB_Rarity2_InstallPrice;
    Price ClassB_Rarity3_InstallPrice;
    Price ClassC_Rarity1_InstallPrice;
    Price ClassC_Rarity2_InstallPrice;
    Price ClassC_Rarity3_InstallPrice;
    std::vector<VehicleItemPrice> InstallPrices;
    Reward Rarity1_SellReward;
    Reward Rarity2_SellReward;
    Reward Rarity3_SellReward;

    ItemsByKind ListItems() const;
    /// `ListItems` of the table in use.
    static const ItemsByKind& GetAllItems();
    /// Empty for a kind that has no items.
    static const std::vector<const ItemData*>& GetItemDatas(VehicleItemType kind);
    /// The item with `id`, else the one with `defaultId`, else null.
    static const ItemData* GetVehicleItemData(VehicleItemType kind, int id, int defaultId = 0);
    static std::vector<const ItemData*> GetAllItemDataByRarityAndType(ItemRarity rarity, VehicleItemType kind);
    static std::vector<const ItemData*> GetAllItemDataByRarity(ItemRarity rarity);
    /// One of the items of that kind that fit the car; null, and no draw, when none does.
    static const ItemData* GetRandomItem(VehicleType vehicle, VehicleItemType kind, SeededRandom& rand);

    static CurrencyType GetBlueprintCurrency(VehicleItemType kind, int id);
    static const Price* GetInstallPrice(VehicleClassType vehicleClass, ItemRarity rarity, VehicleItemType kind);
    static const Reward& GetSellReward(ItemRarity rarity);

    static std::string GetRarityName(ItemRarity rarity, bool colorCoded);
    static std::string GetVehicleItemTypeName(VehicleItemType kind);
    /// A hint at where such an item is found.
    static std::string GetVehicleItemFindString(VehicleItemType kind, ItemRarity rarity);

    /// `items1` holds one id a byte, from the lowest: paint, vinyl, nitro effect, wheel. `items2` holds nothing.
    static int GetItemId(VehicleItemType kind, int64_t items1, int64_t items2);
    static void GetNewItemsId(VehicleItemType kind, int64_t& items1, int64_t& items2, int id);
};
BOOST_DESCRIBE_STRUCT(VehicleItemData, (),
                      (Colors, Vinyls, NitroFXs, Wheels, ClassA_Rarity1_InstallPrice, ClassA_Rarity2_InstallPrice,
                       ClassA_Rarity3_InstallPrice, ClassB_Rarity1_InstallPrice, ClassB_Rarity2_InstallPrice,
                       ClassB_Rarity3_InstallPrice, ClassC_Rarity1_InstallPrice, ClassC_Rarity2_InstallPrice,
                       ClassC_Rarity3_InstallPrice, InstallPrices, Rarity1_SellReward, Rarity2_SellReward,
                       Rarity3_SellReward))

}  // namespace vx
