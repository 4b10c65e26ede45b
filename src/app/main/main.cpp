/// vexmoor: the game, in its window.

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Launcher.h"
#include "app/Milestones.h"
#include "app/Storage.h"
#include "base/Log.h"
#include "base/Memory.h"
#include "base/Settings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Loop.h"
#include "engine/sound/mixer/Mixer.h"
#include "ui/UIController.h"

namespace {

using namespace vx;

constexpr const char* Title = "Vexmoor";

void Play() {
    // Asked first, so that storage trouble is told apart from a second running copy.
    if (const auto problem = FindStorageProblem())
        throw std::runtime_error("Progress cannot be saved, because the disk is full or read-only.\n" + *problem);
    // Held until Play returns. A second copy on the same data folder stops at the next line,
    // before it opens the log or reads the settings.
    const auto lock = Files::FolderLock::TryAcquire(Files::DataFolder());
    if (!lock) throw std::runtime_error("Vexmoor is already running.");
    Log::OpenFile(Files::StateFolder() / "vexmoor.log");
    Settings::LoadPlayerFile();

    Window window({.Title = Title, .FramesPerSecond = 60});
    const Launcher launcher;
    Mixer::Open();
    window.RunFrame();
    Log::Info("{}", Milestones::FirstFrame);
    while (!Loop::IsQuitRequested() && !UIController::Instance()->IsPanelAlive<UIMainMenu>()) window.RunFrame();
    // A quit request also ends the loop, and then this milestone is left out.
    if (!Loop::IsQuitRequested()) Log::Info("{}", Milestones::MainMenu);
    window.Run();
}

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    Files::FailWritesPastSizeLimit();

    Path dataFolder;
    CLI::App arguments("Vexmoor, a street-racing game.", "vexmoor");
    arguments.add_option("--data-dir", dataFolder, "Keep all of the player's files under this folder")
        ->type_name("DIR");
    arguments.set_version_flag("--version", fmt::format("{} {}", Title, Settings::Get("ApplicationVersion")));
    // The macro itself returns from main after --help, --version or a bad argument, so none of
    // these gets as far as the data folder.
    CLI11_PARSE(arguments, argc, argv);

    try {
        Files::SetDataFolder(dataFolder);
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // The exception has unwound Play by now, so any window and folder lock it held are gone.
        Log::Error("{}", failure.what());
        Window::ShowLastMessage(Title, failure.what());
        return EXIT_FAILURE;
    }
}
