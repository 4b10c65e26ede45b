/// What a chest may hold, in the words of its details popup: "x2" or "x100 - x250".
#pragma once

#include <string>

#include "data/rewards/ComplexReward.h"

namespace vx::ChestContents {

/// By the last random entry of that currency.
std::string DescribeCurrency(const ComplexReward& contents, CurrencyType currency);
/// The blueprints of paints, vinyls, wheels and nitro effects.
std::string DescribeItems(const ComplexReward& contents);

}  // namespace vx::ChestContents
