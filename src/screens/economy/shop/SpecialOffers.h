/// An arena's pack and the battle pass, each as a page of the shop's carousel and as a popup around that page.
/// A purchase goes on when its page has been destroyed, as the shop does at every answer of the server.
#pragma once

#include "data/economy/IAPData.h"
#include "player/rows/BattlePassSaveData.h"
#include "server/protocol/ServerCmd.h"
#include "ui/UIPanelBase.h"
#include "ui/cards/UIReward.h"

namespace vx {

class UISpecialOffer_ContentBase : public Component {
protected:
    Ref<UIButton> btnBuy;

    BOOST_DESCRIBE_CLASS(UISpecialOffer_ContentBase, (Component), (), (btnBuy), ())
};

class UISpecialOffer_ArenaContent : public UISpecialOffer_ContentBase {
public:
    void Set(ArenaType arenaType);

private:
    Task<> OnBtnBuy();

    Ref<Image> imgLogo, imgCard;
    OptionalRef<Image> imgUnlockedCar;
    Ref<Text> txtOfferName, txtDescription, txtValue;
    std::vector<Ref<UIReward>> uiRewards;
    const IAPData* iapData = nullptr;

    BOOST_DESCRIBE_CLASS(UISpecialOffer_ArenaContent, (UISpecialOffer_ContentBase), (), (),
                         (imgLogo, imgCard, imgUnlockedCar, txtOfferName, txtDescription, txtValue, uiRewards))
};

class UISpecialOffer_BattlePassContent : public UISpecialOffer_ContentBase {
public:
    void Set(const BattlePassSaveData& season);

private:
    Task<> OnBtnBuy();
    Task<> OnBtnBoost();
    Task<> Buy(Price price, ServerCmd command, Action retry);

    Ref<UIButton> btnBoost;
    Ref<Text> txtTierCount, txtKeyReward, txtBoostToLevel;

    BOOST_DESCRIBE_CLASS(UISpecialOffer_BattlePassContent, (UISpecialOffer_ContentBase), (), (),
                         (btnBoost, txtTierCount, txtKeyReward, txtBoostToLevel))
};

/// Parameter: the `ArenaType`.
class UISpecialOffer_Arena : public UIPanelBase {
    void InitComponents() override { content->Set(paramList.Get<ArenaType>(0, ArenaType::Arena1)); }
    void ReInitComponents() override { InitComponents(); }

    Ref<UISpecialOffer_ArenaContent> content;

    BOOST_DESCRIBE_CLASS(UISpecialOffer_Arena, (UIPanelBase), (), (), (content))
};

class UISpecialOffer_BattlePass : public UIPanelBase {
    void InitComponents() override;

    Ref<UISpecialOffer_BattlePassContent> content;

    BOOST_DESCRIBE_CLASS(UISpecialOffer_BattlePass, (UIPanelBase), (), (), (content))
};

}  // namespace vx
