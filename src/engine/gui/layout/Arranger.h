/// The base of the components that place an element's children.
#pragma once

#include <span>

#include "engine/gui/GuiComponent.h"

namespace vx {

/// It is given the children that are switched on and not anchored.
class Arranger : public GuiComponent {
public:
    using Children = std::span<GuiRect* const>;

    virtual Vec2 MeasureChildren(Children children, Vec2 room) = 0;
    virtual void Arrange(Children children, const Rect& area) = 0;
    /// The area, in the element's own space, outside which its children are cut off.
    virtual std::optional<Rect> ChildClip() const { return std::nullopt; }
    /// How far from the left, bottom, right and top of that area they begin to fade out.
    virtual Vec4 ChildFade() const { return {}; }

    BOOST_DESCRIBE_CLASS(Arranger, (GuiComponent), (), (), ())
};

/// The layout of children that no arranger takes: each by its own anchors.
namespace Anchors {

/// The size that a parent needs to hold the child.
Vec2 Measure(GuiRect& child, Vec2 room);
void Place(GuiRect& child, const Rect& area);

}  // namespace Anchors
}  // namespace vx
