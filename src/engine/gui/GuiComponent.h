/// The base of the components that draw on an interface element or take part in its layout.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class GuiRect;
class Painter;
struct PaintState;

/// The hooks run while the canvas is laid out or drawn, and must not change the scene.
class GuiComponent : public Component {
public:
    /// The element that this is on.
    GuiRect& GetRect() const;

    /// The size that its content would like within `room`, which may be infinite; none when it has no content.
    virtual std::optional<Vec2> MeasureContent(Vec2 /*room*/) { return std::nullopt; }
    /// Changes how the element and all under it are drawn.
    virtual void Adjust(PaintState& /*state*/) {}
    /// An element is drawn in this order: behind, itself, its children, over.
    virtual void DrawBehind(Painter& /*painter*/) {}
    virtual void Draw(Painter& /*painter*/) {}
    virtual void DrawOver(Painter& /*painter*/) {}
    /// Whether it keeps the pointer from what lies behind.
    virtual bool BlocksPointer() const { return false; }

private:
    mutable Ref<GuiRect> rect;

    BOOST_DESCRIBE_CLASS(GuiComponent, (Component), (), (), ())
};

}  // namespace vx
