/*
 * Turns a horizontally snapping scroll view into a carousel whose cards shrink and dim with their
 * distance from the middle. Init gathers the cards and fits the padding; afterwards OnUpdate fits
 * it again whenever the view's width has changed. ScaleCards runs in OnLateUpdate, measures where
 * the cards stand, and hands each one its scale and whether it is the current page.
 */
#include "screens/lobby/UICarousel.h"

#include "audio/SoundManager.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UICarouselCard);
VX_COMPONENT(UICarousel);

namespace {

/// A card begins to grow this far from the middle.
constexpr float GrowthDistance = 500;
constexpr float AudibleScale = 0.9f;
constexpr float FogPerScale = 1.25f;

void Fade(const Ref<GuiRect>& element, float alpha) {
    element->SetAlpha(alpha);
    Extensions::SetActiveFast(element, alpha > 0.01f);
}

}  // namespace

void UICarouselCard::Scale(float scale, bool selected) {
    isSelected = selected;
    Extensions::SetActiveFast(btnCentre, !selected);
    // Selection can change while the scale stays the same, so it is applied before this early
    // return. The initial -1 lies outside the range from SideScale to 1, so the first call gets
    // through.
    if (std::exchange(lastScale, scale) == scale) return;

    Owner()->SetLocalScale({scale, scale, 1});
    Fade(imgFog, (1 - scale) * FogPerScale);
    // Maps SideScale..1 onto 0..1: a scale of 0.85 gives 0.15 / 0.3 = 0.5, and a fog alpha of 0.15
    // * 1.25 = 0.1875.
    const float closeness = (scale - SideScale) / (1 - SideScale);
    Fade(goCentred, closeness);
    for (const auto& details : goDetails) Fade(details, closeness);
    for (const auto& summary : goSummary) Fade(summary, 1 - closeness);
}

void UICarousel::Init(int page) {
    for (const auto& child : GetComponent<ScrollView>()->Content()->Owner()->Children()) {
        if (!child->IsActiveSelf()) continue;
        // Counts only the cards that are kept, so it matches the index that ScaleCards compares
        // with CurrentPage.
        const int index = static_cast<int>(cards.size());
        cards.push_back(child->GetComponent<UICarouselCard>());
        cards.back()->btnCentre->Click = {this, [this, index] { SnapToPage(index, false); }};
    }
    CurrentPage = page;
    FitToView();
    ScaleCards();
}

void UICarousel::OnUpdate(float deltaTime) {
    if (!cards.empty() && GetComponent<GuiRect>()->Width() != viewWidth) FitToView();
    HorizontalScrollSnap::OnUpdate(deltaTime);
}

void UICarousel::FitToView() {
    const auto view = GetComponent<GuiRect>();
    viewWidth = view->Width();
    HorizontalCenterOffset = view->WorldPosition().x - Canvas::Instance()->Size().x / 2;

    Edges room;
    // A view 1000 wide with cards of 600 gets 200 on either side.
    room.Left = room.Right = (viewWidth - cards.front()->GetComponent<GuiRect>()->Width()) / 2;
    GetComponent<ScrollView>()->Content()->SetPadding(room);
    SnapToPage(CurrentPage, true);
}

void UICarousel::ScaleCards() {
    const float middle = GetComponent<GuiRect>()->WorldPosition().x;
    for (int i = 0; i < std::ssize(cards); ++i) {
        const float distance = std::abs(cards[i]->GetComponent<GuiRect>()->WorldPosition().x - middle);
        // At a distance of 250 the closeness is 0.5, squared 0.25, and the scale 0.7 + 0.3 * 0.25
        // = 0.775.
        const float closeness = 1 - std::min(std::floor(distance) / GrowthDistance, 1.f);
        const float scale = Lerp(UICarouselCard::SideScale, 1.f, closeness * closeness);
        cards[i]->Scale(scale, i == CurrentPage);
        // The remembered index keeps a card that stays near the middle from sounding again each
        // frame.
        if (scale > AudibleScale && std::exchange(lastSfxPlayed, i) != i)
            SoundManager::PlaySound(SoundType::UISwitchArenaCard);
    }
}

}  // namespace vx
