/// A particle effect made of interface images. Its children named "images" are the pool: nothing is created while it
/// runs, and at most one particle is born in a frame.
#pragma once

#include "base/Curve.h"
#include "engine/gui/widgets/Image.h"
#include "ui/effects/DecorativeAnimators.h"

namespace vx {

class UI_ParticleSystem : public Component {
public:
    /// False when the pool has no free image.
    bool Emit();

    void OnWake() override;
    void OnEnable() override { elapsed = -delay; }
    void OnUpdate(float deltaTime) override;

private:
    /// Each pair is the value at its birth and at its death.
    struct Particle {
        Ref<Image> Img;
        float LifetimeT = 0;
        float DieSpeed = 1;
        Vec3 SizeMin, SizeMax;
        Vec3 VelocityMin, VelocityMax;
        Color ColorStart, ColorEnd;
    };

    Vec2 BirthPoint() const;
    void DrawSizes(Particle& particle) const;
    void DrawVelocities(Particle& particle) const;
    void Advance(Particle& particle, float deltaTime) const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    int preWarmCount = 0;
    /// These two curves and the two gradients are sampled at a random point.
    Curve emissionRate = Curve::Linear(0, 10, 1, 10);
    Curve lifeTime = Curve::Linear(0, 1, 1, 1);
    std::vector<Color> colorStart, colorEnd;
    float emissionRadius = 0;
    /// Emits anywhere in its own rectangle, in place of the disc.
    bool emissionUseRectTransform = false;
    /// Over a particle's life.
    Curve colorCurve = Curve::Linear(0, 0, 1, 1);
    Curve sizeCurve = Curve::Linear(0, 0, 1, 1);
    Curve alphaOverLifeTime = Curve::Linear(0, 1, 1, 0);
    /// The ranges of the scale at birth and at death.
    Vec3 sizeMinMin{1}, sizeMinMax{1}, sizeMaxMin{1}, sizeMaxMax{1};
    bool randomizeSizeIndependently = false;
    bool randomizeSizeUseOnlyOneAxis = false;
    MotionSpace physicsSpace = MotionSpace::World;
    Vec3 velocityMinMin, velocityMinMax, velocityMaxMin, velocityMaxMax;
    bool randomizeVelocityIndependently = false;
    bool randomizeVelocityUseOnlyOneAxis = false;
    bool randomizeVelocityUseOnlyOneAxisFollowSizeAxis = false;
    std::vector<Ref<Image>> images;

    std::vector<Particle> particles;
    /// Negative during the delay.
    float elapsed = 0;
    float timeTilNextEmission = 0;

    BOOST_DESCRIBE_CLASS(UI_ParticleSystem, (Component), (), (),
                         (duration, delay, loop, preWarmCount, emissionRate, lifeTime, colorStart, colorEnd,
                          emissionRadius, emissionUseRectTransform, colorCurve, sizeCurve, alphaOverLifeTime,
                          sizeMinMin, sizeMinMax, sizeMaxMin, sizeMaxMax, randomizeSizeIndependently,
                          randomizeSizeUseOnlyOneAxis, physicsSpace, velocityMinMin, velocityMinMax, velocityMaxMin,
                          velocityMaxMax, randomizeVelocityIndependently, randomizeVelocityUseOnlyOneAxis,
                          randomizeVelocityUseOnlyOneAxisFollowSizeAxis, images))
};

}  // namespace vx
