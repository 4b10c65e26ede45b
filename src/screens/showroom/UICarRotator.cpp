/*
 * Turns the showroom's pivot by the pointer's horizontal movement for as long as one of the
 * buttons is held. The buttons' events start and end the drag, OnUpdate feeds it, and SetRotating
 * keeps the showroom's settings in step with `isRotatingCar`.
 */
#include "screens/showroom/UICarRotator.h"

#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "screens/showroom/UICar3D.h"

namespace vx {
namespace {

// A 50-pixel move turns the pivot 10 degrees.
constexpr float DegreesPerPixel = 0.2f;

}  // namespace

VX_COMPONENT(UICarRotator);

void UICarRotator::OnWake() {
    for (const Ref<UIButton>& button : buttons) {
        button->PointerDown = {this, &UICarRotator::OnRotateCarStart};
        button->PointerUp = {this, &UICarRotator::OnRotateCarEnd};
    }
    SetRotating(false);
}

void UICarRotator::OnUpdate(float) {
    if (!isRotatingCar) return;
    const float moved = Input::PointerPosition().x - lastDragPos.x;
    lastDragPos = Input::PointerPosition();
    if (const Ref<UICar3D> showroom = UICar3D::Instance()) showroom->DraggingRotateBy(0, DegreesPerPixel * moved, 0);
    if (!Input::IsPointerHeld()) OnRotateCarEnd();
}

void UICarRotator::OnDisable() {
    // OnUpdate cannot end a drag once the component is off, and the showroom would stay without
    // its swing and at the dragging placement.
    if (isRotatingCar) OnRotateCarEnd();
}

void UICarRotator::OnRotateCarStart() {
    lastDragPos = Input::PointerPosition();
    SetRotating(true);
}

void UICarRotator::OnRotateCarEnd() {
    SetRotating(false);
}

/// The showroom is told only of changes, so that an idle area on a panel underneath does not undo a drag.
void UICarRotator::SetRotating(bool rotating) {
    isRotatingCar = rotating;
    const Ref<UICar3D> showroom = UICar3D::Instance();
    if (!showroom) return;
    showroom->AllowAutoRotationSwing(!rotating);
    showroom->DraggingMoveTo(rotating ? draggingPosition : CameraTargetType::shed);
}

}  // namespace vx
