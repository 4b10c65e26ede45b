/// An area of a panel in which dragging turns the showroom's camera round the car.
#pragma once

#include "screens/showroom/CameraTargetParams.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class UICarRotator : public Component {
public:
    void OnWake() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    void OnRotateCarStart();
    void OnRotateCarEnd();
    void SetRotating(bool rotating);

    std::vector<Ref<UIButton>> buttons;
    /// The placement to ease towards during a drag; `shed` means none.
    CameraTargetType draggingPosition = CameraTargetType::shed;

    bool isRotatingCar = false;
    Vec2 lastDragPos;

    BOOST_DESCRIBE_CLASS(UICarRotator, (Component), (), (), (buttons, draggingPosition))
};

}  // namespace vx
