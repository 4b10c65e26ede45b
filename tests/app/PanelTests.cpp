/// Opens every panel in every state that has a sample, so that a new panel is covered by being registered.
/// `scripts/panels lint` does the same in every language; these are the languages that break a layout most often.

#include "base/Text.h"
#include "engine/platform/Device.h"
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

/// German for its long words, Japanese for a script with no spaces and glyphs from the fallback font.
TEST_P(Panels, OpensWithSoundTextsInLongWordsAndInJapanese) {
    for (const char* language : {"de", "ja"}) {
        test::TestGame game;
        Device::SetLanguage(language);
        try {
            game.Play("show " + GetParam() + "\nlint");
        } catch (const std::runtime_error& failure) {
            ADD_FAILURE() << "in " << language << ": " << failure.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Panels, testing::ValuesIn(drive::SampleNames()), [](const auto& sample) {
    return text::Replace(text::Replace(sample.param, " ", "_"), "-", "_");
});

}  // namespace
}  // namespace vx
