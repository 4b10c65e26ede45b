/*
 * Fills a scrolling list with one card for each car that `VehicleData` lists, and filters, unfolds
 * and scrolls it. `InitCarList` has to run first, as the other methods work on the cards it leaves
 * in `uiCarCards`. `Refresh` decides which cards are active, and `ScrollToMyPosition` depends on
 * that result.
 */
#include "screens/garage/UICarCards.h"

#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UICarCards);

namespace {

constexpr float UnfoldSeconds = 0.5f;
constexpr float ScrollOffsetPercent = -30;

}  // namespace

VehicleClassTypeFilter ConvertTypeToFilter(VehicleClassType type) {
    switch (type) {
        case VehicleClassType::Class_C: return VehicleClassTypeFilter::Class_C;
        case VehicleClassType::Class_B: return VehicleClassTypeFilter::Class_B;
        case VehicleClassType::Class_A: return VehicleClassTypeFilter::Class_A;
        default: return VehicleClassTypeFilter::All;
    }
}

void UICarCards::InitCarList(const ClickAction& onClick) {
    UIController::DestroyList(uiCarCards);
    for (const VehicleData* data : VehicleData::GetSortedVehicles()) {
        const auto car = UserManager::Me()->GetVehicle(data->Type);
        // The size of the list is the index one past its end, so each pass adds a card.
        const auto card = UIController::GetOrCreateListElement(uiCarCards, uiCarCards.size(), uiCarCard);
        card->SetActive(true);
        card->Set(car, nullptr, [onClick, car] { onClick(car); });
    }
}

void UICarCards::Refresh(VehicleClassTypeFilter filter) {
    for (const auto& card : uiCarCards) {
        // A card shows when its class has no bit outside the filter. With filter bits 011, class
        // 010 leaves nothing and shows, while class 100 leaves 100 and hides.
        Extensions::SetActiveFast(card, (ToInt(ConvertTypeToFilter(card->Class())) & ~ToInt(filter)) == 0);
        card->Refresh();
    }
}

void UICarCards::Unfold() {
    for (const auto& card : uiCarCards) {
        // Flattened in height only, so the tween to full scale opens the card vertically.
        card->Owner()->SetLocalScale({1, 0, 1});
        Tween::Scale(card, 1.0f, UnfoldSeconds);
    }
}

void UICarCards::ScrollToMyPosition(float seconds) {
    const auto mine = std::ranges::find(uiCarCards, UserManager::Me()->GetSelectedVehicle(),
                                        [](const auto& card) { return card->VehicleSaveData(); });
    // A hidden card has no place to scroll to, and the selected car may have no card at all.
    if (mine != uiCarCards.end() && (*mine)->Owner()->IsActiveSelf())
        Extensions::ScrollTo(scrollCars, *mine, ScrollOffsetPercent, seconds);
    else
        scrollCars->SetDistance(0);
}

}  // namespace vx
