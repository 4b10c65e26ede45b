/// The names of the shop's offers.
#pragma once

#include "base/Enum.h"

namespace vx {

// Numbers the offers in blocks by kind, such as 201 to 203 for chests; an arena's offer is 1000
// plus the arena's number, so Arena7 is 1007. The loader stores the number as the record's IDType,
// so changing one changes the id that the offer goes by.
VX_ENUM(IAPType, None = 0, HCPack1 = 1, HCPack2 = 2, HCPack3 = 3, HCPack4 = 4, HCPack5 = 5, HCPack6 = 6, SCPack1 = 101,
        SCPack2 = 102, SCPack3 = 103, SCPack4 = 104, SCPack5 = 105, SCPack6 = 106, CurrencyBundle1 = 151,
        CurrencyBundle2 = 152, CurrencyBundle3 = 153, ChestGold = 201, ChestPremium = 202, ChestChampion = 203,
        BluePrintC = 301, BluePrintB = 302, BluePrintA = 303, ChestBronzeKey = 401, ChestSilverKey = 402,
        ChestGoldKey = 403, Arena1 = 1001, Arena2 = 1002, Arena3 = 1003, Arena4 = 1004, Arena5 = 1005, Arena6 = 1006,
        Arena7 = 1007, Arena8 = 1008, Arena9 = 1009, Arena10 = 1010, Arena11 = 1011, Arena12 = 1012, Arena13 = 1013,
        Arena14 = 1014, Arena15 = 1015, Arena16 = 1016, Arena17 = 1017, Arena18 = 1018, Arena19 = 1019, Arena20 = 1020);

}  // namespace vx
