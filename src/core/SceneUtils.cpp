/*
 * Works out sizes and ratios from a camera, an object's transform or a canvas.
 */
#include "core/SceneUtils.h"

#include "engine/render/Camera.h"

namespace vx::SceneUtils {

Vec2 GetCameraPlaneSize(const Camera& camera) {
    constexpr float distance = 0.3f;
    // Half the view angle spans half the height: 90 degrees give 2 * 0.3 * tan(45°) = 0.6.
    const float height = 2 * distance * std::tan(camera.FieldOfView / 2 * Deg2Rad);
    return {height * camera.Aspect(), height};
}

Rect RectTransformToScreenSpace(const SceneObject& object, Vec2 size) {
    const Vec2 scaled = size * Vec2(object.Scale());
    const Vec2 corner = Vec2(object.Position()) - scaled / 2.0f;
    return {corner.x, corner.y, scaled.x, scaled.y};
}

float GetAspectRatioRatio(Vec2 canvasSize) {
    // A canvas of 1024 by 768 gives 1.624; one without width gives 1.
    return canvasSize.x > 0 ? DesignAspect * canvasSize.y / canvasSize.x : 1;
}

}  // namespace vx::SceneUtils
