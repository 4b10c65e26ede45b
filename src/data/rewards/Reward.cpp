/*
 * Maintains the three lists of a grant and the arithmetic on them. Every Add method ends in Merge,
 * which sums amounts under a key and appends an entry when the key is new, so existing entries
 * keep their position. Sums are taken in 64 bits and then wrapped to 32, while scaling goes
 * through single precision and rounding. The lists are public, so they can also be filled without
 * merging, and Total therefore adds up duplicates instead of stopping at the first.
 */
#include "data/rewards/Reward.h"

#include "base/Math.h"
#include "data/economy/CurrencyData.h"
#include "data/rewards/RandomReward.h"
#include "data/shared/Lookup.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx {

namespace {

constexpr int TrophiesSortIndex = -4000;

template <class Entry>
void Merge(std::vector<Entry>& entries, const Entry& added, auto keyOf) {
    bool merged = false;
    for (Entry& entry : entries) {
        if (std::invoke(keyOf, entry) != std::invoke(keyOf, added)) continue;
        entry.Add(added);
        merged = true;
    }
    if (!merged) entries.push_back(added);
}

/// The amounts of the entries of that kind, added up.
template <class Entry, class Kind>
int32_t Total(const std::vector<Entry>& entries, Kind Entry::* kindOf, Kind kind, int32_t Entry::* amountOf) {
    int64_t sum = 0;
    for (const Entry& entry : entries)
        if (entry.*kindOf == kind) sum += entry.*amountOf;
    // Wrapped once at the end, so large positive and negative amounts can cancel out first.
    return Wrap32(sum);
}

void Scale(int32_t& amount, float mul) {
    // With a factor of 0.5, an amount of 5 gives 2.5 and ends as 2, while 7 gives 3.5 and ends as
    // 4.
    amount = RoundToInt(static_cast<float>(amount) * mul);
}

}  // namespace

void CurrencyReward::Add(const CurrencyReward& other) {
    Amount = Wrap32(int64_t{Amount} + other.Amount);
}

const CurrencyData* CurrencyReward::GetCurrencyData() const {
    return CurrencyData::GetData(Type);
}

bool CurrencyReward::IsSaveable() const {
    const CurrencyData* currency = GetCurrencyData();
    // A currency without data counts as not saveable.
    return currency && currency->IsSaveableToDatabase;
}

int CurrencyReward::GetSortIndex() const {
    return Type == CurrencyType::Trophies ? TrophiesSortIndex : ToInt(Type);
}

void VehicleReward::Add(const VehicleReward& other) {
    BlueprintAmount = Wrap32(int64_t{BlueprintAmount} + other.BlueprintAmount);
}

const VehicleData* VehicleReward::GetVehicleData() const {
    return VehicleData::GetData(VehicleType);
}

void VehicleItemBlueprintReward::Add(const VehicleItemBlueprintReward& other) {
    Amount = Wrap32(int64_t{Amount} + other.Amount);
}

const ItemData* VehicleItemBlueprintReward::GetItemData() const {
    return VehicleItemData::GetVehicleItemData(VehicleItemType, ItemId);
}

void Reward::AddCurrency(CurrencyReward entry) {
    if (entry.Type != CurrencyType::None) Merge(Currencies, entry, &CurrencyReward::Type);
}

void Reward::AddVehicle(VehicleReward entry) {
    if (entry.VehicleType != VehicleType::None) Merge(Vehicles, entry, &VehicleReward::VehicleType);
}

void Reward::AddVehicleItemBlueprint(VehicleItemBlueprintReward entry) {
    if (entry.VehicleItemType == VehicleItemType::None) return;
    // Type and id together identify an item, so the same id under two types makes two entries.
    Merge(VehicleItemBlueprints, entry, [](const auto& each) { return std::pair(each.VehicleItemType, each.ItemId); });
}

void Reward::AddCurrencies(const std::vector<CurrencyReward>& entries) {
    for (const auto& entry : entries) AddCurrency(entry);
}

void Reward::AddVehicles(const std::vector<VehicleReward>& entries) {
    for (const auto& entry : entries) AddVehicle(entry);
}

void Reward::AddVehicleItemBlueprints(const std::vector<VehicleItemBlueprintReward>& entries) {
    for (const auto& entry : entries) AddVehicleItemBlueprint(entry);
}

void Reward::AddReward(const Reward& other) {
    AddCurrencies(other.Currencies);
    AddVehicles(other.Vehicles);
    AddVehicleItemBlueprints(other.VehicleItemBlueprints);
}

// Overwrites the first entry of the currency instead of adding to it. Unlike AddCurrency, it does
// not filter out the type None.
void Reward::SetCurrency(CurrencyType type, int32_t amount) {
    const auto entry = std::ranges::find(Currencies, type, &CurrencyReward::Type);
    if (entry != Currencies.end())
        entry->Amount = amount;
    else
        Currencies.push_back({type, amount});
}

int32_t Reward::GetCurrency(CurrencyType type) const {
    return Total(Currencies, &CurrencyReward::Type, type, &CurrencyReward::Amount);
}

int32_t Reward::GetVehicleRewardCount(VehicleType type) const {
    return Total(Vehicles, &VehicleReward::VehicleType, type, &VehicleReward::BlueprintAmount);
}

int Reward::GetRewardCount() const {
    return static_cast<int>(Currencies.size() + Vehicles.size() + VehicleItemBlueprints.size());
}

const CurrencyReward* Reward::GetCurrencyRewardByIndex(int index) const {
    return ElementAt(Currencies, index);
}

const VehicleReward* Reward::GetVehicleRewardByIndex(int index) const {
    return ElementAt(Vehicles, index - std::ssize(Currencies));
}

const VehicleItemBlueprintReward* Reward::GetVehicleItemBlueprintRewardByIndex(int index) const {
    // With two currencies and three cars, index 4 is the third car and index 5 the first item. The
    // signed sizes let an index that is too small go negative instead of wrapping to a huge one.
    return ElementAt(VehicleItemBlueprints, index - std::ssize(Currencies) - std::ssize(Vehicles));
}

void Reward::MultiplyBlueprints(float mul) {
    // Not just a shortcut: a float cannot hold every integer above 16777216, so even a factor of 1
    // could alter a large amount.
    if (mul == 1) return;
    // Cars only; the blueprints of items keep their amounts.
    for (VehicleReward& entry : Vehicles) Scale(entry.BlueprintAmount, mul);
}

void Reward::MultiplyCurrency(CurrencyType type, float mul) {
    if (mul == 1) return;
    for (CurrencyReward& entry : Currencies)
        if (entry.Type == type) Scale(entry.Amount, mul);
}

void Reward::MultiplyCurrencies(float mul, const std::vector<CurrencyType>& exceptCurrencies) {
    for (CurrencyReward& entry : Currencies)
        if (std::ranges::count(exceptCurrencies, entry.Type) == 0) Scale(entry.Amount, mul);
}

RandomReward Reward::ToRandomReward() const {
    // The default method picks one entry by weight, and all weigh the same, so three currencies
    // have a third each. Equal bounds fix the amount. Cars and items are not carried over.
    RandomReward table{.MaxItemCount = 1};
    for (const auto& [type, amount] : Currencies)
        table.Chances.push_back({.CurrencyType = type, .Chance = 100, .MinimumValue = amount, .MaximumValue = amount});
    return table;
}

}  // namespace vx
