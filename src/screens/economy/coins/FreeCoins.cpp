/*
 * Runs the three places that offer free coins: a shared block of video and offer wall buttons, a
 * popup with one row for each arena's video reward, and a panel that also links a Facebook
 * account. Popup and panel each call the block's Set once to connect its buttons, and its Refresh
 * whenever the count of videos may have changed. Button states are read afresh from the player and
 * FacebookManager each time, not kept here.
 */
#include "screens/economy/coins/FreeCoins.h"

#include "data/arenas/ArenaData.h"
#include "data/economy/FreeCoinVideoData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/economy/Transactions.h"
#include "services/ads/AdManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"

namespace vx {

VX_COMPONENT(UIFreeGoldSources);
VX_COMPONENT(UIFreeGoldVideoTrackInfoComponent);
VX_COMPONENT(UIFreeGoldPopup);
VX_COMPONENT(UIFreeGoldPanel);

namespace {

constexpr float FirstRowOffset = 20;
// Row i is shifted sideways by 20 - 10 * i, so the first four stand at 20, 10, 0 and -10.
constexpr float RowOffsetStep = -10;

}  // namespace

void UIFreeGoldSources::Set() {
    btnVideo->Click = {this, &UIFreeGoldSources::OnBtnVideo};
    btnOfferWall->Click = [] { AdManager::Instance()->ShowOfferWall(); };
}

void UIFreeGoldSources::Refresh(DateTime serverTime) {
    const int videosLeft = UserManager::Me()->GetFreeVideoRemainingCount(serverTime);
    Extensions::SetText(txtVideosLeft, videosLeft);
    btnVideo->Enable(videosLeft > 0);
}

Task<> UIFreeGoldSources::OnBtnVideo() {
    // No ButtonHold here: it would enable the button again even when the last video is used up.
    // Refresh decides by the count instead, also after a video that was broken off.
    btnVideo->Disable();
    co_await WatchFreeCoinVideo();
    if (IsAlive()) Refresh(ServerManager::Now());
}

void UIFreeGoldVideoTrackInfoComponent::Set(int arenaNumber, const Reward& reward, bool isUnlocked, bool isSelected,
                                            Vec2 offset) {
    Extensions::SetText(txtArena, arenaNumber);
    uiReward->Set(reward);
    goSelected->SetActive(isSelected);
    goLocked->SetActive(!isUnlocked);
    trOffset->SetOffset(offset);
}

void UIFreeGoldPopup::InitComponents() {
    sources->Set();
    monthlyCard->Set(ServerManager::Now());
    BuildArenaRows();
    Refresh();
}

void UIFreeGoldPopup::BuildArenaRows() {
    const ArenaType highest = UserManager::Me()->GetHighestArenaData()->Type;
    const auto& videos = FreeCoinVideoData::GetDatas();
    const auto& arenas = ArenaData::GetSortedDatas();
    Ref<UIFreeGoldVideoTrackInfoComponent> own;
    // Videos and arenas are matched by their place in the two lists, and the shorter list sets the
    // number of rows.
    for (int i = 0; i < std::min(std::ssize(videos), std::ssize(arenas)); ++i) {
        const auto row = Instantiate(trackTemplate, Ref(trackTemplate->Owner()->Parent()));
        row->SetActive(true);
        // Relies on ArenaType values rising with the arenas: a row is unlocked up to and including
        // the player's highest arena, and that one is also marked as selected.
        row->Set(i + 1, videos[i]->Reward.Reward, arenas[i]->Type <= highest, arenas[i]->Type == highest,
                 {FirstRowOffset + RowOffsetStep * static_cast<float>(i), 0});
        if (arenas[i]->Type == highest) own = row;
    }
    // Stays empty if the highest arena lies beyond the shorter list; the list then keeps its
    // position.
    if (own) scroller->ScrollTo(*own->GetComponent<GuiRect>());
}

void UIFreeGoldPopup::Refresh() {
    sources->Refresh(ServerManager::Now());
    monthlyCard->Refresh(ServerManager::Now());
}

Task<> UIFreeGoldPopup::OnDatabaseChanged(Ref<ServerResponse> response) {
    co_await PresentRewards(response, ServerRewardReason::FreeCoinVideo);
    // The popup can be closed while the rewards are being presented.
    if (IsAlive()) Refresh();
}

void UIFreeGoldPanel::Set(DateTime serverTime) {
    sources->Set();
    btnConnect->Click = {this, &UIFreeGoldPanel::OnBtnConnect};
    btnDisconnect->Click = {this, &UIFreeGoldPanel::OnBtnDisconnect};
    const auto me = UserManager::Me();
    Extensions::SetText(txtHighestArena, ToInt(me->GetHighestArenaData()->Type));
    const Reward* reward = me->GetFreeVideoReward();
    // Without a reward the widget is hidden, and not filled, as there is nothing to pass to it.
    uiReward->SetActive(reward != nullptr);
    if (reward) uiReward->Set(*reward);
    Refresh(serverTime);
}

void UIFreeGoldPanel::Refresh(DateTime serverTime) {
    sources->Refresh(serverTime);
    // Exactly one of the two buttons shows, so both handlers end in a Refresh to swap them.
    btnConnect->SetActive(!FacebookManager::IsLoggedIn());
    btnDisconnect->SetActive(FacebookManager::IsLoggedIn());
}

Task<> UIFreeGoldPanel::OnBtnConnect() {
    const ButtonHold hold(btnConnect);
    const auto me = UserManager::Me();
    // A login that fails, or a player who is gone when it ends, stops here, before any account is
    // sent to the server.
    if (!co_await FacebookManager::Login_Async() || !me.IsAlive()) co_return;
    co_await ServerManager::Instance()->RunCommand(
        ServerCmd::user_setUserFacebookId,
        {FacebookManager::UserID, FacebookManager::UserToken, FacebookManager::UserName});
    if (IsAlive()) Refresh(ServerManager::Now());
}

Task<> UIFreeGoldPanel::OnBtnDisconnect() {
    const ButtonHold hold(btnDisconnect);
    FacebookManager::Logout();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_setUserFacebookId, {"", "", ""});
    if (!IsAlive()) co_return;
    Refresh(ServerManager::Now());
    // Comes after the check above, so it is skipped when the panel was closed during the wait.
    UIController::Instance()->RefreshTopbar();
}

}  // namespace vx
