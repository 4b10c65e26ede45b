/// The named places from which the showroom's camera looks at the cars.
#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace vx {

VX_ENUM(CameraTargetType, mainmenu = 0, carmenu = 1, resultsmenu = 2, exhaust = 3, paint = 4, arenamenu = 5,
        showfullscreen = 6, carupgradefx_start = 7, carupgradefx_1 = 8, carupgradefx_2 = 9, carupgradefx_3 = 10,
        carupgradefx_end = 11, mainmenu2 = 12, shed = 13, vinyl = 14, nitrofx = 15, wheels = 16, carunlockfx_1 = 17,
        carunlockfx_2 = 18, carunlockfx_3 = 19, carunlockfx_4 = 20, searchOpponent = 21);

/// One placement. Its own object is where the camera's pivot goes.
class CameraTargetParams : public Component {
public:
    const SceneObject& camParent() const { return *Owner(); }

    CameraTargetType type = CameraTargetType::mainmenu;
    /// Where the camera goes inside the pivot.
    Ref<SceneObject> cam;
    /// Vertical, in degrees.
    float camFOV = 30;

    BOOST_DESCRIBE_CLASS(CameraTargetParams, (Component), (type, cam, camFOV), (), ())
};

}  // namespace vx
