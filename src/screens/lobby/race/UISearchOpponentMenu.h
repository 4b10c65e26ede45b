/// Finds the opponents of a race, gathers everybody's entry fee and hands over to the race, whose loading screen it
/// then is. Parameters: the arena's record, and whether a video has paid the entry.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class RaceInfoSaveData;
class UISearchOpponentPlayerCard;
struct ArenaData;

class UISearchOpponentMenu : public UIPanelBase {
public:
    /// Leaves the search, unless it is too late for that.
    void Close() override;
    /// Returns to the main menu.
    Task<> TerminateGame();
    /// Ends when the race has taken over, or the search has gone.
    Task<> IsFinished();

private:
    void InitComponents() override;
    bool IsAbandoned() const { return !IsAlive() || isBackClicked; }
    void RemoveWaysBack();
    Task<> Search();
    void StageOpponents();
    void OnPlayerLoaded(int slot);
    Task<> StartGame();
    Task<> CollectPrizePool();
    void FlyEntryFees();

    /// The player's comes first.
    std::vector<Ref<UISearchOpponentPlayerCard>> searchPlayerCards;
    Ref<SceneObject> goLoadingGame, goPrizePool;
    Ref<Image> imgLoadingScreenshot, imgArenaLogo, imgArenaCard;
    Ref<UIButton> btnBack;
    Ref<Text> txtPrizePool, txtArenaNumber, txtArenaName;
    Ref<GuiRect> trPrizePoolEffectEnd;

    const ArenaData* arenaData = nullptr;
    bool isVideo = false;
    std::vector<Ref<RaceInfoSaveData>> opponents;
    int playersLoaded = 0;
    bool isAllPlayerLoaded = false;
    bool isBackClicked = false;
    bool isFinished = false;

    BOOST_DESCRIBE_CLASS(UISearchOpponentMenu, (UIPanelBase), (), (),
                         (searchPlayerCards, goLoadingGame, goPrizePool, imgLoadingScreenshot, imgArenaLogo,
                          imgArenaCard, btnBack, txtPrizePool, txtArenaNumber, txtArenaName, trPrizePoolEffectEnd))
};

}  // namespace vx
