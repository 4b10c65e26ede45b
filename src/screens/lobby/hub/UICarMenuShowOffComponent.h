/// The main menu's view of the car alone. Switching it off brings the menu back.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class UICarMenuShowOffComponent : public Component {
public:
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(UICarMenuShowOffComponent, (Component), (), (), ())
};

}  // namespace vx
