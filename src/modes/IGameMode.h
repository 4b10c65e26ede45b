/// A race mode as its manager sees it.
#pragma once

#include "base/Math.h"
#include "base/Object.h"
#include "base/ParamList.h"
#include "base/Task.h"
#include "race/camera/IntroType.h"

namespace vx {

class GameLogicManager;
class GameModeSaveData;

class IGameMode : public Object {
public:
    /// False when the race did not come about; `AbandonStart` then brings the menu back.
    virtual Task<bool> StartGame(ParamList parameters) = 0;
    virtual Task<> AbandonStart() = 0;
    /// Runs the level again from saved progress, with no start command.
    virtual Task<> ReloadGame(Ref<GameModeSaveData> saveData) = 0;
    /// All that follows the finish, up to the menu. Only the first call counts.
    virtual Task<> EndGame(bool completed) = 0;
    /// The player quits: no end command and no results.
    virtual Task<> DestroyGame() = 0;
    /// Drops the race at once, and shows nothing.
    virtual void Destroy() = 0;
    virtual void PauseGame(bool pause) = 0;

    /// From the finish or the quit on.
    virtual bool IsClosing() const = 0;
    /// The race is gone, and only the menu's greeting may still run.
    virtual bool HasLeft() const = 0;
    virtual Ref<GameModeSaveData> GetSaveData() const = 0;
    virtual IntroType GetIntroType() const = 0;
    /// In seconds.
    virtual int GetIntroCountdownTime() const = 0;
    virtual bool HasNearMissCombo() const = 0;

    virtual void OnNearMiss(Vec3 position, bool perfect) = 0;
    virtual void OnNitroPickup() = 0;

    /// Empty before the race's scene has loaded, and after the race.
    Ref<GameLogicManager> GameLogic;
};

}  // namespace vx
