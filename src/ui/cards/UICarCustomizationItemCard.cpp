/*
 * Fills the card of one customization item and keeps its state of owned, blueprint or locked.
 * `Set` draws the item's fixed parts by rarity and kind, then passes ownership and the blueprint
 * count through the two setters, which can also be called later to update the card. The look of
 * the lock and the type line depends on both values together.
 */
#include "ui/cards/UICarCustomizationItemCard.h"

#include "data/texts/LocalizationData.h"
#include "data/vehicles/VehicleItemData.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UICarCustomizationItemCard);

using Extensions::SetActiveFast;

namespace {

std::string ThemeSuffix(ItemRarity rarity) {
    return rarity == ItemRarity::Epic ? "epic" : rarity == ItemRarity::Rare ? "rare" : "common";
}

}  // namespace

void UICarCustomizationItemCard::Set(int index, const ItemData* item, bool owned, int blueprints,
                                     SelectAction onSelect) {
    // Without an item the card keeps its former item, state and click action.
    if (!item) return;
    vehicleItemData = item;
    // The tag under the name has the rarity's colour, so the name itself takes none.
    Extensions::SetText(txtName, VehicleItemData::GetRarityName(item->Rarity, !rarityTag && !rarityPlate));
    if (rarityPlate) rarityPlate->SetLook("card-" + ThemeSuffix(item->Rarity));
    if (rarityTag) rarityTag->SetLook("tag-" + ThemeSuffix(item->Rarity));

    // A paint shows its colour on the swatch, made opaque whatever alpha the data has; other items
    // show their icon.
    const auto* paint = dynamic_cast<const VehicleColorData*>(item);
    SetActiveFast(goTypeColor, paint != nullptr);
    SetActiveFast(goTypeOther, !paint);
    if (!paint) Extensions::SetSprite(icon, item->GUIIcon);
    if (paint && swatch) swatch->SetColor(Color(paint->Color).WithAlpha(1));

    // Ownership goes first, because `SetBlueprint` reads `Owned` and has the last word on the
    // lock. For an item not owned with 3 blueprints, `SetOwned` switches the lock on and
    // `SetBlueprint` switches it off again.
    SetOwned(owned);
    SetBlueprint(blueprints);
    if (!btnSelect) return;
    btnSelect->SetEnabled(static_cast<bool>(onSelect));
    btnSelect->Click = [=] { onSelect(index, item); };
}

void UICarCustomizationItemCard::SetOwned(bool owned) {
    Owned = owned;
    SetActiveFast(goOwned, Owned);
    SetActiveFast(goLocked, !Owned);
}

void UICarCustomizationItemCard::SetBlueprint(int amount) {
    HasBlueprint = amount > 0;
    const bool isBlueprint = HasBlueprint && !Owned;
    SetActiveFast(goBlueprint, isBlueprint);
    SetActiveFast(goLocked, !HasBlueprint && !Owned);
    Extensions::SetText(txtBlueprintCount, fmt::format("x{}", amount));
    Extensions::SetSaturation(icon, Owned || HasBlueprint);
    Extensions::SetText(txtType, isBlueprint && vehicleItemData
                                     ? vehicleItemData->GetGeneralName() + " " + LocalizationData::GetText("BLUEPRINT")
                                     : "");
}

void UICarCustomizationItemCard::Select(bool selected) {
    if (rarityPlate) rarityPlate->SetSelected(selected);
}

}  // namespace vx
