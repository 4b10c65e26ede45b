/// One racer's row on the results screen, with the rewards of that racer's place.
#pragma once

#include "base/DateTime.h"
#include "modes/results/IngameResult.h"
#include "ui/cards/UIPlayerInfo.h"
#include "ui/cards/UIReward.h"

namespace vx {

struct ArenaData;

class UIResultsPlayerInfo : public Component {
public:
    void Set(const VehicleResult& result, const ArenaData& arena, DateTime serverTime, const IngameResult& race);
    void SetCarTexture();
    void PlayShowAnim();
    void HideRewards();
    /// Deals the cards out one by one, and counts each up.
    Task<> PlayRewardAnim();

private:
    void ShowRewards(const ServerReward& reward, const std::map<CurrencyType, int>& extraCurrencies);
    Task<> OnBtnPlayerInfo();

    Ref<UIPlayerInfo> playerInfo;
    Ref<UIReward> rewardTemplate;
    Ref<Animator> anim;
    OptionalRef<Text> txtRank;
    OptionalRef<Image> imgCar;
    OptionalRef<SceneObject> noChest, goIsMe, goNotRewarded;
    OptionalRef<UIButton> btnPlayerInfo;

    std::vector<Ref<UIReward>> uiRewards;
    VehicleResult vehicleResult;
    bool isNoChestActive = false;

    BOOST_DESCRIBE_CLASS(UIResultsPlayerInfo, (Component), (), (),
                         (playerInfo, rewardTemplate, anim, txtRank, imgCar, noChest, goIsMe, goNotRewarded,
                          btnPlayerInfo))
};

}  // namespace vx
