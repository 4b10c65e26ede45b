/*
 * Runs the popups as a list of tasks, each awaited before the next begins, so that no two of them
 * overlap. Most links decide for themselves whether they have anything to show and end at once if
 * not. What has been shown is kept in LocalUserData, while offerCounter spreads the offers over
 * successive chains.
 */
#include "screens/lobby/hub/OffersAndNews.h"

#include "base/CosmeticRandom.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "base/Text.h"
#include "data/arenas/ArenaData.h"
#include "modes/results/UIIngameResults.h"
#include "player/RateNowManager.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "services/analytics/LTVEventManager.h"
#include "ui/UIController.h"
#include "ui/system/UIDialogPopup.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

namespace {

// Only the initialiser matters: it registers the counter, and the variable itself is not read.
[[maybe_unused]] const bool isKept = ProcessWide::Kept(OffersAndNews::offerCounter);

constexpr int RacesForOffers = 4;
constexpr int OfferCycle = 5;
constexpr int ArenaOfferTurn = 3;

Task<> ShowLeagueRankUp() {
    const auto league = UserManager::Me()->GetLeagueSaveData();
    const int lastRank = LocalUserData::LastLeaderboardRank.Get();
    if (!league->IsRankUp(lastRank) || league->Score < 1) co_return;
    if (LocalUserData::LastLeaderboardRankShow.Get() == lastRank) co_return;
    // Stored before the popup opens, so the same rank is not celebrated twice even if the wait is
    // cut short.
    LocalUserData::LastLeaderboardRankShow.Set(lastRank);
    co_await UIController::Instance()->ShowPanelAndWait<UILeagueRankUpAnimPopup>();
}

Task<> AskForAName() {
    const auto user = UserManager::Me()->UserSaveData;
    if (user->NameChangeCount != 0 || LocalUserData::IsNameChangeShowed.Get()) co_return;
    // Leaves the flag unset, so the question comes up again in a later chain, after the tutorial.
    if (!TutorialManager::Instance()->IsTutorialCompleted(TutorialType::Ingame)) co_return;
    // Upper case makes "Player12" match as well. A name without the word is not asked about, but
    // the flag is set all the same.
    if (text::ToUpper(user->Name).find("PLAYER") != std::string::npos)
        co_await UIController::Instance()->ShowPanelAndWait<UIPlayerChangeNamePopup>();
    LocalUserData::IsNameChangeShowed.Set(true);
}

Task<> ShowOffers() {
    const auto me = UserManager::Me();
    if (me->UserSaveData->PlayCount < RacesForOffers) co_return;

    // The paid pass is tested first, so its owner uses up no random draw.
    if (!me->GetBattlePassSaveData(ServerManager::Now())->IsPaid && OffersAndNews::IsTurnOfBattlePass())
        co_await UIController::Instance()->ShowPanelAndWait<UISpecialOffer_BattlePass>();
    // The user may have gone while the popup was open.
    if (!me.IsAlive()) co_return;

    const auto arenas = me->GetActualArenaOffers();
    if (!arenas.empty() && OffersAndNews::IsTurnOfArenaOffer()) {
        const ArenaData* arena = arenas[CosmeticRandom::Range(0, static_cast<int>(arenas.size()))];
        co_await UIController::Instance()->ShowPanelAndWait<UISpecialOffer_Arena>({arena->Type});
    }
    // Counts the chain even if neither offer was made. Chains before the fourth race return above
    // and do not count.
    ++OffersAndNews::offerCounter;
}

Task<> ReportConversion() {
    // Whole division: 7 races report 3.
    LTVEventManager::Instance()->SetConversionValue(UserManager::Me()->UserSaveData->PlayCount / 2);
    return {};
}

}  // namespace

Task<> OffersAndNews::Show() {
    using Link = Task<> (*)();
    static constexpr Link Chain[] = {
        [] { return UserManager::Me()->CheckNotRewardedLeagues(); },
        [] { return UserManager::Me()->CheckActualLeaderboard(); },
        [] { return UserManager::Me()->CheckActualClanLeaderboard(); },
        [] { return UserManager::Me()->CheckNotRewardedClanLeagues(); },
        ShowLeagueRankUp,
        [] { return RateNowManager::Instance()->CheckRateNow(); },
        AskForAName,
        ShowOffers,
        ReportConversion,
        [] { return UIDialogPopup::CheckDialogInMainMenu(UIIngameResults::LastRaceRank); },
    };
    // Taken once for the whole chain, so after a restart the old user is seen to be gone and the
    // remaining links do not run for the new one.
    const auto me = UserManager::Me();
    for (const Link link : Chain) {
        if (!me.IsAlive()) co_return;
        co_await link();
    }
    co_await Delay(500ms);
}

bool OffersAndNews::IsTurnOfBattlePass() {
    // The second draw is made only if the first part fails. On counts 0, 5, 10 the chance is 0.5 +
    // 0.5 * 0.1 = 55%, on others 10%.
    return (offerCounter % OfferCycle == 0 && CosmeticRandom::Value() < 0.5f) || CosmeticRandom::Value() < 0.1f;
}

bool OffersAndNews::IsTurnOfArenaOffer() {
    // Certain on counts 3, 8, 13, and an even chance on count 0.
    return offerCounter % OfferCycle == ArenaOfferTurn || (offerCounter == 0 && CosmeticRandom::Value() < 0.5f);
}

}  // namespace vx
