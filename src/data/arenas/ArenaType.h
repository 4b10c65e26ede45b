/// The names of the arenas, of the worlds that they lie in and of the ways to race there.
#pragma once

#include "base/Enum.h"

namespace vx {

VX_ENUM(ArenaType, None = 0, Arena1 = 1, Arena2 = 2, Arena3 = 3, Arena4 = 4, Arena5 = 5, Arena6 = 6, Arena7 = 7,
        Arena8 = 8, Arena9 = 9, Arena10 = 10, Arena11 = 11, Arena12 = 12, Arena13 = 13, Arena14 = 14, Arena15 = 15,
        Arena16 = 16, Arena17 = 17, Arena18 = 18, Arena19 = 19, Arena20 = 20, Max = 21, Tutorial = 1001);

VX_ENUM(WorldType, TestWorld = 0, CityNight = 10, Desert = 11, Winter = 12, City = 13, Jungle = 14, Forest_Sunny = 15,
        OceanCity_Sunny = 16, OceanCity_Sunset = 17, DesertSunset = 18, Forest_Winter = 19, CityNightRain = 20,
        OceanCity_Night = 21);

VX_ENUM(GameModeType, None = -1, Zorvik = 0, CarSeries = 1, Drag = 2);

}  // namespace vx
