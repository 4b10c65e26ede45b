/*
 * Lays out one card per league tier with arrows between them, and finds cards by tier. Build fills
 * the list of cards in the data's sorted order, and the scrolling and CardOf work from positions
 * in that list, so Build has to run first.
 */
#include "screens/social/leagues/TierStrip.h"

#include "data/social/LeagueTierData.h"
#include "engine/gui/widgets/Plate.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "screens/social/clans/ClanActions.h"

namespace vx {

VX_COMPONENT(UILeagueInfoComponent);
VX_COMPONENT(TierStrip);

void UILeagueInfoComponent::Set(const LeagueTierData& tier) {
    ShowTier(icon, txtName, &tier);
    goHasPerk->SetActive(tier.CardDropPercent > 0);
    goNoPerk->SetActive(tier.CardDropPercent <= 0);
    txtPerkBonus->SetText(fmt::format("+{}%", tier.CardDropPercent));
}

void TierStrip::Build(LeagueTier own) {
    const Ref<SceneObject> strip(trArrow->Parent());
    for (const LeagueTierData* tier : LeagueTierData::GetSortedDatas()) {
        // Skipped before the first card, so ten tiers get nine arrows.
        if (!cards.empty()) Instantiate(trArrow, strip)->SetActive(true);
        const auto card = Instantiate(uiLeagueInfoTemplate, strip);
        card->SetActive(true);
        card->Set(*tier);
        cards.emplace_back(tier->Type, card);
    }
    CardOf(own)->GetComponent<Plate>()->SetSelected(true);
}

void TierStrip::ScrollInProportionTo(LeagueTier tier) {
    const size_t last = cards.empty() ? 0 : cards.size() - 1;
    // For index 4 of ten cards this is 4 ÷ 9, about 0.44, where ScrollByCardsBefore gives 0.4. A
    // single card would mean dividing by zero, so it gets 0.
    scroller->SetScrollValue(last > 0 ? static_cast<float>(IndexOf(tier)) / static_cast<float>(last) : 0);
}

void TierStrip::ScrollByCardsBefore(LeagueTier tier) {
    scroller->SetScrollValue(cards.empty() ? 0 : static_cast<float>(IndexOf(tier)) / static_cast<float>(cards.size()));
}

Ref<UILeagueInfoComponent> TierStrip::CardOf(LeagueTier tier) const {
    // Throws if there are no cards, as even the index 0 is then out of range.
    return cards.at(IndexOf(tier)).second;
}

size_t TierStrip::IndexOf(LeagueTier tier) const {
    const auto found = std::ranges::find(cards, tier, &decltype(cards)::value_type::first);
    return found == cards.end() ? 0 : static_cast<size_t>(std::distance(cards.begin(), found));
}

}  // namespace vx
