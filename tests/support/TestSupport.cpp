#include "tests/support/TestSupport.h"

#include <cstdlib>

#include "base/Clock.h"
#include "base/ProcessWide.h"

namespace vx::test {
namespace {

int logCaptures = 0;

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Clock::UseVirtual(TestDate);
        Clock::SetTimeScale(1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        Scheduler::Shutdown();
        ProcessWide::Reset();
    }
};

}  // namespace

LogCapture::LogCapture() : listener([this](LogLevel, const std::string& line) { text += line + '\n'; }) {
    Log::OnMessage().Add(listener);
    ++logCaptures;
}

LogCapture::~LogCapture() {
    Log::OnMessage().Remove(listener);
    --logCaptures;
}

void RunTaskFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::BeginFrame();
        Scheduler::RunFrame();
        Scheduler::RunEndOfFrame();
    }
}

}  // namespace vx::test

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<vx::test::FreshStart>().release());
    vx::Log::OnUncaught().Add([](const std::string& what) {
        if (vx::test::logCaptures == 0) ADD_FAILURE() << "Uncaught exception: " << what;
    });
    return RUN_ALL_TESTS();
}
