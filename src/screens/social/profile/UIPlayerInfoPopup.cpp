/*
 * Fills a player's profile panel and handles its buttons. ShowPlayer runs at setup and at each
 * reuse of the panel: it takes the profile from the parameters, writes statistics and clan logo,
 * then calls Refresh and starts the ring animation. Refresh sets what depends on the signed-in
 * user too, and runs again after database changes, a Facebook connection or a kick. It reads
 * userData and isMe, so ShowPlayer has to come first.
 */
#include "base/Scheduler.h"
#include "core/plain/FormatUtil.h"
#include "data/texts/LocalizationData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/profile/SocialConnect.h"
#include "server/ServerManager.h"
#include "services/social/FacebookManager.h"
#include "ui/UIController.h"
#include "ui/cards/ClanBadges.h"
#include "ui/cards/UIPlayerInfo.h"
#include "ui/effects/EasedAnimations.h"

namespace vx {

/// The profile of any player. Parameters: that player's `Ref<UserData>`.
class UIPlayerInfoPopup : public UIPanelBase {
    void InitComponents() override;
    void ReInitComponents() override { ShowPlayer(); }
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;
    void Refresh() override;
    void ShowPlayer();
    Task<> AnimRankCircle();
    Task<> OnBtnFacebookConnect();
    void OnBtnViewClan();
    void OnBtnClanKick();
    Task<> Kick();

    Ref<UIPlayerInfo> uiPlayerInfo;
    Ref<Text> txtTotalEarned, txtTotalPlayed, txtRacesWon, txtGlobalRank;
    /// Rings for the first places, the first two, the first three and all, each drawn over the next.
    Ref<Image> imgRank1, imgRank2, imgRank3, imgRank4;
    Ref<SceneObject> goIsMe, goFacebookConnect, goFacebookConnectReward, goIsInClan, goClanKick;
    Ref<UIButton> btnChangeName, btnFacebookConnect, btnViewClan, btnKickFromClan;
    Ref<UIClanLogo> uiClanLogo;
    Ref<UserData> userData;
    bool isMe = false;

    BOOST_DESCRIBE_CLASS(UIPlayerInfoPopup, (UIPanelBase), (), (),
                         (uiPlayerInfo, txtTotalEarned, txtTotalPlayed, txtRacesWon, txtGlobalRank, imgRank1, imgRank2,
                          imgRank3, imgRank4, goIsMe, goFacebookConnect, goFacebookConnectReward, goIsInClan,
                          goClanKick, btnChangeName, btnFacebookConnect, btnViewClan, btnKickFromClan, uiClanLogo))
};

VX_COMPONENT(UIPlayerInfoPopup);

using Extensions::SetActiveFast;
using FormatUtil::FormatNumber;

namespace {

std::string CountOrDash(int count) {
    return count == 0 ? "-" : FormatNumber(count, false);
}

}  // namespace

void UIPlayerInfoPopup::InitComponents() {
    btnChangeName->Click = [] { UIController::Instance()->ShowPanel<UIPlayerChangeNamePopup>(); };
    btnFacebookConnect->Click = {this, &UIPlayerInfoPopup::OnBtnFacebookConnect};
    btnViewClan->Click = {this, &UIPlayerInfoPopup::OnBtnViewClan};
    btnKickFromClan->Click = {this, &UIPlayerInfoPopup::OnBtnClanKick};
    ShowPlayer();
}

void UIPlayerInfoPopup::ShowPlayer() {
    userData = paramList.Get<Ref<UserData>>(0);
    // Compares ids, because the profile passed in may be another object than the one UserManager
    // holds for the same player.
    isMe = userData->Id() == UserManager::Me()->Id();
    const UserSaveData& user = *userData->UserSaveData;
    const int rank = userData->GetGlobalLeaderboardSaveData()->Rank;
    txtTotalEarned->SetText(FormatNumber(user.TotalEarn, false));
    txtTotalPlayed->SetText(CountOrDash(user.PlayCount));
    txtRacesWon->SetText(CountOrDash(user.RacePos1));
    // The largest int32 means no rank and shows a dash; a rank of 12 shows as "12.".
    txtGlobalRank->SetText(rank == std::numeric_limits<int32_t>::max() ? "-" : FormatNumber(rank, false) + ".");
    SetActiveFast(goIsMe, isMe);

    // A fetched profile is kept for a while, and the player may have left or joined a clan since.
    const auto clan = isMe ? UserManager::Me()->GetMyClan() : userData->GetMyClan();
    SetActiveFast(goIsInClan, static_cast<bool>(clan));
    SetActiveFast(uiClanLogo, static_cast<bool>(clan));
    uiClanLogo->Set(clan);
    Refresh();
    // Not awaited, so ShowPlayer returns while the rings still fill. Refresh leaves rings and
    // statistics alone, so a database change does not replay the animation.
    AnimRankCircle();
}

Task<> UIPlayerInfoPopup::OnDatabaseChanged(Ref<ServerResponse>) {
    Refresh();
    return {};
}

void UIPlayerInfoPopup::Refresh() {
    const auto me = UserManager::Me();
    // Calls come after awaits and from server events, when the panel may be gone or there may be
    // no current user.
    if (!IsAlive() || !me) return;
    uiPlayerInfo->Set(isMe ? Ref<UserData>(me) : userData);
    SetActiveFast(btnChangeName, me->UserSaveData->NameChangeCount == 0);
    const auto myClan = me->GetMyClan();
    SetActiveFast(goClanKick,
                  !isMe && myClan && myClan->ClanId == userData->UserSaveData->ClanId && myClan->OwnerId == me->Id());
    SetActiveFast(goFacebookConnect, isMe && !FacebookManager::IsLoggedIn());
    SetActiveFast(goFacebookConnectReward, !me->UserSaveData->FBRewarded);
}

// A ring's share counts its own place and the better ones, since the rings before it cover that
// part. Counts of 2, 1, 1 and 4 make 8 races, so the rings fill to 0.25, 0.375, 0.5 and 1.
Task<> UIPlayerInfoPopup::AnimRankCircle() {
    constexpr float FillSpeed = 5;
    const UserSaveData& user = *userData->UserSaveData;
    const float first = static_cast<float>(user.RacePos1);
    const float topTwo = first + static_cast<float>(user.RacePos2);
    const float topThree = topTwo + static_cast<float>(user.RacePos3);
    // The floor of 1 avoids 0 / 0 for a player without placed races: three rings stay empty and
    // the last one fills.
    const float all = std::max(topThree + static_cast<float>(user.RacePos4), 1.0f);
    const std::pair<Ref<Image>, float> rings[] = {
        {imgRank1, first / all}, {imgRank2, topTwo / all}, {imgRank3, topThree / all}, {imgRank4, 1}};
    for (const auto& [ring, share] : rings) ring->SetFillAmount(0);
    for (const auto& [ring, share] : rings) {
        // The fills are not awaited, so they overlap, starting about 100, 200, 300 and 400 ms
        // after the call.
        co_await Delay(100ms);
        Extensions::AnimFillAmount(ring, share, FillSpeed);
    }
}

Task<> UIPlayerInfoPopup::OnBtnFacebookConnect() {
    btnFacebookConnect->Disable();
    co_await ConnectSocialNetwork();
    Refresh();
    btnFacebookConnect->Enable();
}

void UIPlayerInfoPopup::OnBtnViewClan() {
    Close();
    FetchAndShowClan(userData->UserSaveData->ClanId);
}

void UIPlayerInfoPopup::OnBtnClanKick() {
    UIController::Instance()->ShowPopupOkCancelAndWait(
        LocalizationData::GetText("ClanInfo_kick"), {this, &UIPlayerInfoPopup::Kick},
        [] { UIController::Instance()->ClosePanel<UIGeneralInfoPopup>(); });
}

Task<> UIPlayerInfoPopup::Kick() {
    UIController::Instance()->ClosePanel<UIGeneralInfoPopup>();
    // Keeps hold of the kicked player even if ShowPlayer replaces userData during the await.
    const auto kicked = userData;
    const auto response = co_await ServerManager::Instance()->RunCommand(ServerCmd::user_kickClanMember,
                                                                         {kicked->UserSaveData->ClanId, kicked->Id()});
    if (response->HasError()) co_return;
    // RunCommand has already raised OnDatabaseChanged, and that Refresh still saw the old clan.
    // Clearing the id here lets the Refresh below hide the kick button.
    kicked->UserSaveData->ClanId = 0;
    SetActiveFast(goIsInClan, false);
    Refresh();
}

}  // namespace vx
