/// Tells what a chest holds, and offers the way to open it that fits. Parameters: the chest's row, the `IAPData` that
/// sells it or none, and whether the popup only informs.
#pragma once

#include "player/rows/ChestSaveData.h"
#include "ui/UIPanelBase.h"
#include "ui/widgets/UIButton.h"

namespace vx {

struct IAPData;

class UIChestInfoPopup : public UIPanelBase {
public:
    void Refresh() override;
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;

    void ShowActions(DateTime serverTime);
    void ShowContents(ChestType type, const ArenaData& arena);
    bool CanSpeedUp() const;

    Task<> OnBtnStartUnlock();
    Task<> OnBtnSpeedUp();
    Task<> OnBtnSpeedUpVideo();
    Task<> OnBtnGetBattlePass();
    Task<> OnBtnBuy();

    Ref<SceneObject> goUnlockOkay, goUnlockInProgress, goUnlockInProgressGetBattlePass, goBuy;
    Ref<SceneObject> goGuaranteed, goGuaranteedClassB, goGuaranteedClassA;
    Ref<UIButton> btnBuy, btnStartUnlock, btnSpeedUpOtherOpening, btnSpeedUpOtherOpeningVideo, btnGetBattlePass;
    Ref<Text> txtName, txtArenaNumber, txtTimeLabel, txtTime, txtTime2, txtUnlockInProgressVideoReduceTime;
    Ref<Text> txtTotalCardCount, txtGuarantedBCount, txtGuarantedACount;
    Ref<Text> txtBronzeKeys, txtSilverKeys, txtGoldKeys, txtCoins, txtItems;
    Ref<Image> imgChest;
    /// Beside the time of another chest that unlocks, that chest.
    OptionalRef<Image> imgOtherChest;

    Ref<ChestSaveData> chestSaveData;
    const IAPData* iapData = nullptr;
    bool hideAllButtons = false;
    /// The chest whose timer stands in the way: this one or another, or none.
    Ref<ChestSaveData> alreadyOpeningChestSaveData;
    /// The game time at which the speed-up was last priced.
    double lastTimeUpdate = -Infinity;

    BOOST_DESCRIBE_CLASS(UIChestInfoPopup, (UIPanelBase), (), (),
                         (goUnlockOkay, goUnlockInProgress, goUnlockInProgressGetBattlePass, goBuy, goGuaranteed,
                          goGuaranteedClassB, goGuaranteedClassA, btnBuy, btnStartUnlock, btnSpeedUpOtherOpening,
                          btnSpeedUpOtherOpeningVideo, btnGetBattlePass, txtName, txtArenaNumber, txtTimeLabel, txtTime,
                          txtTime2, txtUnlockInProgressVideoReduceTime, txtTotalCardCount, txtGuarantedBCount,
                          txtGuarantedACount, txtBronzeKeys, txtSilverKeys, txtGoldKeys, txtCoins, txtItems, imgChest,
                          imgOtherChest))
};

}  // namespace vx
