/// vexmoor-drive: plays a script against the game, with no window and on a virtual clock. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "base/Clock.h"
#include "base/CosmeticRandom.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"
#include "tools/drive/script/Driver.h"
#include "tools/drive/script/FolderClock.h"

namespace {

using namespace vx;

struct Arguments {
    drive::Options Options;
    std::string Script;
    std::string Size = "1280x720";
    // Empty unless given, which lets the data folder's own clock decide the start.
    std::optional<std::string> Date;
};

/// Where the clock of a run on a new data folder starts.
const DateTime FreshDate(2026, 12, 16, 12);

void Declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--data-dir", arguments.Options.DataDir, "The player's files; a temporary folder unless given");
    app.add_option("--size", arguments.Size, "The screen in pixels")->capture_default_str();
    app.add_option("--language", arguments.Options.Language, "The device's language")->capture_default_str();
    app.add_option("--date", arguments.Date,
                   "The date at the start, in UTC; by default 2026-12-16T12:00:00 on a new data folder, and after the "
                   "last date of the runs before on any other");
    app.add_option("--seed", arguments.Options.Seed, "Seeds everything that is left to chance")->capture_default_str();
    app.add_option("--profile", arguments.Options.Profile, "The player to begin as")
        ->check(CLI::IsMember({"new", "veteran"}));
    // The callback runs in each parse that meets the option, so the last parse decides the frame
    // lengths.
    app.add_option_function<std::string>(
        "--frame-time", [&arguments](const std::string& text) { drive::ReadFrameTime(text, arguments.Options); },
        "Each frame's length in seconds, or MIN-MAX for lengths drawn evenly between the two from the seed; "
        "1/60 unless given. The game's clock takes no frame as longer than a third of a second");
    app.add_option("script", arguments.Script, "The script, or - for standard input");
}

/// A first line such as "# --profile veteran" gives the options that the script is meant for.
std::string OptionsIn(const std::string& script) {
    // Stays empty if the file cannot be opened, so standard input and a wrong path simply give no
    // options here.
    std::string first;
    std::getline(std::ifstream(script), first);
    return first.starts_with("# --") ? first.substr(1) : "";
}

// Must run once the data folder is known and before the driver exists: the start date can come
// from that folder, and the game reads the screen, clock and language set here.
void SetUpMachine(const Arguments& arguments) {
    const auto sides = text::Split(arguments.Size, 'x');
    // A side that is no number becomes 0 and fails the lower limit. With a single side, as in
    // "1280", front and back are the same text, which is why the count is checked too.
    const int width = text::Parse<int>(sides.front()).value_or(0), height = text::Parse<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 16 || std::max(width, height) > 8192)
        throw std::invalid_argument("--size takes a width and a height, like 1280x720");
    const auto date = arguments.Date ? DateTime::Parse(*arguments.Date)
                                     : drive::FolderClock(arguments.Options.DataDir).StartAfter(FreshDate);
    if (!date) throw std::invalid_argument("--date takes a date like 2026-12-16T12:00:00");

    // SDL reads these variables when its video and audio start. The 1 replaces a value that the
    // environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Screen::SetSize(width, height);
    Clock::UseVirtual(*date);
    CosmeticRandom::Seed(uint64_t(arguments.Options.Seed));
    Device::SetLanguage(text::ToLower(arguments.Options.Language));
    Files::SetDataFolder(arguments.Options.DataDir);
}

// Takes a copy of the arguments, as it fills in the folder when none is given.
bool Drive(Arguments arguments) {
    // Declared before the driver and so destroyed after it: the folder must outlast the game that
    // the driver's destructor stops.
    std::optional<Files::TemporaryFolder> temporary;
    if (arguments.Options.DataDir.empty()) arguments.Options.DataDir = temporary.emplace("drive").Get();
    SetUpMachine(arguments);

    drive::Driver driver(arguments.Options, std::cout);
    // Standard input is read line by line while the game runs; a script file is read whole before
    // its first line runs.
    if (arguments.Script == "-") return driver.Play(std::cin, "input", std::cerr);
    std::istringstream script(Files::ReadText(arguments.Script));
    return driver.Play(script, arguments.Script, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("Plays a script against the game, with no window and on a virtual clock.");
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
        // Checked by hand because a required option would make the parse of the script's own
        // options fail, as that line names no script.
        if (arguments.Script.empty()) throw CLI::RequiredError("script");
        if (const std::string own = OptionsIn(arguments.Script); !own.empty()) {
            app.parse(own);
            // The command line is parsed again so that it wins over the script. With "# --seed 3
            // --size 800x600" in the script and `--seed 5` on the command line, the seed is 5 and
            // the size 800x600.
            app.parse(argc, argv);
        }
        return Drive(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here as well; `exit` prints the text and gives the exit code, 0
        // for help.
        return app.exit(error);
    } catch (const std::exception& failure) {
        vx::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
