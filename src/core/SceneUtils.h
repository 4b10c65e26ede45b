/// Questions about the scene's tree and the shape of the screen.
#pragma once

#include "engine/scene/Template.h"

namespace vx {

class Camera;

namespace SceneUtils {

/// The width of the design screen, 2436 by 1125, over its height.
inline constexpr float DesignAspect = 2.1653333f;

/// Depth first; the root itself does not count.
inline Ref<SceneObject> FindChildWithName(const SceneObject& root, std::string_view name) {
    return root.FindDescendant(name);
}
inline void SetLayerRecursive(SceneObject& root, int layer) {
    root.SetLayerRecursively(layer);
}
inline Vec3 GetWorldScale(const SceneObject& object) {
    return object.Scale();
}
using vx::CopyComponent;

/// The size of what the camera sees 0.3 units ahead of it.
Vec2 GetCameraPlaneSize(const Camera& camera);
/// A rectangle of the given size, scaled like the object and centred on it.
Rect RectTransformToScreenSpace(const SceneObject& object, Vec2 size);
/// 1 for a canvas of the design's shape, more for a narrower one.
float GetAspectRatioRatio(Vec2 canvasSize);

}  // namespace SceneUtils
}  // namespace vx
