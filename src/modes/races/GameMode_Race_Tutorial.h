/// A new player's first race, in a borrowed car. It teaches steering, the opponents, nitro and the traffic one after
/// another, each in slow motion.
#pragma once

#include "modes/races/GameMode_Race_Zorvik.h"

namespace vx {

class GameMode_Race_Tutorial final : public GameMode_Race_Zorvik {
public:
    IntroType GetIntroType() const override { return IntroType::worldView; }
    int GetIntroCountdownTime() const override { return 15; }

private:
    /// In order; the numbers are the HUD's stages.
    enum class Lesson { Steering = 1, Opponents, Nitro, Traffic };

    bool IsTutorial() const override { return true; }
    /// Its start takes nothing.
    Task<bool> HandBackStart() override { co_return false; }
    void CreateGameData() override;
    void OnGameStateChanged(GameState state) override;

    Task<> RunScript();
    Task<> Teach(Lesson lesson);
    void ShowPrompt(Lesson lesson, bool shown);

    bool isWaitingForClick = false;
};

}  // namespace vx
