/*
 * Maps a chest slot to its server fields and decides what can be done with it at a given server
 * time. Play slots need a chest whose timer was started; other slots depend only on their opening
 * time and on whether their free-chest settings are enabled.
 */
#include "player/rows/ChestSaveData.h"

#include "data/arenas/ArenaData.h"
#include "data/economy/ChestData.h"
#include "player/rows/RowFields.h"

namespace vx {

using enum eServerField;

ChestSaveData::ChestSaveData(int64_t userId, ChestSlot slot, ChestType type, bool started, vx::ArenaType arena,
                             int32_t videoCount, DateTime openTime)
    : UserId(userId),
      Slot(slot),
      Type(type),
      Started(started),
      ArenaType(arena),
      OpenTime(openTime),
      VideoCount(videoCount) {}

void ChestSaveData::DescribeFields(RowFields& field) {
    field(UserId, Chest_UserId);
    field(Slot, Chest_Slot);
    field(Type, Chest_Type);
    field(Started, Chest_Started);
    field(ArenaType, Chest_ArenaId);
    field(VideoCount, Chest_VideoCount);
    field(OpenTime, Chest_OpenTime);
}

// An emptied slot forgets that its chest was shown, so the next chest to land there is presented
// again.
void ChestSaveData::AfterInit() {
    if (!HasChest()) IsShowed = false;
}

// A slot without free-chest settings counts as enabled.
bool ChestSaveData::IsEnabled() const {
    const FreeChestData* freeChest = GetFreeChestData();
    return !freeChest || freeChest->Enabled;
}

// The limit rises by one for each slot: the first is free below 3 rewards, the second below 4, the
// fourth below 6. At a count of 3 the first slot is no longer free but the second still is.
bool ChestSaveData::IsFreeToOpen(int32_t raceRewardCount) const {
    constexpr int FreeChestsOfFirstSlot = 3;
    return IsStartableSlot() && raceRewardCount < ToInt(Slot) - ToInt(ChestSlot::PlaySlot1) + FreeChestsOfFirstSlot;
}

bool ChestSaveData::IsReadyToOpen(DateTime serverTime) const {
    if (IsStartableSlot() && !(HasChest() && Started)) return false;
    // The comparison is strict: at exactly `OpenTime` the chest is not ready yet.
    return IsEnabled() && OpenTime < serverTime;
}

float ChestSaveData::GetRemainingTime(DateTime serverTime) const {
    return static_cast<float>((OpenTime - serverTime).TotalSeconds());
}

const ChestData* ChestSaveData::GetChestData() const {
    return ChestData::GetData(Type);
}

const ArenaData* ChestSaveData::GetArenaData() const {
    return ArenaData::GetData(ArenaType);
}

const FreeChestData* ChestSaveData::GetFreeChestData() const {
    return FreeChestData::GetData(Slot);
}

Ref<ChestSaveData> ChestSaveData::Clone() const {
    return MakeRef<ChestSaveData>(UserId, Slot, Type, Started, ArenaType, VideoCount, OpenTime);
}

}  // namespace vx
