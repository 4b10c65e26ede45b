/*
 * Gives the arena's soft-currency entry price back in exchange for a video. The claim button
 * starts the video, and only a true result from it leads on to the server command. The reward
 * popup is then fed from the changes in the response, and this panel closes after it.
 */
#include "audio/SoundManager.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/ComponentType.h"
#include "screens/lobby/WatchVideo.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// After a poor finish, offers the entry fee back for a video. Parameters: the arena's record.
class UIRegainLostCoinPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> OnBtnClaim();
    Task<> Claim();

    Ref<Text> txtLostCoins;
    Ref<UIButton> btnClaim;
    const ArenaData* arenaData = nullptr;

    BOOST_DESCRIBE_CLASS(UIRegainLostCoinPopup, (UIPanelBase), (), (), (txtLostCoins, btnClaim))
};

VX_COMPONENT(UIRegainLostCoinPopup);

void UIRegainLostCoinPopup::InitComponents() {
    arenaData = paramList.Find<const ArenaData*>(0).value();
    btnClaim->Click = {this, &UIRegainLostCoinPopup::OnBtnClaim};
    Extensions::SetText(txtLostCoins, arenaData->EntryPrice.GetCurrencyAmount(CurrencyType::Soft));
}

Task<> UIRegainLostCoinPopup::OnBtnClaim() {
    // The button stays disabled through both the video and the claim, so a second tap cannot start
    // another. If the panel is still there afterwards, as when the server answers with an error,
    // the player can try again.
    btnClaim->Disable();
    if (co_await WatchVideo(AdPlacement::REGAIN_LOST_COINS)) co_await Claim();
    if (IsAlive()) btnClaim->Enable();
}

Task<> UIRegainLostCoinPopup::Claim() {
    const auto response =
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_giveArenaEnterPriceBack, {arenaData->Type});
    if (response->HasError()) co_return;
    SoundManager::PlaySound(SoundType::UIChestOpenTimerStart);
    co_await UIController::Instance()->ShowRewardReceivedPopup(response->DatabaseChanges,
                                                               ServerRewardReason::ArenaEnterPriceBack);
    if (IsAlive()) Close();
}

}  // namespace vx
