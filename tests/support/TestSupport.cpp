/*
 * Holds the main function of the tests and the listener that keeps them apart. Before each test
 * the listener starts the virtual clock, and afterwards it shuts down the scheduler, resets the
 * process-wide state and restores the environment. An uncaught exception fails the running test
 * unless a LogCapture is alive.
 */
#include "tests/support/TestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/Clock.h"
#include "base/ProcessWide.h"

namespace vx::test {
namespace {

// A count and not a flag, so that captures may overlap: the handler in main stays quiet until the
// last one is gone.
int logCaptures = 0;

using Variables = std::map<std::string, std::string>;

Variables Environment() {
    Variables variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        // Splits at the first equals sign, so "A=b=c" gives the name A and the value "b=c".
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

/// A test that changes the environment, such as the home folder or the sound driver, changes it for itself alone.
void RestoreEnvironment(const Variables& start) {
    // Works from a copy, because unsetenv and setenv change the very array that Environment walks.
    const Variables now = Environment();
    for (const auto& [name, value] : now)
        if (!start.contains(name)) unsetenv(name.c_str());
    for (const auto& [name, value] : start)
        if (const auto found = now.find(name); found == now.end() || found->second != value)
            setenv(name.c_str(), value.c_str(), 1);
}

void StartClock() {
    Clock::UseVirtual(TestDate);
    Clock::SetTimeScale(1);
}

void StopProcess() {
    Scheduler::Shutdown();
    ProcessWide::Reset();
}

class FreshStart : public testing::EmptyTestEventListener {
public:
    // Built in main after the drivers are set, so those values belong to the state that is
    // restored.
    FreshStart() : environment(Environment()) {}

private:
    void OnTestStart(const testing::TestInfo&) override { StartClock(); }
    void OnTestEnd(const testing::TestInfo&) override {
        StopProcess();
        RestoreEnvironment(environment);
    }

    const Variables environment;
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

void StartAsNewProcess() {
    StopProcess();
    StartClock();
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
    // The last argument 0 keeps a value that the caller has set; the two drivers above are
    // overwritten.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the object, hence the release.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<vx::test::FreshStart>().release());
    vx::Log::OnUncaught().Add([](const std::string& what) {
        if (vx::test::logCaptures == 0) ADD_FAILURE() << "Uncaught exception: " << what;
    });
    return RUN_ALL_TESTS();
}
