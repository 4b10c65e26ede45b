/*
 * Shows one arena and reports presses on its start button. Set binds the card to a row of save
 * data and a handler, then calls Refresh, which combines the player's progress with the arena's
 * fixed data. Set must therefore run before Refresh or GetArenaType, since both use the row. The
 * locked look can be changed apart from the real state, which lets the arena menu replay an
 * unlocking.
 */
#include "screens/lobby/race/UIArenaCard.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "core/plain/FormatUtil.h"
#include "data/arenas/ArenaData.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

VX_COMPONENT(UIArenaCard);

using Extensions::SetActiveFast;
using Extensions::SetText;

namespace {

constexpr float MilesPerKilometre = 0.621371f;
// The step of the FirstPlay tutorial that is attached to the start button.
constexpr int TutorialStepOfStart = 2;

// Drops a leading zero: 0.8 becomes ".8", while 12.3 stays "12.3".
std::string OneDecimal(float value) {
    const std::string digits = text::Fixed(value, 1);
    return digits.starts_with('0') ? digits.substr(1) : digits;
}

}  // namespace

// The cast keeps the fraction that an integer division would lose: 800 metres are 0.8 km and about
// 0.497 miles, shown as ".8km / .5mi".
std::string FormatTrackLength(int metres) {
    const float kilometres = static_cast<float>(metres) / 1000;
    return fmt::format("{}km / {}mi", OneDecimal(kilometres), OneDecimal(kilometres * MilesPerKilometre));
}

void UIArenaCard::Set(int position, Ref<ArenaSaveData> row, bool playForVideoAd, StartHandler onClick) {
    index = position;
    arenaSaveData = std::move(row);

    // Both buttons get a handler but just one is shown. A press on a card that is not the selected
    // one is ignored. The row is read at the press, not captured, so the handler follows the
    // card's current row.
    for (const bool forVideo : {false, true}) {
        const auto& button = forVideo ? btnStartVideo : btnStart;
        SetActiveFast(button, forVideo == playForVideoAd);
        button->Click = {this, [this, onClick, forVideo] {
                             if (IsSelected()) onClick(arenaSaveData, forVideo);
                         }};
    }
    // The cards come from one template, so the tutorial's step is taken off the others and points
    // at the first arena alone.
    if (GetArenaType() != ArenaType::Arena1)
        TutorialManager::Instance()->RemoveTutorialComponent(btnStart->Owner(), TutorialType::FirstPlay,
                                                             TutorialStepOfStart);

    const ArenaData& arena = *arenaSaveData->GetArenaData();
    Extensions::SetSprite(imgCard, arena.UICardPrefab);
    for (const auto& logo : imgLogo) Extensions::SetSprite(logo, arena.UILogo);
    Refresh();
}

ArenaType UIArenaCard::GetArenaType() const {
    return arenaSaveData->Type;
}

void UIArenaCard::Refresh() {
    const auto me = UserManager::Me();
    const ArenaData& arena = *arenaSaveData->GetArenaData();
    isUnlocked = me->IsArenaUnlocked(arenaSaveData);
    ForceLock(!isUnlocked);

    for (const auto& name : txtName) name->SetText(text::ToUpper(arena.GetName()));
    SetText(txtNumber, index + 1);
    // A negative need, as when the player has more trophies than required, is shown as "+ 0".
    SetText(txtLockedInfo, fmt::format("+ {}", std::max(me->NeededTrophiesToUnlockArena(*arenaSaveData), 0)));
    ShowStakes(arena);
    ShowRoad(arena);
}

void UIArenaCard::ShowStakes(const ArenaData& arena) {
    const int trophies = arenaSaveData->Trophies;
    const int most = arena.MaxCollectableTrophyCount;
    // 30 of 120 trophies fill a quarter and read "30/120"; a maximum of 0 gives an empty bar
    // instead of a division by zero.
    for (const auto& bar : pbTrophy)
        bar->Set(most > 0 ? static_cast<float>(trophies) / static_cast<float>(most) : 0,
                 fmt::format("{}/{}", trophies, most));

    SetText(txtTrophyCountWin, fmt::format("+{}", arena.GetWinTrophiesCount()));
    SetText(txtTrophyCountLoss, arena.GetLossTrophiesCount());
    SetText(txtPrizeAmount, FormatUtil::FormatNumber(arena.GetRewardAmount(), true));

    // This price is only for display; whether the player can pay is decided in UIArenaMenu from
    // the arena's EntryPrice.
    Price fee;
    fee.AddCurrency(CurrencyType::Soft, arena.GetEntryPriceAmount());
    btnStart->SetPrice(fee, false, true);
}

void UIArenaCard::ShowRoad(const ArenaData& arena) {
    const auto& lanes = arena.LanesDatas;
    // Each position lights one direction at most, and positions beyond the arena's lanes light
    // none. With three positions and the lanes forward and opposite, the first shows forward, the
    // second backward, the third nothing. The backward list must be as long as the forward one, or
    // at() throws.
    for (size_t i = 0; i < goRaceInfoTrafficDirForward.size(); ++i) {
        SetActiveFast(goRaceInfoTrafficDirForward[i], i < lanes.size() && !lanes[i].isOpposite);
        SetActiveFast(goRaceInfoTrafficDirBackward.at(i), i < lanes.size() && lanes[i].isOpposite);
    }
    SetText(txtRaceInfoLength, FormatTrackLength(arena.TrackLenth));
    SetText(txtRaceInfoTrafficDensityForward, fmt::format("{}%", arena.TrafficForwardDensityForGUI));
    SetText(txtRaceInfoTrafficDensityBackward, fmt::format("{}%", arena.TrafficBackwardDensityForGUI));
}

// Changes the look only; isUnlocked keeps the value from the last Refresh.
void UIArenaCard::ForceLock(bool locked) {
    SetActiveFast(goLocked, locked);
    SetActiveFast(goUnlocked, !locked);
    Extensions::SetSaturation(imgCard, !locked);
}

Task<> UIArenaCard::PlayUnlockAnim() {
    // The clip's flash hides the picture's change of colour.
    constexpr auto Flash = 1400ms;
    anim->Play("UIArenaCardUnlocked");
    co_await Delay(Flash);
    Extensions::SetSaturation(imgCard, true);
    // Waits the remaining 2600 ms, so that awaiting the whole method takes 4000 ms.
    co_await Delay(4000ms - Flash);
}

}  // namespace vx
