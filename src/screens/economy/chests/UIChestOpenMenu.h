/// The show in which a chest is opened, one grant for each click. Parameter: the `ServerChestReward`, which the
/// player's tables hold already, so that leaving early loses nothing.
#pragma once

#include "data/rewards/ServerReward.h"
#include "engine/gui/GuiRect.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/RevealCards.h"
#include "ui/effects/UICurrencyReceivedEffect.h"

namespace vx {

struct AssetData;

class UIChestOpenMenu : public UIPanelBase {
public:
    /// How many icons fly for an amount of a currency.
    static int FlyingIconCount(int amount);

private:
    void InitComponents() override;
    Task<> AnimOut() override;

    void OnTap();
    Task<> BurstOpen();
    /// False when no reveal was under way.
    bool FinishReveal();
    void OpenNext();
    void Reveal(const CurrencyReward& grant);
    void Reveal(const VehicleReward& grant);
    void Reveal(const VehicleItemBlueprintReward& grant);
    void StartFlight(const AssetData& icon, int count);
    void StopFlight();
    void HideReveals();
    void SetRewardsRemaining(int count);
    Task<> ShowCloseComp();

    Ref<UIButton> btnTap;
    Ref<Image> imgChest, imgChestOpened, imgLeague;
    Ref<Text> txtChestName, txtArena, txtRemainingCount, txtLeaguePerk;
    Ref<UIChestOpenReward> uiChestReward;
    Ref<UIChestOpenRewardBlueprint> uiChestRewardBlueprint;
    Ref<UIChestOpenRewardCustomizationItem> uiCustomizationItem;
    Ref<GuiRect> trCurrencyFXStart, trCurrencyFXEnd;
    Ref<SceneObject> goLeaguePerk, goClose;

    ServerChestReward reward;
    WeakRef<UICurrencyReceivedEffect> currencyFX;
    int rewardsRemaining = 0;
    int actualRewardIndex = 0;
    bool isTapped = false;
    bool isBursting = false;
    bool hasLeaguePerk = false;
    /// The game time of the last click that counted.
    double skipTime = 0;

    BOOST_DESCRIBE_CLASS(UIChestOpenMenu, (UIPanelBase), (), (),
                         (btnTap, imgChest, imgChestOpened, imgLeague, txtChestName, txtArena, txtRemainingCount,
                          txtLeaguePerk, uiChestReward, uiChestRewardBlueprint, uiCustomizationItem, trCurrencyFXStart,
                          trCurrencyFXEnd, goLeaguePerk, goClose))
};

}  // namespace vx
