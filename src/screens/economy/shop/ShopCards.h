/// The cards on which the shop sells one offer each. The shop presents what they buy.
#pragma once

#include "data/economy/IAPData.h"
#include "ui/cards/UIReward.h"

namespace vx {

class UIShopCardBase : public Component {
public:
    virtual void Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime);
    /// Shows the price of the next purchase.
    virtual void Refresh(const UserInfoForReward& userInfo, DateTime serverTime);

protected:
    virtual Task<> OnBuy();
    /// With the generator that the server will use.
    ServerReward Roll(DateTime serverTime) const;

    Ref<UIButton> buttonBuy;
    const IAPData* iapData = nullptr;
    UserInfoForReward userInfoForReward;

    BOOST_DESCRIBE_CLASS(UIShopCardBase, (Component), (), (buttonBuy), ())
};

/// An offer's name and picture, with such marks as its template has.
class UIOfferData : public UIShopCardBase {
public:
    void Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) override;

protected:
    Ref<Image> imgIcon;
    Ref<Text> txtName;
    OptionalRef<SceneObject> goExtraValue, goBestOffer, goMostPopular;
    OptionalRef<Text> txtExtraValue;

    BOOST_DESCRIBE_CLASS(UIOfferData, (UIShopCardBase), (),
                         (imgIcon, txtName, goExtraValue, goBestOffer, goMostPopular, txtExtraValue), ())
};

/// A pack of one currency.
class UIIAPCard : public UIOfferData {
public:
    void Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) override;

private:
    Ref<UIReward> uiReward;

    BOOST_DESCRIBE_CLASS(UIIAPCard, (UIOfferData), (), (), (uiReward))
};

class UIIAPBundle : public UIOfferData {
public:
    void Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) override;

private:
    Ref<UIReward> rewardTemplate;
    std::vector<Ref<UIReward>> uiRewards;

    BOOST_DESCRIBE_CLASS(UIIAPBundle, (UIOfferData), (), (), (rewardTemplate))
};

/// Its button opens the chest's details, where it is bought.
class UIChestCard : public UIOfferData {
public:
    void Set(const IAPData* offer, const UserInfoForReward& userInfo, DateTime serverTime) override;

private:
    Task<> OnBuy() override;

    Ref<Text> txtArena;
    ChestType chestType = ChestType::None;

    BOOST_DESCRIBE_CLASS(UIChestCard, (UIOfferData), (), (), (txtArena))
};

/// The day's deal of a car class. Its button opens the car's upgrade popup, where it is bought.
class UIBlueprintCard : public UIShopCardBase {
public:
    void Refresh(const UserInfoForReward& userInfo, DateTime serverTime) override;

private:
    Task<> OnBuy() override;

    Ref<UICarBlueprint> uiBlueprint;
    Ref<Text> txtAmount;
    Ref<VehicleSaveData> vehicleSaveData;

    BOOST_DESCRIBE_CLASS(UIBlueprintCard, (UIShopCardBase), (), (), (uiBlueprint, txtAmount))
};

}  // namespace vx
