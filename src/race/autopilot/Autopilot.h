/// Drives the player's car as a person would: it looks at the cars and pickups that are on show, thinks every so
/// often, and has only the player's controls to act with.
#pragma once

#include <vector>

#include "core/plain/SeededRandom.h"

namespace vx {

class ControllerTouch;
class PlayerVehicleController;
class VehicleLogic;

class Autopilot {
public:
    struct Controls {
        /// -1, 0 or 1.
        int Side = 0;
        bool Gas = false;
        bool Brake = false;
        /// One press of the button.
        bool Nitro = false;

        void ApplyTo(ControllerTouch& input) const;
    };

    /// At skill 0 it is slow to react, lifts off early and has lapses that end in crashes. At 1 it drives flat out
    /// and brushes past the traffic for nitro. The seed decides when the lapses come.
    explicit Autopilot(float skill, int32_t seed = 0);

    /// What to hold during the next step of the running race; nothing unless the player is driving.
    Controls Decide(float deltaTime);

private:
    class Swerve;
    /// Something to pass or to hit: when it is level with the car, in seconds from now, and where across the road.
    struct Encounter {
        float From, Until;
        /// The span of the car's centre in which the two touch.
        float Left, Right;
        bool IsPickup = false;
        bool IsOncoming = false;
    };
    struct Outlook {
        float Cost = 0;
        /// The soonest traffic in the way, if any is.
        const Encounter* Threat = nullptr;
    };

    void LookAhead(const VehicleLogic& car, float forwardSpeed);
    void Plan(const PlayerVehicleController& player, float roadWidth);
    Outlook Judge(const Swerve& swerve) const;
    bool WantsGas(const PlayerVehicleController& player);
    bool WantsNitro(const PlayerVehicleController& player) const;

    float skill;
    SeededRandom random;
    std::vector<Encounter> encounters;
    float untilNextThought = 0;
    /// The steering key that is held, and for how much longer.
    int side = 0;
    float holdTime = 0;
    bool isRoadClear = false;
    bool mustBrake = false;
    bool isLifting = false;
};

}  // namespace vx
