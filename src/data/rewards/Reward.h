/// A grant of goods: amounts of currencies, blueprints of cars and blueprints of customisation items.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "data/economy/CurrencyType.h"
#include "data/vehicles/VehicleType.h"

namespace vx {

struct CurrencyData;
struct ItemData;
struct RandomReward;
struct VehicleData;

struct CurrencyReward {
    CurrencyType Type = CurrencyType::None;
    int32_t Amount = 0;  ///< Trophies may be negative.

    void Add(const CurrencyReward& other);
    const CurrencyData* GetCurrencyData() const;
    /// Whether the player's tables hold this currency.
    bool IsSaveable() const;
    /// Trophies sort before every other currency.
    int GetSortIndex() const;
    bool operator==(const CurrencyReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(CurrencyReward, (), (Type, Amount))

struct VehicleReward {
    vx::VehicleType VehicleType = vx::VehicleType::None;
    int32_t BlueprintAmount = 0;

    void Add(const VehicleReward& other);
    const VehicleData* GetVehicleData() const;
    bool operator==(const VehicleReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleReward, (), (VehicleType, BlueprintAmount))

struct VehicleItemBlueprintReward {
    vx::VehicleItemType VehicleItemType = vx::VehicleItemType::None;
    int32_t ItemId = 0;
    int32_t Amount = 0;

    void Add(const VehicleItemBlueprintReward& other);
    const ItemData* GetItemData() const;
    bool operator==(const VehicleItemBlueprintReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(VehicleItemBlueprintReward, (), (VehicleItemType, ItemId, Amount))

/// Adding merges entries of the same goods and ignores those of type None.
struct Reward {
    std::vector<CurrencyReward> Currencies;
    std::vector<VehicleReward> Vehicles;
    std::vector<VehicleItemBlueprintReward> VehicleItemBlueprints;

    void AddCurrency(CurrencyType type, int32_t amount) { AddCurrency({type, amount}); }
    void AddVehicle(VehicleType type, int32_t amount) { AddVehicle({type, amount}); }
    void AddVehicleItemBlueprint(VehicleItemType kind, int32_t itemId, int32_t amount) {
        AddVehicleItemBlueprint({kind, itemId, amount});
    }
    void AddCurrency(CurrencyReward entry);
    void AddVehicle(VehicleReward entry);
    void AddVehicleItemBlueprint(VehicleItemBlueprintReward entry);
    void AddCurrencies(const std::vector<CurrencyReward>& entries);
    void AddVehicles(const std::vector<VehicleReward>& entries);
    void AddVehicleItemBlueprints(const std::vector<VehicleItemBlueprintReward>& entries);
    void AddReward(const Reward& other);
    void SetCurrency(CurrencyType type, int32_t amount);

    int32_t GetCurrency(CurrencyType type) const;
    int32_t GetVehicleRewardCount(VehicleType type) const;
    bool HasVehicleReward() const { return !Vehicles.empty(); }

    /// The number of entries. One index runs over all of them: currencies, then cars, then items;
    /// each getter gives null for an index outside its own list.
    int GetRewardCount() const;
    const CurrencyReward* GetCurrencyRewardByIndex(int index) const;
    const VehicleReward* GetVehicleRewardByIndex(int index) const;
    const VehicleItemBlueprintReward* GetVehicleItemBlueprintRewardByIndex(int index) const;

    /// Products are taken in single precision and halves go to the even neighbour, as on the server.
    void MultiplyBlueprints(float mul);
    void MultiplyCurrency(CurrencyType type, float mul);
    void MultiplyCurrencies(float mul, const std::vector<CurrencyType>& exceptCurrencies = {});

    /// A table that gives one of this reward's currencies.
    RandomReward ToRandomReward() const;
    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (Currencies, Vehicles, VehicleItemBlueprints))

/// What the roll of a random table returns.
using IngameReward = Reward;

}  // namespace vx
