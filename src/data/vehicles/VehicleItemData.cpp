/*
 * Answers questions about customisation items: which ones fit a car, what fitting costs, what they
 * sell for and what they are called. Item lookups go through a map from kind to item pointers,
 * built by ListItems and read from the current derived lists, while prices and sell rewards come
 * straight from the loaded table. An item's own methods hand its kind, id and rarity to the static
 * ones. Blueprint currencies, type names and packed ids share one zero-based index of the kind, so
 * reordering the kinds would change all three.
 */
#include "data/vehicles/VehicleItemData.h"

#include "core/plain/ListUtils.h"
#include "data/load/DerivedLists.h"
#include "data/shared/Lookup.h"
#include "data/texts/LocalizationData.h"

namespace vx {

namespace {

constexpr int FirstBlueprintCurrency = 2000;
// Gives each kind its own block: colours count from 2000, vinyls from 2500, nitro effects from
// 3000 and wheels from 3500. An id of 500 or more would run into the next kind's block.
constexpr int BlueprintCurrenciesPerKind = 500;

/// The place of a kind among the four, which is both its byte of the packed items and its block of currencies.
std::optional<int> KindIndex(VehicleItemType kind) {
    // The range test relies on the four kinds having consecutive values; None and MAX fall outside
    // it and get no index.
    if (kind < VehicleItemType::Color || kind > VehicleItemType::Wheel) return std::nullopt;
    return ToInt(kind) - ToInt(VehicleItemType::Color);
}

// The pointers lead into the vector's own elements, so they hold only as long as that vector is
// neither resized nor destroyed.
template <class Item>
std::vector<const ItemData*> Pointers(const std::vector<Item>& items) {
    std::vector<const ItemData*> pointers;
    for (const Item& item : items) pointers.push_back(&item);
    return pointers;
}

}  // namespace

bool ItemData::IsAvaliableForVehicle(VehicleType vehicle) const {
    // The flag governs both lists: while it is off, they are ignored even if filled.
    if (!NeedVehicleExceptions) return true;
    // A filled list of allowed cars decides alone, and exceptVehicles is then not looked at.
    if (!onlyForThisVehicles.empty()) return std::ranges::count(onlyForThisVehicles, vehicle) > 0;
    return std::ranges::count(exceptVehicles, vehicle) == 0;
}

CurrencyType ItemData::GetBluePrintCurreny() const {
    return VehicleItemData::GetBlueprintCurrency(VehicleItemType, Id);
}

Price ItemData::GetInstallPrice(VehicleClassType vehicleClass) const {
    Price price;
    // With no row for this class, rarity and kind, the price is the one blueprint alone.
    if (const Price* row = VehicleItemData::GetInstallPrice(vehicleClass, Rarity, VehicleItemType))
        price.Currencies = row->Currencies;
    price.AddCurrency(GetBluePrintCurreny(), 1);
    return price;
}

Reward ItemData::GetSellReward(int count) const {
    Reward reward = VehicleItemData::GetSellReward(Rarity);
    reward.MultiplyCurrencies(static_cast<float>(count));
    return reward;
}

std::string ItemData::GetRarityName() const {
    return VehicleItemData::GetRarityName(Rarity, true);
}

std::string ItemData::GetGeneralName() const {
    return VehicleItemData::GetVehicleItemTypeName(VehicleItemType);
}

VehicleItemData::ItemsByKind VehicleItemData::ListItems() const {
    // Every kind gets an entry, even when its vector is empty.
    return {{VehicleItemType::Color, Pointers(Colors)},
            {VehicleItemType::Vinyl, Pointers(Vinyls)},
            {VehicleItemType::NitroFX, Pointers(NitroFXs)},
            {VehicleItemType::Wheel, Pointers(Wheels)}};
}

const VehicleItemData::ItemsByKind& VehicleItemData::GetAllItems() {
    return DerivedLists::Current().Items;
}

const std::vector<const ItemData*>& VehicleItemData::GetItemDatas(VehicleItemType kind) {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<const ItemData*> none;
    const auto found = GetAllItems().find(kind);
    return found != GetAllItems().end() ? found->second : none;
}

const ItemData* VehicleItemData::GetVehicleItemData(VehicleItemType kind, int id, int defaultId) {
    // Ids start at 1, so with the usual defaultId of 0 an unknown id ends in null.
    const ItemData* item = FindBy(GetItemDatas(kind), &ItemData::Id, id);
    return item ? item : FindBy(GetItemDatas(kind), &ItemData::Id, defaultId);
}

std::vector<const ItemData*> VehicleItemData::GetAllItemDataByRarityAndType(ItemRarity rarity, VehicleItemType kind) {
    return Filtered(GetItemDatas(kind), [rarity](const ItemData* item) { return item->Rarity == rarity; });
}

std::vector<const ItemData*> VehicleItemData::GetAllItemDataByRarity(ItemRarity rarity) {
    std::vector<const ItemData*> matches;
    // The map is ordered by kind, so the matches come out as colours, vinyls, nitro effects,
    // wheels, each in table order.
    for (const auto& [kind, items] : GetAllItems())
        for (const ItemData* item : items)
            if (item->Rarity == rarity) matches.push_back(item);
    return matches;
}

const ItemData* VehicleItemData::GetRandomItem(VehicleType vehicle, VehicleItemType kind, SeededRandom& rand) {
    auto items =
        Filtered(GetItemDatas(kind), [vehicle](const ItemData* item) { return item->IsAvaliableForVehicle(vehicle); });
    // The whole filtered list is shuffled and its first item taken, so what a given seed yields
    // depends on which items fit and on their order.
    ListUtils::Shuffle(items, rand);
    return items.empty() ? nullptr : items.front();
}

CurrencyType VehicleItemData::GetBlueprintCurrency(VehicleItemType kind, int id) {
    const auto index = KindIndex(kind);
    if (!index) return CurrencyType::None;
    // Vinyl 7 has index 1 and gets 7 + 2000 + 500 = 2507. The sum is made in 64 bits, so a very
    // large id cannot overflow before Wrap32.
    return static_cast<CurrencyType>(
        Wrap32(int64_t{id} + FirstBlueprintCurrency + *index * BlueprintCurrenciesPerKind));
}

const Price* VehicleItemData::GetInstallPrice(VehicleClassType vehicleClass, ItemRarity rarity, VehicleItemType kind) {
    // The first matching row wins if several match. The result points into the table, so callers
    // must not keep it beyond the table's life.
    for (const VehicleItemPrice& row : GetData()->InstallPrices)
        if (row.VehicleClassType == vehicleClass && row.ItemRarity == rarity && row.VehicleItemType == kind)
            return &row.Price;
    return nullptr;
}

const Reward& VehicleItemData::GetSellReward(ItemRarity rarity) {
    // Any rarity other than Epic and Rare, None included, gets the Rarity1 reward.
    if (rarity == ItemRarity::Epic) return GetData()->Rarity3_SellReward;
    return rarity == ItemRarity::Rare ? GetData()->Rarity2_SellReward : GetData()->Rarity1_SellReward;
}

std::string VehicleItemData::GetRarityName(ItemRarity rarity, bool colorCoded) {
    const auto name = [colorCoded](const char* id, const char* color) {
        const std::string text = LocalizationData::GetText(id);
        return colorCoded ? fmt::format("<color=#{}>{}</color>", color, text) : text;
    };
    switch (rarity) {
        case ItemRarity::Common: return name("ItemRarity_common"_id, "aaa");
        case ItemRarity::Rare: return name("ItemRarity_rare"_id, "7a93ef");
        case ItemRarity::Epic: return name("ItemRarity_epic"_id, "6b40d4");
        // An unknown rarity gives an empty string, without even the colour tags.
        default: return {};
    }
}

std::string VehicleItemData::GetVehicleItemTypeName(VehicleItemType kind) {
    // Must stay in the order of KindIndex, which picks the entry.
    static constexpr std::array ids{"ItemType_color_name"_id, "ItemType_vinyl_name"_id, "ItemType_nitrofx_name"_id,
                                    "ItemType_wheel_name"_id};
    const auto index = KindIndex(kind);
    return index ? LocalizationData::GetText(ids[static_cast<size_t>(*index)]) : "";
}

std::string VehicleItemData::GetVehicleItemFindString(VehicleItemType, ItemRarity rarity) {
    return LocalizationData::GetText(rarity == ItemRarity::Epic ? "ItemFind_Events"_id : "ItemFind_RacingBags"_id);
}

int VehicleItemData::GetItemId(VehicleItemType kind, int64_t items1, int64_t) {
    const auto index = KindIndex(kind);
    // The shift binds before the mask. From 0x04030201 a vinyl, index 1, shifts by 8 to 0x040302
    // and the mask leaves 2.
    return index ? static_cast<int>(items1 >> (*index * 8) & 0xFF) : 0;
}

void VehicleItemData::GetNewItemsId(VehicleItemType kind, int64_t& items1, int64_t&, int id) {
    const auto index = KindIndex(kind);
    if (!index) return;
    const int shift = *index * 8;
    // Clears the kind's byte before setting it, as bits of the old id would otherwise mix with the
    // new. Putting vinyl 9 into 0x04030201 gives 0x04030001, then 0x04030901. Just the low 8 bits
    // of the id are kept, so 256 would be stored as 0.
    items1 = (items1 & ~(int64_t{0xFF} << shift)) | int64_t{id & 0xFF} << shift;
}

}  // namespace vx
