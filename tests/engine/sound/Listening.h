/// A fixture that runs frames and hears what the mixer plays in them.
#pragma once

#include "base/CosmeticRandom.h"
#include "engine/scene/Loop.h"
#include "engine/sound/mixer/Mixer.h"
#include "tests/support/TestSupport.h"

namespace vx::test {

struct Heard {
    std::vector<float> Left;
    std::vector<float> Right;

    // The lowest sample is negated so that a swing below zero counts as well. The side must not be
    // empty.
    static float PeakOf(const std::vector<float>& side) {
        return std::max(std::ranges::max(side), -std::ranges::min(side));
    }
    float Peak() const { return std::max(PeakOf(Left), PeakOf(Right)); }
};

class Listening : public testing::Test {
protected:
    Listening() {
        // A fixed seed makes whatever draws from this generator repeat from run to run.
        CosmeticRandom::Seed(1);
        Mixer::OpenOffline();
    }
    ~Listening() override { Loop::Shutdown(); }

    static Heard Listen(int frames) {
        Heard heard;
        // One frame's worth of sound, a sixtieth of a second, with left and right samples
        // alternating. Each frame is stepped before it is rendered, so changes from that step can
        // be heard in its block.
        std::array<float, SoundStream::SampleRate / 60 * SoundStream::Channels> block{};
        for (int frame = 0; frame < frames; ++frame) {
            Loop::Step();
            Mixer::Render(block);
            for (size_t i = 0; i < block.size(); i += 2) {
                heard.Left.push_back(block[i]);
                heard.Right.push_back(block[i + 1]);
            }
        }
        return heard;
    }
};

}  // namespace vx::test
