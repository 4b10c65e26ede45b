/*
 * Checks the entry component in a scene that holds nothing else: how long it lives across scene
 * changes, and which events it raises for focus, pause, quitting and passing time. SetUp puts the
 * scene into memory and sets the load callback before loading, and games counts the calls of that
 * callback. Loop::Step runs whole frames, while one test calls OnUpdate directly to choose the
 * frame times.
 */
#include "base/Clock.h"
#include "core/MainBehaviour.h"
#include "engine/assets/Bundle.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

class EntryComponent : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetResources(
            Bundle::FromMemory("resources", {{"scenes/Splash.xml", R"(<Object class="MainBehaviour"/>)"}}));
        MainBehaviour::SetLoad([this] { ++games; });
        Scenes::Load("Splash");
        entry = MainBehaviour::Instance();
    }
    void TearDown() override { Loop::Shutdown(); }

    Ref<MainBehaviour> entry;
    int games = 0;
};

TEST_F(EntryComponent, OutlivesOtherScenesAndIsReplacedByARestart) {
    std::string heard;
    entry->OnApplicationFocusEvent.Add([&](bool hasFocus) { heard += hasFocus ? "focus " : "blur "; });
    entry->OnApplicationPauseEvent.Add([&] { heard += "pause "; });
    Loop::Step();
    Scenes::Load("Elsewhere");
    // The component must outlive the change of scene to hear this and the pause after it.
    Loop::SetFocus(false);
    Loop::SetPaused(true);
    EXPECT_EQ(games, 1);

    Scenes::Load("Splash");
    Loop::Step();
    // The old component's handlers went with it, so this adds no "focus" to what was heard.
    Loop::SetFocus(true);
    EXPECT_EQ(games, 2);
    EXPECT_FALSE(entry.IsAlive());

    MainBehaviour::Instance()->OnApplicationQuitEvent.Add([&] { heard += "quit"; });
    Loop::Shutdown();
    EXPECT_EQ(heard, "blur pause quit");
}

TEST_F(EntryComponent, RaisesAtMostOneSecondsEventAFrame) {
    int seconds = 0;
    entry->OnUpdateSecondsEvent.Add([&] { ++seconds; });
    // Exactly 1.0 second raises nothing yet. The next frame brings the time to 3.5 but raises one
    // event, so the other two seconds are made up in the two short frames after it, and the last
    // frame owes none.
    for (auto [frameTime, total] : {std::pair{1.0f, 0}, {2.5f, 1}, {0.01f, 2}, {0.01f, 3}, {0.01f, 3}}) {
        entry->OnUpdate(frameTime);
        EXPECT_EQ(seconds, total);
    }
}

TEST_F(EntryComponent, ASoftPauseStopsTheStepsButNotTheClocks) {
    float stepped = 0;
    int seconds = 0;
    for (Event<float>* event : {&entry->OnUpdateEvent, &entry->OnFixedUpdateEvent, &entry->OnLateUpdateEvent})
        event->Add([&](float step) { stepped += step; });
    entry->OnUpdateSecondsEvent.Add([&] { ++seconds; });
    for (int frame = 0; frame < 120; ++frame) {
        // Frames 0 to 29 run before the pause, which is 0.5 seconds for each of the three step
        // events.
        entry->SoftPauseGame(frame >= 30);
        Loop::Step();
    }
    // 120 frames make just 2 seconds, and a second counts only once it has been passed, so one
    // more frame is needed.
    Loop::Step();
    EXPECT_NEAR(stepped, 3 * 0.5f, 0.03f);
    EXPECT_EQ(seconds, 2);
    // The shader time follows the real clock through the pause.
    EXPECT_FLOAT_EQ(ShaderGlobals().GetFloat("MY_TIME"), static_cast<float>(Clock::RealTime()));
}

}  // namespace
}  // namespace vx
