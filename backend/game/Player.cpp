/*
 * Loads one account and carries out what a command does to its money, cars and rewards. Every
 * grant ends in one of the basic steps, a change of a purse, of the battle pass or of a car's
 * blueprints, and each of these stores its row and sends it. Award sits on top of Give and also
 * shows the player what was won. Changes to State are not stored by these steps: SaveAccount has
 * to be called for them.
 */
#include "backend/game/Player.h"

#include "base/Json.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/XPSystemData.h"
#include "data/social/LeagueTierData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"

namespace vx::backend {

// Members are set in the order of their declaration. User comes before State, so that an unknown
// id is refused before its state is read, and storedAccount comes last because AccountText reads
// both.
Player::Player(backend::World& world, int64_t userId)
    : World(world),
      User(Present(world.Rows.FindOf<UserSaveData>(userId), ServerError::UserNotFound)),
      State(FromJson<AccountState>(world.Db.SelectText("SELECT state FROM accounts WHERE id = ?", {userId}).value())),
      storedAccount(AccountText()) {}

// The parts go into a JSON list, not end to end, so that the ids "a" and "bc" differ from "ab" and
// "c".
std::string Player::AccountText() const {
    return ToJson(std::vector{ToJson(State), User.SocialId, User.FacebookID});
}

void Player::SaveAccount() {
    if (const std::string text = AccountText(); std::exchange(storedAccount, text) == text) return;
    // An empty id becomes NULL, which no lookup by equality can match.
    World.Db.Execute(
        "UPDATE accounts SET state = ?, sign_in_id = NULLIF(?, ''), friend_id = NULLIF(?, '') WHERE id = ?",
        {ToJson(State), User.SocialId, User.FacebookID, Id()});
}

VehicleSaveData Player::GetOwnedVehicle(VehicleType type, ServerError otherwise) {
    auto vehicle = Get<VehicleSaveData>(type);
    Require(vehicle.IsOwned(), otherwise);
    return vehicle;
}

BattlePassSaveData Player::GetBattlePass() {
    return Get<BattlePassSaveData>(BattlePassData::GetActualSeed(Now()));
}

// Goes by the record, not the present balance, so losing trophies never lowers the arena.
const ArenaData& Player::HighestArena() const {
    return *ArenaData::GetHighestArena(User.MaxTrophy);
}

UserInfoForReward Player::RewardContext() {
    UserInfoForReward context{.ClanID = User.ClanId,
                              .ArenaType = HighestArena().Type,
                              .LeagueTier = Get<LeagueSaveData>(LeagueTierData::GetActualSeed(Now())).ActualTier};
    if (User.ClanId != 0)
        context.ClanLeagueTier =
            World.Rows.Get(ClanLeagueSaveData(User.ClanId, ClanLeagueTierData::GetActualSeed(Now()))).ActualTier;
    return context;
}

void Player::Charge(const Price& price) {
    Require(!price.IsIAP(), ServerError::InvalidPurchaseReceipt);
    for (const auto& [type, amount] : price.Currencies) {
        // Skipping amounts of 0 or less also keeps a negative price from paying the player.
        if (type == CurrencyType::Video || amount <= 0) continue;
        Require(Balance(type) >= amount, ServerError::NotEnoughMoney);
        // Currencies are taken one by one. If the second falls short, the first is already gone,
        // so the refusal has to undo the transaction.
        Give(type, -amount);
    }
}

void Player::Give(CurrencyType type, int64_t amount) {
    if (amount == 0) return;
    if (type == CurrencyType::BattlePassXP) {
        BattlePassSaveData pass = GetBattlePass();
        pass.ActualXP = AddClamped(pass.ActualXP, amount);
        return Save(pass);
    }
    if (!CurrencyReward{type}.IsSaveable()) return;

    // Has to be read before the purse changes, as it marks where the search for newly reached
    // levels starts.
    const int32_t earlierXp = type == CurrencyType::XP ? Balance(type) : 0;
    const CurrencySaveData purse = World.AdjustBalance(Id(), type, amount);
    Out.Send(purse);
    if (type == CurrencyType::XP) GiveLevelRewards(earlierXp, purse.Amount);
    if (type == CurrencyType::Trophies && purse.Amount > User.MaxTrophy) {
        User.MaxTrophy = purse.Amount;
        SaveUser();
    }
}

void Player::GiveLevelRewards(int32_t earlierXp, int32_t xp) {
    // The range excludes its start and includes its end. Going from 90 to 120 XP pays the level at
    // 100; if that reward holds 50 XP, the nested call covers 120 to 170, so no level is paid
    // twice.
    for (const XPSystemData* level : XPSystemData::GetDatas())
        if (earlierXp < level->XP && level->XP <= xp && level->Level <= GeneralData::GetData()->UserLevelCap)
            Give(level->Reward);
}

void Player::GiveBlueprints(VehicleType type, int32_t amount) {
    const VehicleData* car = VehicleData::GetData(type);
    if (!car) return;
    auto vehicle = Get<VehicleSaveData>(type);
    if (!vehicle.IsOwned()) vehicle.Fuel = car->MaxFuel;
    vehicle.BlueprintAmount = AddClamped(vehicle.BlueprintAmount, amount);
    Save(vehicle);
}

void Player::Give(const Reward& reward) {
    for (const auto& [type, amount] : reward.Currencies) Give(type, amount);
    for (const auto& [type, amount] : reward.Vehicles) GiveBlueprints(type, amount);
    // Blueprints of car parts are kept as currencies, one for each kind and id, and so go through
    // the purse.
    for (const auto& [kind, id, amount] : reward.VehicleItemBlueprints)
        Give(VehicleItemData::GetBlueprintCurrency(kind, id), amount);
}

void Player::Award(ServerRewardReason reason, const ServerReward& reward) {
    if (reward.Reward) Give(*reward.Reward);
    for (const ServerChestReward& chest : reward.ChestRewards) Give(chest.ChestReward);
    ServerReward shown = reward;
    // When only chests were won, the answer still carries a reward, though an empty one.
    if (!shown.Reward) shown.Reward.emplace();
    Out.Show(reason, std::move(shown));
}

void Player::Award(ServerRewardReason reason, const Reward& reward) {
    ServerReward grant;
    grant.AddReward(reward);
    Award(reason, grant);
}

void Player::Award(ServerRewardReason reason, const ComplexReward& reward) {
    Award(reason, reward.GetReward(World.Random, RewardContext()));
}

}  // namespace vx::backend
