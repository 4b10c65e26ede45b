/*
 * Spawns icons one by one and moves each along two Hermite curves, first a burst around the start
 * point and then a flight to the end point. Play adds the particles; OnUpdate moves them and drops
 * those whose flight is over. When none is left the object destroys itself, which also ends a Play
 * that is still waiting between two icons.
 */
#include "ui/effects/UICurrencyReceivedEffect.h"

#include "base/RandomPoints.h"
#include "base/Scheduler.h"
#include "core/plain/MathUtils.h"
#include "engine/gui/GuiRect.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace vx {

VX_COMPONENT(UICurrencyReceivedEffect);

using CosmeticRandom::Range;

Task<> UICurrencyReceivedEffect::Play(Ref<Sprite> sprite, Vec2 from, Vec2 to, int count, float speed, float scale) {
    for (int i = 0; i < count && IsAlive(); ++i) {
        const auto icon = Instantiate(image, Owner());
        icon->SetSprite(sprite);
        icon->Owner()->SetLocalEulerAngles({0, 0, Range(-30.0f, 30.0f)});
        icon->Owner()->SetLocalScale(Vec3(scale));
        particles.push_back({.Icon = icon, .Start = {from, 0}, .End = {to, 0}, .Speed = speed});
        co_await Delay(20ms);
    }
}

void UICurrencyReceivedEffect::OnUpdate(float deltaTime) {
    for (Particle& particle : particles) particle.Update(deltaTime);
    std::erase_if(particles, [](const Particle& particle) { return particle.LifeLeft <= 0; });
    if (particles.empty()) Stop();
}

void UICurrencyReceivedEffect::Particle::Update(float deltaTime) {
    // LifeLeft starts at 0, so the first update already begins the burst. No stage follows the
    // flight: LifeLeft then stays at or below 0, and OnUpdate removes the particle.
    LifeLeft -= deltaTime * Speed;
    if (LifeLeft <= 0) BeginNextStage();
    Icon->GetRect().SetWorldPosition(MathUtils::Hermite(P0, V0, P1, V1, Clamp01(1 - LifeLeft / LifeTime)));
}

void UICurrencyReceivedEffect::Particle::BeginNextStage() {
    if (Now == Stage::Waiting) {
        Now = Stage::Burst;
        LifeTime = LifeLeft = Range(0.5f, 0.75f);
        P0 = Start + CosmeticRandom::InsideUnitSphere() * 100.0f;
        P1 = Start + Vec3{Range(-300.0f, 300.0f), Range(100.0f, 300.0f), 0};
        V0 = {Range(-200.0f, 200.0f), Range(1000.0f, 1500.0f), 0};
        V1 = {0, Range(-250.0f, -150.0f), 0};
        Icon->SetActive(true);
    } else if (Now == Stage::Burst) {
        Now = Stage::Flight;
        LifeTime = LifeLeft = Range(1.0f, 1.25f);
        // The flight takes over the burst's end point and end tangent, so the icon goes on from
        // the same place in the same direction.
        P0 = std::exchange(P1, End);
        V0 = std::exchange(V1, {0, Range(500.0f, 1000.0f), 0});
    }
}

}  // namespace vx
