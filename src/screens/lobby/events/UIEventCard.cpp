/*
 * Draws each race card as locked or open and leads from its start button to the menu of that race.
 * Init wires the button and ends in Refresh, which asks the virtual IsUnlocked, so a card with
 * another rule overrides that method and the base drawing follows it. Trophies are read afresh on
 * each refresh, and the car series also remembers its last tab between visits.
 */
#include "screens/lobby/events/UIEventCard.h"

#include "core/plain/ConversionUtils.h"
#include "data/arenas/CarSeriesData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIEventCard);
VX_COMPONENT(UIEventCardZorvik);
VX_COMPONENT(UIEventCard1vs1);
VX_COMPONENT(UIEventCardCarSeries);

namespace {

constexpr float LockedAlpha = 0.8f;
// Indexed by tab: tab 0 is Class_C and tab 2 is Class_A. The stored tab and OnBtnStart both rely
// on this order.
constexpr std::array ClassOfTab{VehicleClassType::Class_C, VehicleClassType::Class_B, VehicleClassType::Class_A};
constexpr DevicePreference<int32_t> LastTab{"CSE_LastTab"};

int Trophies() {
    return UserManager::Me()->GetCurrency(CurrencyType::Trophies)->Amount;
}

template <class Menu>
void GoOnTo(ParamList parameters = {}) {
    const auto controller = UIController::Instance();
    controller->HidePanel<UIMainMenu>();
    controller->ClosePanel<UIEventSelectMenu>();
    controller->ShowPanel<Menu>(std::move(parameters));
}

void ShowCar(const CarSeriesEventSaveData& event, const Ref<Image>& picture, Text& name) {
    const VehicleData* car = event.GetVehicleData();
    // A car without data leaves the picture and the name as they were.
    if (!car) return;
    Extensions::SetSprite(picture, car->UICard);
    name.SetText(car->GetName());
}

}  // namespace

bool UIEventCard::IsUnlocked() const {
    // Reaching the number is enough: with a requirement of 300, 299 trophies keep the card locked
    // and 300 open it.
    return Trophies() >= eventTrophyReq;
}

void UIEventCard::Refresh() {
    const bool isUnlocked = IsUnlocked();
    Extensions::SetActiveFast(goLocked, !isUnlocked);
    Extensions::SetActiveFast(goUnlocked, isUnlocked);
    GetComponent<GuiRect>()->SetAlpha(isUnlocked ? 1 : LockedAlpha);
    Extensions::SetText(txtLockedInfo, fmt::format("<color=#c55>{}</color>/{}", Trophies(), eventTrophyReq));
}

void UIEventCardZorvik::Init() {
    btnStart->Click = [] { GoOnTo<UIArenaMenu>(); };
    Refresh();
}

void UIEventCard1vs1::Init() {
    // Must come before Refresh, which already compares with it.
    eventTrophyReq = std::numeric_limits<int32_t>::max();
    btnStart->Click = [] { GoOnTo<UIArenaMenu>(); };
    Refresh();
}

void UIEventCard1vs1::Refresh() {
    UIEventCard::Refresh();
    btnStart->Enable(IsUnlocked());
}

bool UIEventCardCarSeries::IsUnlocked() const {
    return UIEventCard::IsUnlocked() || UserManager::Me()->IsCarSeriesEventUnlocked(ServerManager::Now());
}

void UIEventCardCarSeries::Init() {
    btnStart->Click = {this, &UIEventCardCarSeries::OnBtnStart};
    InitTab();
    Refresh();
}

void UIEventCardCarSeries::InitTab() {
    // The stored index is forced into 0 to 2, so a stored 5 selects tab 2. The handler is attached
    // afterwards, so restoring the tab does not write the setting through it.
    tabController->SelectTab(std::clamp<int>(LastTab.Get(), 0, std::ssize(ClassOfTab) - 1));
    tabController->OnTabChanged = [](int tab, bool) { LastTab.Set(tab); };
}

void UIEventCardCarSeries::Refresh() {
    UIEventCard::Refresh();
    btnStart->Enable(IsUnlocked());

    // The result must hold an event for each of the three classes.
    auto events = UserManager::Me()->GetCarSeriesEvents(ServerManager::Now());
    ShowCar(*events.At(VehicleClassType::Class_C), imgCarC, *txtCarNameC);
    ShowCar(*events.At(VehicleClassType::Class_B), imgCarB, *txtCarNameB);
    ShowCar(*events.At(VehicleClassType::Class_A), imgCarA, *txtCarNameA);
}

void UIEventCardCarSeries::UpdateSeconds(DateTime serverTime) {
    txtTimeLeft->SetText(
        ConversionUtils::GetFormattedRemainingTime3(CarSeriesEventData::GetEndDate(serverTime), serverTime));
}

void UIEventCardCarSeries::OnBtnStart() {
    GoOnTo<UICarSeriesMenu>({ClassOfTab.at(tabController->ActualTab())});
}

}  // namespace vx
