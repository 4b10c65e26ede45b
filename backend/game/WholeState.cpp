/*
 * Brings an account up to date, then fills its reply with the rows that the client mirrors.
 * CatchUp changes what is stored and sets the time of its next run; SendWholeState reads the
 * stored rows into player.Out. Tables that run by period are narrowed to the current one by a seed
 * made from the time.
 */
#include "backend/game/WholeState.h"

#include "backend/game/Clans.h"
#include "backend/game/Inbox.h"
#include "backend/game/League.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/CurrencyData.h"
#include "data/economy/IAPData.h"
#include "data/economy/MonthlyCardData.h"
#include "data/economy/WeeklyRewardData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/social/LeagueTierData.h"

namespace vx::backend {
namespace {

void PostMonthlyCardDays(Player& player) {
    auto card = player.GetSingle<MonthlyCardSaveData>();
    const MonthlyCardData* terms = card.GetMonthlyCardData();
    // The end date itself is not paid. With the last collection on the 10th, an end on the 12th
    // and today the 13th, the last due day is the 11th and one day is posted.
    const DateTime lastDueDay = std::min(player.Now().Date(), card.EndDate.AddDays(-1));
    const int days = (lastDueDay - card.LastCollectDate).Days();
    if (!terms || days <= 0) return;
    Inbox::Post(player, terms->GetDailyRewardMessage(days, card.LastCollectDate, card.EndDate).value());
    // Moved only after the message is built from the old date. Without this step, the next run
    // would post the same days again.
    card.LastCollectDate = lastDueDay;
    player.Save(card);
}

/// The client tells a row that says "none" from no row, so these are sent even where nothing is stored.
void SendBlankRows(Player& player) {
    Reply& out = player.Out;
    for (const CurrencyData* currency : CurrencyData::GetDatas())
        if (currency->IsSaveableToDatabase) out.Send(CurrencySaveData(player.Id(), currency->Type));
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) out.Send(ArenaSaveData(player.Id(), arena->Type));
    // None and PlaySlotMax are not slots that hold a chest, so they get no row.
    for (const ChestSlot slot : EnumValues<ChestSlot>())
        if (slot != ChestSlot::None && slot != ChestSlot::PlaySlotMax) out.Send(ChestSaveData(player.Id(), slot));
    for (const IAPData* offer : IAPData::GetDatas())
        if (offer->IsBlueprintOffer) out.Send(ShopSaveData(player.Id(), offer->Type));
}

// Sends the row types in the order given. A key prefix limits each to the rows whose keys start
// with it.
template <class... Rows>
void SendStored(Player& player, const std::string& keyPrefix = "") {
    (player.Out.SendAll(player.List<Rows>(keyPrefix)), ...);
}

}  // namespace

void CatchUp(Player& player) {
    League::SettleFinishedWeeks(player);
    PostMonthlyCardDays(player);
    // The next midnight, when another card day can fall due, or the time from DropExpired if that
    // is earlier.
    player.State.CatchUpAt = std::min(player.Now().Date().AddDays(1), Inbox::DropExpired(player));
}

void SendWholeState(Player& player) {
    const DateTime now = player.Now();
    player.Out.Send(player.User);
    // Blank rows must go first: a stored row for the same place then replaces its blank, while the
    // other order would wipe the stored values from the answer.
    SendBlankRows(player);
    SendStored<CurrencySaveData, VehicleSaveData, VehicleItemSaveData, VehicleMissionSaveData, ArenaSaveData,
               ChestSaveData, ShopSaveData, PurchaseSaveData, MonthlyCardSaveData, BannedUsersSaveData>(player);
    SendStored<DailyMissionSaveData>(player, KeyOf(DailyMissionData::GetActualSeed(now)));
    SendStored<CarSeriesEventSaveData, CarSeriesEventArenaSaveData>(player,
                                                                    KeyOf(CarSeriesEventData::GetActualSeed(now)));
    player.Out.Send(player.GetSingle<FreeCoinVideoSaveData>());
    player.Out.Send(player.Get<WeeklyRewardSaveData>(WeeklyRewardData::GetActualSeed(now), now));
    player.Out.Send(player.GetBattlePass());
    Inbox::Send(player);

    // Seeds are compared as text, so a later week's seed must sort after an earlier one. Past
    // weeks are sent only while their reward is outstanding.
    const std::string thisWeek = LeagueTierData::GetActualSeed(now);
    for (const auto& week : player.List<LeagueSaveData>())
        if (week.Seed == thisWeek || (!week.Rewarded && week.Seed < thisWeek)) League::SendOwn(player, week);
    if (player.User.ClanId != 0) Clans::SendSet(player, player.User.ClanId);
}

}  // namespace vx::backend
