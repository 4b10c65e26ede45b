/// The card of a paint, vinyl, wheel or nitro effect, in the colours of its rarity.
#pragma once

#include "ui/widgets/UIButton.h"

namespace vx {

struct ItemData;

class UICarCustomizationItemCard : public Component {
public:
    using SelectAction = Delegate<void(int index, const ItemData* item)>;

    bool Owned = false;
    bool HasBlueprint = false;

    /// With no action it leaves the pointer to what it is part of.
    void Set(int index, const ItemData* item, bool owned, int blueprints, SelectAction onSelect = {});
    void SetOwned(bool owned);
    void SetBlueprint(int amount);
    void Select(bool selected);
    const ItemData* GetItemData() const { return vehicleItemData; }

private:
    /// These two take the rarity's looks.
    OptionalRef<Plate> rarityPlate, rarityTag;
    OptionalRef<SceneObject> goBlueprint, goOwned, goLocked, goTypeColor, goTypeOther;
    /// The swatch of a paint, and the picture of any other item.
    OptionalRef<Image> swatch, icon;
    OptionalRef<UIButton> btnSelect;
    OptionalRef<Text> txtName, txtType, txtBlueprintCount;
    const ItemData* vehicleItemData = nullptr;

    BOOST_DESCRIBE_CLASS(UICarCustomizationItemCard, (Component), (), (),
                         (rarityPlate, rarityTag, goBlueprint, goOwned, goLocked, goTypeColor, goTypeOther, swatch,
                          icon, btnSelect, txtName, txtType, txtBlueprintCount))
};

}  // namespace vx
