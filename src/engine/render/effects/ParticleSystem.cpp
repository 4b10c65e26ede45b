/*
 * Simulates particles on the CPU and draws them as one batch of quads. `Play` reaches `Begin`,
 * which only sets flags; `OnLateUpdate` then runs `Advance`, which moves the living, emits new
 * ones and drops the expired. Positions and velocities are in world space or in the object's
 * space, as `WorldSpace` says, and `fromWorld` turns gravity and drift to match. `Stop` ends the
 * emitting but leaves the particles to age.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "base/CosmeticRandom.h"
#include "engine/render/effects/QuadBatch.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

/// An emitter that moves faster than this, in metres a second, was put somewhere else.
constexpr float fastestEmitter = 400;

/// In a box or a ball of size 1 about the origin.
Vec3 PointIn(EmitterShape shape) {
    // Points outside the ball are thrown away, which keeps the rest evenly spread. The ball fills
    // about 52% of the box, so two tries are enough on average.
    while (true) {
        Vec3 point{CosmeticRandom::Range(-0.5f, 0.5f), CosmeticRandom::Range(-0.5f, 0.5f),
                   CosmeticRandom::Range(-0.5f, 0.5f)};
        if (shape == EmitterShape::Box || glm::length(point) <= 0.5f) return point;
    }
}

// Picking the cosine evenly, and not the angle, spreads directions evenly over the cap about +z;
// even angles would crowd the middle. With 0 degrees z is 1 and the radius 0, so everything flies
// straight ahead.
Vec3 DirectionWithin(float degrees) {
    float z = Lerp(1.0f, std::cos(degrees * Deg2Rad), CosmeticRandom::Value());
    float around = CosmeticRandom::Range(0.0f, 2 * Pi), radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
    for (const auto& component : object.Components())
        if (Ref<ParticleSystem> system = component.As<ParticleSystem>()) visit(*system);
    for (const auto& child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

VX_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Works whether or not the system is emitting. What would go beyond `MaxParticles` is dropped by
// `Spawn`.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0, {});
}

void ParticleSystem::Begin() {
    // A loop that is already playing goes on undisturbed, while a system that does not loop starts
    // its time and its burst afresh. Particles in flight stay.
    if (!IsRunning() || (emitting && Looping)) return;
    emitting = burstIsDue = true;
    loopTime = owed = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    // Forgotten so that an object enabled again elsewhere does not seem to have travelled there.
    lastPosition.reset();
    emitting = false;
}

void ParticleSystem::OnLoaded() {
    // `Draw` divides by the lifetime, so it must not be 0. A `Rate` of 0 is fine, for a system
    // that only has bursts.
    if (Duration <= 0 || Lifetime.Min <= 0 || Rate < 0)
        throw std::runtime_error("Duration and Lifetime must be above 0, and Rate not below");
}

/// Made now, so that an effect that starts in the middle of a race allocates nothing.
void ParticleSystem::OnWake() {
    particles.reserve(static_cast<size_t>(std::max(MaxParticles, 0)));
}

void ParticleSystem::OnLateUpdate(float deltaTime) {
    if (!emitting && particles.empty())
        lastPosition.reset();
    else if (deltaTime > 0)
        Advance(deltaTime);
}

void ParticleSystem::Advance(float deltaTime) {
    Vec3 position = Owner()->Position(), travel = position - lastPosition.value_or(position);
    // At 60 frames a second the limit is about 6.7 metres a frame. After a longer jump the emitter
    // counts as resting, so no stream is strewn across the gap.
    if (glm::length(travel) > fastestEmitter * deltaTime) travel = {};
    lastPosition = position;
    emitterVelocity = travel / deltaTime;
    fromWorld = WorldSpace ? Quat() : Inverse(Owner()->Rotation());

    // The old particles move before new ones are added, because `Spawn` already moves each new one
    // by its own age. `fromWorld` must be set by now, as `Move` uses it.
    for (Particle& particle : particles) Move(particle, deltaTime);
    if (emitting) EmitOver(deltaTime, travel);
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitOver(float deltaTime, Vec3 travel) {
    // With a `Lifetime` of 2 and a `Rate` of 10 this makes particles aged 2, 1.9 and so on down to
    // about 0.1. It happens in the first loop only, as `loopTime` is kept above 0 in later ones.
    if (Prewarm && burstIsDue && loopTime == 0)
        for (float age = Lifetime.Max; Rate > 0 && age > 0 && ParticleCount() < MaxParticles; age -= 1 / Rate)
            Spawn(age, {});
    if (std::exchange(burstIsDue, false)) Emit(Burst);

    // Each particle is born at its own moment of the frame, so that a fast emitter leaves an even stream.
    owed = std::min(owed + Rate * deltaTime, static_cast<float>(MaxParticles));
    // With a `Rate` of 100 and a frame of 0.025 seconds, 2.5 are owed: two are born, 0.015 and
    // 0.005 seconds ago, set back by 0.6 and 0.2 of the travel. The half left over waits for the
    // next frame.
    while (owed >= 1) {
        owed -= 1;
        float age = std::min(owed / Rate, deltaTime);
        Spawn(age, -travel * (age / deltaTime));
    }

    loopTime += deltaTime;
    if (loopTime < Duration) return;
    // The overshoot counts towards the next loop. The tiny minimum matters when a loop ends
    // exactly on time, since 0 would set off `Prewarm` again.
    loopTime = std::max(loopTime - Duration, std::numeric_limits<float>::min());
    emitting = burstIsDue = Looping;
}

void ParticleSystem::Spawn(float age, Vec3 offset) {
    if (ParticleCount() >= MaxParticles) return;
    Particle particle{.Position = PointIn(Shape) * ShapeSize,
                      .Velocity = DirectionWithin(Spread),
                      .StartColor = ColorAlong(StartColors, CosmeticRandom::Value()),
                      .Age = 0,
                      .Lifetime = Lifetime.Draw(),
                      .Size = StartSize.Draw(),
                      .Rotation = StartRotation.Draw(),
                      .Spin = Spin.Draw(),
                      .Chance = CosmeticRandom::Value()};
    particle.Velocity *= StartSpeed.Draw();
    // In the object's own space the particles are carried along by it, so neither the offset nor
    // the inherited velocity applies.
    if (WorldSpace) {
        particle.Position = Owner()->TransformPoint(particle.Position) + offset;
        particle.Velocity = Owner()->Rotation() * particle.Velocity + emitterVelocity * InheritVelocity;
    }
    Move(particle, age);
    particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float deltaTime) const {
    Vec3 before = VelocityOf(particle);
    // Dividing by the drag, and not subtracting it, means that a long frame can slow a particle
    // but not turn it round.
    particle.Velocity = (particle.Velocity + fromWorld * Vec3(0, -Gravity * deltaTime, 0)) / (1 + Drag * deltaTime);
    // The mean of the old and new velocity makes a fall exact at any frame rate: with a `Gravity`
    // of 10, a step of 0.1 seconds from rest moves it 0.05 down.
    particle.Position += (before + VelocityOf(particle)) * (deltaTime / 2);
    particle.Rotation += particle.Spin * deltaTime;
    particle.Age += deltaTime;
}

// The drift is kept out of `Velocity`, so drag does not wear it away. `Chance` is drawn once,
// which gives each particle the same drift all its life.
Vec3 ParticleSystem::VelocityOf(const Particle& particle) const {
    return particle.Velocity + fromWorld * Lerp(DriftMin, DriftMax, particle.Chance);
}

Bounds ParticleSystem::WorldBounds() const {
    float growth = 0;
    for (const Keyframe& key : SizeOverLife.Keys) growth = std::max(growth, key.Value);
    Bounds bounds;
    for (const Particle& particle : particles) {
        // Reaches out by the whole size, not half, since the corner of a turned square lies 0.71
        // of its size from the centre.
        float reach = particle.Size * growth + (Stretch > 0 ? glm::length(VelocityOf(particle)) * Stretch : 0);
        bounds.Encapsulate(Bounds{particle.Position - reach, particle.Position + reach});
    }
    return WorldSpace ? bounds : bounds.Transformed(Owner()->LocalToWorld());
}

void ParticleSystem::Draw(size_t, const Material& material, const Viewpoint& view) {
    Mat4 toWorld = WorldSpace ? Mat4(1) : Owner()->LocalToWorld();
    float scale = std::abs(Owner()->Scale().x);
    QuadBatch batch(view);
    for (const Particle& particle : particles) {
        float age = particle.Age / particle.Lifetime;
        float half = particle.Size * SizeOverLife.Evaluate(age) * scale / 2;
        Vec3 center = MultiplyPoint(toWorld, particle.Position);
        float sine = std::sin(particle.Rotation * Deg2Rad), cosine = std::cos(particle.Rotation * Deg2Rad);
        Vec3 right = (view.Right * cosine - view.Up * sine) * half, up = (view.Up * cosine + view.Right * sine) * half;
        if (Stretch > 0) {
            // Half the streak. At 10 metres a second with a `Stretch` of 0.2 it is 1 metre, and
            // moving the centre back by it leaves the front at the particle. The age limits it, so
            // that a young streak does not reach back past its birth.
            Vec3 flight = MultiplyVector(toWorld, VelocityOf(particle)) * (std::min(Stretch, particle.Age) / 2);
            // Flight straight along the line of sight, or none at all, has no direction across it;
            // the plain sprite from above is kept then.
            if (Vec3 across = Normalized(glm::cross(flight, center - view.Position)); across != Vec3()) {
                right = across * half;
                up = flight + Normalized(glm::cross(center - view.Position, across)) * half;
                center -= flight;
            }
        }
        batch.AddSprite(center, right, up, particle.StartColor * Tint * ColorAlong(ColorOverLife, age),
                        {age, particle.Chance});
    }
    batch.Draw(material);
}

}  // namespace vx
