/// One arena in the arena menu: what it costs and pays, what its road is like, and its start button.
#pragma once

#include "data/arenas/ArenaType.h"
#include "engine/anim/Animator.h"
#include "screens/lobby/UICarousel.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class ArenaSaveData;
struct ArenaData;

// A carousel card that keeps a reference to its arena's row, so that a later Refresh shows the
// progress stored there.
class UIArenaCard : public UICarouselCard {
public:
    using StartHandler = Delegate<void(Ref<ArenaSaveData> arena, bool forVideo)>;

    // Call it first, with a row that is not null. The position counts from 0, and the card shows
    // it plus one.
    void Set(int position, Ref<ArenaSaveData> row, bool playForVideoAd, StartHandler onClick);
    // Rereads progress and lock state; pictures and click handlers stay as Set left them.
    void Refresh();
    void ForceLock(bool locked);
    // Expects the locked look to be set beforehand. It restores the picture's colour but not the
    // lock objects, so call Refresh afterwards.
    Task<> PlayUnlockAnim();

    // As of the last Refresh, and false before Set.
    bool IsUnlocked() const { return isUnlocked; }
    ArenaType GetArenaType() const;
    const Ref<Sprite>& GetPicture() const { return imgCard->GetSprite(); }

private:
    void ShowStakes(const ArenaData& arena);
    void ShowRoad(const ArenaData& arena);

    Ref<Image> imgCard;
    // Each entry of these three lists gets the same content.
    std::vector<Ref<Image>> imgLogo;
    std::vector<Ref<Text>> txtName;
    std::vector<Ref<UIProgressBar>> pbTrophy;
    Ref<Text> txtNumber, txtPrizeAmount, txtLockedInfo, txtTrophyCountWin, txtTrophyCountLoss, txtRaceInfoLength,
        txtRaceInfoTrafficDensityForward, txtRaceInfoTrafficDensityBackward;
    // Set shows one of the two, depending on whether the race is paid for with a video.
    Ref<UIButton> btnStart, btnStartVideo;
    Ref<SceneObject> goLocked, goUnlocked;
    /// One of each for every lane.
    std::vector<Ref<SceneObject>> goRaceInfoTrafficDirForward, goRaceInfoTrafficDirBackward;
    Ref<Animator> anim;

    int index = 0;
    Ref<ArenaSaveData> arenaSaveData;
    bool isUnlocked = false;

    // Lists the widget references only; index, arenaSaveData and isUnlocked are state that Set and
    // Refresh fill in.
    BOOST_DESCRIBE_CLASS(UIArenaCard, (UICarouselCard), (), (),
                         (imgCard, imgLogo, txtName, pbTrophy, txtNumber, txtPrizeAmount, txtLockedInfo,
                          txtTrophyCountWin, txtTrophyCountLoss, txtRaceInfoLength, txtRaceInfoTrafficDensityForward,
                          txtRaceInfoTrafficDensityBackward, btnStart, btnStartVideo, goLocked, goUnlocked,
                          goRaceInfoTrafficDirForward, goRaceInfoTrafficDirBackward, anim))
};

/// "2.5km / 1.6mi"; below 1 there is no leading zero.
std::string FormatTrackLength(int metres);

}  // namespace vx
