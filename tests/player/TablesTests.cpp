/*
 * Checks how texts from the server turn into rows of the profile's tables, and how queries and
 * derived values read them back. Receive applies the texts in the order given and then, if there
 * is a second list, the deletions. Rows are matched by their ids and changed in place, while a row
 * that can't be read is dropped without stopping the others. The expectations use the same profile
 * object throughout, so what one Receive leaves behind is the starting point of the next.
 */
#include <set>

#include "data/GeneralData.h"
#include "data/economy/BattlePassData.h"
#include "data/economy/XPSystemData.h"
#include "tests/player/ProfileTest.h"

namespace vx {
namespace {

using test::TextOf;
using testing::ElementsAre;
using Tables = test::ProfileTest;

TEST_F(Tables, EveryTableButTheServersOwnIsThereOnce) {
    std::set<IDBTable_Data*> distinct;
    for (const DbTables table : EnumValues<DbTables>()) {
        const bool isKept = table != DbTables::None && table != DbTables::RaceInfos && table != DbTables::RaceResult;
        EXPECT_EQ((*me)[table] != nullptr, isKept) << table;
        // insert reports false for a pointer it already holds, so two table names leading to one
        // table would fail here.
        if (isKept) EXPECT_TRUE(distinct.insert((*me)[table]).second) << table;
    }
}

TEST_F(Tables, ARowIsUpdatedInPlace) {
    // The handle is taken before any row arrives. It must show the later values, which holds only
    // if updates change this object and don't put a new one in its place.
    const auto car = me->GetVehicle(VehicleType::Car_002);
    EXPECT_FALSE(car->IsOwned());
    // The two texts name the same columns in long and short form. The second changes the fuel from
    // 1 to 4 and says nothing of the rank, which stays 1.
    Receive({{DbTables::Vehicles, R"([{"vehicleID":"2","levelidx":"1","fuel":"1"}])"},
             {DbTables::Vehicles, R"([{"id":"2","f":"4"}])"}});
    EXPECT_EQ(car->RankIdx, 1);
    EXPECT_EQ(car->Fuel, 4);
}

TEST_F(Tables, ABadRowIsSkippedWholeAndTheRestApplies) {
    // Creates a soft currency row of the player's own, so that a half-applied bad row would be
    // visible in its user id.
    Hold(CurrencyType::Soft, 5);
    const test::LogCapture log;
    // Each table gets another kind of bad input: a text where a number belongs, a row without its
    // key, an element that is no object, an unknown car, chest type or arena, cut-off JSON, an
    // unknown table, and a chest amount of two billion. Good rows stand after bad ones to show
    // that reading goes on.
    Receive({
        {DbTables::User, R"([{"name":"Changed","age":"old"}])"},
        {DbTables::Currencies, R"([{"id":"1","userID":"7","amount":"x"},{"amount":"9"},3,{"id":"2","amount":"6"}])"},
        {DbTables::Vehicles, R"([{"vehicleID":"999"},{"fuel":"1"},{"vehicleID":"3","blueprints":"1"}])"},
        {DbTables::Chests, R"([{"slot":"1","type":"77"},{"slot":"2","type":"1","arenaID":"77"}])"},
        {DbTables::Arenas, R"([{"arenaID":"1")"},
        {static_cast<DbTables>(99), "[{}]"},
        {DbTables::MessageRewards, R"([{"messageID":"1","chestType":"1","amount":"2000000000"}])"},
        {DbTables::FreeCoinVideo, R"([{"videoCount":"1"},{"videoCount":"2"}])"},
    });
    // The name came before the bad age in the same row and must not stick: a row applies as a
    // whole or not at all.
    EXPECT_EQ(me->UserSaveData->Name, "");
    EXPECT_EQ(me->GetCurrency(CurrencyType::Soft)->UserId, MyId);
    EXPECT_EQ(me->GetCurrency(CurrencyType::Hard)->Amount, 6);
    // The soft currency from Hold and the one good row, the hard currency with 6.
    EXPECT_EQ(me->Currencies.Count(), 2);
    EXPECT_EQ(me->Vehicles.Count(), 1);
    EXPECT_EQ(me->Chests.Count() + me->Arenas.Count() + me->MessageRewards.Count(), 0);
    // This table holds a single record, and of two rows the first one counts.
    EXPECT_EQ(me->FreeCoinVideos->VideoCount, 1);
    EXPECT_THAT(log.Text(), testing::HasSubstr("\"age\""));
}

TEST_F(Tables, DeletionsComeLastAndWorkInThreeTables) {
    const test::TableTexts rows{{DbTables::Messages, R"([{"id":"1"}])"},
                                {DbTables::MessageRewards, R"([{"messageID":"1"}])"},
                                {DbTables::ClanMembers, R"([{"clanID":"5","userID":"7"}])"},
                                {DbTables::Clans, R"([{"clanID":"5"}])"}};
    Receive(rows);
    EXPECT_EQ(me->Messages.Count() + me->MessageRewards.Count() + me->ClanMembers.Count(), 3);
    // The second argument lists deletions. They run after the updates, so rows that are in both
    // lists end up gone. The clan is in both as well, but its table ignores deletions and keeps
    // it.
    Receive(rows, rows);
    EXPECT_EQ(me->Messages.Count() + me->MessageRewards.Count() + me->ClanMembers.Count(), 0);
    EXPECT_TRUE(me->GetClan(5));
}

TEST_F(Tables, ListsAppendAndMessageRewardsAreReplaced) {
    Receive({{DbTables::LastRaceInfos, R"({"userID":"1","vehicleID":"2"})"},
             {DbTables::LastRaceInfos, R"({"userID":"1","vehicleID":"999"})"},
             {DbTables::MessageRewards, R"([{"messageID":"1","currencyType":"1","amount":"5"}])"},
             {DbTables::MessageRewards,
              R"([{"messageID":"2","currencyType":"2","vehicleType":"3","chestType":"1","chestArena":"4","amount":"2"},
                  {"messageID":"2","currencyType":"2","amount":"5"},{"messageID":"3","currencyType":"1"}])"}});
    const auto racers = me->GetLastRaceInfos();
    ASSERT_EQ(racers.size(), 2U);
    // An opponent with an unknown car is kept and gets Car_001, unlike an owned car with an
    // unknown id, whose row is skipped.
    EXPECT_EQ(racers[1]->VehicleType, VehicleType::Car_001);

    // The second MessageRewards text replaces the whole table, so message 1 is gone.
    EXPECT_FALSE(me->MessageRewards.GetReward(1));
    const ServerReward reward = me->MessageRewards.GetReward(2).value();
    // Rows of one message add up: 2 + 5 = 7. The amount 2 of the first row also applies to its car
    // and its chests.
    EXPECT_EQ(reward.Reward->GetCurrency(CurrencyType::Hard), 7);
    EXPECT_EQ(reward.Reward->GetVehicleRewardCount(VehicleType::Car_003), 2);
    EXPECT_THAT(reward.ChestRewards, testing::SizeIs(2));
    // A row without an amount still makes a reward, but an empty one.
    EXPECT_EQ(me->MessageRewards.GetReward(3)->Reward, Reward{});
}

TEST_F(Tables, QueriesMatchWholeIds) {
    // The ids are chosen to be confused easily: 5 is a clan in one row and a user in another, and
    // 15 ends in 5. The member row with clan 0 is not stored, which leaves two.
    Receive(
        {{DbTables::ClanMembers, TextOf(ClanMemberSaveData(7, 5), ClanMemberSaveData(5, 7), ClanMemberSaveData(0, 5))},
         {DbTables::League, TextOf(LeagueSaveData(15, "1"), LeagueSaveData(5, "1"), LeagueSaveData(5, "2"))}});
    EXPECT_EQ(me->ClanMembers.Count(), 2);
    EXPECT_THAT(me->ClanMembers.GetMembers(5), ElementsAre(me->ClanMembers.Get(5, 7)));
    // The seed passed in is left out as the current season, so only "1" remains.
    EXPECT_THAT(me->LeagueMembers.GetNotRewardedLeagues(5, "2"), ElementsAre(me->LeagueMembers.Get(5, "1")));
}

TEST_F(Tables, TheLevelFollowsTheXPUpToTheCap) {
    const int second = XPSystemData::GetDataByLevel(2)->XP;
    // The division rounds down for an odd number, hence the tolerance on 0.5.
    Hold(CurrencyType::XP, second / 2);
    EXPECT_EQ(me->GetXPLevel(), 1);
    EXPECT_NEAR(me->GetXPLevelProgress(), 0.5, 0.01);
    // Past the last level the level stays at the cap and the progress at 1; negative XP gives 0,
    // not a negative share.
    Hold(CurrencyType::XP, INT32_MAX);
    EXPECT_EQ(me->GetXPLevel(), GeneralData::GetData()->UserLevelCap);
    EXPECT_EQ(me->GetXPLevelProgress(), 1);
    EXPECT_EQ(UserData::GetXPLevelProgressByXP(-1), 0);
}

TEST_F(Tables, AnOpponentBecomesAPlayerForDisplay) {
    // The flat row of one race is spread over several tables of a new profile: trophies become a
    // currency row, the items go to the selected car and the paid mark to the battle pass. Because
    // "fake" is true, the user id 9 becomes the bot id.
    Receive({{DbTables::LastRaceInfos, R"({"userID":"9","name":"Bo","vehicleID":"2","items1":"3","fake":"true",
                                           "amount":"1","lastTrophies":"80","isPaid":"true"})"}});
    const auto opponent = CreateUserData(*me->GetLastRaceInfos().at(0), now);
    EXPECT_EQ(opponent->UserSaveData->Name, "Bo");
    EXPECT_EQ(opponent->UserSaveData->BotId, 9);
    EXPECT_EQ(opponent->GetCurrency(CurrencyType::Trophies)->Amount, 80);
    EXPECT_EQ(opponent->GetVehicle(opponent->UserSaveData->SelectedVehicle)->Items1, 3);
    EXPECT_TRUE(opponent->GetBattlePassSaveData(BattlePassData::GetActualSeed(now))->IsPaid);
}

}  // namespace
}  // namespace vx
