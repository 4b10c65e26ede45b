/// A wheel item's model, and the place on a car where one is mounted.
#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace vx {

/// Which of a wheel's tyres a placement shows.
VX_ENUM(WheelShade, MenuNormal = 0, MenuRotated = 1, Ingame = 2);

struct WheelPlacement {
    Ref<SceneObject> Placement;
    WheelShade Shade = WheelShade::MenuNormal;
};
BOOST_DESCRIBE_STRUCT(WheelPlacement, (), (Placement, Shade))

class VehicleWheel : public Component {
public:
    /// Each destroys the parts that belong to the other two.
    void SetMenuNormal();
    void SetMenuRotated();
    void SetIngame();

    /// The part that spins; the wheel's other children stand still.
    Ref<SceneObject> Rotator;

private:
    Ref<SceneObject> Tyre_Ingame;
    Ref<SceneObject> Tyre_Menu_Normal;
    Ref<SceneObject> Tyre_Menu_Rotated;
    Ref<SceneObject> Rim_Blur;

    BOOST_DESCRIBE_CLASS(VehicleWheel, (Component), (Rotator), (),
                         (Tyre_Ingame, Tyre_Menu_Normal, Tyre_Menu_Rotated, Rim_Blur))
};

}  // namespace vx
