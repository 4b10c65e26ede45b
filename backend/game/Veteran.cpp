/*
 * Turns an account into one that is well into the game, once only, guarded by a flag in its state.
 * HomeArena ties the steps together: it sets the arena records, the trophies, which cars come
 * first, the chests and the pay for races. A clan is joined only when the account has none and one
 * will take it.
 */
#include "backend/game/Veteran.h"

#include "backend/game/ClanLeague.h"
#include "backend/game/Clans.h"
#include "backend/game/League.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx::backend {
namespace {

constexpr ArenaType HomeArena = ArenaType::Arena6;
constexpr size_t CarCount = 12;
constexpr size_t ItemsOfEachKind = 5;

void WriteCareer(Player& player) {
    UserSaveData& user = player.User;
    user.Name = "RoadFox";
    user.IsGDPRAccepted = true;
    // The difference sets every bit from Ingame up to the one below General_MAX. Were they 2 and
    // 5, it would be 32 - 4 = 28, which is bits 2, 3 and 4.
    user.TutorialFlags = (1 << ToInt(TutorialType::General_MAX)) - (1 << ToInt(TutorialType::Ingame));
    user.RacePos1 = 34;
    user.RacePos2 = 21;
    user.RacePos3 = 11;
    user.RacePos4 = 6;
    user.PlayCount = user.RacePos1 + user.RacePos2 + user.RacePos3 + user.RacePos4;
    user.RaceRewardCount = 48;
    user.TotalEarn = 41'250;
    player.SaveUser();
    player.State.HasTutorialReward = true;

    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        // Stopping here relies on the arenas being sorted by type: one out of order would cut off
        // those behind it.
        if (arena->Type > HomeArena) break;
        auto record = player.Get<ArenaSaveData>(arena->Type);
        record.PlayCount = user.PlayCount / ToInt(HomeArena);
        record.Trophies = arena->MaxCollectableTrophyCount / (arena->Type == HomeArena ? 3 : 1);
        player.Save(record);
    }
}

void FillPurses(Player& player) {
    using enum CurrencyType;
    const ArenaData& home = *ArenaData::GetData(HomeArena);
    const int32_t trophies = home.UnlockUserTrophyCount + home.GetWinTrophiesCount();
    const CurrencyReward holdings[] = {{XP, 3000},         {Trophies, trophies}, {Soft, 25'000},  {Hard, 600},
                                       {CarKeyBronze, 14}, {CarKeySilver, 6},    {CarKeyGold, 1}, {BattlePassXP, 400}};
    // Giving the difference makes the balance end at the listed amount: an account with 200 Hard
    // is given 400, one with 700 is given -100.
    for (const auto& [type, amount] : holdings) player.Give(type, amount - player.Balance(type));
    for (const auto& [kind, items] : VehicleItemData::GetAllItems())
        for (size_t i = 0; i < std::min(ItemsOfEachKind, items.size()); ++i)
            player.Give(items[i]->GetBluePrintCurreny(), 2);
}

/// Every third car has a second rank and tuned stats, and every other one the blueprints for its next rank.
void FillGarage(Player& player) {
    auto cars = VehicleData::GetSortedVehicles();
    // Cars open at HomeArena move to the front and keep their order, so the cut to CarCount takes
    // locked cars only when fewer than twelve are open.
    std::ranges::stable_partition(cars, [](const VehicleData* car) { return !car->IsLocked(HomeArena); });
    cars.resize(std::min(cars.size(), CarCount));
    for (size_t i = 0; i < cars.size(); ++i) {
        const bool isTuned = i % 3 == 0;
        VehicleSaveData vehicle(player.Id(), cars[i]->Type, isTuned ? 1 : 0, 2, cars[i]->MaxFuel);
        // A need below zero adds nothing. Indexes 3 and 9 are odd and divisible by three, so those
        // cars get both blueprints and tuning.
        if (i % 2 == 1) vehicle.BlueprintAmount += std::max(0, vehicle.BluePrintsNeeded());
        if (isTuned) vehicle.PowerLvlIdx = vehicle.HandlingLvlIdx = vehicle.ReactionLvlIdx = vehicle.NitroLvlIdx = 3;
        player.Save(vehicle);
    }
}

void FillChestSlots(Player& player) {
    // One chest is a minute past its time, one has four minutes to go, and one has not been
    // started.
    const DateTime now = player.Now();
    player.Save(
        ChestSaveData(player.Id(), ChestSlot::PlaySlot1, ChestType::Bronze, true, HomeArena, 0, now.AddMinutes(-1)));
    player.Save(
        ChestSaveData(player.Id(), ChestSlot::PlaySlot2, ChestType::Silver, true, HomeArena, 0, now.AddMinutes(4)));
    player.Save(ChestSaveData(player.Id(), ChestSlot::PlaySlot3, ChestType::Gold, false, HomeArena));
}

void JoinCompetitions(Player& player) {
    // Set before the clans are filtered, because their join check goes by this tier.
    player.State.Tier = LeagueTier::Tier3;
    League::AddRace(player, ArenaData::GetData(HomeArena)->GetRewardAmount());
    if (player.User.ClanId != 0) return;

    auto clans = Clans::All(player.World);
    std::erase_if(clans, [&](const auto& clan) {
        return clan.IsJoinAvailable(player.State.Tier) != ClanSaveData::JoinResult::Success;
    });
    if (clans.empty()) return;
    // The middle of the list, index 2 of four or five clans.
    ClanSaveData& clan = clans[clans.size() / 2];
    Clans::AddMember(player.World, clan, player.User, player.Now());
    Clans::Welcome(player, clan);
    constexpr int races = 8;
    const int score = races * ArenaData::GetData(HomeArena)->ClanScorePerMatch;
    ClanLeague::AddScore(
        player.World,
        {.ClanId = clan.ClanId, .UserId = player.Id(), .Score = score, .Races = races, .Date = player.Now()});
}

}  // namespace

void MakeVeteran(Player& player) {
    if (std::exchange(player.State.IsVeteran, true)) return;
    WriteCareer(player);
    FillPurses(player);
    FillGarage(player);
    FillChestSlots(player);
    JoinCompetitions(player);
}

}  // namespace vx::backend
