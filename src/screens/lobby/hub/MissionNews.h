/// Which missions the main menu's banner has something to say about.
#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Object.h"

namespace vx {

class LocalUserData;
class MissionSaveData;

/// The open missions whose score differs from the one last shown, and on a new day all of that day's. Marks the day as
/// seen.
std::vector<Ref<MissionSaveData>> CollectMissionNews(LocalUserData& me, DateTime serverTime);

}  // namespace vx
