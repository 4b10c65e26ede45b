/// The items of one kind for one car: their list, the picked one on the showroom's car, and the buttons that install,
/// equip and sell it.
#pragma once

#include "engine/gui/widgets/ScrollView.h"
#include "player/rows/VehicleSaveData.h"
#include "server/ServerManager.h"
#include "ui/cards/UICarCustomizationItemCard.h"

namespace vx {

class UICarCustomization_CategoryComponent : public Component {
public:
    void Init(Ref<VehicleSaveData> car, VehicleItemType kind);

private:
    /// Builds the list over several frames. `isUpdate` shows that the car has just been fitted with an item.
    Task<> Set(bool isUpdate);
    std::vector<const ItemData*> SortedItems() const;
    bool IsOwned(const ItemData& item) const;
    void Fill(UICarCustomizationItemCard& card, int index, const ItemData* item, bool isPickable);
    void OnItemSelected(int index, const ItemData* item);
    void ShowPickedItem();
    void Preview(bool isLocked) const;
    void ShowCount();
    Task<> OnBtnBuy();
    Task<> OnBtnSelect();
    Task<> OnBtnSell();
    Task<bool> Fit(ServerCmd command, const ItemData* item);

    Ref<ScrollView> scrollItems;
    Ref<UICarCustomizationItemCard> itemTemplate, itemCard;
    Ref<UIButton> btnSelect, btnBuy, btnSell;
    Ref<SceneObject> goOwned, goEquipped, goBlueprint, goLocked;
    Ref<Text> txtKind, txtLocked, txtYouHave;

    Ref<VehicleSaveData> vehicleSaveData;
    VehicleItemType vehicleItemType = VehicleItemType::None;
    std::vector<Ref<UICarCustomizationItemCard>> cards;
    int selectedIndex = -1;
    /// Null while nothing is picked.
    const ItemData* itemData = nullptr;
    /// A build stops when a later one has changed this.
    int builds = 0;

    BOOST_DESCRIBE_CLASS(UICarCustomization_CategoryComponent, (Component), (), (),
                         (scrollItems, itemTemplate, itemCard, btnSelect, btnBuy, btnSell, goOwned, goEquipped,
                          goBlueprint, goLocked, txtKind, txtLocked, txtYouHave))
};

}  // namespace vx
