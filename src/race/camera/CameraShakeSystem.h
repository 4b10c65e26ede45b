/// Sums any number of noise shakes into one offset a frame, which the owner applies to its camera.
#pragma once

#include <memory>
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

        explicit Shake(const Params& params);
        void Update(float speedMul, float deltaTime);
        bool IsExpired() const;

        /// A disabled shake is frozen: it goes on adding its last offset.
        bool isEnabled = true;
        Vec3 currentOffset;

    private:
        Params p;
        float durationLeft;
        float tick;
    };

    std::shared_ptr<Shake> AddShake(const Shake::Params& params);
    void Update(float speedMul, float deltaTime);

    Vec3 currentOffset;

private:
    std::vector<std::shared_ptr<Shake>> shakes;
};

}  // namespace vx
