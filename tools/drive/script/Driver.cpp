/*
 * Reads a script line by line and runs each line by the function registered under its first word.
 * The first real line starts the game through `GameHooks`, and the lines then move it on frame by
 * frame with `Step`, `Run` and `RunUntil`. Exceptions that the game logs as uncaught are kept and
 * thrown again after a frame or a line, so that they fail the script at the line that caused them.
 * Frame lengths come from a generator of their own, so a seed repeats them.
 */
#include "tools/drive/script/Driver.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Loop.h"
#include "tools/drive/script/Targets.h"

namespace vx::drive {
namespace {

// A static inside a function, because `RegisterLine` objects in other files fill it during static
// initialization, before `main`.
std::map<std::string, std::function<void(Driver&, Words&)>>& Lines() {
    [[clang::no_destroy]] static std::map<std::string, std::function<void(Driver&, Words&)>> lines;
    return lines;
}

std::string LineNames() {
    std::vector<std::string> names;
    for (const auto& line : Lines()) names.push_back(line.first);
    return text::Join(names, ", ");
}

std::string PanelNames() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& panel : VisiblePanels()) names.push_back(panel->Name());
    return names.empty() ? "none" : text::Join(names, ", ");
}

}  // namespace

bool Words::AtEnd() const {
    return text::Trim(rest).empty();
}

std::string Words::Next() {
    if (AtEnd()) throw std::invalid_argument("the line needs more words");
    // `rest` is a view into the caller's text, so taking a word only moves its start. That text
    // must outlive the `Words`.
    rest = text::Trim(rest);
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest.remove_prefix(word.size());
    return word;
}

float Words::Number() {
    const std::string word = Next();
    if (const auto number = text::Parse<float>(word)) return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
}

// A number with its unit as the last letter: "90m" is 90 times 60, so 5400 seconds. The number may
// have a fraction but no sign below zero, and a unit alone fails as it leaves no number.
TimeSpan Words::Duration() {
    const std::map<char, double> seconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Next();
    const auto count = text::Parse<double>(word.substr(0, word.size() - 1));
    if (!count || *count < 0 || !seconds.contains(word.back()))
        throw std::invalid_argument(fmt::format("'{}' is not a duration like 2s, 90m, 1h or 8d", word));
    return TimeSpan::FromSeconds(*count * seconds.at(word.back()));
}

bool Words::Switch() {
    const std::string word = Next();
    if (word != "on" && word != "off") throw std::invalid_argument(fmt::format("'{}' is neither on nor off", word));
    return word == "on";
}

// Takes what is left of the line, so that `RunLine` finds no word too many. Quotes go only as a
// pair around the whole, which lets a text keep its outer spaces.
std::string Words::Rest() {
    const std::string_view all = text::Trim(std::exchange(rest, {}));
    const bool quoted = all.size() >= 2 && all.front() == '"' && all.back() == '"';
    return std::string(quoted ? all.substr(1, all.size() - 2) : all);
}

// A second registration of a name replaces the first.
RegisterLine::RegisterLine(const std::string& name, std::function<void(Driver&, Words&)> run) {
    Lines()[name] = std::move(run);
}

GameHooks& GameHooks::Instance() {
    [[clang::no_destroy]] static GameHooks hooks;
    return hooks;
}

// The two generators start from the same seed but run apart, so a line that draws from `random`
// does not shift the frame lengths. `nextFrame` is drawn during initialization, so the class must
// declare `options` and `frameRandom` before it.
Driver::Driver(Options options, std::ostream& out)
    : options(std::move(options)),
      folderClock(this->options.DataDir),
      out(out),
      random(unsigned(this->options.Seed)),
      frameRandom(unsigned(this->options.Seed)),
      nextFrame(DrawFrame()) {
    uncaughtListener = [this](const std::string& message) {
        // Only the first message is kept until it is thrown, since later ones are often its
        // consequences.
        if (uncaught.empty()) uncaught = "uncaught exception: " + message;
    };
    Log::OnUncaught().Add(uncaughtListener);
}

// The loop shuts down before the game's own stop, which is called only if a line has begun the
// game. The listener goes last because it holds `this`, and the shutdown may still log.
Driver::~Driver() {
    Loop::Shutdown();
    if (begun && GameHooks::Instance().Stop) GameHooks::Instance().Stop();
    Log::OnUncaught().Remove(uncaughtListener);
}

// Stops at the first line that throws and reports its number, its text, the reason and the panels
// in view. The output is flushed after each line that succeeds.
bool Driver::Play(std::istream& script, const std::string& name, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(line);
            out.flush();
        } catch (const std::exception& failure) {
            errors << fmt::format("{}:{}: {}\n  {}\n  visible panels: {}\n", name, number, text::Trim(line),
                                  failure.what(), PanelNames());
            return false;
        }
    }
    return true;
}

void Driver::RunLine(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return;
    const std::string name = words.Next();
    if (name.starts_with('#')) return;
    const auto found = Lines().find(name);
    if (found == Lines().end())
        throw std::invalid_argument(fmt::format("there is no line '{}' (there are {})", name, LineNames()));

    // The flag is set before `Begin` runs, so a hook that calls `RunLine` does not begin the game
    // again. The line `template` prepares but does not start it.
    if (!std::exchange(begun, true)) Begin(name != "template");
    found->second(*this, words);
    FailOnUncaught();
    // Known only after the line has run, since each line takes as many words as it wants; its
    // effects have happened by then.
    if (!words.AtEnd()) throw std::invalid_argument(fmt::format("'{}' is one word too many", words.Next()));
}

void Driver::Begin(bool withGame) {
    const GameHooks& game = GameHooks::Instance();
    if (game.Prepare) game.Prepare(*this);
    if (game.Start && withGame) game.Start(*this);
}

void Driver::FailOnUncaught() {
    // Emptied as it is thrown, so that one failure is reported once.
    if (!uncaught.empty()) throw std::runtime_error(std::exchange(uncaught, {}));
}

// "0.05" has one part, which is then both the shortest and the longest. The options change only
// after the checks pass.
void ReadFrameTime(const std::string& text, Options& options) {
    const auto parts = text::Split(text, '-');
    const auto shortest = text::Parse<float>(parts.front()), longest = text::Parse<float>(parts.back());
    // The comparisons are negated so that NaN fails them as well.
    if (parts.size() > 2 || !shortest || !longest || !(*shortest > 0) || !(*longest >= *shortest) ||
        !std::isfinite(*longest))
        throw std::invalid_argument("--frame-time takes seconds, like 0.05, or a span of them, like 0.04-0.333");
    options.ShortestFrame = *shortest;
    options.LongestFrame = *longest;
}

float Driver::DrawFrame() {
    // A fixed length draws nothing from the generator.
    if (options.ShortestFrame == options.LongestFrame) return options.ShortestFrame;
    // Evenly between the two, from 32 bits of the generator, the same on every machine.
    const double share = static_cast<double>(frameRandom()) / 4294967296.0;
    // The share is at least 0 and below 1. For 0.04-0.333, a share of 0.5 gives 0.1865 s.
    return static_cast<float>(options.ShortestFrame + (options.LongestFrame - options.ShortestFrame) * share);
}

// The coming frame as the game's clock will count it, which caps the length; `Step` hands the loop
// the uncapped one.
float Driver::FrameTime() const {
    return std::min(nextFrame, Clock::MaxFrameTime);
}

void Driver::Step() {
    if (const auto& beforeFrame = GameHooks::Instance().BeforeFrame) beforeFrame(*this);
    OnFrame.Raise();
    // The following length is drawn before the loop steps, so `FrameTime` means this frame in the
    // hooks above but already the next one inside the loop.
    Loop::Step(std::exchange(nextFrame, DrawFrame()));
    // Records the date reached after each frame, from which a later run on the same folder can go
    // on.
    folderClock.Reach(Clock::UtcNow());
    FailOnUncaught();
}

void Driver::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Turns the seconds into a number of frames by the mean length, so with varying frames the time is
// met only on average: 2 s are 120 frames at 1/60. The condition is tested before each frame and
// once after the last, so one that already holds runs no frame, and 0 seconds is a single test.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    const float meanFrame = (options.ShortestFrame + options.LongestFrame) / 2;
    for (int frames = RoundToInt(seconds / meanFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

}  // namespace vx::drive
