/*
 * Turns the end of a drag into a page number and moves the scroll value there.
 * HorizontalScrollSnap picks the page nearest to the centre, and SnapToPage either jumps or sets a
 * target that OnUpdate glides to; a new drag stops the glide. ScrollRectSnapped works from the
 * scroll value alone and jumps. Pages are counted afresh at each use, so switching a child on or
 * off shifts the numbers after it.
 */
#include "ui/widgets/ScrollSnap.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/GuiRect.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(HorizontalScrollSnap);
VX_COMPONENT(ScrollRectSnapped);

namespace {

// Pages this far from the centre or farther are passed over; if no page is nearer, NearestPage
// answers 0.
constexpr float MaxSnapDistance = 999;
constexpr int ChildrenInView = 11;

std::vector<Ref<GuiRect>> ChildrenActive(const ScrollView& view) {
    std::vector<Ref<GuiRect>> pages;
    if (const auto content = view.Content())
        for (const auto& child : content->Owner()->Children())
            if (auto rect = child->GetComponent<GuiRect>(); rect && child->IsActiveSelf()) pages.push_back(rect);
    return pages;
}

float ScrollValueOf(int page, int lastPage) {
    // Of five pages, page 2 lies at 2 / 4 = 0.5. A single page has a lastPage of 0, and the max
    // keeps that from being the divisor.
    return static_cast<float>(page) / static_cast<float>(std::max(lastPage, 1));
}

}  // namespace

int HorizontalScrollSnap::PageCount() const {
    return static_cast<int>(ChildrenActive(*View()).size());
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEvent&) {
    snapToPage = false;
    View()->SetInertia(true);
}

void HorizontalScrollSnap::OnEndDrag(const PointerEvent& event) {
    View()->SetInertia(false);
    // A flick counts as if the pages had gone on moving.
    int page = NearestPage(View()->IsHorizontal() ? 2 * event.Delta.x : 0);
    // From page 3, a drag that ends nearest to page 6 goes to page 4.
    if (!AllowToScrollMultiplePages) page = std::clamp(page, CurrentPage - 1, CurrentPage + 1);
    if (IsCarousel && (ScrollValue() < 0 || ScrollValue() > 1)) {
        page = ScrollValue() < 0 ? PageCount() - 1 : 0;
        // Jumps straight to the other end, so that the view does not glide back across all the
        // pages between.
        SnapToPage(page, true);
    }
    SnapToPage(page, false);
}

int HorizontalScrollSnap::NearestPage(float bias) const {
    const float centre = Canvas::Instance()->Size().x / 2 + HorizontalCenterOffset;
    const auto pages = ChildrenActive(*View());
    int nearest = 0;
    float least = MaxSnapDistance;
    for (int i = 0; i < std::ssize(pages); ++i) {
        const float distance = std::abs(pages[i]->WorldPosition().x + bias - centre);
        if (distance < least) std::tie(nearest, least) = std::pair(i, distance);
    }
    return nearest;
}

void HorizontalScrollSnap::OnWheel(float notches) {
    wheelTurn += notches;
    // Parts of a notch add up: after 0.4 three times the page turns once, and the surplus 0.2 is
    // dropped.
    if (std::abs(wheelTurn) < 1) return;
    const int page = CurrentPage + static_cast<int>(Sign(std::exchange(wheelTurn, 0)));
    if (page >= 0 && page < PageCount()) SnapToPage(page, false);
}

void HorizontalScrollSnap::SnapToPage(int page, bool instant) {
    // A refused page becomes the current one, so the view returns to it. Before the first snap
    // there is none to return to, and the page is taken unasked.
    if (CanSnapToIndex && !CanSnapToIndex(page) && CurrentPage != -1) page = CurrentPage;
    ScrollValueTarget = Clamp01(ScrollValueOf(page, PageCount() - 1));
    View()->StopMovement();
    snapToPage = !instant;
    if (instant) SetScrollValue(ScrollValueTarget);
    CurrentPage = page;
    OnItemCentered(page);
}

void HorizontalScrollSnap::OnUpdate(float deltaTime) {
    if (!snapToPage) return;
    const float value = Lerp(ScrollValue(), ScrollValueTarget, deltaTime * SnapSpeed * 10);
    // Each step covers only a share of the way left, a fifth at SnapSpeed 1 and 0.02 seconds, so
    // the glide would never quite arrive. Once the rest is half a unit or less, the target is set
    // exactly.
    snapToPage = std::abs(value - ScrollValueTarget) * View()->Range() > 0.5f;
    SetScrollValue(snapToPage ? value : ScrollValueTarget);
}

int ScrollRectSnapped::LastPage() const {
    // With 20 active children the last page is 9, which shows children 9 to 19.
    return static_cast<int>(ChildrenActive(*this).size()) - ChildrenInView;
}

void ScrollRectSnapped::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const int last = LastPage();
    // With a last page of 9, a scroll value of 0.5 lies past page 4 (0.44) and before page 5
    // (0.56), so the loop stops at 5.
    int page = std::min(0, last);
    while (page < last && ScrollValue() >= ScrollValueOf(page, last)) ++page;
    SnapToPage(page, true);
}

void ScrollRectSnapped::SnapToPage(int page, bool instant) {
    if (instant) SetScrollValue(Clamp01(ScrollValueOf(page, LastPage())));
    OnItemSnapped(page);
}

}  // namespace vx
