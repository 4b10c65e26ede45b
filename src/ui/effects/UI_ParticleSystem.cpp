/*
 * Runs a particle effect on a fixed pool of images, in which an inactive image is a free one. Emit
 * picks a free image at random, draws the particle's values and activates the image. OnUpdate
 * counts the time and emits, then advances the particles. Advance deactivates the image of a
 * particle whose life is over, and that is the sign by which OnUpdate drops the particle
 * afterwards.
 */
#include "ui/effects/UI_ParticleSystem.h"

#include "base/RandomPoints.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/effects/Ranges.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UI_ParticleSystem);

using CosmeticRandom::Value;

namespace {

// A single random number keeps the result on the line between the two corners, while three reach
// the whole box. Between 1 and 3 on each axis, a shared 0.25 gives 1.5 on all of them.
Vec3 Between(Vec3 min, Vec3 max, bool independently) {
    return min + (max - min) * (independently ? Vec3{Value(), Value(), Value()} : Vec3(Value()));
}

int RandomAxis() {
    return Value() < 0.5f ? 0 : 1;
}

}  // namespace

void UI_ParticleSystem::OnWake() {
    for (const auto& image : images) image->SetActive(false);
    // These particles begin at 35 to 75 percent of their life, so the effect looks as if it had
    // been running. Advancing by no time gives them their size and colour without moving them. An
    // exhausted pool ends the loop early.
    for (int i = 0; i < preWarmCount && Emit(); ++i) {
        particles.back().LifetimeT = CosmeticRandom::Range(0.35f, 0.75f);
        Advance(particles.back(), 0);
    }
}

bool UI_ParticleSystem::Emit() {
    std::vector<Ref<Image>> free = images;
    std::erase_if(free, [](const auto& image) { return image->Owner()->IsActiveSelf(); });
    if (free.empty()) return false;

    Particle particle{.Img = free[CosmeticRandom::Range(0, static_cast<int>(free.size()))],
                      .DieSpeed = 1 / lifeTime.Evaluate(Value()),
                      .ColorStart = ColorAlong(colorStart, Value()),
                      .ColorEnd = ColorAlong(colorEnd.empty() ? colorStart : colorEnd, Value())};
    DrawSizes(particle);
    DrawVelocities(particle);
    particle.Img->SetActive(true);
    particle.Img->GetRect().SetWorldPosition(BirthPoint());
    particles.push_back(std::move(particle));
    return true;
}

Vec2 UI_ParticleSystem::BirthPoint() const {
    const auto rect = GetComponent<GuiRect>();
    if (!emissionUseRectTransform) return rect->WorldPosition() + CosmeticRandom::InsideUnitCircle() * emissionRadius;
    return rect->WorldRect().Min() + rect->WorldRect().Size() * Vec2{Value(), Value()};
}

void UI_ParticleSystem::DrawSizes(Particle& particle) const {
    particle.SizeMin = Between(sizeMinMin, sizeMinMax, randomizeSizeIndependently);
    particle.SizeMax = Between(sizeMaxMin, sizeMaxMax, randomizeSizeIndependently);
    if (!randomizeSizeUseOnlyOneAxis) return;
    const int fixedAxis = RandomAxis();
    particle.SizeMin[fixedAxis] = particle.SizeMax[fixedAxis] = 1;
}

void UI_ParticleSystem::DrawVelocities(Particle& particle) const {
    particle.VelocityMin = Between(velocityMinMin, velocityMinMax, randomizeVelocityIndependently);
    particle.VelocityMax = Between(velocityMaxMin, velocityMaxMax, randomizeVelocityIndependently);
    const auto stop = [&](int axis) { particle.VelocityMin[axis] = particle.VelocityMax[axis] = 0; };
    if (randomizeVelocityUseOnlyOneAxis) stop(RandomAxis());
    // Needs the sizes, so Emit draws those first. A scale in x other than 1 marks x as the axis
    // that varies: y is stopped and the particle moves along x. Otherwise x is stopped.
    if (randomizeVelocityUseOnlyOneAxisFollowSizeAxis) stop(particle.SizeMin.x != 1 ? 1 : 0);
}

void UI_ParticleSystem::OnUpdate(float deltaTime) {
    if (elapsed < duration) {
        // OnEnable sets `elapsed` to minus the delay. With a delay of 0.5, the first half second
        // ends here, and particles that exist already stand still too.
        if ((elapsed += deltaTime) < 0) return;
        if ((timeTilNextEmission -= deltaTime) <= 0) {
            Emit();
            timeTilNextEmission = 1 / emissionRate.Evaluate(Value());
        }
    }
    // A loop starts again at 0 and not at minus the delay, so the delay counts only after
    // enabling.
    if (loop && elapsed >= duration) elapsed = 0;
    for (Particle& particle : particles) Advance(particle, deltaTime);
    std::erase_if(particles, [](const Particle& particle) { return !particle.Img->Owner()->IsActiveSelf(); });
}

void UI_ParticleSystem::Advance(Particle& particle, float deltaTime) const {
    const float t = particle.LifetimeT += particle.DieSpeed * deltaTime;
    SceneObject& object = *particle.Img->Owner();
    // The negated test also catches NaN. A lifetime of 0 makes DieSpeed infinite, and infinity
    // times the zero step of the pre-warming is NaN, which ends the particle here.
    if (!(t < 1)) return object.SetActive(false);
    object.SetLocalScale(Lerp(particle.SizeMin, particle.SizeMax, sizeCurve.Evaluate(t)));
    const Color color = Lerp(particle.ColorStart, particle.ColorEnd, colorCurve.Evaluate(t));
    particle.Img->SetColor(color.WithAlpha(alphaOverLifeTime.Evaluate(t)));
    Translate(object, Lerp(particle.VelocityMin, particle.VelocityMax, t) * deltaTime, physicsSpace);
}

}  // namespace vx
