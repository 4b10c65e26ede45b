/// A stream of icons that bursts out of one point and flies into another. It removes itself after the last.
#pragma once

#include "base/Task.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/widgets/Image.h"

namespace vx {

class UICurrencyReceivedEffect : public Component {
public:
    /// The positions are on the canvas. At speed 1 an icon is under way for 1.5 to 2 seconds.
    Task<> Play(Ref<Sprite> sprite, Vec2 from, Vec2 to, int count, float speed = 1, float scale = 1);
    void Stop() { Owner()->Destroy(); }

    void OnUpdate(float deltaTime) override;

private:
    struct Particle {
        enum class Stage { Waiting, Burst, Flight };

        void Update(float deltaTime);
        void BeginNextStage();

        Ref<Image> Icon;
        Vec3 Start, End;
        float Speed = 1;
        /// The ends of the stage's curve, and its tangents there.
        Vec3 P0, P1, V0, V1;
        float LifeTime = 0;
        float LifeLeft = 0;
        Stage Now = Stage::Waiting;
    };

    Ref<Image> image;
    std::vector<Particle> particles;

    BOOST_DESCRIBE_CLASS(UICurrencyReceivedEffect, (Component), (), (), (image))
};

}  // namespace vx
