/// The popups that a price opens when the player cannot pay it.
#pragma once

#include "data/rewards/Price.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/UIReward.h"

namespace vx {

/// Offers the missing coins for gems, for a video or in the shop. Parameters: the `Price`, and the `Action` that tries
/// the purchase again once the coins are bought.
class UINotEnoughGoldPopup : public UIPanelBase {
public:
    void Refresh() override;

private:
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    Task<> AnimIn() override;
    Task<> OnDatabaseChanged(Ref<ServerResponse> response) override;

    Task<> OnBtnConvert();
    Task<> OnBtnVideo();
    void OnBtnShop();

    Ref<UIReward> uiReward;
    Ref<UIButton> btnConvert, btnVideo, btnShop;
    Ref<SceneObject> goVideo;
    Ref<Text> txtVideosLeft, txtVideoCoins;

    Price price;
    Action action;
    int32_t goldNeeded = 0;
    Price hcPrice;

    BOOST_DESCRIBE_CLASS(UINotEnoughGoldPopup, (UIPanelBase), (), (),
                         (uiReward, btnConvert, btnVideo, btnShop, goVideo, txtVideosLeft, txtVideoCoins))
};

/// Shows the missing gems and leads to the shop. Parameter: the `Price`.
class UINotEnoughGemPopup : public UIPanelBase {
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    Task<> OnBtnShop();

    Ref<UIReward> uiReward;
    Ref<UIButton> btnShop;

    BOOST_DESCRIBE_CLASS(UINotEnoughGemPopup, (UIPanelBase), (), (), (uiReward, btnShop))
};

}  // namespace vx
