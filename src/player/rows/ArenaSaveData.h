/// The player's record in one arena.
#pragma once

#include "data/arenas/ArenaType.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct ArenaData;

class ArenaSaveData : public TableSaveData {
public:
    ArenaSaveData() = default;
    ArenaSaveData(int64_t userId, ArenaType type) : UserId(userId), Type(type) {}

    int64_t UserId = 0;
    ArenaType Type = ArenaType::None;
    int32_t Trophies = 0;
    int32_t PlayCount = 0;
    DateTime LastPlayTime;

    const ArenaData* GetArenaData() const;
    /// Whether the arena is enabled and a trophy record of `maxTrophy` reaches it.
    bool IsUnlockedAt(int32_t maxTrophy) const;
    Ref<ArenaSaveData> Clone() const { return MakeRef<ArenaSaveData>(*this); }
    bool HasBalanceData() const override { return IsUnsetOrKnown(Type, GetArenaData()); }

protected:
    void DescribeFields(RowFields& field) override;
};

}  // namespace vx
