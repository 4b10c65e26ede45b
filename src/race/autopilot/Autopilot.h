/// Drives the player's car as a person would: it looks at the cars and pickups that are on show, thinks every so
/// often, and has only the player's controls to act with.
#pragma once

#include <optional>
#include <vector>

#include "core/plain/SeededRandom.h"

namespace vx {

class ControllerTouch;
class PlayerVehicleController;
struct TrafficCarData;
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

    /// Below `NewcomerSkill` it is more and more a newcomer, and at 0 wholly one: it holds the gas down, sees the
    /// traffic late and acts on it later still, thinks the gaps wider than they are, looks away often, and fires the
    /// nitro when the tank happens to be full. At `NewcomerSkill` it lifts off early and has lapses that end in
    /// crashes. At 1 it drives flat out and brushes past the traffic for nitro. The seed decides when the lapses and
    /// the misjudgements come.
    /// Of the traffic, it notices a share of `attention` at all; it drives into the rest as a car held at full
    /// throttle would.
    explicit Autopilot(float skill, int32_t seed = 0, float attention = 1);

    static constexpr float NewcomerSkill = 0.3f;

    /// What to hold during the next step of the running race; nothing unless the player is driving.
    Controls Decide(float deltaTime);
    /// Paces itself to finish in about so many seconds, as far as a driver of its skill would, by where it would
    /// finish at its pace since it got up to speed. While it is ahead of that time, a practised driver lifts off
    /// sooner, lets its nitro go and keeps it, and passes the traffic with room to spare; while it is behind, it lifts
    /// off later. A newcomer keeps the gas down: ahead of its aim it grows careless, with more lapses and gaps
    /// misjudged wider, and forgets its nitro; behind it, it takes care. Between the two, it does some of both. After a
    /// crash, any driver with an aim takes as long to find the gas again as it is ahead. Called again during the race,
    /// it paces itself to the new time from there on.
    void AimAt(float seconds) { aim = seconds; }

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

    bool Notices(const TrafficCarData& car) const;
    void LookAhead(const VehicleLogic& car, float forwardSpeed);
    /// Picks the keys to hold, and brakes for traffic that it cannot get round from `brakingTime` seconds away.
    void Plan(const PlayerVehicleController& player, float roadWidth, float brakingTime);
    Outlook Judge(const Swerve& swerve) const;
    bool WantsGas(const PlayerVehicleController& player);
    bool WantsNitro(const PlayerVehicleController& player) const;
    /// Where it would finish at its pace so far, in seconds, once it has got going.
    std::optional<float> Finishing() const;
    /// The seconds by which it is ahead of its aim, by its pace since it got going; none without an aim.
    float Ahead() const;

    float skill;
    /// How much of a newcomer it is, from 0 to 1.
    float inexperience;
    float attention;
    std::optional<float> aim;
    /// When and where its pace is measured from: the seconds raced and the share of the way.
    std::optional<std::pair<float, float>> paceFrom;
    uint32_t seed;
    SeededRandom random;
    /// What a newcomer thinks the gaps wider than they are at the moment, in metres.
    float misjudgement = 0;
    /// What passing a car closely is worth to it now.
    float nearMissReward = 0;
    /// The keys that the last thought chose, which a newcomer presses only after a while.
    struct Choice {
        int Side = 0;
        float HoldTime = 0;
        bool MustBrake = false;
    };
    std::optional<Choice> pending;
    float untilActing = 0;
    /// While a newcomer collects itself after a crash.
    float untilGas = 0;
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
