/// Drives straight from the arrow keys and the space bar, for a race that has no HUD to pass them on.
#pragma once

#include "race/input/IController.h"

namespace vx {

class ControllerKeyboard final : public IController {
public:
    float Side() override;
    bool Gas() override;
    bool Brake() override;
    bool Nitro() override;
    bool DoubleNitro() override;
};

}  // namespace vx
