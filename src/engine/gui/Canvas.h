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
    Vec2 Size() const { return size; }

    /// Fits the canvas into a window of this many pixels. It follows the real window by itself.
    void FitInto(Vec2 windowPixels);
    /// The window's pixels that it covers, from the bottom left; the rest are bars.
    const Rect& PixelArea() const { return pixelArea; }
    float PixelsPerUnit() const { return pixelArea.height / Height; }
    Vec2 FromPixels(Vec2 pixels) const { return (pixels - pixelArea.Min()) / PixelsPerUnit(); }
    Vec2 ToPixels(Vec2 point) const { return point * PixelsPerUnit() + pixelArea.Min(); }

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
    Vec2 windowSize{MinWidth, Height};
    Vec2 size{MinWidth, Height};
    Rect pixelArea{0, 0, MinWidth, Height};
    std::optional<uint64_t> gatheredAt;
};

}  // namespace vx
