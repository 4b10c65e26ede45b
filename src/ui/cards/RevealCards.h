/// The cards on which a show reveals one grant: a currency, a car's blueprints or an item's.
#pragma once

#include "base/Task.h"
#include "data/rewards/Reward.h"
#include "engine/anim/Animator.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/cards/UICarCustomizationItemCard.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class RevealCard : public Component {
public:
    void PlayShowAnim() { anim->Play(); }
    virtual bool IsAnimPlaying() const { return anim->IsPlaying(); }
    /// Shows at once what the reveal would end on.
    virtual void JumpToEndAnim();

protected:
    /// Gives the rays behind the card that colour of the theme.
    void SetGlow(std::string_view color);

private:
    Ref<Animator> anim;
    OptionalRef<Image> imgGlow;

    BOOST_DESCRIBE_CLASS(RevealCard, (Component), (), (), (anim, imgGlow))
};

/// A card with a bar that counts the player's holdings up, once the flying icons have had time to reach it.
class CountingRevealCard : public RevealCard {
public:
    bool IsAnimPlaying() const override { return isCounting || RevealCard::IsAnimPlaying(); }
    void JumpToEndAnim() override;

protected:
    /// Ends the count-up that was running.
    Task<> CountUp(int oldAmount, int amount);
    virtual void ShowCount(int /*value*/) {}
    virtual void OnCountStarted() {}

    Ref<Text> txtAmount;
    Ref<UIProgressBar> pb;
    Ref<Animator> pbAnim;

private:
    int newAmount = 0;
    /// A count-up stops when this has changed since its start.
    int run = 0;
    bool isCounting = false;

    BOOST_DESCRIBE_CLASS(CountingRevealCard, (RevealCard), (), (txtAmount, pb, pbAnim), ())
};

class UIChestOpenReward : public CountingRevealCard {
public:
    Task<> Set(CurrencyType type, int oldAmount, int amount);

private:
    void ShowCount(int value) override;

    Ref<Image> imgIcon, imgIcon2;
    Ref<Text> txtName;

    BOOST_DESCRIBE_CLASS(UIChestOpenReward, (CountingRevealCard), (), (), (imgIcon, imgIcon2, txtName))
};

class UIChestOpenRewardBlueprint : public CountingRevealCard {
public:
    Task<> Set(Ref<VehicleSaveData> car, int oldAmount, int amount, bool isNewVehicleUnlocked);
    /// Drains the bar of the blueprints that the car's present rank has cost.
    Task<> SetForLevelUp(Ref<VehicleSaveData> car);

private:
    void ShowCar(const Ref<VehicleSaveData>& car, int blueprints);
    void ShowCount(int value) override;
    void OnCountStarted() override;

    Ref<UICarBlueprint> uiBlueprint;
    Ref<SceneObject> goUpgradable, goNewVehicle;
    Ref<Animator> animNewVehicle;
    /// What the next rank costs; 0 for a car that has none.
    int maxAmount = 0;
    bool isNewVehicle = false;

    BOOST_DESCRIBE_CLASS(UIChestOpenRewardBlueprint, (CountingRevealCard), (), (),
                         (uiBlueprint, goUpgradable, goNewVehicle, animNewVehicle))
};

class UIChestOpenRewardCustomizationItem : public RevealCard {
public:
    void Set(const VehicleItemBlueprintReward& reward);

private:
    Ref<UICarCustomizationItemCard> itemCard;
    Ref<Text> txtName, txtAmount;

    BOOST_DESCRIBE_CLASS(UIChestOpenRewardCustomizationItem, (RevealCard), (), (), (itemCard, txtName, txtAmount))
};

}  // namespace vx
