/// The player's levels, in ascending order from 0 XP.
#pragma once

#include <span>

#include "data/IData.h"
#include "data/rewards/Reward.h"

namespace vx {

struct XPSystemData : IData<XPSystemData> {
    int32_t Level = 0;
    int32_t XP = 0;  ///< The total at which the level starts.
    vx::Reward Reward;

    /// The level that an XP total has reached.
    static const XPSystemData* GetData(int xp);
    static const XPSystemData* GetDataByLevel(int level);

    /// For authoring: sets each row's XP and reward by the standard curve.
    static void SetAutoValues(std::span<XPSystemData> rows);
};
BOOST_DESCRIBE_STRUCT(XPSystemData, (), (Level, XP, Reward))

}  // namespace vx
