#include "engine/gui/Canvas.h"

#include <utility>

#include "base/ScopeExit.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/Scenes.h"

namespace vx {
namespace {

[[clang::no_destroy]] WeakRef<Canvas> instance;
bool layoutRequested = false;
bool layingOut = false;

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
    instance = canvas;
    return canvas;
}

void Canvas::FitInto(Vec2 windowPixels) {
    if (windowPixels.x < 1 || windowPixels.y < 1 || std::exchange(windowSize, windowPixels) == windowPixels) return;
    size = {Clamp(windowPixels.x / windowPixels.y * Height, MinWidth, MaxWidth), Height};
    const Vec2 covered = glm::max(glm::round(size * std::min(windowPixels.x / size.x, windowPixels.y / size.y)), 1.f);
    const Vec2 corner = glm::floor((windowPixels - covered) / 2.f);
    pixelArea = {corner.x, corner.y, covered.x, covered.y};
    RequestLayout();
}

void Canvas::RequestLayout() {
    layoutRequested = true;
}

void Canvas::UpdateLayout() {
    const Ref<Canvas> canvas = layingOut ? nullptr : Existing();
    if (!canvas) return;
    const bool sceneChanged = std::exchange(canvas->gatheredAt, Scenes::Revision()) != Scenes::Revision();
    if (!std::exchange(layoutRequested, false) && !sceneChanged) return;

    layingOut = true;
    const ScopeExit done([] { layingOut = false; });
    canvas->root->Gather(sceneChanged);
    canvas->root->Place({0, 0, canvas->size.x, canvas->size.y});
}

Ref<GuiRect> Canvas::ElementAt(Vec2 point) {
    if (!IsRunning()) return nullptr;
    UpdateLayout();
    return root->HitTest(point);
}

void Canvas::Paint(DrawList& list) {
    list.Reset(windowSize);
    if (!IsRunning()) return;
    UpdateLayout();
    const float scale = PixelsPerUnit();
    Painter painter(list, scale);
    painter.State.ToPixels = {{scale, 0}, {0, scale}, pixelArea.Min()};
    painter.State.Clip = {pixelArea, {}};
    root->Paint(painter);
}

}  // namespace vx
