/// Sums any number of noise shakes into one offset a frame, which the owner applies to its camera.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace vx {

class CameraShakeSystem {
public:
    /// Smooth noise in x and y that fades out evenly over its duration.
    class Shake {
    public:
        struct Params {
            float frequency = 0;
            /// Peak to peak.
            float amplitudeX = 0, amplitudeY = 0;
            float duration = 0;
            /// Scales size and frequency by the speed factor that the owner passes.
            bool isSpeedBased = false;
        };
        /// A duration that makes a shake a permanent layer.
        static constexpr float Forever = 99999;

        Shake(const Params& params, uint32_t id);
        void Update(float speedMul, float deltaTime);
        bool IsExpired() const;

        /// A disabled shake is frozen: it goes on adding its last offset.
        bool isEnabled = true;
        Vec3 currentOffset;

    private:
        friend class CameraShakeSystem;

        Params p;
        float durationLeft;
        float tick;
        uint32_t id;
    };

    /// Names a shake that its owner keeps, to switch it on and off.
    enum class Handle : uint32_t {};
    /// Shakes come and go with gear changes and crashes; up to this many at once take no memory of their own.
    static constexpr size_t Room = 16;

    CameraShakeSystem() { shakes.reserve(Room); }

    Handle AddShake(const Shake::Params& params);
    /// Null once the shake has run out and left the list.
    Shake* Find(Handle handle);
    void Update(float speedMul, float deltaTime);

    Vec3 currentOffset;

private:
    /// In the order added.
    std::vector<Shake> shakes;
    uint32_t lastId = 0;
};

}  // namespace vx
