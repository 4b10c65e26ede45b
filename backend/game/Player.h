/// One account during one transaction: its rows, its money, and the answer that is being put together for it.
#pragma once

#include "backend/game/AccountState.h"
#include "backend/game/Reply.h"
#include "backend/game/World.h"
#include "data/rewards/Price.h"

namespace vx {
struct ComplexReward;
}

namespace vx::backend {

class Player {
public:
    /// Refuses with `UserNotFound`.
    Player(backend::World& world, int64_t userId);

    int64_t Id() const { return User.Id; }
    DateTime Now() const { return World.Now; }

    /// The player's row with that key: `Get<ChestSaveData>(slot)`. A blank one when none is stored.
    template <class Row>
    Row Get(const auto&... key) {
        return World.Rows.Get(Row(Id(), key...));
    }
    /// The same for the tables of one row.
    template <class Row>
    Row GetSingle() {
        Row blank;
        blank.UserId = Id();
        return World.Rows.Get(blank);
    }
    template <class Row>
    std::vector<Row> List(const std::string& keyPrefix = "") {
        return World.Rows.List<Row>(Id(), keyPrefix);
    }
    /// Stores the row and sends it.
    void Save(const auto& row) {
        World.Rows.Put(row);
        Out.Send(row);
    }
    void SaveUser() { Save(User); }
    /// Stores `State` and the ids by which the account is found, if they have changed.
    void SaveAccount();
    /// Makes the next answer to this player carry the whole state.
    void RequestCatchUp() { State.CatchUpAt = DateTime::MinValue(); }

    VehicleSaveData GetOwnedVehicle(VehicleType type, ServerError otherwise);
    BattlePassSaveData GetBattlePass();
    const ArenaData& HighestArena() const;
    /// The same as the client's, so that a roll from a shared seed grants what the screen showed.
    UserInfoForReward RewardContext();

    int32_t Balance(CurrencyType type) { return Get<CurrencySaveData>(type).Amount; }
    /// Takes the price's currencies; a video costs nothing. A price in the store needs a receipt and is refused here.
    void Charge(const Price& price);
    void Give(CurrencyType type, int64_t amount);
    void Give(const Reward& reward);
    /// Gives the reward and the contents of its chests, and shows it under that reason.
    void Award(ServerRewardReason reason, const ServerReward& reward);
    void Award(ServerRewardReason reason, const Reward& reward);
    /// Rolls the reward first.
    void Award(ServerRewardReason reason, const ComplexReward& reward);

    backend::World& World;
    UserSaveData User;
    AccountState State;
    Reply Out;
    /// Answers the command with this error, and yet keeps what it changed: as a refused race is kept as lost. The
    /// answer then carries the whole state, as that of any refusal does, and says why.
    struct Verdict {
        ServerError Error;
        std::string Why;
    };
    std::optional<Verdict> KeptRefusal;

private:
    std::string AccountText() const;
    void GiveBlueprints(VehicleType type, int32_t amount);
    void GiveLevelRewards(int32_t earlierXp, int32_t xp);

    std::string storedAccount;
};

}  // namespace vx::backend
