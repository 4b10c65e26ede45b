/// The root of the interface. Whatever is put under its object is laid out, drawn over the scene and given the pointer.
#pragma once

#include "engine/gui/GuiRect.h"
#include "engine/gui/input/PointerRouter.h"

namespace vx {

class DrawList;

class Canvas final : public Component {
public:
    static constexpr float Height = 1125;
    static constexpr float MinWidth = 2000;
    static constexpr float MaxWidth = 2436;

    /// Made at first use, on an object that outlives scene loads.
    static Ref<Canvas> Instance();
    /// Empty before that.
    static Ref<Canvas> Existing();

    /// The parent for panels.
    const Ref<SceneObject>& Root() const { return Owner(); }
    Ref<GuiRect> GetRect() const { return root; }
    /// Follows the shape of the screen.
    static Vec2 Size();

    /// The screen's pixels that it covers, from the bottom left; the rest are bars.
    static Rect PixelArea();
    static float PixelsPerUnit() { return PixelArea().height / Height; }
    static Vec2 FromPixels(Vec2 pixels) { return (pixels - PixelArea().Min()) / PixelsPerUnit(); }
    static Vec2 ToPixels(Vec2 point) { return point * PixelsPerUnit() + PixelArea().Min(); }

    /// The topmost element that stops the pointer at a point; empty where the scene behind may have it.
    Ref<GuiRect> ElementAt(Vec2 point);
    PointerRouter& Pointers() { return pointers; }

    void Paint(DrawList& list);

    /// Lays out whatever has changed. Drawing and every question about sizes do so first, so there is seldom a need.
    static void UpdateLayout();
    static void RequestLayout();

private:
    Ref<GuiRect> root;
    PointerRouter pointers{*this};
    std::optional<uint64_t> gatheredAt;
};

}  // namespace vx
