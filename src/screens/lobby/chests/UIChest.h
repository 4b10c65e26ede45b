/// One of the main menu's four slots for the chests that races win: a chest waits there until the player starts it,
/// then unlocks, and opens once it is ready. The main menu presents what an opened chest held.
#pragma once

#include "base/DateTime.h"
#include "data/economy/ChestType.h"
#include "engine/anim/Animator.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class ChestSaveData;

class UIChest : public Component {
public:
    void Set(int slotIndex, Ref<ChestSaveData> row);
    void Refresh();
    void UpdateSeconds(DateTime serverTime);

    /// Has the main menu fly in a chest that the player has not seen yet.
    void CheckNewChest();
    /// The slot looks empty while its chest is in flight.
    void SetEmptyForAnim(bool empty);
    Task<> PlayAnimChestReceivedAndRefresh();
    void ShowTutorialWait(bool show) { Extensions::SetActiveFast(goTutorialWait, show); }

private:
    void ShowFilledOrEmpty();
    /// The chest tutorial points at the open button only while the chest there may start.
    void AllowTutorialStart(bool allowed);
    Task<> OnBtnOpen();
    void OnBtnSpeedUp();
    Task<> OnBtnReady();
    Task<> Open(bool needsVideo);

    Ref<Image> imgIcon;
    Ref<SceneObject> goEmpty, goNotEmpty, goChestReceived, goTutorialWait;
    /// The markers of the open button, and the unlock time that a waiting chest shows.
    OptionalRef<SceneObject> goForVideo, goForFree, goUnlockTime;
    Ref<Text> txtArena;
    OptionalRef<Text> txtName, txtTimer2, txtTimeLeft;
    Ref<UIButton> btnOpen, btnSpeedUp, btnReady;
    Ref<Animator> animChestReceived;
    /// The ready chest bobs.
    OptionalRef<Animator> animReady;

    int slot = 0;
    Ref<ChestSaveData> chestSaveData;
    bool isFree = false;
    bool lastIsReady = false;
    /// From the start of the flight until the row is marked as shown.
    bool isArriving = false;
    bool looksEmpty = false;
    bool isOpening = false;

    BOOST_DESCRIBE_CLASS(UIChest, (Component), (), (),
                         (imgIcon, goEmpty, goNotEmpty, goChestReceived, goTutorialWait, goForVideo, goForFree,
                          goUnlockTime, txtArena, txtName, txtTimer2, txtTimeLeft, btnOpen, btnSpeedUp, btnReady,
                          animChestReceived, animReady))
};

}  // namespace vx
