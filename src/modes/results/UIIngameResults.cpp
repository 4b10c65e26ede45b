/*
 * Fills the results panel, plays its show and reports when the player is done. InitComponents
 * takes the parameters, builds the rows and starts PlayShow, which goes on by itself over many
 * frames and switches the close button on at its end. Closing runs Continue, which may first offer
 * the entry fee back and then sets the flag that the race mode polls.
 */
#include "modes/results/UIIngameResults.h"

#include "base/CosmeticRandom.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "core/plain/ConversionUtils.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/EntryFeeBack.h"
#include "engine/gui/Sprite.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/ads/AdManager.h"
#include "ui/UIController.h"
#include "ui/effects/ScreenCapture.h"

namespace vx {

VX_COMPONENT(UIIngameResults);

namespace {

[[maybe_unused]] const bool isKept = ProcessWide::Kept(UIIngameResults::LastRaceRank);

constexpr auto RowPause = 200ms;

}  // namespace

Task<Ref<Texture>> UIIngameResults::TakeScreenshotForBackground() {
    // An earlier capture would miss what the frame has still to draw.
    co_await EndOfFrame();
    co_return Rendering::CaptureScreen();
}

void UIIngameResults::InitComponents() {
    btnClose->Click = {this, &UIIngameResults::Close};
    arenaData = paramList.Get<const ArenaData*>(0);
    result = paramList.Get<Ref<IngameResult>>(1);
    const VehicleResult* mine = result->GetVehicleResult(UserManager::Me()->Id());
    if (!arenaData || !mine) throw std::invalid_argument("The results need an arena and the player's result");
    // Copied, because CreateRows sorts the results, after which the pointer could lead to another
    // racer.
    myResult = *mine;

    if (const auto background = paramList.Get<Ref<Texture>>(2))
        imgArena->SetSprite(MakeRef<Sprite>(Extensions::Blur(background)));
    ShowOwnResult();
    CreateRows();
    // Not awaited, so the panel is ready while the show still runs.
    PlayShow();
}

void UIIngameResults::ShowOwnResult() {
    CarBlueprint->Set(UserManager::Me()->GetVehicle(myResult.SaveData->VehicleType));
    Extensions::SetText(txtRaceEndedPosition, myResult.Rank);
    txtRaceEndedPositionPostFix->SetText(GetRankSuffix(myResult.Rank));
    placePlate->SetSelected(myResult.Rank == 1);
    txtRaceTime->SetText(ConversionUtils::GetFormattedTimeMillisec(myResult.SaveData->Time));
    LastRaceRank = myResult.Rank;
}

void UIIngameResults::CreateRows() {
    const DateTime serverTime = ServerManager::Now();
    // Sorts the shared results themselves. Racers of equal rank keep their order.
    std::ranges::stable_sort(result->Results, {}, &VehicleResult::Rank);
    for (const VehicleResult& racer : result->Results) {
        const auto row = UIController::GetOrCreateListElement(uiPlayers, uiPlayers.size(), playerTemplate);
        row->SetActive(true);
        row->Set(racer, *arenaData, serverTime, *result);
        row->SetCarTexture();
    }
    // The player appears twice, in a row of the list and on this card of their own, which PlayShow
    // brings in last.
    myInfo->Set(myResult, *arenaData, serverTime, *result);
}

Task<> UIIngameResults::PlayShow() {
    // The show waits, so that it does not play unseen behind the advertisement.
    co_await AdManager::Instance()->ShowInterstitial();
    // The panel can be destroyed during a wait, so its members are touched again only after this
    // check.
    if (!IsAlive()) co_return;
    for (const auto& row : uiPlayers) {
        row->PlayShowAnim();
        co_await Delay(RowPause);
        if (!IsAlive()) co_return;
    }
    // Hidden first, so that PlayRewardAnim can bring the cards back one at a time.
    myInfo->HideRewards();
    myInfo->PlayShowAnim();
    co_await myInfo->PlayRewardAnim();
    btnClose->SetActive(true);
}

bool UIIngameResults::ShouldOfferEntryFee() const {
    // A result that the server did not accept earns nothing back either.
    if (!result->IsRewarded) return false;
    // The number of racers is taken from the rows, so CreateRows must have run.
    switch (EntryFeeBackOffer(arenaData->Type, myResult.Rank, static_cast<int>(std::ssize(uiPlayers)))) {
        case FeeBackOffer::Never: return false;
        case FeeBackOffer::EveryOtherTime: return CosmeticRandom::Value() < 0.5f;
        case FeeBackOffer::Always: return true;
    }
    return false;
}

Task<> UIIngameResults::Continue() {
    // Sets the flag and tests its old value in one step, so a second click while the popup is open
    // does not open another.
    if (std::exchange(isContinuing, true)) co_return;
    if (ShouldOfferEntryFee()) co_await UIController::Instance()->ShowPanelAndWait<UIRegainLostCoinPopup>({arenaData});
    IsContinueable = true;
}

}  // namespace vx
