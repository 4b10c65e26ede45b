/*
 * Runs the search as a chain of waits: ask the server for opponents, download their cars, reveal
 * them card by card, count up the prize pool, then start the race. Each opponent's card reports to
 * OnPlayerLoaded, and the last one sets off the start. The panel may go or the player may leave
 * during a wait, so the chain checks IsAbandoned between steps. Once isAllPlayerLoaded is set the
 * player can no longer go back, and isFinished releases whoever awaits IsFinished.
 */
#include "screens/lobby/race/UISearchOpponentMenu.h"

#include "audio/SoundManager.h"
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/CurrencyData.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "modes/GameModeManager.h"
#include "player/UserManager.h"
#include "screens/lobby/race/UISearchOpponentPlayerCard.h"
#include "screens/showroom/Showroom.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"
#include "ui/effects/ScreenCapture.h"
#include "ui/effects/UICurrencyReceivedEffect.h"

namespace vx {

VX_COMPONENT(UISearchOpponentMenu);

using Extensions::SetActiveFast;

void UISearchOpponentMenu::InitComponents() {
    arenaData = paramList.Find<const ArenaData*>(0).value();
    isVideo = paramList.Get<bool>(1);
    btnBack->Click = {this, &UISearchOpponentMenu::Close};
    if (arenaData->IsTutorial()) RemoveWaysBack();

    Extensions::SetSprite(imgArenaLogo, arenaData->UILogo);
    Extensions::SetSprite(imgArenaCard, arenaData->UICardPrefab);
    Extensions::SetText(txtArenaNumber, arenaData->GetArenaNameForChest());
    txtArenaName->SetText(arenaData->GetName());
    Showroom::LookFrom(CameraTargetType::searchOpponent);

    for (const auto& card : searchPlayerCards) card->Init(false);
    searchPlayerCards.front()->Set(0, true, UserManager::Me(), 0, arenaData->GetEntryPriceAmount(), {});
    Search();
}

void UISearchOpponentMenu::RemoveWaysBack() {
    SetActiveFast(btnBack, false);
    UIController::Instance()->HideTopBar();
    isTopbarHided = true;
}

Task<> UISearchOpponentMenu::Search() {
    const auto me = UserManager::Me();
    me->LastRaceInfos.Clear();
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos,
                                                                         {arenaData->Type, me->UserSaveData->Name});
    if (response->HasError()) {
        // The error may have come before this panel was shown, and it cannot be hidden until then.
        co_await NextFrame();
        if (!IsAbandoned() && me.IsAlive()) co_await TerminateGame();
        co_return;
    }
    if (IsAbandoned()) {
        // The table only appends, and the next search may have emptied it already.
        me->LastRaceInfos.Clear();
        co_return;
    }

    // Filtering comes before the copy, so the downloads, the cards and the prize pool all count
    // the same opponents. The assets are fetched before StageOpponents, whose callbacks put the
    // cars into the showroom.
    me->DropUnusableOpponents(*arenaData);
    opponents = me->GetLastRaceInfos();
    std::vector<Ref<VehicleSaveData>> cars;
    for (const auto& opponent : opponents) cars.push_back(opponent->GetVehicleSaveData());
    co_await me->DownloadNeededAssets(false, std::move(cars));
    if (!IsAbandoned()) StageOpponents();
}

void UISearchOpponentMenu::StageOpponents() {
    // Slot 0 is the player's. With four cards and two opponents, slots 1 and 2 are filled and slot
    // 3 is hidden, which also keeps it out of FlyEntryFees.
    for (int slot = 1; slot < std::ssize(searchPlayerCards); ++slot) {
        const bool isTaken = slot <= std::ssize(opponents);
        SetActiveFast(searchPlayerCards[slot], isTaken);
        if (isTaken)
            searchPlayerCards[slot]->Set(slot, false, CreateUserData(*opponents[slot - 1], ServerManager::Now()), 0,
                                         arenaData->GetEntryPriceAmount(),
                                         {this, &UISearchOpponentMenu::OnPlayerLoaded});
    }
    // With nobody to reveal, no card would report back to start the race.
    if (opponents.empty()) StartGame();
}

void UISearchOpponentMenu::OnPlayerLoaded(int slot) {
    // Cards may go on revealing while the panel is being hidden, and must not bring back cars that
    // TerminateGame has removed.
    if (isBackClicked) return;
    SoundManager::PlaySound(SoundType::UIOpponentFound);
    Showroom::Show(opponents[slot - 1]->GetVehicleSaveData(), slot);
    if (++playersLoaded == std::ssize(opponents)) StartGame();
}

Task<> UISearchOpponentMenu::StartGame() {
    if (arenaData->GetEntryPriceAmount() > 0) co_await CollectPrizePool();
    if (IsAbandoned()) co_return;

    // The player can still leave while the prize pool is counted. From here on Close does nothing.
    isAllPlayerLoaded = true;
    RemoveWaysBack();
    co_await Delay(1000ms);
    if (IsAbandoned()) co_return;

    // The showroom goes with its scene, and its picture stands in until the race is there.
    SetActiveFast(goPrizePool, false);
    co_await Extensions::GrabScreenshot(imgLoadingScreenshot);
    SetActiveFast(goLoadingGame, true);
    co_await Delay(100ms);
    if (IsAbandoned()) co_return;

    isFinished = true;
    GameModeManager::StartZorvikGameMode(arenaData, isVideo);
}

Task<> UISearchOpponentMenu::CollectPrizePool() {
    // The extra one is the player: a fee of 500 and three opponents give 2000. The product is
    // taken in 64 bits, as it may not fit an int.
    const int64_t prizePool = int64_t{arenaData->GetEntryPriceAmount()} * (std::ssize(opponents) + 1);
    txtPrizePool->SetText("0");
    SetActiveFast(goPrizePool, true);
    co_await Delay(500ms);
    if (IsAbandoned()) co_return;

    FlyEntryFees();
    co_await Delay(1000ms);
    if (IsAbandoned()) co_return;

    SoundManager::PlaySound(SoundType::UITickLoop);
    for (float t = 0; t < 1 && !IsAbandoned();) {
        // The count takes about a second at any frame rate, and the cap makes its last step land
        // on t = 1. At t = 0.25 a pool of 2000 shows 500.
        t = std::min(t + Clock::DeltaTime(), 1.f);
        txtPrizePool->SetText(FormatUtil::FormatNumber(std::nearbyint(t * static_cast<float>(prizePool)), false));
        co_await NextFrame();
    }
    SoundManager::StopSound(SoundType::UITickLoop);
}

void UISearchOpponentMenu::FlyEntryFees() {
    constexpr int CoinsPerDigit = 2;
    constexpr float Speed = 1.3f;
    const auto coin = AssetManager::LoadAsset<Sprite>(CurrencyData::GetData(CurrencyType::Soft)->SpriteAsset);
    // The number of coins follows the digits of the fee: 500 sends 6 from each visible card, 10000
    // sends 10.
    const int coins = CoinsPerDigit * static_cast<int>(std::to_string(arenaData->GetEntryPriceAmount()).size());
    for (const auto& card : searchPlayerCards)
        if (card->Owner()->IsActiveSelf())
            UIController::Instance()->GetCurrencyReceivedEffect()->Play(
                coin, card->PayEntryFee(), trPrizePoolEffectEnd->WorldPosition(), coins, Speed);
}

void UISearchOpponentMenu::Close() {
    if (!isAllPlayerLoaded && !arenaData->IsTutorial()) TerminateGame();
}

Task<> UISearchOpponentMenu::TerminateGame() {
    // The exchange lets only the first call through, whether from the back button or a failed
    // search. Close refuses in a tutorial, but Search comes here directly, so a tutorial search
    // that fails still returns to the menu.
    if (isFinished || std::exchange(isBackClicked, true)) co_return;
    const auto me = UserManager::Me();
    const auto controller = UIController::Instance();
    Showroom::RemoveOpponents();
    co_await controller->HidePanelAsync(this);
    if (!me.IsAlive()) co_return;
    controller->ShowPanel<UIMainMenu>();
    controller->ShowTopBarOnTop(true);
}

Task<> UISearchOpponentMenu::IsFinished() {
    while (!isFinished && IsAlive()) co_await NextFrame();
}

}  // namespace vx
