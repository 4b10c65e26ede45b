/// The driving input, which the player's car reads once a step.
#pragma once

namespace vx {

class IController {
public:
    virtual ~IController() = default;

    /// Negative to the left. Buttons give 1 either way; a steep tilt gives more.
    virtual float Side() = 0;
    virtual bool Gas() = 0;
    virtual bool Brake() = 0;
    /// True once a press: fires the nitro, or cuts it.
    virtual bool Nitro() = 0;
    /// No car has a double nitro, so none reads this.
    virtual bool DoubleNitro() = 0;
};

}  // namespace vx
