/*
 * Takes a road position through three spaces: the road module bends it, the race camera turns it
 * into pixels, and the canvas scales those while the depth passes through unchanged.
 */
#include "modes/hud/RaceProjection.h"

#include "engine/gui/Canvas.h"
#include "engine/render/Camera.h"
#include "race/GameLogicManager.h"
#include "race/camera/CameraManager.h"
#include "race/road/RoadManager.h"

namespace vx {

Vec3 ProjectToCanvas(Vec3 roadPosition) {
    if (!GameLogicManager::Instance()) return {};
    const Vec3 drawn = GameLogicManager::GetModule<RoadManager>()->DrawnPosition(roadPosition);
    const Vec3 pixels = GameLogicManager::GetModule<CameraManager>()->GetCamera()->WorldToScreenPoint(drawn);
    return {Canvas::FromPixels(Vec2(pixels)), pixels.z};
}

}  // namespace vx
