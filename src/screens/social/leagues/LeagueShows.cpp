/// The three shows that tell how the weekly league went.

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/plain/MathUtils.h"
#include "data/social/LeagueTierData.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "screens/social/clans/ClanActions.h"
#include "screens/social/leaderboards/Leaderboards.h"
#include "screens/social/leagues/TierStrip.h"
#include "server/ServerManager.h"
#include "ui/UIController.h"

namespace vx {

/// The player's row climbs from the rank last seen to the present one.
class UILeagueRankUpAnimPopup : public UIPanelBase {
    void InitComponents() override { Play(); }
    Task<> Play();

    Ref<UIMyLeague> myLeague;
    Ref<UILeaderboardRank> UIMyRankAnim;

    BOOST_DESCRIBE_CLASS(UILeagueRankUpAnimPopup, (UIPanelBase), (), (), (myLeague, UIMyRankAnim))
};

/// The final table of a week. Parameters: the player's row of that week.
class UILeagueLastWeekResult : public UIPanelBase {
    void InitComponents() override {
        const auto week = paramList.Get<Ref<LeagueSaveData>>(0);
        // Opened without an entry, the panel loads nothing.
        if (!week) return;
        myLeague->Set(week);
        // Refresh stores a rank only for the running week, so showing an older week here doesn't
        // disturb the rank last seen.
        myLeague->Refresh();
    }

    Ref<UIMyLeague> myLeague;

    BOOST_DESCRIBE_CLASS(UILeagueLastWeekResult, (UIPanelBase), (), (), (myLeague))
};

/// The player's badge travels from last week's tier to this week's. Parameters: last week's `LeagueTier`.
class UILeagueLastWeekDivisionChangeMenu : public UIPanelBase {
    void InitComponents() override;
    // Keeps the panel from being closed while Play has the continue button disabled.
    bool IsHideClose() override { return !btnContinue->Enabled; }
    Task<> Play(LeagueTier last, LeagueTier now);
    Task<> Travel(Ref<SceneObject> from, Ref<SceneObject> to);

    Ref<TierStrip> tiers;
    Ref<UIPlayerInfo> uiPlayerInfo;
    Ref<SceneObject> goStay, goPromoted, goDemoted, goPromotedFX;
    Ref<UIButton> btnContinue, btnPromotedFXClose;
    Ref<Image> imgPromotedLeagueIcon;
    Ref<Text> txtPromotedLeagueName;

    BOOST_DESCRIBE_CLASS(UILeagueLastWeekDivisionChangeMenu, (UIPanelBase), (), (),
                         (tiers, uiPlayerInfo, goStay, goPromoted, goDemoted, goPromotedFX, btnContinue,
                          btnPromotedFXClose, imgPromotedLeagueIcon, txtPromotedLeagueName))
};

VX_COMPONENT(UILeagueRankUpAnimPopup);
VX_COMPONENT(UILeagueLastWeekResult);
VX_COMPONENT(UILeagueLastWeekDivisionChangeMenu);

// Loads the table, hides the player's real row and flies a copy of it up into that place, then
// swaps them back.
Task<> UILeagueRankUpAnimPopup::Play() {
    constexpr float RowPitch = 100, FlightSeconds = 0.8f;
    constexpr int MostRowsFlown = 2;
    const auto me = UserManager::Me();
    const int oldRank = LocalUserData::LastLeaderboardRank.Get();
    // A negative stored score counts as 0.
    const int oldScore = std::max(LocalUserData::LastLeaderboardScore.Get(), 0);
    myLeague->Set(me->GetLeagueSaveData());
    // Uses Load and not Refresh, which would store the new rank as seen.
    co_await myLeague->Load();
    const auto myRank = myLeague->MyRow();
    // There is no row when the player isn't in the table or the load was given up. The show then
    // ends with the plain table.
    if (!myRank.IsAlive()) co_return;
    myRank->Hide();
    co_await Delay(500ms);
    if (!IsAlive() || !me.IsAlive()) co_return;

    // Read again after the waits, so the copy shows the newest rank and score.
    const auto mine = me->GetLeagueSaveData();
    const Rect place = myRank->GetComponent<GuiRect>()->WorldRect();
    // From rank 7 to 4 the difference of 3 is cut to 2, a climb of 200; from 5 to 4 it is 100. A
    // fall from 4 to 6 gives -2, which becomes 0, so the copy stays in place.
    const float climb = RowPitch * static_cast<float>(std::clamp(oldRank - mine->Rank, 0, MostRowsFlown));
    UIMyRankAnim->SetActive(true);
    UIMyRankAnim->Set(mine, ServerManager::Now());
    UIMyRankAnim->GetComponent<GuiRect>()->SetWidth(place.width);
    // Starts the copy below the real row by exactly the distance the tween then lifts it, so that
    // it lands on the row.
    UIMyRankAnim->GetComponent<GuiRect>()->SetWorldPosition(place.Center() - Vec2(0, climb));
    // Isn't awaited, so it runs alongside the clip. Its 0.8 seconds match the 800 ms after which
    // PlayAnim_RankUp changes to the new rank, so the number changes as the row arrives.
    Tween::MoveBy(UIMyRankAnim, {0, climb, 0}, FlightSeconds);
    co_await UIMyRankAnim->PlayAnim_RankUp(oldRank, oldScore, mine->Rank, mine->Score);
    myRank->Show();
    UIMyRankAnim->SetActive(false);
}

void UILeagueLastWeekDivisionChangeMenu::InitComponents() {
    const LeagueTier now = UserManager::Me()->GetLeagueSaveData()->ActualTier;
    btnContinue->Click = {this, &UILeagueLastWeekDivisionChangeMenu::Close};
    // Hiding the effect is also what ends the waiting loop in Play.
    btnPromotedFXClose->Click = {this, [this] { goPromotedFX->SetActive(false); }};
    uiPlayerInfo->Set(UserManager::Me());
    tiers->Build(now);
    tiers->ScrollByCardsBefore(now);
    ShowTier(imgPromotedLeagueIcon, txtPromotedLeagueName, LeagueTierData::GetData(now));
    // Without a parameter last week's tier is taken to be this week's, which gives the show for
    // staying. Play looks up cards, so it has to come after Build.
    Play(paramList.Get(0, now), now);
}

// Shows the badge on last week's card, moves it to this week's if the tier changed, and then tells
// the outcome. The continue button stays disabled until the end.
Task<> UILeagueLastWeekDivisionChangeMenu::Play(LeagueTier last, LeagueTier now) {
    const auto badge = uiPlayerInfo->GetComponent<GuiRect>();
    const auto from = tiers->CardOf(last)->badgeSlot, to = tiers->CardOf(now)->badgeSlot;
    btnContinue->Disable();
    tiers->GetComponent<GuiRect>()->SetHit(false);
    // The badge starts invisible and at three times its size; the tweens below shrink it and fade
    // it in.
    badge->SetAlpha(0);
    badge->Owner()->SetLocalScale(Vec3(3));
    co_await Delay(100ms);
    if (!IsAlive()) co_return;

    badge->SetWorldPosition(from->GetComponent<GuiRect>()->WorldPosition());
    // Our cards hold a slot of the badge's own size, so it settles there at its full size.
    Tween::Scale(badge, 1.0f, 1);
    Tween::Fade(badge, 1, 5);
    co_await Delay(1s);
    if (now != last) co_await Travel(from, to);
    if (!IsAlive()) co_return;
    // Takes the new parent first and the position after it, so the badge ends on the slot even
    // when there was no travel.
    badge->Owner()->SetParent(to);
    badge->SetWorldPosition(to->GetComponent<GuiRect>()->WorldPosition());
    co_await Delay(250ms);

    // Relies on LeagueTier values growing with the tier: a greater value means promotion, a
    // smaller one demotion, and equal ones staying.
    if (now > last) {
        goPromotedFX->SetActive(true);
        while (IsAlive() && goPromotedFX->IsActiveSelf()) co_await NextFrame();
        co_await Delay(250ms);
    }
    (now > last ? goPromoted : now < last ? goDemoted : goStay)->SetActive(true);
    co_await Delay(250ms);
    if (!IsAlive()) co_return;
    // Gives up the override set at the start.
    tiers->GetComponent<GuiRect>()->SetHit(std::nullopt);
    btnContinue->Enable();
}

// Moves the badge along a curve for about one second, as t grows by the frame's time.
Task<> UILeagueLastWeekDivisionChangeMenu::Travel(Ref<SceneObject> from, Ref<SceneObject> to) {
    constexpr float ArrivalSpeed = 300;
    for (float t = 0; t < 1 && IsAlive(); co_await NextFrame()) {
        // The cap makes the last step land exactly on the target: 0.98 plus a frame of 0.03 gives
        // 1 and not 1.01.
        t = std::min(t + Clock::DeltaTime(), 1.0f);
        // Both ends are read anew in each frame, so the flight still meets the card if the strip
        // moves.
        const Vec3 start(from->GetComponent<GuiRect>()->WorldPosition(), 0);
        const Vec3 end(to->GetComponent<GuiRect>()->WorldPosition(), 0);
        // The zero tangent lets the badge start from rest, and the other has it arrive still
        // moving along the straight line between the slots.
        uiPlayerInfo->GetComponent<GuiRect>()->SetWorldPosition(
            MathUtils::Hermite(start, Vec3(0), end, Normalized(end - start) * ArrivalSpeed, t));
    }
}

}  // namespace vx
