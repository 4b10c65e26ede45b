/*
 * Keeps a record for each pointer of what it hovers, hit, pressed and drags, and sends handlers
 * their events from the changes. Press and Release both begin with Move, which creates the record
 * and brings its position up to date. A press ends in EndPress, whether by release, cancellation
 * or another press. Elements are held by weak references, so one that is destroyed midway simply
 * hears no more.
 */
#include "engine/gui/input/PointerRouter.h"

#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/widgets/TextEntry.h"

namespace vx {
namespace {

// In canvas units, measured straight from the press; a distance of exactly 16 already starts a
// drag.
constexpr float DragThreshold = 16;
/// A pointer that has stood still for longer has no momentum left.
constexpr int64_t FramesOfMomentum = 3;

// Climbs from the object itself to the root and returns the first with a running handler that
// accepts. Null comes back for a null start or when none accepts.
template <class Handler, class Predicate>
Ref<SceneObject> Nearest(const Ref<SceneObject>& from, Predicate accepts) {
    for (SceneObject* object = from.Get(); object; object = object->Parent())
        for (const Ref<Component>& component : object->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.Get()); handler && component->IsRunning())
                if (accepts(*handler)) return object;
    return nullptr;
}

template <class Handler>
Ref<SceneObject> Nearest(const Ref<SceneObject>& from) {
    return Nearest<Handler>(from, [](const Handler&) { return true; });
}

/// Also reaches an object that was switched off since the press, so that nothing stays pressed or hovered.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), Argument argument) {
    if (!object) return;
    // Walks a copy, since a handler may add or remove components while it is called.
    for (const Ref<Component>& component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        try {
            if (handler && component->IsAlive() && component->IsEnabled()) (handler->*method)(argument);
        } catch (...) {
            // One handler's exception is logged here, and the remaining components still get the
            // event.
            Log::Uncaught(std::current_exception());
        }
    }
}

}  // namespace

Ref<SceneObject> PointerRouter::ObjectAt(Vec2 position) const {
    const Ref<GuiRect> element = canvas.ElementAt(position);
    return element ? element->Owner() : nullptr;
}

Ref<SceneObject> PointerRouter::HandlerAt(Vec2 position) const {
    return Nearest<PointerHandler>(ObjectAt(position));
}

void PointerRouter::Hover(Pointer& pointer, const Ref<SceneObject>& object) {
    // The record changes before anyone is told, and the old element hears its exit before the new
    // one its entry.
    const Ref<SceneObject> before = std::exchange(pointer.Hovered, object).Lock();
    if (before == object) return;
    Send(before, &PointerHandler::OnPointerExit, pointer.Event);
    Send(object, &PointerHandler::OnPointerEnter, pointer.Event);
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    const auto [entry, isNew] = pointers.try_emplace(pointerId);
    Pointer& pointer = entry->second;
    // A repeated position sends nothing and leaves LastMovedFrame alone, which is how EndPress can
    // tell that a pointer stood still.
    if (!isNew && position == pointer.Event.Position) return;
    pointer.Event.PointerId = pointerId;
    pointer.Event.Delta = isNew ? Vec2() : position - pointer.Event.Position;
    pointer.Event.Position = position;
    pointer.LastMovedFrame = Clock::FrameCount();

    // Comes before the sends below, so the movement that begins a drag also delivers its first
    // OnDrag.
    if (pointer.IsDown && !pointer.Dragged.IsAlive()) BeginDragIfDue(pointer);
    // Fingers never hover, and the mouse hovers nothing while it drags.
    if (pointerId == Mouse) Hover(pointer, pointer.Dragged.IsAlive() ? nullptr : HandlerAt(position));
    Send((pointer.IsDown ? pointer.Pressed : pointer.Hovered).Lock(), &PointerHandler::OnPointerMove, pointer.Event);
    Send(pointer.Dragged.Lock(), &DragHandler::OnDrag, pointer.Event);
}

void PointerRouter::BeginDragIfDue(Pointer& pointer) {
    const Vec2 way = pointer.Event.Position - pointer.Event.PressPosition;
    if (glm::length(way) < DragThreshold) return;
    // An element that refuses this direction is passed over for those above it. If none accepts,
    // the next movement asks again.
    const auto dragged = Nearest<DragHandler>(pointer.Hit.Lock(), [&](const auto& it) { return it.WantsDrag(way); });
    if (!dragged) return;
    pointer.Dragged = dragged;
    // A pressed element that is also the dragged one keeps its press and gets its Up in EndPress.
    if (pointer.Pressed.Lock() != dragged)
        Send(std::exchange(pointer.Pressed, nullptr).Lock(), &PointerHandler::OnPointerUp, pointer.Event);
    Send(dragged, &DragHandler::OnBeginDrag, pointer.Event);
}

void PointerRouter::Press(int pointerId, Vec2 position) {
    Move(pointerId, position);
    Pointer& pointer = pointers[pointerId];
    // Ends a press that never had its release, before PressPosition is overwritten, so its last
    // events still carry the old one.
    EndPress(pointer, nullptr);
    pointer.IsDown = true;
    pointer.Event.PressPosition = position;
    pointer.Event.Delta = {};
    const Ref<SceneObject> hit = ObjectAt(position);
    const Ref<SceneObject> pressed = Nearest<PointerHandler>(hit);
    pointer.Hit = hit;
    pointer.Pressed = pressed;
    if (pointerId == Mouse) Hover(pointer, pressed);

    // A press on the focused entry itself keeps the focus; one anywhere else blurs it before
    // OnPointerDown goes out.
    if (const Ref<TextEntry> typing = TextEntry::Focused(); typing && typing->Owner() != pressed) typing->Blur();
    OnAnyPress.Raise(pointer.Event);
    Send(pressed, &PointerHandler::OnPointerDown, pointer.Event);
}

void PointerRouter::Release(int pointerId, Vec2 position) {
    Move(pointerId, position);
    // The Move above may still have begun a drag, in which case no click follows.
    EndPress(pointers[pointerId], HandlerAt(position));
    if (pointerId != Mouse) pointers.erase(pointerId);
}

void PointerRouter::EndPress(Pointer& pointer, const Ref<SceneObject>& releasedOn) {
    // Clearing the flag first makes a second call do nothing.
    if (!std::exchange(pointer.IsDown, false)) return;
    // Last moved in frame 100, a pointer released in frame 103 keeps its Delta, while in frame 104
    // it gets zero.
    if (Clock::FrameCount() - pointer.LastMovedFrame > FramesOfMomentum) pointer.Event.Delta = {};
    const Ref<SceneObject> pressed = std::exchange(pointer.Pressed, nullptr).Lock();
    const Ref<SceneObject> dragged = std::exchange(pointer.Dragged, nullptr).Lock();
    Send(pressed, &PointerHandler::OnPointerUp, pointer.Event);
    if (pressed == releasedOn && !dragged) Send(pressed, &PointerHandler::OnPointerClick, pointer.Event);
    Send(dragged, &DragHandler::OnEndDrag, pointer.Event);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Send(Nearest<WheelHandler>(ObjectAt(position)), &WheelHandler::OnWheel, notches);
}

void PointerRouter::Cancel(int pointerId) {
    // The record leaves the map before the handlers run, and `gone` keeps it alive until they are
    // done.
    if (auto gone = pointers.extract(pointerId)) {
        EndPress(gone.mapped(), nullptr);
        Hover(gone.mapped(), nullptr);
    }
}

void PointerRouter::Refresh() {
    if (const auto mouse = pointers.find(Mouse); mouse != pointers.end() && !mouse->second.Dragged.IsAlive())
        Hover(mouse->second, HandlerAt(mouse->second.Event.Position));
}

}  // namespace vx
