/// The two trigger boxes of a racer. They judge what a contact was; the race loop and the car bear the consequences.
#pragma once

#include "engine/physics/BoxCollider.h"

namespace vx {

class TrafficCar;
class VehicleLogic;

/// Listens to the `BoxCollider` on its own object.
class RacerTrigger : public Component, public TriggerListener {
public:
    void OnLoaded() override;
    void OnWake() override { box = GetComponent<BoxCollider>(); }
    BoxCollider& Box() const { return *box; }

    WeakRef<VehicleLogic> Logic;

private:
    Ref<BoxCollider> box;

    BOOST_DESCRIBE_CLASS(RacerTrigger, (Component), (), (), ())
};

/// The hit box: crashes, slow-down crashes, side slams and pickups.
class VehicleCollider final : public RacerTrigger {
public:
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerLeave(BoxCollider& other) override;

private:
    void HitTraffic(VehicleLogic& car, const TrafficCar& traffic, const BoxCollider& other) const;
    /// The strength of the slam, when the contact is one: side by side and nearly parallel.
    std::optional<float> SlamStrength(const BoxCollider& other) const;

    BOOST_DESCRIBE_CLASS(VehicleCollider, (RacerTrigger), (), (), ())
};

/// The wider box: a traffic car that is overtaken through it without a crash was a near miss.
class NearmissCollider final : public RacerTrigger {
public:
    void OnTriggerEnter(BoxCollider& other) override;
    void OnTriggerLeave(BoxCollider& other) override;

private:
    BOOST_DESCRIBE_CLASS(NearmissCollider, (RacerTrigger), (), (), ())
};

}  // namespace vx
