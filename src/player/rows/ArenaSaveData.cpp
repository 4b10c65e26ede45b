/*
 * Maps an arena record to its server fields and looks up the arena's settings by `Type`, which the
 * unlock test relies on.
 */
#include "player/rows/ArenaSaveData.h"

#include "data/arenas/ArenaData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

void ArenaSaveData::DescribeFields(RowFields& field) {
    field(UserId, Arena_UserId);
    field(Type, Arena_Id);
    field(Trophies, Arena_Trophies);
    field(PlayCount, Arena_PlayCount);
    field(LastPlayTime, Arena_LastPlayTime);
}

const ArenaData* ArenaSaveData::GetArenaData() const {
    return ArenaData::GetData(Type);
}

// The threshold itself is enough: if the arena asks for 300, a record of 300 unlocks it and 299
// does not. An arena without data stays locked.
bool ArenaSaveData::IsUnlockedAt(int32_t maxTrophy) const {
    const ArenaData* arena = GetArenaData();
    return arena && arena->IsEnabled && maxTrophy >= arena->UnlockUserTrophyCount;
}

}  // namespace vx
