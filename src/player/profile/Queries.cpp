// The screens' small questions about arenas, cars, chests, offers, missions and messages.
#include <algorithm>

#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/ChestData.h"
#include "data/economy/FreeCoinVideoData.h"
#include "data/economy/IAPData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"

namespace vx {

// With 500 trophies needed, 320 held give 180 and 650 held give -150, so zero or less means that
// the count is reached. A negative balance counts as 0.
int LocalUserData::NeededTrophiesToUnlockArena(const ArenaSaveData& arena) {
    return arena.GetArenaData()->UnlockUserTrophyCount - std::max(GetCurrency(CurrencyType::Trophies)->Amount, 0);
}

ArenaType LocalUserData::GetBestArena() {
    return FindBestArena(false);
}

ArenaType LocalUserData::GetBestArenaForUserActualProgress() {
    return FindBestArena(true);
}

// Walks the arenas in their sorted order and lets each open one replace the last. If the first and
// third of three are open, the third wins, even though the second is closed. The first arena is
// taken even when closed, so None comes back only when there are no arenas.
ArenaType LocalUserData::FindBestArena(bool mustAffordEntry) {
    ArenaType best = ArenaType::None;
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        const bool isOpen = IsArenaUnlocked(GetArena(arena->Type)) && (!mustAffordEntry || HasPrice(arena->EntryPrice));
        if (best == ArenaType::None || isOpen) best = arena->Type;
    }
    return best;
}

std::vector<const VehicleData*> LocalUserData::GetArenaUnlockVehicles(ArenaType arena) {
    // The list is a copy, so erasing from it leaves the shared data whole.
    auto cars = VehicleData::GetDatas();
    std::erase_if(cars, [arena](const VehicleData* car) { return car->UnlockArenaIndex != arena; });
    return cars;
}

// Goes through all items of the kind and counts those that this car's rows mark as owned. The same
// item on another car does not count.
int LocalUserData::GetOwnedVehicleItems(VehicleType vehicle, VehicleItemType kind) {
    int count = 0;
    for (const ItemData* item : VehicleItemData::GetItemDatas(kind))
        count += GetVehicleItemSaveData(vehicle, kind, item->Id)->IsOwned();
    return count;
}

std::vector<Ref<RaceInfoSaveData>> LocalUserData::GetLastRaceInfos() {
    auto racers = LastRaceInfos.Values();
    // The fallback type is written into the rows that the table shares, so later readers find a
    // car with data as well.
    for (const auto& racer : racers)
        if (!racer->GetVehicleData()) racer->VehicleType = VehicleType::Car_001;
    return racers;
}

// The counter moves only for racers with a valid lane, because the lane tests come first. With
// four lanes and racers in lanes -1, 0, 1, 2 and 3, the first goes without being counted, the next
// three stay, and the last goes as the fourth. Moving the counter forward would let bad rows use
// up places.
void LocalUserData::DropUnusableOpponents(const ArenaData& arena) {
    constexpr int MaxOpponents = 3;
    int kept = 0;
    LastRaceInfos.RemoveIf([&](const RaceInfoSaveData& racer) {
        return racer.LaneIndex < 0 || racer.LaneIndex >= std::ssize(arena.LanesDatas) || ++kept > MaxOpponents;
    });
}

std::vector<Ref<ChestSaveData>> LocalUserData::GetOpeningInProgressChests(DateTime serverTime) const {
    return Chests.Where([=](const ChestSaveData& chest) { return chest.IsOpeningInProgress(serverTime); });
}

// A paid pass may change how many chests can open at once. At a limit of 1, one chest in progress
// already gives false.
bool LocalUserData::CanStartUnlockingChest(DateTime serverTime) {
    return std::ssize(GetOpeningInProgressChests(serverTime)) <
           ChestSaveData::MostUnlockingAtOnce(GetBattlePassSaveData(serverTime)->IsPaid);
}

std::vector<Ref<ChestSaveData>> LocalUserData::GetOpenableChests(DateTime serverTime) const {
    return Chests.Where(
        [=](const ChestSaveData& chest) { return chest.IsStartableSlot() && chest.IsReadyToOpen(serverTime); });
}

// The gap runs from the last opening and its end is included: 4 hours after an opening at 8:00 the
// chest is free from 12:00 on. A gap of 0 or less means that it is never free.
bool LocalUserData::IsChestOpenableForFree(const FreeChestData& freeChest, DateTime serverTime) {
    return freeChest.FreeOpenTimeGapInHour > 0 &&
           serverTime >= GetChest(freeChest.Slot)->OpenTime.AddHours(freeChest.FreeOpenTimeGapInHour);
}

bool LocalUserData::IsChestOpenableForFreeVideo(const FreeChestData& freeChest) {
    return freeChest.IsVideoCountOk(GetChest(freeChest.Slot)->VideoCount);
}

// Only slots that can be started count, so an empty slot of another sort does not give true.
bool LocalUserData::HasFreeChestSlot() const {
    return std::ranges::any_of(Chests.Values(),
                               [](const auto& chest) { return chest->IsStartableSlot() && !chest->HasChest(); });
}

// A locked arena answers before its pack is looked up, and an arena without a pack has no offer.
bool LocalUserData::IsArenaOfferAvailable(ArenaType arena) {
    if (!IsArenaUnlocked(GetArena(arena))) return false;
    const IAPData* pack = ArenaData::GetData(arena)->GetSurvivalPackData();
    return pack && pack->IsBuyable(GetShopPurchase(pack->Type)->BuyCount);
}

std::vector<const ArenaData*> LocalUserData::GetActualArenaOffers() {
    auto arenas = ArenaData::GetSortedDatas();
    std::erase_if(arenas, [this](const ArenaData* arena) { return !IsArenaOfferAvailable(arena->Type); });
    return arenas;
}

// The first available offer in the arenas' sorted order, or null when there is none.
const ArenaData* LocalUserData::GetActualArenaOffer() {
    const auto arenas = GetActualArenaOffers();
    return arenas.empty() ? nullptr : arenas.front();
}

bool LocalUserData::IsPayingUser() const {
    return std::ranges::any_of(Purchases.Values(), [](const auto& purchase) { return purchase->IsValid; });
}

// Arenas and videos are paired by position. With five arenas and three videos, the arena at index
// 1 gets the second video's reward, and the one at index 3 gets null. An arena that is not found
// has the position arenas.size(), which the same test turns into null.
const Reward* LocalUserData::GetFreeVideoReward() const {
    const auto& arenas = ArenaData::GetSortedDatas();
    const auto& videos = FreeCoinVideoData::GetDatas();
    const auto position = static_cast<size_t>(std::ranges::find(arenas, GetHighestArenaData()) - arenas.begin());
    return position < std::min(arenas.size(), videos.size()) ? &videos[position]->Reward.Reward : nullptr;
}

Task<> LocalUserData::CheckShopDeals() {
    // The time is read once, so all rows are judged by the same moment. A row is stale when its
    // blueprint offer has no arena yet or dates from another day. Rows without offer data are
    // ignored.
    const auto isStaleDeal = [now = ServerManager::Now()](const Ref<ShopSaveData>& row) {
        const IAPData* offer = row->GetIAPData();
        return offer && offer->IsBlueprintOffer && (row->ArenaType == ArenaType::None || row->IsNewDay(now));
    };
    // One command serves however many deals are stale, and none is sent when all are current.
    if (std::ranges::any_of(ShopPurchases.Values(), isStaleDeal))
        co_await ServerManager::Instance()->RunCommand(ServerCmd::user_updateShopDealArena);
}

Ref<BattlePassSaveData> LocalUserData::GetBattlePassSaveData(DateTime serverTime) {
    return GetBattlePassSaveData(BattlePassData::GetActualSeed(serverTime));
}

// Lists the missions of owned cars in the cars' sorted order. A car whose row yields no mission is
// left out, so the result may be shorter than the garage and never holds null.
std::vector<const MissionData*> LocalUserData::GetActualVehicleMissions() {
    std::vector<const MissionData*> missions;
    for (const VehicleData* car : VehicleData::GetSortedVehicles())
        if (GetVehicle(car->Type)->IsOwned())
            if (const MissionData* mission = GetVehicleMissionSaveData(car->Type)->GetMissionData())
                missions.push_back(mission);
    return missions;
}

// Picks one car for each class from the seed, and takes the player's row for that seed, class and
// car. The seed is read once, so all classes belong to the same event. Each class must have a car
// to pick, since the result is used without a null test.
CarSeriesEventsByClass LocalUserData::GetCarSeriesEvents(DateTime serverTime) {
    const std::string seed = CarSeriesEventData::GetActualSeed(serverTime);
    CarSeriesEventsByClass events;
    for (const VehicleClassData* carClass : VehicleClassData::GetDatas()) {
        const VehicleData* carOfWeek = CarSeriesEventData::GetRandomVehicleByClass(seed, carClass->Type);
        events.Set(carClass->Type, CarSeriesEvents.Get(Id(), seed, carClass->Type, carOfWeek->Type));
    }
    return events;
}

// One joined class is enough to unlock the event.
bool LocalUserData::IsCarSeriesEventUnlocked(DateTime serverTime) {
    return std::ranges::any_of(GetCarSeriesEvents(serverTime).Values(), [](const auto& row) { return row->IsJoined; });
}

UserInfoForReward LocalUserData::GetUserInfoForReward() {
    return {.ArenaType = GetHighestArenaData()->Type,
            .LeagueTier = GetLeagueSaveData()->ActualTier,
            .ClanLeagueTier = GetClanLeagueTier()};
}

// Read marks lie in a table of their own, so a read message stays in Messages and is filtered out
// here. The menu's badge counts this same list.
std::vector<Ref<MessageSaveData>> LocalUserData::GetMessages() const {
    return Messages.Where([this](const MessageSaveData& message) { return !ReadMessageSaveData.Find(message.Id); });
}

// No messages give no value rather than an empty list, so a caller can tell that there is nothing
// to send.
std::optional<UIntList> LocalUserData::GetMessageRewardIds(const std::vector<Ref<MessageSaveData>>& messages) {
    if (messages.empty()) return std::nullopt;
    UIntList ids;
    for (const auto& message : messages) ids.Items.push_back(message->Id);
    return ids;
}

}  // namespace vx
