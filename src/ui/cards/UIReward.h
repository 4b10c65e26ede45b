/// The card with which every screen shows one thing that is granted or offered, and the ways to fill a list of them.
#pragma once

#include <map>

#include "data/rewards/ServerReward.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/cards/UICarCustomizationItemCard.h"
#include "ui/widgets/UITooltip.h"

namespace vx {

/// It has a variant for each kind of grant and shows the one last set; a template may leave out those it never needs.
class UIReward : public Component {
public:
    void Set(const CurrencyReward& reward);
    void Set(const VehicleReward& reward, const IAPData* offer = nullptr);
    void Set(const VehicleItemBlueprintReward& reward);
    void Set(const ChestReward& reward);
    /// Switches the card on, with the first car, else currency, else item.
    void Set(const Reward& reward, const IAPData* offer = nullptr);
    /// The first currency, else car, else item, else chest; with none of them the card is switched off.
    void Set(const ServerReward& reward);

    void AddExtraCurrencyAmount(const CurrencyReward& reward, int extra);
    /// Shows trophies as a gain or a loss.
    void SetTrophyAmountColor(const CurrencyReward& reward);
    void SetChestTooltipActive(bool active) { Extensions::SetActiveFast(uiTooltipChest, active); }
    void ShowAnim();
    /// Counts a currency up from 0, with a pause where the extra amount begins.
    Task<> PlayCounting();

private:
    void ShowVariant(const Ref<SceneObject>& variant, int newAmount);
    void ShowCount(int value);

    OptionalRef<Animator> anim;
    OptionalRef<SceneObject> goBlueprint, goCarCustomizationItem, goChest, goOthers;
    OptionalRef<UICarBlueprint> uiBlueprint;
    OptionalRef<UICarCustomizationItemCard> uiCarCustomizationItem;
    OptionalRef<UITooltipChest> uiTooltipChest;
    OptionalRef<Text> txtBlueprintAmount, txtChestType, txtChestArena, txtOthersName, txtOthersAmount;
    OptionalRef<Image> txtChestIcon, txtOthersIcon;
    /// Picks the currency's picture by the amount.
    bool needRewardCurrencyIcon = false;

    int amount = 0;
    int extraAmount = 0;
    bool showsSign = false;
    double sfxPlayTime = 0;

    BOOST_DESCRIBE_CLASS(UIReward, (Component), (), (),
                         (anim, goBlueprint, goCarCustomizationItem, goChest, goOthers, uiBlueprint,
                          uiCarCustomizationItem, uiTooltipChest, txtBlueprintAmount, txtChestType, txtChestArena,
                          txtOthersName, txtOthersAmount, txtChestIcon, txtOthersIcon, needRewardCurrencyIcon))
};

/// Gives each grant the next card (currencies, cars, items, chests) and switches the other cards off. Grants beyond
/// the last card are not shown.
void FillUIRewards(const ServerReward& reward, const IAPData* offer, const std::vector<Ref<UIReward>>& cards);

/// The same, with copies of `original` beside it for the grants beyond the last card.
void FillUIRewardsWithInstantiate(const ServerReward& reward, const IAPData* offer, std::vector<Ref<UIReward>>& cards,
                                  const Ref<UIReward>& original,
                                  const std::map<CurrencyType, int>& extraCurrencies = {},
                                  bool needToColorizeTrophy = false);

/// A strip with a card for each grant of a reward.
class UIRewardList : public Component {
public:
    /// With `animate` the cards are dealt out one by one.
    Task<> Set(std::optional<ServerReward> reward, bool animate);
    const std::vector<Ref<UIReward>>& Cards() const { return uiRewards; }

private:
    Ref<UIReward> rewardTemplate;
    std::vector<Ref<UIReward>> uiRewards;

    BOOST_DESCRIBE_CLASS(UIRewardList, (Component), (), (), (rewardTemplate, uiRewards))
};

}  // namespace vx
