/*
 * Lists the cars under a heading for each class and handles the click on a card. `InitComponents`
 * builds the headings, cards and filler cells one after the other, and that order is their place
 * in the two columns. Later calls of `Refresh` only redraw the cards that exist. A click either
 * closes the list or opens the comparison over it, and clears the car's mark as new.
 */
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "screens/garage/CarActions.h"
#include "screens/garage/GaragePanel.h"
#include "ui/UIController.h"
#include "ui/cards/UICarCard.h"

namespace vx {

/// The heading of one class in the list of cars.
class UICarListClassComponent : public Component {
public:
    void Set(const VehicleClassData& vehicleClass, int owned, int total);

private:
    Ref<Image> imgClass;
    Ref<Text> txtClass, txtOwned;

    BOOST_DESCRIBE_CLASS(UICarListClassComponent, (Component), (), (), (imgClass, txtClass, txtOwned))
};

VX_COMPONENT(UICarListClassComponent);

void UICarListClassComponent::Set(const VehicleClassData& vehicleClass, int owned, int total) {
    imgClass->SetColor(vehicleClass.Color);
    Extensions::SetText(txtClass, vehicleClass.GetName());
    // Owned cars out of all in the class, such as "3/8".
    Extensions::SetText(txtOwned, fmt::format("{}/{}", owned, total));
}

/// Every car of the game, by class, in two columns. A card leads to the comparison with the selected car.
class UICarListPopup : public GaragePanel {
    void InitComponents() override;
    void Activate() override;
    void Refresh() override;
    void Close() override;
    void AddClass(const VehicleClassData& vehicleClass);
    void AddEmptyCell() { Instantiate(emptyCell, Ref(emptyCell->Parent()))->SetActive(true); }
    void OnCardClick(const Ref<VehicleSaveData>& car);

    Ref<UICarCard> uiCarCard;
    Ref<UICarListClassComponent> uiClass;
    Ref<SceneObject> emptyCell;
    std::vector<Ref<UICarCard>> uiCarCards;

    BOOST_DESCRIBE_CLASS(UICarListPopup, (GaragePanel), (), (), (uiCarCard, uiClass, emptyCell))
};

VX_COMPONENT(UICarListPopup);

void UICarListPopup::InitComponents() {
    for (const VehicleClassData* vehicleClass : VehicleClassData::GetDatas()) AddClass(*vehicleClass);
    // Two empty cells make one blank row below the last class.
    AddEmptyCell();
    AddEmptyCell();
}

void UICarListPopup::AddClass(const VehicleClassData& vehicleClass) {
    const auto header = Instantiate(uiClass, Ref(uiClass->Owner()->Parent()));
    header->SetActive(true);
    // Fills the cell beside the heading, so that the first card starts in the left column.
    AddEmptyCell();

    const auto cars = VehicleData::GetSortedVehicles(vehicleClass.Type);
    int owned = 0;
    for (const VehicleData* data : cars) {
        const auto car = UserManager::Me()->GetVehicle(data->Type);
        // `uiCarCards` runs on across the classes, so its size is the index of a new card and not
        // the position within this class.
        const auto card = UIController::GetOrCreateListElement(uiCarCards, uiCarCards.size(), uiCarCard);
        card->SetActive(true);
        card->Set(car, nullptr, {this, [this, car] { OnCardClick(car); }});
        owned += car->IsOwned() ? 1 : 0;
    }
    // Set only after the loop, which counts the owned cars.
    header->Set(vehicleClass, owned, static_cast<int>(cars.size()));
    // With 5 cars, one filler brings the cells to 6, and the next heading starts on the left
    // again. An even number needs none.
    if (cars.size() % 2 == 1) AddEmptyCell();
}

void UICarListPopup::Activate() {
    UIPanelBase::Activate();
    // The cards were filled when the list was built and may be out of date when it is shown again.
    Refresh();
}

void UICarListPopup::Refresh() {
    for (const auto& card : uiCarCards) card->Refresh();
}

void UICarListPopup::Close() {
    // Closing clears the marks of all cars, whereas a click on a card clears just that one.
    UserManager::Me()->RemoveNewCarFlags();
    UIPanelBase::Close();
}

void UICarListPopup::OnCardClick(const Ref<VehicleSaveData>& car) {
    const auto me = UserManager::Me();
    if (const auto selected = me->GetSelectedVehicle(); car == selected)
        Close();
    else
        UIController::Instance()->ShowPanel<UICarComparePopup>({selected, car});
    me->RemoveNewCarFlag(car->Type);
    // Comes after the mark is removed, so that the badges are drawn without it.
    RefreshMainMenuBadges();
}

}  // namespace vx
