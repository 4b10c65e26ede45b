/// The way into and out of a race. It holds the mode of the one race that runs, from the start command to the return
/// to the menu.
#pragma once

#include "base/Object.h"
#include "data/vehicles/VehicleType.h"
#include "race/camera/IntroType.h"

namespace vx {

struct ArenaData;
class CarSeriesEventArenaSaveData;
class GameLogicManager;
class GameModeSaveData;
class IGameMode;

namespace GameModeManager {

// A start is ignored while a mode runs. One that is refused, or fails, brings the menu back by itself: the main menu
// in place of the opponent search, or the car-series menu as it was.

/// A head-to-head race against the profile's last race infos; on the tutorial arena, the tutorial race.
void StartZorvikGameMode(const ArenaData* arenaData, bool isVideoStart);
void StartDragGameMode(const ArenaData* arenaData, bool isVideoStart);
void StartCarSeriesGameMode(VehicleType vehicleType, Ref<CarSeriesEventArenaSaveData> arenaSaveData);

/// The player quits. Ignored without a mode, and once the race is ending or being quit.
void DestroyGame();
/// For a restart of the client: drops the race at once, and shows nothing.
void Destroy();
void PauseGame(bool pause);

bool IsIngame();
/// These three are empty without a mode.
Ref<IGameMode> GetGameMode();
Ref<GameLogicManager> GetGameLogic();
Ref<GameModeSaveData> GetSaveData();
IntroType GetIntroCameraType();

}  // namespace GameModeManager
}  // namespace vx
