/// Scroll views that stop on whole pages. The pages are the content's children that are switched on, and must lie so
/// that equal steps of the scroll value reach each.
#pragma once

#include "engine/gui/widgets/ScrollView.h"

namespace vx {

using dCanSnapToIndex = Delegate<bool(int page)>;

/// Sits beside a scroll view, and glides it to the page nearest to the screen's centre when a drag ends. A notch of
/// the wheel turns one page.
class HorizontalScrollSnap : public Component, public DragHandler, public WheelHandler {
public:
    /// Raised by every `SnapToPage`.
    Delegate<void(int page)> OnItemCentered;
    dCanSnapToIndex CanSnapToIndex;
    float SnapSpeed = 1;
    /// Dragging past one end leads to the other.
    bool IsCarousel = false;
    bool AllowToScrollMultiplePages = false;
    float HorizontalCenterOffset = 0;
    /// -1 before the first snap.
    int CurrentPage = -1;

    void SnapToPage(int page, bool instant);
    int PageCount() const;
    float ScrollValue() const { return View()->ScrollValue(); }
    void SetScrollValue(float value) { View()->SetScrollValue(Clamp01(value)); }

    bool WantsDrag(Vec2 direction) const override { return View()->WantsDrag(direction); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnUpdate(float deltaTime) override;

private:
    Ref<ScrollView> View() const { return GetComponent<ScrollView>(); }
    int NearestPage(float bias) const;

    bool snapToPage = false;
    float ScrollValueTarget = 0;
    float wheelTurn = 0;

    BOOST_DESCRIBE_CLASS(HorizontalScrollSnap, (Component),
                         (SnapSpeed, IsCarousel, AllowToScrollMultiplePages, HorizontalCenterOffset), (), ())
};

/// A view of eleven children at a time that jumps on to the next boundary between children when a drag ends.
class ScrollRectSnapped : public ScrollView {
public:
    Delegate<void(int page)> OnItemSnapped;

    /// Without `instant` it only tells.
    void SnapToPage(int page, bool instant);

    void OnWake() override { SetInertia(false); }
    void OnEndDrag(const PointerEvent& event) override;

private:
    int LastPage() const;

    BOOST_DESCRIBE_CLASS(ScrollRectSnapped, (ScrollView), (), (), ())
};

}  // namespace vx
