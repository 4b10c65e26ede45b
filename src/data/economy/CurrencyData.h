/// A currency's name, icons and flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/economy/CurrencyType.h"
#include "data/texts/LocalizableData.h"
#include "data/vehicles/VehicleType.h"

namespace vx {

VX_ENUM(InventoryCategory, None = 0, General = 1, Blueprints = 2, Others = 3);

/// The icon for amounts up to and including `BelowAmount`.
struct RewardIconData {
    int32_t BelowAmount = 0;
    AssetData Icon;
    float Scale = 1;
};
BOOST_DESCRIBE_STRUCT(RewardIconData, (), (BelowAmount, Icon, Scale))

/// One row of a reward's tooltip of chances.
struct TooltipChanceData {
    std::string name;
    float chance = 0;
    std::string description;
    std::optional<Color> textColor;
};

struct CurrencyData : IData<CurrencyData, CurrencyType>, LocalizableData {
    using RewardIconData = vx::RewardIconData;

    CurrencyType Type = CurrencyType::None;
    AssetData SpriteAsset;
    std::vector<RewardIconData> RewardIcons;  ///< Ascending.
    AssetData Object3D;
    bool hasIngameHUDDisplayOnDrop = false;
    bool IsVisibleInInventory = false;
    bool IsRandomItem = false;
    bool IsSaveableToDatabase = false;  ///< The player's tables hold it.
    vx::InventoryCategory InventoryCategory = vx::InventoryCategory::None;

    std::string GetDescription() const;
    RewardIconData GetRewardIconData(int amount) const;
    bool IsSoftCurrency() const { return Type == CurrencyType::Soft; }
    bool IsHardCurrency() const { return Type == CurrencyType::Hard; }
    int GetSortIndex() const { return 1000; }
    /// No currency has a list of chances.
    static std::optional<std::vector<TooltipChanceData>> GetChanceList(CurrencyType) { return std::nullopt; }

    /// The class or rarity that a random pseudo-currency draws from; None for any other.
    static VehicleClassType ConvertVehicleClass(CurrencyType type);
    static ItemRarity ConvertVehicleRarity(CurrencyType type);
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (LocalizableData),
                      (Type, SpriteAsset, RewardIcons, Object3D, hasIngameHUDDisplayOnDrop, IsVisibleInInventory,
                       IsRandomItem, IsSaveableToDatabase, InventoryCategory))

}  // namespace vx
