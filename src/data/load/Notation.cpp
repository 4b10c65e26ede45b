/*
 * Turns the compact texts of the balance files into assets, colours, drops and goods. Texts are
 * split by Cut and numbers read by Number, and a number or name that does not fit ends in
 * JsonView::Fail. The goods forms share one parser: Goods gathers a comma-separated list in a
 * ComplexReward, and the overloads for Reward, Price and ChestReward then narrow that result and
 * refuse what they cannot hold.
 */
#include "data/load/Notation.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Text.h"
#include "core/plain/AssetData.h"
#include "data/rewards/ComplexReward.h"
#include "data/rewards/Price.h"
#include "data/texts/LocalizableData.h"

namespace vx {

namespace {

constexpr std::string_view BuiltInPrefix = "Resources/";

/// The text before and after the first separator; all of it and nothing when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

template <class T>
T Number(const JsonView& json, std::string_view word) {
    const auto number = text::Parse<T>(word);
    // The dereference below relies on Fail not returning.
    if (!number) json.Fail(fmt::format("\"{}\" is no number", word));
    return *number;
}

// The name is tried as a currency, a vehicle, a chest and then an item kind, so the first enum
// that knows it wins. "1 Vinyl#4" has amount 1; its name is cut at "#" into the kind Vinyl and the
// item id 4.
void AddGoods(const JsonView& json, std::string_view goods, ComplexReward& to) {
    const auto [count, name] = Cut(goods, " ");
    const auto amount = Number<int32_t>(json, count);
    const auto [kindName, itemId] = Cut(name, "#");
    if (const auto currency = EnumFromName<CurrencyType>(name))
        to.Reward.Currencies.push_back({*currency, amount});
    else if (const auto vehicle = EnumFromName<VehicleType>(name))
        to.Reward.Vehicles.push_back({*vehicle, amount});
    else if (const auto chest = EnumFromName<ChestType>(name))
        to.ChestRewards.push_back({.ChestType = *chest, .Amount = amount});
    else if (const auto kind = EnumFromName<VehicleItemType>(kindName))
        to.Reward.VehicleItemBlueprints.push_back({*kind, Number<int32_t>(json, itemId), amount});
    else
        json.Fail(fmt::format("\"{}\" is no currency, car, chest or item", name));
}

ComplexReward Goods(const JsonView& json) {
    ComplexReward goods;
    for (const std::string& entry : text::Split(json.AsString(), ',')) AddGoods(json, text::Trim(entry), goods);
    return goods;
}

}  // namespace

// "cars:Models/Van.prefab" gives the name Van, the path Models/Van.prefab and the bundle cars.
// "Icons/Coin" has no colon, so it gets the path Resources/Icons/Coin and no bundle name, which is
// how EntryOf recognises a built-in asset.
AssetData AssetAt(std::string_view reference) {
    const auto [bundle, entry] = Cut(reference, ":");
    if (entry.empty()) return {.Name = Path(reference).stem(), .Path = std::string(BuiltInPrefix).append(reference)};
    return {.Name = Path(entry).stem(), .Path = std::string(entry), .AssetBundleName = std::string(bundle)};
}

// Undoes the prefix that AssetAt adds. The result is a view into the asset's own path, so it must
// not outlive the asset.
std::string_view EntryOf(const AssetData& asset) {
    return asset.AssetBundleName.empty() ? Cut(asset.Path, BuiltInPrefix).second : asset.Path;
}

void ReadShortForm(const JsonView& json, AssetData& asset) {
    // An empty text means no asset; AssetAt would turn it into the bare prefix.
    asset = json.AsString().empty() ? AssetData{} : AssetAt(json.AsString());
}

void ReadShortForm(const JsonView& json, LocalizationID& id) {
    id.id = json.AsString();
}

void ReadShortForm(const JsonView& json, Color& color) {
    const auto read = Color::FromHex(json.AsString());
    if (!read) json.Fail("expected a colour such as \"#FF8800\"");
    color = *read;
}

void ReadShortForm(const JsonView& json, Color32& color) {
    Color read;
    ReadShortForm(json, read);
    color = Color32::From(read);
}

// "120-160 Soft at 100" is cut into the goods "120-160 Soft" and the chance 100, then into the
// range and the name. A range without "-", as in "50 Soft at 25", uses 50 as both minimum and
// maximum.
void ReadShortForm(const JsonView& json, DropChance& drop) {
    const auto [goods, chance] = Cut(json.AsString(), " at ");
    const auto [range, name] = Cut(goods, " ");
    const auto [least, most] = Cut(range, "-");
    const auto currency = EnumFromName<CurrencyType>(name);
    if (!currency) json.Fail(fmt::format("\"{}\" is no currency", name));
    drop = {.CurrencyType = *currency,
            .Chance = Number<float>(json, chance),
            .MinimumValue = Number<int32_t>(json, least),
            .MaximumValue = Number<int32_t>(json, most.empty() ? least : most)};
}

void ReadShortForm(const JsonView& json, ComplexReward& reward) {
    reward = Goods(json);
}

void ReadShortForm(const JsonView& json, Reward& reward) {
    const ComplexReward goods = Goods(json);
    if (!goods.ChestRewards.empty()) json.Fail("there can be no chest here");
    reward = goods.Reward;
}

void ReadShortForm(const JsonView& json, Price& price) {
    Reward goods;
    ReadShortForm(json, goods);
    // Chests were already refused by the Reward overload. Comparing the total count with that of
    // the currencies catches the other goods.
    if (goods.GetRewardCount() != std::ssize(goods.Currencies)) json.Fail("a price is made of currencies");
    price = {.Currencies = goods.Currencies};
}

void ReadShortForm(const JsonView& json, ChestReward& chest) {
    const ComplexReward goods = Goods(json);
    // One entry is required, though its amount may be above 1. Two entries fail even if they name
    // the same chest.
    if (goods.ChestRewards.size() != 1 || goods.Reward.GetRewardCount() > 0) json.Fail("expected one kind of chest");
    chest = goods.ChestRewards.front();
}

}  // namespace vx
