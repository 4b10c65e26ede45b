/// Opens every panel in every state that has a sample, so that a new panel is covered by being registered.

#include "base/Text.h"
#include "engine/render/Rendering.h"
#include "tests/support/game/TestGame.h"
#include "tools/drive/game/Samples.h"

namespace vx {
namespace {

struct Panels : testing::TestWithParam<std::string> {};

TEST_P(Panels, OpensWithSoundTextsAtBothEndsOfTheAspectRange) {
    test::TestGame game;
    game.Play("show " + GetParam() + "\nlint");
    Screen::SetSize(1624, 750);
    game.Play("run 0.1\nlint");
}

INSTANTIATE_TEST_SUITE_P(, Panels, testing::ValuesIn(drive::SampleNames()), [](const auto& sample) {
    return text::Replace(text::Replace(sample.param, " ", "_"), "-", "_");
});

}  // namespace
}  // namespace vx
