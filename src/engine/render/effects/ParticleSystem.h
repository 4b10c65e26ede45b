/// Emits sprites that face the camera, and moves them in game time.
#pragma once

#include "base/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Ranges.h"

namespace vx {

VX_ENUM(EmitterShape, Box, Sphere);

/// A shader gets each sprite's colour as `aColor`, and its age (0..1) and a random number as `aUv1`.
class ParticleSystem : public Renderer {
public:
    bool PlayOnEnable = true;
    bool Looping = true;
    bool Prewarm = false;  ///< Starts as if it had been playing for a lifetime.
    float Duration = 1;    ///< Seconds of emitting, or of one loop.
    float Rate = 10;       ///< Particles a second.
    int Burst = 0;         ///< Particles at the start of each loop.
    int MaxParticles = 500;

    /// Particles start within this shape about the object and fly along its +z, up to `Spread` degrees off.
    EmitterShape Shape = EmitterShape::Box;
    Vec3 ShapeSize;
    float Spread = 0;
    /// Whether particles stay behind when the object moves on.
    bool WorldSpace = false;
    float InheritVelocity = 0;  ///< The share of the object's velocity that they start with, in world space.

    FloatRange Lifetime{1};
    FloatRange StartSpeed{1};
    FloatRange StartSize{1};
    FloatRange StartRotation;
    FloatRange Spin;                 ///< Degrees a second.
    std::vector<Color> StartColors;  ///< Each particle takes a colour from somewhere along these.
    Color Tint = Color::White;

    /// A velocity in world space, somewhere between these for each particle, that is added to its own all its life.
    Vec3 DriftMin;
    Vec3 DriftMax;
    float Gravity = 0;  ///< Metres a second squared.
    float Drag = 0;     ///< The rate at which a particle's own speed decays.
    Curve SizeOverLife = Curve::Constant(1);
    std::vector<Color> ColorOverLife;
    float Stretch = 0;  ///< Draws each as a streak, longer by this many seconds of its flight.

    /// These three also act on the systems under the object. After `Stop` the particles live out their lives.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(size_t part, const Material& material, const Viewpoint& view) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float deltaTime) override;
    void OnLoaded() override;
    void OnWake() override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color StartColor;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        float Chance;
    };

    void Begin();
    void Advance(float deltaTime);
    void EmitOver(float deltaTime, Vec3 travel);
    void Spawn(float age, Vec3 offset);
    void Move(Particle& particle, float deltaTime) const;
    Vec3 VelocityOf(const Particle& particle) const;

    std::vector<Particle> particles;
    /// Turns world directions into those of the particles' space.
    Quat fromWorld;
    std::optional<Vec3> lastPosition;
    Vec3 emitterVelocity;
    float loopTime = 0;
    float owed = 0;
    bool emitting = false;
    bool burstIsDue = false;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer),
                         (PlayOnEnable, Looping, Prewarm, Duration, Rate, Burst, MaxParticles, Shape, ShapeSize, Spread,
                          WorldSpace, InheritVelocity, Lifetime, StartSpeed, StartSize, StartRotation, Spin,
                          StartColors, Tint, DriftMin, DriftMax, Gravity, Drag, SizeOverLife, ColorOverLife, Stretch),
                         (), ())
};

}  // namespace vx
