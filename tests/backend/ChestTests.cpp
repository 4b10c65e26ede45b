/// The chests that races win: they wait until the player starts them, unlock one at a time, and open once ready.
#include "backend/storage/Database.h"
#include "backend/storage/RowPlace.h"
#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/ChestData.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum ChestSlot;
using enum ServerCmd;
using enum ServerError;

constexpr ArenaType Arena = ArenaType::Arena1;

class Chests : public ServerTest {
protected:
    /// A new player who has won `count` chests, all still waiting.
    Installation Winner(int count) {
        Installation player = Newcomer();
        for (int race = 0; race < count; ++race) player.Race(Arena, 4);
        return player;
    }
    static ChestSaveData& Chest(Installation& player, ChestSlot slot) { return *player.Me->GetChest(slot); }
    static ServerError Collect(Installation& player, ChestSlot slot) {
        const ChestSaveData& chest = Chest(player, slot);
        return player.Send(user_collectChest, {slot, chest.Type, chest.ArenaType, 0}).error;
    }
    static ServerResponse SpeedUp(Installation& player, ChestSlot slot) {
        const ChestSaveData& chest = Chest(player, slot);
        return player.Send(user_speedUpChest, {slot, chest.Type, chest.ArenaType, chest.OpenTime.Ticks()});
    }
    static ServerError Video(Installation& player, ChestSlot slot) {
        const ChestSaveData& chest = Chest(player, slot);
        return player.Send(user_speedUpChestVideo, {slot, chest.Type, chest.ArenaType}).error;
    }
    static bool Opened(const ServerResponse& answer) {
        const auto chests = answer.DatabaseChanges->GetChestReward(ServerRewardReason::ArenaChest);
        return chests && chests->size() == 1;
    }
};

TEST_F(Chests, ARacesChestLandsWaitingToBeStarted) {
    Installation player = Winner(2);
    for (ChestSlot slot : {PlaySlot1, PlaySlot2}) {
        const ChestSaveData& chest = Chest(player, slot);
        EXPECT_TRUE(chest.HasChest()) << slot;
        EXPECT_FALSE(chest.Started) << slot;
        EXPECT_FALSE(chest.IsReadyToOpen(Clock::UtcNow())) << slot;
    }
    // Waiting, a chest can be neither opened nor sped up.
    EXPECT_EQ(SpeedUp(player, PlaySlot1).error, ChestNotFound);
    EXPECT_EQ(Video(player, PlaySlot1), ChestNotFound);
}

TEST_F(Chests, OneUnlocksAtATimeAndASecondWithThePaidPass) {
    for (const bool isPaid : {false, true}) {
        Installation player = Winner(3);
        if (isPaid) player.Do(user_buyBattlePass, {ReceiptFor(BattlePassData::GetData()->Price)});

        ASSERT_EQ(Collect(player, PlaySlot1), no_error) << isPaid;
        const ChestSaveData& first = Chest(player, PlaySlot1);
        EXPECT_TRUE(first.Started);
        EXPECT_NEAR(first.GetRemainingTime(Clock::UtcNow()), first.GetChestData()->OpeningTimeInSec, 1);
        // Started, it does not open before its time.
        EXPECT_EQ(Collect(player, PlaySlot1), ChestNotFound);

        EXPECT_EQ(Collect(player, PlaySlot2), isPaid ? no_error : ChestCollectFailed) << isPaid;
        EXPECT_EQ(Chest(player, PlaySlot2).Started, isPaid);
        EXPECT_EQ(Collect(player, PlaySlot3), ChestCollectFailed) << isPaid;
        EXPECT_FALSE(Chest(player, PlaySlot3).Started);
    }
}

TEST_F(Chests, AReadyChestOpensAndMakesRoomForTheNext) {
    Installation player = Winner(2);
    player.Do(user_collectChest, {PlaySlot1, Chest(player, PlaySlot1).Type, Arena, 0});
    Clock::Skip(TimeSpan::FromSeconds(Chest(player, PlaySlot1).GetChestData()->OpeningTimeInSec + 1));

    const int32_t coins = player.Held(CurrencyType::Soft);
    const ChestSaveData& chest = Chest(player, PlaySlot1);
    EXPECT_TRUE(Opened(player.Do(user_collectChest, {PlaySlot1, chest.Type, chest.ArenaType, 0})));
    EXPECT_FALSE(Chest(player, PlaySlot1).HasChest());
    EXPECT_GT(player.Held(CurrencyType::Soft), coins);
    // A ready chest no longer counts as unlocking, nor does an opened one.
    EXPECT_EQ(Collect(player, PlaySlot2), no_error);
}

TEST_F(Chests, GemsOpenAnUnlockingChestForItsTimeLeft) {
    Installation player = Winner(1);
    Grant(player, {.Currencies = {{CurrencyType::Hard, 1000}}});
    player.Do(user_collectChest, {PlaySlot1, Chest(player, PlaySlot1).Type, Arena, 0});
    const auto halfway = TimeSpan::FromSeconds(Chest(player, PlaySlot1).GetChestData()->OpeningTimeInSec / 2.0);
    Clock::Skip(halfway);

    const int32_t gems = player.Held(CurrencyType::Hard);
    const int32_t price = ChestData::GetSpeedUpPrice(Chest(player, PlaySlot1).GetRemainingTime(Clock::UtcNow()))
                              .GetCurrencyAmount(CurrencyType::Hard);
    EXPECT_TRUE(Opened(SpeedUp(player, PlaySlot1)));
    EXPECT_EQ(player.Held(CurrencyType::Hard), gems - price);
    EXPECT_FALSE(Chest(player, PlaySlot1).HasChest());
}

TEST_F(Chests, AVideoTakesItsMinutesOffAnUnlockingChest) {
    Installation player = Winner(1);
    player.Do(user_collectChest, {PlaySlot1, Chest(player, PlaySlot1).Type, Arena, 0});
    const DateTime openTime = Chest(player, PlaySlot1).OpenTime;

    EXPECT_EQ(Video(player, PlaySlot1), no_error);
    const int minutes = GeneralData::GetData()->ChestOpenVideoSkipMinutes;
    EXPECT_EQ(Chest(player, PlaySlot1).OpenTime, openTime.AddMinutes(-minutes));
    // Once ready, it has nothing left to skip, and opens.
    ASSERT_TRUE(Chest(player, PlaySlot1).IsReadyToOpen(Clock::UtcNow()));
    EXPECT_EQ(Video(player, PlaySlot1), ChestNotFound);
    EXPECT_EQ(Collect(player, PlaySlot1), no_error);
}

/// As an earlier rule left them: the first chest waiting, the others unlocking from the moment they landed.
TEST_F(Chests, ChestsLeftUnlockingByAnEarlierRuleOpenWhenReady) {
    const Installation before = Winner(4);
    std::vector<ChestSaveData> rows;
    for (int slot = 1; slot <= 4; ++slot) rows.push_back(*before.Me->GetChest(ChestSlot{slot}));
    const DateTime now = Clock::UtcNow();
    rows[0].OpenTime = now.AddMinutes(-10);
    for (const auto& [row, minutesLeft] : {std::pair{1, -5}, {2, 5}, {3, 30}}) {
        rows[row].Started = true;
        rows[row].OpenTime = now.AddMinutes(minutesLeft);
    }
    server.reset();
    {
        Database db(DatabaseFile());
        for (const ChestSaveData& row : rows) {
            const RowPlace place = PlaceOf(row);
            db.Execute("UPDATE game_rows SET json = ? WHERE kind = ? AND owner = ? AND key = ?",
                       {row.ToRow().ToJsonObject(), ToInt(place.Table), before.Id(), place.Key});
        }
    }
    Restart();
    Installation player{Connect()};
    player.Wire.Secret = before.Wire.Secret;
    player.LogIn();
    ASSERT_TRUE(Chest(player, PlaySlot3).Started);

    // The ready one opens; the two still unlocking keep their time and hold back the waiting one.
    EXPECT_EQ(Collect(player, PlaySlot2), no_error);
    EXPECT_EQ(Collect(player, PlaySlot3), ChestNotFound);
    EXPECT_EQ(Collect(player, PlaySlot1), ChestCollectFailed);
    EXPECT_EQ(Chest(player, PlaySlot4).OpenTime, rows[3].OpenTime);

    Clock::Skip(6min);
    EXPECT_EQ(Collect(player, PlaySlot3), no_error);
    EXPECT_EQ(Collect(player, PlaySlot1), ChestCollectFailed);
    // Once the last is ready too, the waiting chest may start.
    Clock::Skip(25min);
    EXPECT_EQ(Collect(player, PlaySlot4), no_error);
    EXPECT_EQ(Collect(player, PlaySlot1), no_error);
    EXPECT_TRUE(Chest(player, PlaySlot1).IsOpeningInProgress(Clock::UtcNow()));
}

}  // namespace
}  // namespace vx::backend
