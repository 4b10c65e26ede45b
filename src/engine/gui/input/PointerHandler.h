/// What a component implements to hear from the mouse and from fingers. An event goes to the nearest element, from the
/// one that was hit upward, that has handlers of its kind, and there to all of them.
#pragma once

#include "base/Math.h"
#include "engine/scene/SceneObject.h"

namespace vx {

/// Positions are on the canvas: units from its bottom left corner.
struct PointerEvent {
    /// The mouse is 0, and each finger has a number of its own.
    int PointerId = 0;
    Vec2 Position;
    Vec2 PressPosition;
    /// The latest movement.
    Vec2 Delta;
};

/// Any kind of handler makes its element stop the pointer.
class PointerTarget {
protected:
    virtual ~PointerTarget() = default;
};

/// A tap is Down, Up, Click. A press that turns into another element's drag gets Up and no Click.
class PointerHandler : public virtual PointerTarget {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to the pressed element wherever the pointer is, or with no press to the one under it.
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler : public virtual PointerTarget {
public:
    /// False passes a drag that sets out in this direction on to the elements above.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerTarget {
public:
    /// Positive notches go on: down a list, or to the right.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace vx
