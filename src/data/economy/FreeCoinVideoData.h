/// What a free-coin video pays. One record for each visible arena, in their order: it is found by position.
#pragma once

#include "data/IData.h"
#include "data/rewards/ComplexReward.h"

namespace vx {

struct FreeCoinVideoData : IData<FreeCoinVideoData> {
    vx::ArenaType ArenaType = vx::ArenaType::None;
    ComplexReward Reward;
};
BOOST_DESCRIBE_STRUCT(FreeCoinVideoData, (), (ArenaType, Reward))

}  // namespace vx
