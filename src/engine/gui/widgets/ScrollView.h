/// Shows a part of its content, its first child, and moves it by drag, wheel and scrollbar.
#pragma once

#include "base/Event.h"
#include "engine/anim/Tween.h"
#include "engine/gui/input/PointerHandler.h"
#include "engine/gui/layout/Arranger.h"

namespace vx {

VX_ENUM(ScrollAxis, Vertical, Horizontal);

/// How far it has scrolled is the content's `Offset`, so moving the content scrolls it too. Content that is left past
/// an end springs back.
class ScrollView : public Arranger, public DragHandler, public WheelHandler {
public:
    bool IsHorizontal() const { return axis == ScrollAxis::Horizontal; }
    /// Empty when it has no child.
    Ref<GuiRect> Content() const;

    /// Canvas units from the start, which is the top or the left.
    float Distance() const;
    void SetDistance(float units);
    /// By how much the content is longer than the view.
    float Range() const;
    /// 0 at the start, 1 at the end, and beyond those while it is pulled past them.
    float ScrollValue() const;
    void SetScrollValue(float share) { SetDistance(share * Range()); }
    /// Scrolls, as far as the range allows, until the element's centre is at `place`: 0 the view's start, 1 its end.
    Tween ScrollTo(const GuiRect& element, float place = 0.5f, float seconds = 0);

    bool IsDragging() const { return grip != Grip::None; }
    void SetInertia(bool value) { inertia = value; }
    void StopMovement();

    /// Raised in each frame in which it has moved.
    Event<> OnScrolled;

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnLateUpdate(float deltaTime) override;
    void OnDisable() override;

    Vec2 MeasureChildren(Children children, Vec2 room) override;
    void Arrange(Children children, const Rect& area) override;
    std::optional<Rect> ChildClip() const override;
    Vec4 ChildFade() const override;
    void DrawOver(Painter& painter) override;

private:
    enum class Grip { None, Content, Bar };

    /// The part of a movement, y up, that runs from the start towards the end.
    float Along(Vec2 movement) const { return IsHorizontal() ? movement.x : -movement.y; }
    float BarRoom() const;
    float ThumbLength() const;
    void MoveTo(float units);
    void Coast(float seconds);

    ScrollAxis axis = ScrollAxis::Vertical;
    bool inertia = true;
    /// Only a vertical view has a scrollbar, at its right.
    bool bar = true;
    /// The content fades out over this length at an end where there is more of it.
    float fade = 90;
    /// Off for a view that something else moves by pages.
    bool wheel = true;

    float viewLength = 0;
    float range = 0;
    Grip grip = Grip::None;
    float gripPoint = 0;
    float gripDistance = 0;
    float velocity = 0;
    float lastDistance = 0;
    std::optional<float> wheelTarget;
    Tween glide;

    BOOST_DESCRIBE_CLASS(ScrollView, (Arranger), (), (), (axis, inertia, bar, fade, wheel))
};

}  // namespace vx
