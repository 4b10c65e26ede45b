/// What makes a scene object an element of the interface: a rectangle that its parent's layout sizes and places.
///
/// The object's transform still counts. Its position is the rectangle's pivot, and whatever code, tweens or clips add
/// to it stays added when the layout changes. World space is the canvas: units from its bottom left corner, y up.
#pragma once

#include <array>

#include "engine/anim/Animatable.h"
#include "engine/gui/draw/Affine.h"
#include "engine/gui/layout/Placement.h"
#include "engine/scene/Component.h"

namespace vx {

class Arranger;
class GuiComponent;
class Painter;

class GuiRect final : public Component, public Fadable, public Placement {
public:
    /// These bring the layout up to date first. An element that is not shown keeps what it had last.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The upright rectangle that it covers on the canvas.
    Rect WorldRect() const;
    /// Of the pivot.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    /// A point of the canvas as seen from the pivot.
    Vec2 ToLocal(Vec2 worldPoint) const;

    /// How far it has been moved from where the layout puts it, y up.
    Vec2 Offset() const { return Vec2(Owner()->LocalPosition()) - placedAt; }
    void SetOffset(Vec2 offset) { Owner()->SetLocalPosition(Vec3(placedAt + offset, 0)); }

    void SetSize(Vec2 units);
    void SetWidth(float units) { SetWidth(Length::Units(units)); }
    void SetHeight(float units) { SetHeight(Length::Units(units)); }
    void SetWidth(Length value);
    void SetHeight(Length value);
    void SetPadding(Edges value);
    /// Asks for a new layout: call it after writing a field of `Placement`.
    void Invalidate();

    /// Of the element and all under it.
    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = Clamp01(value); }
    /// True stops the pointer even where nothing is drawn; false lets it through the element and all under it.
    void SetHit(std::optional<bool> value) { hit = value; }
    /// From (0, 0), the bottom left corner, to (1, 1).
    Vec2 Pivot() const { return pivot; }

    /// For components that draw: the rectangle from its pivot, and the same less the padding.
    Rect Area() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Rect Inner() const { return pad.Shrink(Area()); }
    /// The part of it that no clipping ancestor cuts off, on the canvas.
    Rect VisibleRect() const;

    /// For arrangers: the size that it would like within `room`, margins left out.
    Vec2 Measure(Vec2 room);
    /// The same when its width is settled.
    float HeightAt(float settledWidth, float roomHeight);
    /// For arrangers: puts it at `area` of its parent. `lean` is the side that its text keeps to, 0 left to 1 right.
    void Place(const Rect& area, float lean = 0);
    float Lean() const { return textLean; }
    /// Whether a component such as a text or an image gives it a size of its own.
    bool HasContent();

    void OnCloned(const Component& original) override;

private:
    friend class Canvas;
    struct Measurement {
        Vec2 Room{-1};
        Vec2 Size;
    };

    /// Brings the lists of children and parts up to date, and gives whether anything here or below needs layout.
    bool Gather(bool sceneChanged);
    void GatherLists();
    Vec2 MeasureInside(Vec2 room);
    Affine ToParent() const;
    Affine ToWorld() const;
    Rect ClipArea() const;
    void Paint(Painter& painter);
    GuiRect* HitTest(Vec2 pointInParent);

    Edges pad;
    Vec2 pivot{0.5f};
    float alpha = 1;
    /// Cuts off what its children draw outside it.
    bool clip = false;
    std::optional<bool> hit;

    Vec2 size;
    Vec2 placedAt;
    float textLean = 0;
    bool dirty = true;
    bool wasPlaced = false;
    bool handlesPointer = false;
    std::array<Measurement, 4> measurements;
    size_t nextMeasurement = 0;
    /// These hold until the scene changes, when the canvas gathers them anew before any use.
    std::vector<GuiRect*> children;
    std::vector<GuiRect*> flowing;
    std::vector<GuiComponent*> parts;
    Arranger* arranger = nullptr;

    BOOST_DESCRIBE_CLASS(GuiRect, (Component, Placement), (), (), (pad, pivot, alpha, clip, hit))
};

}  // namespace vx
