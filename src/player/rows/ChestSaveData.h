/// One chest slot, and whether its chest is waiting, opening or ready.
#pragma once

#include "data/arenas/ArenaType.h"
#include "data/economy/ChestType.h"
#include "player/rows/TableSaveData.h"

namespace vx {

struct ArenaData;
struct ChestData;
struct FreeChestData;

class ChestSaveData : public TableSaveData {
public:
    ChestSaveData() = default;
    ChestSaveData(int64_t userId, ChestSlot slot, ChestType type = ChestType::None, bool started = false,
                  vx::ArenaType arena = vx::ArenaType::None, int32_t videoCount = 0, DateTime openTime = {});

    int64_t UserId = 0;
    ChestSlot Slot = ChestSlot::None;
    ChestType Type = ChestType::None;
    bool Started = false;  ///< The timer of a play slot runs or has run.
    vx::ArenaType ArenaType = vx::ArenaType::None;
    DateTime OpenTime;
    int32_t VideoCount = 0;
    bool IsShowed = false;  ///< Client only: this chest has been presented to the player.

    bool HasChest() const { return Type != ChestType::None; }
    /// Whether this is one of the four slots that races fill.
    bool IsStartableSlot() const { return Slot >= ChestSlot::PlaySlot1 && Slot <= ChestSlot::PlaySlot4; }
    bool IsEnabled() const;
    bool IsReadyToOpen(DateTime serverTime) const;
    bool IsOpeningInProgress(DateTime serverTime) const { return HasChest() && Started && !IsReadyToOpen(serverTime); }
    /// Whether the player starts a play slot's chest without watching a video: in the first slots while the player has
    /// won few chests, and in each further slot for one more.
    bool IsFreeToOpen(int32_t raceRewardCount) const;
    /// In seconds; negative once `OpenTime` has passed.
    float GetRemainingTime(DateTime serverTime) const;
    /// How many play-slot chests may unlock at once: one, and a second beside it with the season's paid pass.
    static int MostUnlockingAtOnce(bool hasPaidPass) { return hasPaidPass ? 2 : 1; }

    const ChestData* GetChestData() const;
    const ArenaData* GetArenaData() const;
    /// Null for a slot without free-chest settings.
    const FreeChestData* GetFreeChestData() const;
    /// The copy has not been shown.
    Ref<ChestSaveData> Clone() const;
    bool HasBalanceData() const override {
        return IsUnsetOrKnown(Type, GetChestData()) && IsUnsetOrKnown(ArenaType, GetArenaData());
    }

protected:
    void DescribeFields(RowFields& field) override;
    void AfterInit() override;
};

}  // namespace vx
