#include "data/economy/XPSystemData.h"

#include <cmath>

#include "base/Math.h"
#include "data/shared/Lookup.h"

namespace vx {

const XPSystemData* XPSystemData::GetData(int xp) {
    // The rows ascend from 0, so there is always one before the first that is out of reach.
    return *std::prev(std::ranges::upper_bound(GetDatas(), std::max(xp, 0), {}, &XPSystemData::XP));
}

const XPSystemData* XPSystemData::GetDataByLevel(int level) {
    return FindBy(GetDatas(), &XPSystemData::Level, level);
}

void XPSystemData::SetAutoValues(std::span<XPSystemData> rows) {
    for (XPSystemData& row : rows) {
        const auto level = static_cast<float>(row.Level);
        row.XP = FloorToInt(std::pow(1.2f, level - 1) * (100 * level - 100));
        row.Reward = {.Currencies = {{CurrencyType::Hard, 10}}};
    }
}

}  // namespace vx
