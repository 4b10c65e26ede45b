/*
 * Answers what a currency shows, from its description to its icon for an amount, and maps the
 * random pseudo-currencies to a vehicle class or a blueprint rarity.
 */
#include "data/economy/CurrencyData.h"

#include "base/Text.h"
#include "data/texts/LocalizationData.h"

namespace vx {

std::string CurrencyData::GetDescription() const {
    if (!IsRandomItem) return LocalizableData::GetDescription();
    return text::Fill(LocalizationData::GetText("Tooltip_randomitem_desc"), {GetName()});
}

RewardIconData CurrencyData::GetRewardIconData(int amount) const {
    // The first match wins, so the ascending order matters: with bounds 10 and 100, an amount of
    // 10 takes the first icon, 11 takes the second and 101 matches none.
    for (const RewardIconData& icon : RewardIcons)
        if (icon.BelowAmount >= amount) return icon;
    // Above the last bound, or with no icons listed, the plain sprite serves at the default scale
    // of 1.
    return {.BelowAmount = 9'999'999, .Icon = SpriteAsset};
}

VehicleClassType CurrencyData::ConvertVehicleClass(CurrencyType type) {
    switch (type) {
        case CurrencyType::RandomVehicleClassC:
        case CurrencyType::RandomVehicleClassC_Different: return VehicleClassType::Class_C;
        case CurrencyType::RandomVehicleClassB:
        case CurrencyType::RandomVehicleClassB_Different: return VehicleClassType::Class_B;
        case CurrencyType::RandomVehicleClassA:
        case CurrencyType::RandomVehicleClassA_Different: return VehicleClassType::Class_A;
        default: return VehicleClassType::None;
    }
}

ItemRarity CurrencyData::ConvertVehicleRarity(CurrencyType type) {
    switch (type) {
        case CurrencyType::RandomVehicleItemBluePrintCommon: return ItemRarity::Common;
        case CurrencyType::RandomVehicleItemBluePrintRare: return ItemRarity::Rare;
        case CurrencyType::RandomVehicleItemBluePrintEpic: return ItemRarity::Epic;
        default: return ItemRarity::None;
    }
}

}  // namespace vx
