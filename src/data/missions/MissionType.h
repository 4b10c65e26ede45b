/// What a mission counts, and where it came from.
#pragma once

#include "base/Enum.h"

namespace vx {

// Gives what a mission counts and where it came from fixed numbers, with None as the 0 that a
// fresh MissionData starts from.
VX_ENUM(MissionType, None = 0, RaceXTimes = 1, WinXRace = 2, WinXCash = 3, EarnXReputation = 4,
        OvertakeXTrafficCars = 5, NearMissXTrafficCars = 6, UseNitroForXSeconds = 7, ActivateNitroXTimes = 8,
        ActivateShockwaveNitroXTimes = 9, TakePolePositionAtTheBeginningOfTheRace = 10,
        DriveAbove200kmhForXSeconds = 11, ReachFinishLineXSec = 101, DriveAbove200kmhForXSecondsInOpposingLane = 102,
        SurviveForXSeconds = 103, ReachTheFinishLineWithoutBraking = 104, ReachXNearMissCombo = 105, WinTheRace = 106,
        CatchUpOnTheOtherRacers = 107, AvoidXPoliceBlockades = 108);

// The two CreateMission methods in MissionDifficultyData.cpp set Daily and VehicleMission.
VX_ENUM(MissionKind, None = 0, Daily = 1, VehicleMission = 2, Achievement = 3);

}  // namespace vx
