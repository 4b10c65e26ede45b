/// The main menu's frame rate and how long a race takes to load, in the real game with its window, server and clock.

#include <cstdlib>

#include "app/Launcher.h"
#include "backend/LocalServer.h"
#include "base/Clock.h"
#include "data/arenas/ArenaData.h"
#include "engine/gui/widgets/ScrollView.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"
#include "modes/GameModeManager.h"
#include "player/UserManager.h"
#include "race/GameLogicManager.h"
#include "server/InstallationSecret.h"
#include "server/ServerManager.h"
#include "tools/bench/frame/Bench.h"
#include "ui/UIController.h"

namespace vx::bench {
namespace {

constexpr double PatienceSeconds = 60;

void RunUntil(Window& window, const std::function<bool()>& isDone) {
    const double deadline = Clock::RealTime() + PatienceSeconds;
    while (!isDone()) {
        if (Clock::RealTime() > deadline) throw std::runtime_error("the game does not get there");
        window.RunFrame();
    }
}

Task<> FindOpponents(ArenaType arena) {
    const auto me = UserManager::Me();
    co_await ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos, {arena, me->UserSaveData->Name});
    std::vector<Ref<VehicleSaveData>> cars;
    for (const auto& opponent : me->GetLastRaceInfos()) cars.push_back(opponent->GetVehicleSaveData());
    co_await me->DownloadNeededAssets(false, cars);
}

/// Runs `measure` once a veteran's game shows the main menu.
void InMainMenu(int framesPerSecond, const std::function<void(Window&)>& measure) {
    const Files::TemporaryFolder folder("bench");
    Files::SetDataFolder(folder.Get());
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    Window window({.Title = "Vexmoor", .FramesPerSecond = framesPerSecond});
    const Launcher launcher;
    launcher.Server()->MakeVeteran(GetInstallationSecret());
    RunUntil(window, [] { return UIController::Instance()->IsPanelAlive<UIMainMenu>(); });
    measure(window);
}

void ClearPopups(Window& window) {
    constexpr double SettlingSeconds = 6;
    const double settled = Clock::RealTime() + SettlingSeconds;
    RunUntil(window, [&] {
        const auto controller = UIController::Instance();
        controller->CloseAllPopup();
        return Clock::RealTime() > settled && controller->IsInputEnabled() && !controller->HasPopup();
    });
}

/// Uncapped, with the showroom and every button in view.
void MeasureMenuFrames(Window& window) {
    constexpr int Frames = 300;
    ClearPopups(window);
    const double seconds = SecondsOf([&] {
        for (int frame = 0; frame < Frames; ++frame) {
            window.RunFrame();
            Gpu::Finish();
        }
    });
    Report("menu_fps", Frames / seconds, "fps");
    Gpu::Drawn() = {};
    window.RunFrame();
    Report("menu_draws", Gpu::Drawn().Draws, "draws");
}

/// Reports NAME_open_ms for a panel's first frame, and NAME_fps while its list scrolls from end to end.
template <class Panel>
void MeasureList(Window& window, const std::string& name, std::string_view listName) {
    constexpr int Frames = 300;
    const auto controller = UIController::Instance();
    const double opening = SecondsOf([&] {
        controller->ShowPanel<Panel>();
        window.RunFrame();
        Gpu::Finish();
    });
    Report(name + "_open_ms", opening * 1000, "ms");
    const Ref<UIPanelBase> panel = controller->FindPanel<Panel>();
    const auto list = panel->Owner()->FindDescendant(listName)->GetComponent<ScrollView>();
    const double seconds = SecondsOf([&] {
        for (int frame = 1; frame <= Frames; ++frame) {
            list->SetScrollValue(static_cast<float>(frame) / Frames);
            window.RunFrame();
            Gpu::Finish();
        }
    });
    Report(name + "_fps", Frames / seconds, "fps");
}

/// The longest list of the game, over the main menu.
void MeasureCountryList(Window& window) {
    ClearPopups(window);
    MeasureList<UICountrySelectPopup>(window, "countries", "scroller");
}

/// All cars, under the showroom.
void MeasureGarage(Window& window) {
    ClearPopups(window);
    UIController::Instance()->GetPanel<MainMenuRole>()->ShowGUI(false);
    MeasureList<UICarSelectMenu>(window, "garage", "cars");
}

/// The first race of a run, for which nothing is loaded yet.
void MeasureRaceLoad(Window& window) {
    const Task<> search = FindOpponents(ArenaType::Arena2);
    RunUntil(window, [&] { return search.IsCompleted(); });

    static bool isIntro = false;
    GameLogicManager::GameStateChanged.Add([] { isIntro = true; });
    const double seconds = SecondsOf([&] {
        GameModeManager::StartZorvikGameMode(ArenaData::GetData(ArenaType::Arena2), false);
        RunUntil(window, [] { return isIntro; });
    });
    Report("race_load_s", seconds, "s");
}

const RegisterBench benches[] = {
    {"menu", [] { InMainMenu(0, MeasureMenuFrames); }},
    {"menu", [] { InMainMenu(0, MeasureGarage); }},
    {"menu", [] { InMainMenu(60, MeasureRaceLoad); }},
    {"countries", [] { InMainMenu(0, MeasureCountryList); }},
};

}  // namespace
}  // namespace vx::bench
