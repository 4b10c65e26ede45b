/// Every camera of a race, with the post effects on: each intro shot, the three chase presets, a crash as it shakes
/// and settles, and the outro from its sides and heights, also where a race ends in a tunnel or under a bridge.

#include <fmt/format.h>

#include "base/CosmeticRandom.h"
#include "data/arenas/ArenaData.h"
#include "engine/render/Camera.h"
#include "race/autopilot/StandaloneRace.h"
#include "race/camera/CameraManager.h"
#include "race/camera/CameraModeIntro.h"
#include "race/vehicles/PlayerVehicleController.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

// A Sheet sets the screen to the size of one cell, so these are also the size at which the cameras
// render. A full page is 5120 by 1440.
constexpr int Columns = 4, Width = 1280, Height = 720;
constexpr int FramesPerSecond = 60;

/// Sheets of two rows, which stay small enough to look at.
class Album {
public:
    Album(Path folder, std::string name) : folder(std::move(folder)), name(std::move(name)) {}
    // Saves the last page, which may be partly filled. An album must therefore go out of scope
    // before its files are complete.
    ~Album() { Flush(); }

    void AddScreen() {
        // Made only when a picture comes, so an album whose last page is just full leaves no empty
        // file behind.
        if (!sheet) sheet.emplace(Columns, Width, Height);
        sheet->AddScreen();
        // The count runs on over all pages of the album, and a page is full at every eighth
        // picture.
        if (++count % (2 * Columns) == 0) Flush();
    }

private:
    void Flush() {
        if (!sheet) return;
        // A sheet exists only once a picture was added, so the count is at least 1 here. Pictures
        // 1 to 8 give page 1, and a flush at 9 gives 8 / 8 + 1 = 2.
        sheet->Save(folder / fmt::format("{}-{}.png", name, (count - 1) / (2 * Columns) + 1));
        sheet.reset();
    }

    Path folder;
    std::string name;
    std::optional<Sheet> sheet;
    int count = 0;
};

CameraManager& Cameras() {
    return *GameLogicManager::GetModule<CameraManager>();
}

/// Runs whole frames, and then adds the picture with a line that says what it is and where the camera stands.
void Shoot(Album& sheet, StandaloneRace& race, float seconds, const std::string& what) {
    // The cast drops part frames: 0.05 s is 3 frames and 2.7 s is 162. Times add up from one call
    // to the next, since the race is never set back.
    RunFrames(static_cast<int>(seconds * FramesPerSecond));
    const Vec3 eye = Cameras().GetCamera()->Owner()->Position(), car = race.PlayerCar().Owner()->Position();
    fmt::print("  {}: camera at {:.1f} {:.1f} {:.1f} from the car at z {:.0f}\n", what, eye.x - car.x, eye.y - car.y,
               eye.z - car.z, car.z);
    sheet.AddScreen();
}

Ref<StandaloneRace> StartRace(ArenaType arena, IntroType intro, std::optional<int32_t> trackLength = {}) {
    // Picks the car and the bots by arena, so that a repeated run shows the same ones. The car's
    // number stays within 11 to 30 for numbers from 0 up: 3 gives 11 + 21 % 20 = 12. As 7 shares
    // no factor with 20, twenty arenas in a row get twenty different cars.
    const auto number = static_cast<int>(arena) % 100;
    return StandaloneRace::Create({.Arena = arena,
                                   .TrackLength = trackLength,
                                   .Vehicle = static_cast<VehicleType>(11 + number * 7 % 20),
                                   .Seed = ArenaData::GetData(arena)->Seeds.front(),
                                   .Opponents = MakeBots(number, 3),
                                   .Countdown = 60,
                                   .IntroType = intro});
}

// One race carries all these pictures, so each mode starts from wherever the one before left the
// cars.
void ShootIntro(Album& sheet, ArenaType arena) {
    const auto race = StartRace(arena, IntroType::focusOnCar);
    Cameras().SetCustomMode(4);
    Shoot(sheet, *race, 0.1f, "across the street, start");
    // The mode is not set again, so this is the same shot 168 frames after it began.
    Shoot(sheet, *race, 2.7f, "across the street, end");
    for (auto [mode, name] : {std::pair{0, "my car 2"}, {1, "my car 3"}, {2, "my car 4"}, {3, "forward view 1"}}) {
        Cameras().SetCustomMode(mode);
        Shoot(sheet, *race, 1.5f, name);
    }
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeding comes before the mode is set, so that whatever the mode then draws from
        // CosmeticRandom is the same in each run.
        CosmeticRandom::Seed(seed);
        Cameras().SetCustomMode(CameraModeIntro::ForwardView);
        Shoot(sheet, *race, 1.5f, fmt::format("forward view, draw {}", seed));
    }
    const auto& opponents = GameLogicManager::GetModule<VehicleManager>()->GetOpponentVehicles();
    for (int seed = 1; seed <= 5; ++seed) {
        CosmeticRandom::Seed(seed);
        // With the three bots that StartRace asks for, the five draws show opponents 1, 2, 0, 1
        // and 2. The list must not be empty, as the remainder is taken by its size.
        Cameras().ShowVehicle(opponents[static_cast<size_t>(seed) % opponents.size()]->Owner());
        Shoot(sheet, *race, 0.5f, fmt::format("reveal, draw {}", seed));
    }
    Cameras().ShowVehicle(race->PlayerCar().Owner());
    Shoot(sheet, *race, 0.5f, "reveal of the player");
}

void ShootWorldViews(Album& sheet, ArenaType arena) {
    const auto race = StartRace(arena, IntroType::worldView);
    // The names are only labels, and nothing here selects a view. Pictures fall at 2, 6, 10 and 14
    // s, so they fit only while the intro changes its view every 4 s in this order.
    for (const char* name : {"world view 1", "world view 2", "world view 7", "world view 8"}) {
        Shoot(sheet, *race, 2, name);
        RunFrames(2 * FramesPerSecond);
    }
    const auto bird = StartRace(arena, IntroType::birdOverview);
    Shoot(sheet, *bird, 1, "bird's view");
}

// Leaves the race running past the crash, so that ShootOutro can take the same race on to its
// finish.
void ShootChaseAndCrash(Album& sheet, StandaloneRace& race) {
    // Tells only the cameras; the race's own logic may still be in its intro, which the loop below
    // waits out.
    Cameras().OnGameStateChanged(GameState::Ingame);
    while (race.Logic().State() == GameState::Intro) RunFrames(1);
    Shoot(sheet, race, 0.5f, "chase, blending in from the intro");
    while (race.PlayerCar().Owner()->Position().z < 900) RunFrames(1);
    // Labels again: each must match the preset that is active when its turn comes. The change is
    // raised after the picture, so the first name is the preset that the race starts with, and the
    // crash is seen from the one that follows "hood".
    for (const char* preset : {"behind low", "behind high", "hood"}) {
        Shoot(sheet, race, 0.1f, fmt::format("chase, {}", preset));
        GameLogicManager::CameraModeChange.Raise();
        RunFrames(2 * FramesPerSecond);
    }
    GameLogicManager::SetCrash(race.PlayerCar(), race.PlayerCar().Owner()->Position() + Axis::Forward);
    // The pictures fall 3, 21 and 93 frames after the crash.
    Shoot(sheet, race, 0.05f, "crash, first frames");
    Shoot(sheet, race, 0.3f, "crash, shaking");
    Shoot(sheet, race, 1.2f, "crash, settling");
    while (race.PlayerCar().Crash) RunFrames(1);
    // Counted from the end of the crash, which the loop above waits for, and not from its start.
    Shoot(sheet, race, 0.3f, "after the crash");
    Shoot(sheet, race, 2, "after the crash, settled");
}

void ShootOutro(Album& sheet, StandaloneRace& race, const std::string& where) {
    while (!race.IsFinished()) race.Frame();
    RunFrames(FramesPerSecond);
    for (int seed = 1; seed <= 4; ++seed) {
        // Seeded before the outro camera is shown, so that each draw can be repeated.
        CosmeticRandom::Seed(seed);
        Cameras().ShowOutroCamera();
        race.Player().SetOutroUpdate(true);
        Shoot(sheet, race, 0.1f, fmt::format("outro {}, draw {}", where, seed));
    }
    // These go on from the fourth draw, with no new camera chosen.
    for (int second = 1; second <= 3; ++second) Shoot(sheet, race, 1, fmt::format("outro {}, {} s on", where, second));
    Shoot(sheet, race, 5, fmt::format("outro {}, stopped", where));
}

void DrawCameras(const Path& folder) {
    for (ArenaType arena : {ArenaType::Arena1, ArenaType::Arena10, ArenaType::Arena7}) {
        fmt::print("{}\n", arena);
        // Declared inside the loop, so that each arena's last page is saved before the next arena
        // starts. With 18 intro pictures, 9 of chase and crash and 8 of the outro, an arena fills
        // 35 cells: four full pages and one of three.
        Album album(folder, fmt::format("cameras-{}", arena));
        ShootIntro(album, arena);
        // A fresh race, since the one in ShootIntro is let go when that returns.
        const auto race = StartRace(arena, IntroType::focusOnCar);
        ShootChaseAndCrash(album, *race);
        ShootOutro(album, *race, "at the finish");
    }
    {
        Album views(folder, "cameras-world-views");
        ShootWorldViews(views, ArenaType::Tutorial);
    }
}

/// Tracks that end just before a tunnel, or a bridge over the road, so that the car coasts to a stop in or under it.
void DrawCameraEnds(const Path& folder) {
    Album ends(folder, "cameras-ends");
    for (auto [arena, length, where] : {std::tuple{ArenaType::Arena1, 2560, "in a tunnel"},
                                        {ArenaType::Arena5, 2560, "in a tunnel"},
                                        {ArenaType::Arena5, 2700, "under a bridge"}}) {
        const auto race = StartRace(arena, IntroType::focusOnCar, length);
        // Moves the cameras out of the intro at once, as no intro is pictured here.
        Cameras().OnGameStateChanged(GameState::Ingame);
        ShootOutro(ends, *race, where);
    }
}

const RegisterSubject cameras("cameras", DrawCameras);
const RegisterSubject cameraEnds("camera-ends", DrawCameraEnds);

}  // namespace
}  // namespace vx::sheets
