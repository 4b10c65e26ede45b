/// The league tiers side by side, as the overview and the division change show them.
#pragma once

#include "data/social/LeagueTier.h"
#include "engine/gui/widgets/ScrollView.h"
#include "ui/Extensions.h"

namespace vx {

struct LeagueTierData;

class UILeagueInfoComponent : public Component {
public:
    /// Where the player's badge stands.
    Ref<SceneObject> badgeSlot;

    void Set(const LeagueTierData& tier);

private:
    Ref<Image> icon;
    Ref<Text> txtName, txtPerkBonus;
    Ref<SceneObject> goHasPerk, goNoPerk;

    BOOST_DESCRIBE_CLASS(UILeagueInfoComponent, (Component), (badgeSlot), (),
                         (icon, txtName, txtPerkBonus, goHasPerk, goNoPerk))
};

class TierStrip : public Component {
public:
    Ref<ScrollView> scroller;

    /// Makes the cards, with that tier's marked.
    void Build(LeagueTier own);
    /// Scrolls the strip as far along as the tier's card stands among the cards: the first at the start, the last at
    /// the end.
    void ScrollInProportionTo(LeagueTier tier);
    /// Scrolls the strip by the share of all the cards that stand before the tier's: 0 for the first, 9 ÷ 10 for the
    /// last of ten.
    void ScrollByCardsBefore(LeagueTier tier);
    /// The first card stands in for a tier that has none.
    Ref<UILeagueInfoComponent> CardOf(LeagueTier tier) const;

private:
    /// The first card's for a tier that has none.
    size_t IndexOf(LeagueTier tier) const;

    Ref<UILeagueInfoComponent> uiLeagueInfoTemplate;
    Ref<SceneObject> trArrow;
    std::vector<std::pair<LeagueTier, Ref<UILeagueInfoComponent>>> cards;

    BOOST_DESCRIBE_CLASS(TierStrip, (Component), (scroller), (), (uiLeagueInfoTemplate, trArrow))
};

}  // namespace vx
