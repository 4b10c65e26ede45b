/*
 * Holds the one canvas, and lays out its tree before it is painted or searched for the element
 * under a point. Layout runs only when something asked for it, the scenes changed or the size no
 * longer fits. Canvas units have a fixed height; Paint maps them to the pixels that the canvas
 * covers.
 */
#include "engine/gui/Canvas.h"

#include <utility>

#include "base/ScopeExit.h"
#include "engine/gui/draw/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

namespace vx {
namespace {

[[clang::no_destroy]] WeakRef<Canvas> instance;
bool layoutRequested = false;
bool layingOut = false;
// The scene is framed in the part of the screen that the canvas covers, so that the two agree at any shape.
[[maybe_unused]] const bool shaped =
    (Screen::SetShapes(Canvas::MinWidth / Canvas::Height, Canvas::MaxWidth / Canvas::Height), true);

}  // namespace

Ref<Canvas> Canvas::Existing() {
    return instance.Lock();
}

Ref<Canvas> Canvas::Instance() {
    if (Ref<Canvas> existing = Existing()) return existing;
    const Ref<SceneObject> object = SceneObject::Create("Canvas");
    object->MakePersistent();
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->root = object->AddComponent<GuiRect>();
    canvas->root->pivot = {};
    canvas->root->clip = true;
    // Set last, as the layout uses `root` unchecked for any canvas it finds here.
    instance = canvas;
    return canvas;
}

// A screen of 1920 by 1080 gives a width of 2000; one of 1024 by 768 would give 1500 and is held
// at 2000.
Vec2 Canvas::Size() {
    const Vec2 screen = Screen::Size();
    return {Clamp(screen.x * Height / screen.y, MinWidth, MaxWidth), Height};
}

Rect Canvas::PixelArea() {
    return Screen::Area();
}

void Canvas::RequestLayout() {
    layoutRequested = true;
}

void Canvas::UpdateLayout() {
    // A call from within the layout returns at once instead of starting it again.
    const Ref<Canvas> canvas = layingOut ? nullptr : Existing();
    if (!canvas || !canvas->IsRunning()) return;
    const bool sceneChanged = std::exchange(canvas->gatheredAt, Scenes::Revision()) != Scenes::Revision();
    // The request is cleared before the work, so one made during the layout stands for the next
    // call.
    if (!std::exchange(layoutRequested, false) && !sceneChanged && canvas->root->size == Size()) return;

    layingOut = true;
    const ScopeExit done([] { layingOut = false; });
    canvas->root->Gather(sceneChanged);
    canvas->root->Place(Rect::FromMinMax({}, Size()));
}

Ref<GuiRect> Canvas::ElementAt(Vec2 point) {
    if (!IsRunning()) return nullptr;
    UpdateLayout();
    return root->HitTest(point);
}

void Canvas::Paint(DrawList& list) {
    // Comes before the check, so that a canvas that is not running leaves an empty list and not
    // the last frame's.
    list.Reset(Screen::Size());
    if (!IsRunning()) return;
    UpdateLayout();
    const float scale = PixelsPerUnit();
    Painter painter(list, scale);
    // In an area 1080 pixels high the scale is 0.96, so the point (100, 100) lands 96 pixels in
    // from the area's corner both ways.
    painter.State.ToPixels = {{scale, 0}, {0, scale}, PixelArea().Min()};
    painter.State.Clip = {PixelArea(), {}};
    root->Paint(painter);
}

}  // namespace vx
