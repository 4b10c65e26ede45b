/// Turns the movements and presses of pointers into the events of the elements under them.
#pragma once

#include <map>

#include "base/Event.h"
#include "engine/gui/input/PointerHandler.h"

namespace vx {

class Canvas;

class PointerRouter {
public:
    static constexpr int Mouse = 0;

    explicit PointerRouter(Canvas& canvas) : canvas(canvas) {}

    void Move(int pointerId, Vec2 position);
    void Press(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position);
    void Wheel(Vec2 position, float notches);
    /// The pointer is gone, and its press ends without a click.
    void Cancel(int pointerId);
    /// Once a frame: the interface may have changed under a pointer that stands still.
    void Refresh();

    /// The element whose handlers a press there would reach.
    Ref<SceneObject> HandlerAt(Vec2 position) const;

    /// Raised for every press, wherever it lands, before any handler hears of it.
    Event<const PointerEvent&> OnAnyPress;

private:
    struct Pointer {
        PointerEvent Event;
        bool IsDown = false;
        int64_t LastMovedFrame = 0;
        WeakRef<SceneObject> Hovered;
        WeakRef<SceneObject> Hit;
        WeakRef<SceneObject> Pressed;
        WeakRef<SceneObject> Dragged;
    };

    Ref<SceneObject> ObjectAt(Vec2 position) const;
    static void Hover(Pointer& pointer, const Ref<SceneObject>& object);
    static void BeginDragIfDue(Pointer& pointer);
    static void EndPress(Pointer& pointer, const Ref<SceneObject>& releasedOn);

    Canvas& canvas;
    std::map<int, Pointer> pointers;
};

}  // namespace vx
