/*
 * Puts the player into a prescribed car and interrupts the race with four lessons. When the race
 * starts, `OnGameStateChanged` launches `RunScript`, which waits between lessons and hands each to
 * `Teach`. That slows the game, shows the prompt and waits for the prompt's action, a press or the
 * deadline, depending on the lesson. `isWaitingForClick` is the link between the prompt and the
 * waiting loop.
 */
#include "modes/races/GameMode_Race_Tutorial.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "core/GeneralUtils.h"
#include "data/GeneralData.h"
#include "data/vehicles/VehicleItemData.h"
#include "engine/platform/Input.h"
#include "modes/hud/UIIngameHUD.h"
#include "race/vehicles/PlayerVehicleController.h"

namespace vx {
namespace {

constexpr float SlowMotion = 0.1f;
/// In real seconds.
constexpr double LongestPrompt = 10;
/// In game seconds, so that a press meant for the car does not sweep a prompt away unread.
constexpr float ReadingTime = 0.2f;
constexpr float GrantedNitro = 0.5f;

bool WasAnythingPressed() {
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        // Repeats are left out, so a key held down for driving does not dismiss a prompt.
        return event.Is == InputEvent::Kind::PointerDown || (event.Is == InputEvent::Kind::KeyDown && !event.IsRepeat);
    });
}

}  // namespace

void GameMode_Race_Tutorial::CreateGameData() {
    GameMode_Race_Zorvik::CreateGameData();
    const GeneralData& general = *GeneralData::GetData();
    const auto car = MakeRef<VehicleSaveData>(me->Id(), general.TutorialVehicle, general.TutorialVehicleLevel);
    VehicleItemData::GetNewItemsId(VehicleItemType::Vinyl, car->Items1, car->Items2, general.TutorialVehicleVinyleId);
    VehicleItemData::GetNewItemsId(VehicleItemType::Wheel, car->Items1, car->Items2, general.TutorialVehicleWheelId);
    // Replaces the car that the base put in. Its stats have to be swapped along with it, or the
    // race would drive one car with the values of another.
    GameLogicData->PlayerVehicleSaveData = car;
    GameLogicData->PlayerVehicleStat = car->GetStatData();
}

void GameMode_Race_Tutorial::OnGameStateChanged(GameState state) {
    if (state == GameState::Intro) {
        Hud->InitRacerInfos(GetRacers());
        Hud->ShowGameIntroGUI();
    } else if (state == GameState::Ingame) {
        Hud->ShowRaceGUI();
        RunScript();
    }
}

Task<> GameMode_Race_Tutorial::RunScript() {
    using enum Lesson;
    Hud->HideRaceHUDForTutorial(0);
    for (const auto& [secondsBefore, lesson] :
         {std::pair{4.f, Steering}, {4.f, Opponents}, {5.f, Nitro}, {6.f, Traffic}}) {
        // Each wait begins when the previous lesson has ended, so a prompt that is read slowly
        // pushes the later ones back.
        co_await DelayGameTime(secondsBefore);
        if (!IsRunning()) co_return;
        co_await Teach(lesson);
    }
}

Task<> GameMode_Race_Tutorial::Teach(Lesson lesson) {
    // Taken in real time, which the slow motion does not stretch, and before the reading pause,
    // which therefore counts towards the ten seconds.
    const double deadline = Clock::RealTime() + LongestPrompt;
    const bool endsOnAnyPress = lesson == Lesson::Opponents || lesson == Lesson::Traffic;
    GeneralUtils::BulletTime(SlowMotion);
    Hud->HideRaceHUDForTutorial(static_cast<int>(lesson));
    if (lesson == Lesson::Nitro) myVehicle->AddNitro(GrantedNitro);
    // Has to be raised before the prompt appears, because the prompt's action lowers it.
    isWaitingForClick = true;
    ShowPrompt(lesson, true);

    // At a tenth of normal speed, 0.2 game seconds last about two real ones.
    if (endsOnAnyPress) co_await DelayGameTime(ReadingTime);
    while (IsRunning() && isWaitingForClick && Clock::RealTime() < deadline) {
        co_await NextFrame();
        // Steering and Nitro ignore stray presses and wait for their prompt's own action or the
        // deadline.
        if (endsOnAnyPress && WasAnythingPressed()) break;
    }
    ShowPrompt(lesson, false);
    // Whatever ends the race restores the time scale itself.
    if (IsRunning()) GeneralUtils::BulletTimeReset();
}

void GameMode_Race_Tutorial::ShowPrompt(Lesson lesson, bool shown) {
    // Hiding passes an empty action, so a hidden prompt is not handed one that could end a later
    // lesson's wait.
    const Action onDone = shown ? Action{this, [this] { isWaitingForClick = false; }} : Action{};
    switch (lesson) {
        case Lesson::Steering: return Hud->ShowTutorialSteer(shown, onDone);
        case Lesson::Opponents: return Hud->ShowTutorialOpponents(shown);
        case Lesson::Nitro: return Hud->ShowTutorialNitro(shown, onDone);
        case Lesson::Traffic: return Hud->ShowTutorialTraffic(shown);
    }
}

}  // namespace vx
