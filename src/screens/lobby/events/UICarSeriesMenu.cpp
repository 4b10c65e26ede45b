/*
 * Runs the menu of one car series, from registration to the start of a race. InitComponents loads
 * the event and its car, builds the cards, sets up the registration offer and the carousel, and
 * then leaves CollectArenaRewards running. `rows` and `cards` are filled side by side in the
 * arenas' sorted order, and the same position serves as the carousel's page. The panel can
 * disappear during a wait, so the coroutines check IsAlive before they touch it again.
 */
#include "base/Scheduler.h"
#include "base/ScopeExit.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "modes/GameModeManager.h"
#include "screens/lobby/events/PriceChoice.h"
#include "screens/lobby/events/UICarSeriesArenaCard.h"
#include "screens/lobby/fuel/UIFuelPlay.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/cards/UIReward.h"

namespace vx {

/// The week's series of missions for one class of car: registering for it, and a card for each arena. Parameters: the
/// `VehicleClassType`.
class UICarSeriesMenu : public UIPanelBase {
    using ArenaRow = UICarSeriesArenaCard::ArenaRow;

    void InitComponents() override;
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;
    void Close() override { OnBack(); }
    Action GetCustomTopbarBackAction() override { return {this, &UICarSeriesMenu::OnBack}; }

    void AddCards();
    void ShowEvent();
    Price EnterPrice() const;
    int RememberedPage() const;
    Task<> CollectArenaRewards();
    /// False, after offering it for sale, when the player lacks the event's car.
    Task<bool> CheckCarIsOwned();
    Task<> OnBtnRegister();
    Task<> PlayRegistered();
    Task<> OnBtnArena(ArenaRow row);
    void OnBack();

    Ref<UICarSeriesArenaCard> uiArenaCardTemplate;
    Ref<UICarousel> scrollSnap;
    Ref<SceneObject> goRegister, goRegisterAnimable;
    Ref<Text> txtRegisterDesc, txtEventDescription;
    Ref<UIButton> btnRegister, btnRegisterFree;
    Ref<UIReward> uiRewardEvent;
    Ref<UICarBlueprint> eventInfoBlueprint;

    VehicleClassType vehicleClass = VehicleClassType::Class_C;
    Ref<CarSeriesEventSaveData> saveData;
    Ref<VehicleSaveData> car;
    std::vector<ArenaRow> rows;
    std::vector<Ref<UICarSeriesArenaCard>> cards;
    bool isRegistering = false;

    BOOST_DESCRIBE_CLASS(UICarSeriesMenu, (UIPanelBase), (), (),
                         (uiArenaCardTemplate, scrollSnap, goRegister, goRegisterAnimable, txtRegisterDesc,
                          txtEventDescription, btnRegister, btnRegisterFree, uiRewardEvent, eventInfoBlueprint))
};

VX_COMPONENT(UICarSeriesMenu);

namespace {

// Each class remembers its own arena; a value that is neither A nor B falls to the preference of
// C.
const DevicePreference<ArenaType>& RememberedArena(VehicleClassType vehicleClass) {
    if (vehicleClass == VehicleClassType::Class_A) return LocalUserData::SelectedArenaCarSeriesA;
    if (vehicleClass == VehicleClassType::Class_B) return LocalUserData::SelectedArenaCarSeriesB;
    return LocalUserData::SelectedArenaCarSeriesC;
}

}  // namespace

void UICarSeriesMenu::InitComponents() {
    const auto me = UserManager::Me();
    vehicleClass = paramList.Get(0, VehicleClassType::Class_C);
    saveData = me->GetCarSeriesEvents(ServerManager::Now()).At(vehicleClass);
    car = me->GetVehicle(saveData->VehicleType);
    // Comes before ShowEvent, which sums the rewards of the rows, and before the carousel's Init,
    // which takes the cards it finds as pages.
    AddCards();
    ShowEvent();

    // The same condition as on the cards: having joined does not count without the car.
    const bool isRegistered = saveData->IsJoined && car->IsOwned();
    Extensions::SetActiveFast(goRegister, !isRegistered);
    OfferAtPrice(EnterPrice(), btnRegister, btnRegisterFree, {this, &UICarSeriesMenu::OnBtnRegister});

    scrollSnap->Init(0);
    // A second snap after Init, with the same flag as a click on a side card. A player who is not
    // registered stays on the first arena.
    if (isRegistered) scrollSnap->SnapToPage(RememberedPage(), false);
    // Not awaited, so the menu is usable while rewards are still being collected.
    CollectArenaRewards();
}

void UICarSeriesMenu::AddCards() {
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        const size_t position = cards.size();
        // Taken before the new row is added, or each arena would be its own predecessor. It is a
        // copy, since push_back may move the elements.
        const ArenaRow previous = rows.empty() ? nullptr : rows.back();
        rows.push_back(UserManager::Me()->GetCarSeriesEventArenaSaveData(saveData->Seed, vehicleClass, arena->Type));
        const auto card = UIController::GetOrCreateListElement(cards, position, uiArenaCardTemplate);
        // The carousel skips children that are switched off, so the card must be on before Init
        // runs.
        card->SetActive(true);
        card->Set(static_cast<int>(position), saveData, rows.back(), previous, {this, &UICarSeriesMenu::OnBtnArena});
    }
}

void UICarSeriesMenu::ShowEvent() {
    const VehicleData& model = *saveData->GetVehicleData();
    Reward total;
    // Adds up all the arenas, finished or not, so the total describes the whole series and not
    // what is left of it.
    for (const auto& row : rows) total.AddReward(row->GetActualArenaReward(model));

    Extensions::SetText(txtRegisterDesc, total.GetVehicleRewardCount(model.Type), model.GetName());
    Extensions::SetText(txtEventDescription, model.GetName());
    uiRewardEvent->Set(total);
    eventInfoBlueprint->Set(car, nullptr, false);
    eventInfoBlueprint->ShowOnlyCarName();
}

Price UICarSeriesMenu::EnterPrice() const {
    const Price* price = saveData->GetEnterPrice();
    // An event without a price gets a default Price, so callers need no null check.
    return price ? *price : Price();
}

int UICarSeriesMenu::RememberedPage() const {
    const ArenaType arena = RememberedArena(vehicleClass).Get();
    const auto found = std::ranges::find_if(rows, [&](const ArenaRow& row) { return row->ArenaType == arena; });
    // An arena found in the third row gives page 2; one that is not among the rows gives page 0.
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

void UICarSeriesMenu::Refresh() {
    // The registration banner is not touched here; PlayRegistered takes it away.
    for (const auto& card : cards) card->Refresh();
}

void UICarSeriesMenu::UpdateSeconds(DateTime serverTime) {
    for (const auto& card : cards) card->UpdateSeconds(serverTime);
}

Task<> UICarSeriesMenu::CollectArenaRewards() {
    // After a race, its own rewards are presented first.
    while (IsAlive() && GameModeManager::IsIngame()) co_await NextFrame();
    // The loop above also ends when the panel is gone, so the reason for leaving it has to be
    // checked.
    if (!IsAlive()) co_return;

    for (const auto& row : rows) {
        // Only an arena with all its missions done and its reward still uncollected goes on. The
        // rows are handled one after another, so the popups do not overlap.
        if (row->MissionIdx < CarSeriesArenaData::SlotCount || row->IsRewarded) continue;
        const auto response = co_await ServerManager::Instance()->RunCommand(
            ServerCmd::user_collectCarSeriesArenaReward, {vehicleClass, row->ArenaType});
        // An error skips the popup only; the loop still goes on to the next arena.
        if (!response->HasError())
            co_await UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges,
                                                                       ServerRewardReason::CarSeriesArenaReward);
        if (!IsAlive()) co_return;
        Refresh();
    }
}

Task<bool> UICarSeriesMenu::CheckCarIsOwned() {
    if (car->IsOwned()) co_return true;
    // The answer is false even if the car is bought in this popup, so the player has to press the
    // button again.
    co_await UIController::Instance()->ShowPanelAndWait<UICarSeriesCarNotOwnedPopup>({car});
    if (IsAlive()) Refresh();
    co_return false;
}

Task<> UICarSeriesMenu::OnBtnRegister() {
    if (std::exchange(isRegistering, true)) co_return;
    const ScopeExit done = [this] { isRegistering = false; };
    // Ownership comes before payment, so nobody pays to enter a series without its car.
    if (!co_await CheckCarIsOwned()) co_return;

    const auto response = co_await PayThenSend(EnterPrice(), ServerCmd::user_joinCarSeries, {vehicleClass});
    // Null means unpaid. In that case, as after an error, the banner stays, and the guard above
    // lets the player try again.
    if (!IsAlive() || !response || response->HasError()) co_return;
    co_await PlayRegistered();
}

Task<> UICarSeriesMenu::PlayRegistered() {
    constexpr float WindUpSeconds = 0.2f;
    constexpr float ExitSeconds = 0.5f;
    constexpr Vec3 WindUp{50, 0, 0};
    constexpr Vec3 Exit{-2000, 0, 0};

    // Not awaited, so the shrinking runs alongside the punch of the same 0.2 seconds. The slide
    // out follows for 0.5, which makes 0.7 in all.
    Tween::Scale(goRegisterAnimable, 0.8f, WindUpSeconds);
    co_await Tween::PunchPosition(goRegisterAnimable, WindUp, WindUpSeconds);
    if (!IsAlive()) co_return;
    co_await Tween::MoveBy(goRegisterAnimable, Exit, ExitSeconds);
    if (!IsAlive()) co_return;
    // Switched off only once it has slid away. The refresh then lets the cards show the arenas
    // that registration has opened.
    goRegister->SetActive(false);
    Refresh();
}

Task<> UICarSeriesMenu::OnBtnArena(ArenaRow row) {
    // The checks run from left to right and stop at the first failure, so fuel is looked at only
    // for a car that is owned.
    if (!co_await CheckCarIsOwned() || !co_await CheckFuel(car)) co_return;
    // With no mission to play in this arena, the click ends here, before any download.
    if (!row->GetActualMission(ServerManager::Now())) co_return;

    co_await UserManager::Me()->DownloadNeededAssets();
    if (!IsAlive()) co_return;
    // Stored only when a race really starts, so merely browsing the cards does not change where
    // RememberedPage leads.
    RememberedArena(vehicleClass).Set(row->ArenaType);
    GameModeManager::StartCarSeriesGameMode(car->Type, row);
}

void UICarSeriesMenu::OnBack() {
    // The back button and Close both end up here, so a call that comes when the panel is no longer
    // shown must not open the event menu again.
    if (!IsShown()) return;
    UIController::Instance()->ClosePanelAsync(this);
    UIController::Instance()->ShowPanel<UIEventSelectMenu>();
}

}  // namespace vx
