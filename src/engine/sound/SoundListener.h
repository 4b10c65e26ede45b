/// The ears of the scene, usually on its camera.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class SoundListener : public Component {
public:
    /// The running listener that was enabled last; null when there is none, and then no sound is placed in space.
    static const SoundListener* Current();

    void OnEnable() override;
    void OnDisable() override;

private:
    BOOST_DESCRIBE_CLASS(SoundListener, (Component), (), (), ())
};

}  // namespace vx
