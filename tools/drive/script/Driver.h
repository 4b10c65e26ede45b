/// Runs a script line by line, and lets frames pass for the lines. Other files add the lines and the game.
#pragma once

#include <functional>
#include <iosfwd>
#include <random>
#include <string>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Files.h"
#include "tools/drive/script/FolderClock.h"

namespace vx {
class SceneObject;
}

namespace vx::drive {

class Driver;

struct Options {
    Path DataDir;
    std::string Language = "EN";
    std::string Profile = "new";
    int Seed = 1;
    /// Each frame is this long, or drawn evenly between the two from the seed, in seconds.
    float ShortestFrame = 1.0f / 60, LongestFrame = 1.0f / 60;
};

/// "SECONDS" or "MIN-MAX" into the options' frame lengths; throws on anything else.
void ReadFrameTime(const std::string& text, Options& options);

/// The words of a line after its first. Asking for one that is missing or malformed throws, which fails the line.
class Words {
public:
    explicit Words(std::string_view text) : rest(text) {}

    bool AtEnd() const;
    std::string Next();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    /// Like 2s, 90m, 1h or 8d.
    TimeSpan Duration();
    /// "on" or "off".
    bool Switch();
    /// All that is left, without the quotes around it if it has some.
    std::string Rest();

private:
    std::string_view rest;
};

/// `const RegisterLine line("run", [](Driver& driver, Words& words) { … });`. A line fails by throwing.
struct RegisterLine {
    RegisterLine(const std::string& name, std::function<void(Driver&, Words&)> run);
};

/// How the game plugs in. Any of these may be left empty.
struct GameHooks {
    /// Before every script: what even a lone template needs, such as the texts.
    std::function<void(Driver&)> Prepare;
    /// Before the first line, unless that is `template`.
    std::function<void(Driver&)> Start;
    /// Before each frame: the place to keep the clock standing while a request is under way.
    std::function<void(Driver&)> BeforeFrame;
    /// After the scene has been shut down.
    std::function<void()> Stop;
    /// Which objects are listed as panels; without it, the canvas's children.
    std::function<bool(const SceneObject&)> IsPanel;

    static GameHooks& Instance();
};

class Driver {
public:
    Driver(Options options, std::ostream& out);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Stops at the first line that fails, and reports it with the visible panels.
    bool Play(std::istream& script, const std::string& name, std::ostream& errors);
    /// Throws when the line fails.
    void RunLine(std::string_view line);

    /// These throw when a frame lets an exception go uncaught.
    void Step();
    void Run(float seconds);
    /// Runs until the condition holds; false when the time is up first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    const Options& GetOptions() const { return options; }
    /// The length of the frame that comes next, as the clock will take it.
    float FrameTime() const;
    std::ostream& Out() { return out; }
    std::mt19937& Random() { return random; }

    /// Raised before each frame, for lines that keep acting, as an autopilot does.
    Event<> OnFrame;

private:
    void Begin(bool withGame);
    void FailOnUncaught();
    float DrawFrame();

    Options options;
    FolderClock folderClock;
    std::ostream& out;
    std::mt19937 random;
    /// Draws the frames' lengths apart from everything else.
    std::mt19937 frameRandom;
    float nextFrame = 0;
    bool begun = false;
    std::string uncaught;
    Event<const std::string&>::Listener uncaughtListener;
};

}  // namespace vx::drive
