/*
 * Scrolls content by writing its offset, which is also the sole record of the position: Distance
 * reads it and MoveTo writes it. Arrange sets the view's length and the range; Range() brings the
 * layout up to date first, while direct reads of the field rely on an earlier pass. Drags move the
 * content at once, whereas the wheel only sets a target that the late update eases towards. That
 * update also springs content back, lets a flick run out and reports movement. A new command calls
 * StopMovement so that earlier motion doesn't compete with it.
 */
#include "engine/gui/widgets/ScrollView.h"

#include <utility>

#include "base/Clock.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Theme.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

constexpr float BarWidth = 8;
constexpr float BarGap = 24;
constexpr float ShortestThumb = 64;
constexpr float UnitsPerNotch = 150;
/// The share of a flick's speed that is left after a second.
constexpr float SpeedKept = 0.05f;
constexpr float SlowestSpeed = 4;
constexpr float SpringSeconds = 0.1f;
/// How quickly, per second, the measured speed follows a drag and the content follows the wheel.
constexpr float Following = 20;
constexpr float CloseEnough = 0.5f;
/// Glows and leaning corners may reach this far past the sides of the view.
constexpr float SideReach = 64;
/// The start fades over less than the end, where the fade says that there is more.
constexpr float StartFadeShare = 0.3f;

/// Content pulled past its end follows ever less.
float Resisted(float excess, float viewLength) {
    // The result approaches the view's length without reaching it: in a view of 1000, a pull of
    // 500 past the end shows as about 216.
    constexpr float Give = 0.55f;
    return Sign(excess) * viewLength * (1 - 1 / (std::abs(excess) * Give / std::max(viewLength, 1.f) + 1));
}

}  // namespace

VX_COMPONENT(ScrollView);

// Children without a rectangle and anchored ones, which don't scroll, are passed over.
Ref<GuiRect> ScrollView::Content() const {
    for (const Ref<SceneObject>& child : Owner()->Children())
        if (Ref<GuiRect> rect = child->GetComponent<GuiRect>(); rect && !rect->IsAnchored()) return rect;
    return nullptr;
}

float ScrollView::Distance() const {
    const Ref<GuiRect> content = Content();
    return content ? -Along(content->Offset()) : 0;
}

void ScrollView::MoveTo(float units) {
    // With y up, scrolling down lifts the content, while scrolling right shifts it left.
    if (const Ref<GuiRect> content = Content()) content->SetOffset(IsHorizontal() ? Vec2(-units, 0) : Vec2(0, units));
}

void ScrollView::SetDistance(float units) {
    // Otherwise a leftover wheel target, glide or speed would move the content away again. Tweens
    // and Coast use MoveTo directly, so as not to cancel themselves.
    StopMovement();
    MoveTo(units);
}

float ScrollView::Range() const {
    Canvas::UpdateLayout();
    return range;
}

float ScrollView::ScrollValue() const {
    // The floor of 1 avoids a division by zero when all the content fits.
    return Distance() / std::max(Range(), 1.f);
}

Tween ScrollView::ScrollTo(const GuiRect& element, float place, float seconds) {
    const Vec2 centre = GetRect().ToLocal(element.WorldRect().Center());
    const Rect view = GetRect().Inner();
    // Measured from the view's top left corner. At distance 100 in a view of 600, an element
    // centred 700 from the start with `place` 0.5 asks for 100 + 700 - 300 = 500.
    const float fromStart = Along(centre - Vec2(view.x, view.y + view.height));
    const float wanted = Clamp(Distance() + fromStart - place * viewLength, 0, Range());
    // Called in both cases, since it ends earlier movement. A timed scroll just sets the present
    // distance again; an immediate one returns the empty tween left by StopMovement.
    SetDistance(seconds > 0 ? Distance() : wanted);
    if (seconds > 0)
        glide = Tween::Value(Owner(), Distance(), wanted, seconds, [self = Ref(this)](float at) { self->MoveTo(at); });
    return glide;
}

void ScrollView::StopMovement() {
    velocity = 0;
    wheelTarget.reset();
    std::exchange(glide, {}).Kill();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // Drags mostly across the axis are declined, as are those with nothing to scroll.
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return sideways == IsHorizontal() && Range() > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    // The gap beside the bar counts as part of it, so the rightmost 32 units take hold of the
    // thumb.
    const bool onBar =
        BarRoom() > 0 && GetRect().ToLocal(event.PressPosition).x > GetRect().Inner().Max().x - BarRoom();
    grip = onBar ? Grip::Bar : Grip::Content;
    // Content is gripped where the pointer was just before this event, so its first movement
    // counts.
    gripPoint = Along(GetRect().ToLocal(onBar ? event.PressPosition : event.Position - event.Delta));
    gripDistance = Distance();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float pulled = Along(GetRect().ToLocal(event.Position)) - gripPoint;
    if (grip == Grip::Bar) {
        // The thumb's free way stands for the whole range: with view and range both 600 the thumb
        // is 300 long, and pulling it by 30 scrolls by 60.
        MoveTo(Clamp(gripDistance + pulled * range / std::max(viewLength - ThumbLength(), 1.f), 0, range));
    } else if (grip == Grip::Content) {
        const float wanted = gripDistance - pulled;
        const float within = Clamp(wanted, 0, range);
        MoveTo(within + Resisted(wanted - within, viewLength));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Content keeps its measured speed and coasts on; the bar stops where it is let go.
    if (std::exchange(grip, Grip::None) == Grip::Bar) velocity = 0;
}

void ScrollView::OnWheel(float notches) {
    if (!wheel || IsDragging()) return;
    // Read before StopMovement clears it. Quick notches add up from the pending target: two from 0
    // aim at 300, wherever the content is by then.
    const float from = wheelTarget.value_or(Distance());
    StopMovement();
    wheelTarget = from + notches * UnitsPerNotch;
}

void ScrollView::OnDisable() {
    grip = Grip::None;
    StopMovement();
}

void ScrollView::OnLateUpdate(float) {
    const float seconds = Clock::UnscaledDeltaTime();
    // Needs last frame's distance, so it comes before the exchange below. Blending evens out jumps
    // in the measured speed.
    if (seconds > 0 && IsDragging())
        velocity = Lerp(velocity, (Distance() - lastDistance) / seconds, seconds * Following);
    else if (seconds > 0)
        Coast(seconds);
    // Compares positions and not causes, so it also catches tweens and offsets set from elsewhere.
    if (std::exchange(lastDistance, Distance()) != Distance()) OnScrolled.Raise();
}

// One motion acts per frame, in this order: the wheel's target, the spring back from past an end,
// inertia, rest. Range() refreshes the layout before `range` is read directly.
void ScrollView::Coast(float seconds) {
    const float at = Distance();
    const float within = Clamp(at, 0, Range());
    if (wheelTarget) {
        // Clamped in each frame, as the range may have shrunk since the notch.
        wheelTarget = Clamp(*wheelTarget, 0, range);
        const bool arrived = std::abs(*wheelTarget - at) < CloseEnough;
        // At 60 frames a second this covers a third of the remaining way per frame; the factor of
        // 1 ends the approach exactly on the target.
        MoveTo(Lerp(at, *wheelTarget, arrived ? 1 : seconds * Following));
        if (arrived) wheelTarget.reset();
    } else if (std::abs(at - within) > CloseEnough) {
        MoveTo(SmoothDamp(at, within, velocity, SpringSeconds, seconds));
    } else if (inertia && at == within && std::abs(velocity) > SlowestSpeed) {
        // The power makes the slowing independent of the frame rate: half a second leaves about
        // 0.22 of the speed.
        velocity *= std::pow(SpeedKept, seconds);
        MoveTo(at + velocity * seconds);
    } else {
        velocity = 0;
        if (at != within) MoveTo(within);
    }
}

float ScrollView::BarRoom() const {
    return bar && !IsHorizontal() ? BarGap + BarWidth : 0;
}

float ScrollView::ThumbLength() const {
    // The thumb is to the view as the view is to the content. A view of 600 with a range of 5400
    // would give 60, which is raised to 64; a view shorter than 64 is the limit itself.
    return std::max(viewLength * viewLength / (viewLength + range), std::min(ShortestThumb, viewLength));
}

Vec2 ScrollView::MeasureChildren(Children children, Vec2 room) {
    if (children.empty()) return {};
    // Content is measured with no limit along the axis, and beside the bar across it.
    const Vec2 open = IsHorizontal() ? Vec2(Infinity, room.y) : Vec2(std::max(room.x - BarRoom(), 0.f), Infinity);
    return glm::min(children[0]->Measure(open) + Vec2(BarRoom(), 0), room);
}

void ScrollView::Arrange(Children children, const Rect& area) {
    viewLength = IsHorizontal() ? area.width : area.height;
    range = 0;
    if (children.empty()) return;
    GuiRect& content = *children[0];
    // Starting from the view's own size makes short content fill it and keeps the range from going
    // negative.
    Vec2 size{std::max(area.width - BarRoom(), 0.f), area.height};
    if (IsHorizontal())
        size.x = std::max(size.x, content.Measure({Infinity, size.y}).x);
    else
        size.y = std::max(size.y, content.HeightAt(size.x, Infinity));
    range = (IsHorizontal() ? size.x : size.y) - viewLength;
    // Aligned at the top with y up: content 1000 tall in a view of 600 starts 400 below the view's
    // bottom.
    content.Place({area.x, area.y + area.height - size.y, size.x, size.y});
}

std::optional<Rect> ScrollView::ChildClip() const {
    const Vec2 reach = IsHorizontal() ? Vec2(0, SideReach) : Vec2(SideReach, 0);
    const Rect area = GetRect().Area();
    return Rect::FromMinMax(area.Min() - reach, area.Max() + reach);
}

Vec4 ScrollView::ChildFade() const {
    const float at = Distance();
    // The fade grows with the distance scrolled, so it doesn't pop in: a vertical view scrolled by
    // 10 fades over 10, and from 27 on it stays at 27.
    const float start = Clamp(at, 0, IsHorizontal() ? fade : fade * StartFadeShare);
    const float end = Clamp(range - at, 0, fade);
    return IsHorizontal() ? Vec4(start, 0, end, 0) : Vec4(0, end, 0, start);
}

void ScrollView::DrawOver(Painter& painter) {
    if (BarRoom() <= 0 || range <= 0) return;
    const Rect view = GetRect().Inner();
    const Rect track{view.Max().x - BarWidth, view.y, BarWidth, view.height};
    const float thumb = ThumbLength();
    // The room under the thumb, as y runs up: all of the free way at the start, none at the end.
    const float below = (viewLength - thumb) * (1 - Clamp01(Distance() / range));
    painter.DrawPlate(track, Theme::Instance().GetPlate("scroll-track"));
    painter.DrawPlate({track.x, track.y + below, BarWidth, thumb}, Theme::Instance().GetPlate("scroll-thumb"));
}

}  // namespace vx
