/*
 * Tests single rows without a profile around them: how they read and write their columns, and what
 * they work out from their fields and the game data. Read lays a JSON object over a row, either a
 * new one or one passed in, which is how updates are played through. Tests of the Rows fixture
 * load the game data first because their rows look up cars, offers, missions or arenas; the plain
 * TEST cases do without it. Times are handed in, so limits can be checked to the second or minute.
 */
#include "base/Text.h"
#include "core/plain/CompressionUtils.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/economy/IAPData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/shared/IntList.h"
#include "data/social/ClanData.h"
#include "data/vehicles/VehicleClassData.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleItemData.h"
#include "player/rows/ArenaSaveData.h"
#include "player/rows/BattlePassSaveData.h"
#include "player/rows/CarSeriesEventSaveData.h"
#include "player/rows/ChestSaveData.h"
#include "player/rows/ClanLeagueSaveData.h"
#include "player/rows/CurrencySaveData.h"
#include "player/rows/LeagueSaveData.h"
#include "player/rows/MessageSaveData.h"
#include "player/rows/MissionSaveData.h"
#include "player/rows/RaceInfoSaveData.h"
#include "player/rows/RowFields.h"
#include "player/rows/ShopSaveData.h"
#include "player/rows/UserSaveData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/data/TestData.h"

namespace vx {
namespace {

using testing::ElementsAre;

// One fixed moment for the methods that take a time, so the results don't depend on when the tests
// run.
const DateTime now = test::TestDate;

class Rows : public testing::Test {
protected:
    void SetUp() override { test::LoadDataBase(); }
};

template <class Row>
Row Read(std::string_view json, Row row = {}) {
    // The row is a copy, so the caller's own stays as it was. value() throws if the text is no
    // JSON object, and a FormatError from Init goes on to the caller.
    row.Init(JsonRow::ParseObject(json).value());
    return row;
}

/// Gives each column of the row another value than its neighbours, so that two columns tied to one field show.
template <class Row>
void ExpectRoundTrip() {
    // A default row serves as the template: its output gives the column names, and the text of
    // each default value shows what kind of value the column takes.
    JsonRow sent = Row().ToRow();
    int count = 0;
    for (auto& [name, text] : sent.Members) {
        ++count;
        // Flags can hold only two values, so the position decides: true at odd positions, false at
        // even ones. Dates get a distinct offset, and other columns get their position as a
        // number.
        if (text == "false")
            text = count % 2 ? "true" : "false";
        else if (text == DateTime().ToString())
            text = (now + TimeSpan(count)).ToString();
        else if (name == "link")
            text = "https://example.org/";
        else
            text = std::to_string(name == "levelidx" ? 1 : count);
    }
    // Starts from a new row, so a column that Init doesn't read keeps its default and differs from
    // what was sent. Two values are chosen to get through Init unchanged: a web address for
    // "link", because other text is dropped, and 1 for "levelidx", because a rank is held within
    // the car's range.
    Row row;
    row.Init(sent);
    EXPECT_EQ(row.ToRow().ToJsonObject(), sent.ToJsonObject()) << TypeName(typeid(Row));
}

TEST_F(Rows, WriteWhatTheyRead) {
    // The row types can't be deduced from an argument, so they are passed through operator()
    // explicitly. EXPECT doesn't stop the fold, so one failing type doesn't hide the next. A new
    // row type is checked only once it is added to this list.
    []<class... Row>() {
        (ExpectRoundTrip<Row>(), ...);
    }.operator()<UserSaveData, BannedUsersSaveData, VehicleSaveData, VehicleItemSaveData, CurrencySaveData,
                 ArenaSaveData, ChestSaveData, BattlePassSaveData, DailyMissionSaveData, VehicleMissionSaveData,
                 LeagueSaveData, GlobalLeaderboardSaveData, ClanSaveData, ClanMemberSaveData, ClanLeagueSaveData,
                 ClanLeagueActivitySaveData, ClanLeagueResultSaveData, MessageSaveData, MessageRewardSaveData,
                 ReadMessageSaveData, RaceInfoSaveData, CarSeriesEventSaveData, CarSeriesEventArenaSaveData,
                 ShopSaveData, PurchaseSaveData, WeeklyRewardSaveData, MonthlyCardSaveData, FreeCoinVideoSaveData>();
}

TEST_F(Rows, KeepWhatAnUpdateLeavesOutOrEmpty) {
    // The inner Read makes the stored row, the outer one the update. The empty name and social id
    // are ignored, the absent age stays 30, and the play count goes from 3 to 4 under its short
    // column name. The unknown car 999 is kept as a number here.
    const auto user = Read(R"({"n":"","sid":"","pco":"4","vehicle":"999"})",
                           Read<UserSaveData>(R"({"name":"Ada","socialID":"s","playCount":"3","age":"30"})"));
    EXPECT_EQ(user.Name, "Ada");
    EXPECT_EQ(user.SocialId, "s");
    EXPECT_EQ(user.Age, 30);
    EXPECT_EQ(user.PlayCount, 4);
    EXPECT_EQ(ToInt(user.SelectedVehicle), 999);
    // Text in a number column throws, where an empty or absent one would be skipped.
    EXPECT_THROW(Read<UserSaveData>(R"({"age":"old"})"), FormatError);
}

TEST(RowFields, ReadARecordFromAZippedText) {
    const Bytes zipped = CompressionUtils::Zip(R"({"Items":[4]})");
    JsonRow row;
    // Turns each zipped byte into one code point, so binary data can travel as text. SetZipField
    // has to undo this before it unzips and parses the record.
    row.Set(eServerField::RaceInfo_Data, text::FromCodePoints(std::u32string(zipped.begin(), zipped.end())));
    IntList list;
    SetZipField(list, row, eServerField::RaceInfo_Data);
    EXPECT_THAT(list.Items, ElementsAre(4));
}

TEST(UserSettings, StartFromTheDefaultAndKeepToTheirBits) {
    UserSaveData user;
    EXPECT_TRUE(user.IsMusicEnabled() && user.IsSoundEnabled() && user.IsTagEnabled() && user.IsAutoAcceleration());
    EXPECT_FALSE(user.IsTilt() || user.IsLeftHanded());
    EXPECT_FLOAT_EQ(user.TiltSensitivity(), 127 / 255.0f);
    // The sensitivity fills bits 8 to 15, here 0x7F, which is 127. Quality stands above it in bits
    // 16 and 17, here 1, and the switches are in the low byte.
    EXPECT_EQ(user.Settings, 0x17F2F);

    user.SetIsTilt(true);
    user.SetIsMusicEnabled(false);
    user.SetTiltSensitivity(7);
    user.SetQuality(9);
    user.SetCameraMode(2);
    // In the low byte bit 1 goes for the music and bit 4 comes for tilt, so 0x2F becomes 0x3D.
    // Sensitivity 7 is cut to 1 and stored as 0xFF, and quality 9 is cut to 3. Camera mode 2 sits
    // above the quality: 2 * 4 + 3 = 0xB.
    EXPECT_EQ(user.Settings, 0xBFF3D);
    user.SetTiltSensitivity(0.5f);
    user.SetQuality(-1);
    // 0.5 * 255 = 127.5 is rounded down to 0x7F. Quality -1 becomes 0 and clears only its own two
    // bits, so camera mode 2 remains as 0x8.
    EXPECT_EQ(user.Settings, 0x87F3D);
}

TEST(UserFlags, OnlyRealTutorialsAreEverCompleted) {
    UserSaveData user;
    // Sets every bit but bit 2. Type 6 must still read as not completed because it is no tutorial,
    // and so must -1 and 99. Those two would also be undefined as shift counts on 64 bits, so the
    // range has to be checked before the shift.
    user.TutorialFlags = ~int64_t{0b100};
    for (const auto [type, isCompleted] :
         {std::pair{1, true}, {2, false}, {5, true}, {6, false}, {-1, false}, {99, false}})
        EXPECT_EQ(user.IsTutorialCompleted(static_cast<TutorialType>(type)), isCompleted) << type;
}

TEST_F(Rows, ACarKeepsToItsRanksAndMustExist) {
    // Ranks are counted from 0, so the highest index is one below MaxRank. Index 99 is cut to it,
    // and there even 99999 blueprints allow no further upgrade.
    const int lastRank = VehicleData::GetData(VehicleType::Car_001)->MaxRank - 1;
    const auto top = Read<VehicleSaveData>(R"({"vehicleID":"1","levelidx":"99","blueprints":"99999"})");
    EXPECT_EQ(top.RankIdx, lastRank);
    EXPECT_FALSE(top.IsUpgradeable());

    // A negative rank in the row must still leave a rank for which BluePrintsNeeded gives an
    // answer. The car isn't owned, as the row brings no blueprints.
    auto car = Read<VehicleSaveData>(R"({"vehicleID":"1","levelidx":"-3"})");
    EXPECT_FALSE(car.IsOwned());
    car.BlueprintAmount = car.BluePrintsNeeded() - 1;
    EXPECT_FALSE(car.IsUpgradeable());
    ++car.BlueprintAmount;
    EXPECT_TRUE(car.IsOwned() && car.IsUpgradeable());

    // Nearly everything a car works out needs its record, so an unknown id is refused on reading.
    EXPECT_THROW(Read<VehicleSaveData>(R"({"vehicleID":"999"})"), FormatError);
}

TEST_F(Rows, FuelComesBackOneUnitAnInterval) {
    // Stored fuel of 2, with the refill running. While it runs, GetFuel works from NextFuelTime
    // and ignores the stored number.
    VehicleSaveData car(1, VehicleType::Car_001, 0, 1, 2, {}, true);
    const int full = car.GetVehicleData()->MaxFuel;
    const int interval = car.GetVehicleData()->GetVehicleClassData()->FuelRefillTimeMinutes;
    // While time is left, the missing units are the whole intervals left plus one: 0.5 gives 1 and
    // 1 gives 2. A time of 1000 intervals stops at an empty tank, and a time that is reached or
    // past means a full one.
    for (const auto [intervalsLeft, fuel] :
         {std::pair{0.5, full - 1}, {1, full - 2}, {1000, 0}, {0, full}, {-1, full}}) {
        car.NextFuelTime = now.AddMinutes(intervalsLeft * interval);
        EXPECT_EQ(car.GetFuel(now), fuel) << intervalsLeft;
        // The refill time counts whole units, so half an interval left still gives one full
        // interval.
        EXPECT_EQ(car.GetFuelRefillTimeByMissingFuel(now), (full - fuel) * interval);
    }
    // Without a refill the stored amount counts again, though NextFuelTime is still set.
    car.IsFuelRefilling = false;
    EXPECT_EQ(car.GetFuel(now), 2);
}

TEST_F(Rows, AnUpgradeMovesOnlyTheStatsThatFollowFromIt) {
    // Pointers to members let one loop raise each level by itself. The stats are listed in enum
    // order, because the loop below collects them in that order and the vectors are compared
    // element by element.
    const std::pair<int32_t VehicleSaveData::*, std::vector<StatType>> upgrades[] = {
        {&VehicleSaveData::PowerLvlIdx, {StatType::TopSpeed, StatType::Acceleration, StatType::POWER}},
        {&VehicleSaveData::HandlingLvlIdx, {StatType::Handling, StatType::Braking, StatType::HANDLING}},
        {&VehicleSaveData::ReactionLvlIdx, {StatType::RespawnTime, StatType::REACTION, StatType::GearSwitchSpeed}},
        {&VehicleSaveData::NitroLvlIdx, {StatType::MaxNitro, StatType::NitroPower, StatType::NITRO}},
    };
    const VehicleSaveData stock(1, VehicleType::Car_005);
    for (const auto& [level, expected] : upgrades) {
        VehicleSaveData tuned = stock;
        // Only this level differs from the stock car, so a stat that moves must depend on it.
        tuned.*level = 2;
        std::vector<StatType> moved;
        for (const StatType type : EnumValues<StatType>())
            if (tuned.GetStatData().GetValue(type) != stock.GetStatData().GetValue(type)) moved.push_back(type);
        EXPECT_EQ(moved, expected);
    }

    // Gives the place of a value within the range of its stat, so stats with different units can
    // be compared: 150 in a range from 100 to 200 gives 0.5.
    const auto along = [stats = stock.GetStatData()](StatType type) {
        const VehicleStatTypeData& range = *VehicleData::GetStatTypeData(type);
        return (stats.GetValue(type) - range.MinValue) / (range.MaxValue - range.MinValue);
    };
    // The summary stat must stand at the same share of its range as the stat it sums up; the
    // tolerance allows for float rounding.
    EXPECT_NEAR(along(StatType::TopSpeed), along(StatType::POWER), 1e-5);
    EXPECT_NEAR(along(StatType::RespawnTime), along(StatType::REACTION), 1e-5);
}

TEST_F(Rows, ACarWearsItsFittedItemsOrElseItsDefaults) {
    VehicleSaveData car(1, VehicleType::Car_001);
    const VehicleData& record = *car.GetVehicleData();
    const VehicleColorData& paint = VehicleItemData::GetData()->Colors.back();
    // Writes the id of the paint into the car's two item fields, from which GetColor then finds
    // it. No wheel is fitted, so GetWheel falls back to the default of the car's record.
    VehicleItemData::GetNewItemsId(VehicleItemType::Color, car.Items1, car.Items2, paint.Id);

    EXPECT_EQ(car.GetColor(), paint.Color);
    // Compares addresses: the result points into the game data and is not a copy.
    EXPECT_EQ(car.GetWheel(), &record.GetWheel(record.DefaultWheelId)->WheelPrefab);
    EXPECT_THAT(car.GetFirstAssets(), testing::IsSupersetOf({record.Vehicle_Ingame, paint.GUIIcon, *car.GetWheel()}));

    // The default colour is owned without any row. Another one becomes owned by being read, even
    // from an empty object, because a row from the server is itself the proof.
    EXPECT_TRUE(VehicleItemSaveData(1, car.Type, VehicleItemType::Color, record.DefaultColorId).IsOwned());
    const VehicleItemSaveData other(1, car.Type, VehicleItemType::Color, record.DefaultColorId + 1);
    EXPECT_FALSE(other.IsOwned());
    EXPECT_TRUE(Read("{}", other).IsOwned());
}

TEST_F(Rows, AChestIsReadyOnceItsTimerHasRun) {
    struct Case {
        ChestSlot Slot;
        ChestType Type;
        bool Started;
        int MinutesLeft;
        bool IsReady, IsOpening;
    };
    // An end time already past is not enough when the chest was never started. At exactly 0
    // minutes left it is still opening and turns ready only after that. An empty play slot is
    // neither, while a free slot is ready with no type and no start.
    for (const Case& c : {Case{ChestSlot::PlaySlot1, ChestType::Gold, false, -1, false, false},
                          {ChestSlot::PlaySlot4, ChestType::Gold, true, 0, false, true},
                          {ChestSlot::PlaySlot4, ChestType::Gold, true, -1, true, false},
                          {ChestSlot::PlaySlot2, ChestType::None, true, -1, false, false},
                          {ChestSlot::Free1, ChestType::None, false, -1, true, false}}) {
        const ChestSaveData chest(1, c.Slot, c.Type, c.Started, ArenaType::Arena1, 0, now.AddMinutes(c.MinutesLeft));
        EXPECT_EQ(chest.IsReadyToOpen(now), c.IsReady) << c.Slot << c.MinutesLeft;
        EXPECT_EQ(chest.IsOpeningInProgress(now), c.IsOpening) << c.Slot << c.MinutesLeft;
    }

    // IsShowed has no column of its own in these rows, so it must survive an update that leaves a
    // chest in the slot. Type 0 empties the slot and clears the mark, so the next chest counts as
    // not yet shown.
    ChestSaveData shown;
    shown.IsShowed = true;
    EXPECT_TRUE(Read(R"({"type":"2"})", shown).IsShowed);
    EXPECT_FALSE(Read(R"({"type":"0"})", shown).IsShowed);
}

TEST(BattlePassMarks, GrowToTheHighestLevelTaken) {
    BattlePassSaveData pass;
    // Marks are one character per level, counted from 0. Level 4 first pads the text to "00001";
    // level 1 then changes a character inside it and the length stays.
    pass.SetRewardedPaid(4);
    pass.SetRewardedPaid(1);
    EXPECT_EQ(pass.RewardedPaid, "01001");
    EXPECT_TRUE(pass.IsRewarded(4, true));
    // The free track has its own marks. Levels past the end of the text or below 0 read as not
    // taken and don't index into it.
    EXPECT_FALSE(pass.IsRewarded(4, false) || pass.IsRewarded(5, true) || pass.IsRewarded(-1, true));
}

TEST_F(Rows, AMissionIsClaimableFromItsTargetUntilItIsRewarded) {
    DailyMissionSaveData daily(1, DailyMissionData::GetActualSeed(now), 0);
    // One point below the target, then exactly on it: the target itself is enough.
    daily.Score = daily.GetMissionData()->TargetValue - 1;
    EXPECT_FALSE(daily.IsClaimable());
    ++daily.Score;
    EXPECT_TRUE(daily.IsClaimable());
    EXPECT_FLOAT_EQ(daily.GetProgress(), 1);
    daily.IsRewarded = true;
    EXPECT_FALSE(daily.IsClaimable());

    // Index 999 stands past the last mission, so there is no target to compare with. However high
    // the score, nothing can be claimed and the progress is 0.
    const auto finished = Read<VehicleMissionSaveData>(R"({"vehicleID":"1","index":"999","score":"99999"})");
    EXPECT_FALSE(finished.IsClaimable());
    EXPECT_EQ(finished.GetProgress(), 0);
}

TEST_F(Rows, ACarSeriesArenaShowsAFixedRewardUntilItsMissionsAreDone) {
    CarSeriesEventArenaSaveData arena(1, CarSeriesEventData::GetActualSeed(now), VehicleClassType::Class_C,
                                      ArenaType::Arena1);
    const UserInfoForReward player{.ArenaType = ArenaType::Arena1};
    arena.MissionIdx = CarSeriesArenaData::SlotCount - 1;
    EXPECT_EQ(arena.GetActualMission(now), arena.GetMissions(now).back());
    // The reward is the same an hour later, so what the player is shown is what the player gets.
    // value() also makes sure there is a reward, since two empty results would compare equal.
    EXPECT_EQ(arena.GetActualMissionReward(now, player).value(), arena.GetActualMissionReward(now + 1h, player));
    // One past the last slot means the arena is done, with neither mission nor reward.
    ++arena.MissionIdx;
    EXPECT_FALSE(arena.GetActualMission(now) || arena.GetActualMissionReward(now, player));
}

TEST(ClanName, NeedsSixToFourteenUnitsAndALetterBeforeItsLastDigits) {
    using enum ClanCreateError;
    // The length is not counted in UTF-8 bytes: eight accented letters and an x are 9 units but 17
    // bytes, and they pass. For the letter rule the digits at the end are skipped and the
    // character before them is checked: "Abcdef1" ends on f, "Abcde 12" on a space. "123" breaks
    // both rules, and the length error comes first.
    const std::pair<const char*, std::vector<ClanCreateError>> cases[] = {
        {"Abcde", {NameLength}},
        {"Abcdefghijklmno", {NameLength}},
        {"Abcdef1", {}},
        {"1 !bcdef", {}},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9x", {}},
        {"Abcdef!", {NameLetters}},
        {"Abcde 12", {NameLetters}},
        {"123", {NameLength, NameLetters}},
    };
    for (const auto& [name, errors] : cases) {
        ClanSaveData clan;
        clan.Name = name;
        EXPECT_EQ(clan.GetClanCreateErrors(), errors) << name;
    }
}

TEST_F(Rows, AClanRefusesForRoomThenForJoinTypeThenForTier) {
    using enum ClanSaveData::JoinResult;
    auto clan = Read<ClanSaveData>(R"({"minimumLeague":"3"})");
    EXPECT_EQ(clan.IsJoinAvailable(LeagueTier::Tier3), Success);
    EXPECT_EQ(clan.IsJoinAvailable(LeagueTier::Tier2), MinimumLeagueRequirement);
    // The tier stays too low from here on, so each new obstacle has to win over those already
    // there: the join type over the tier, then the full clan over both.
    clan.JoinType = ClanJoinType::inviteOnly;
    EXPECT_EQ(clan.IsJoinAvailable(LeagueTier::Tier2), NotOpened);
    clan.MemberCount = ClanData::GetData()->MaxMemberCount;
    EXPECT_EQ(clan.IsJoinAvailable(LeagueTier::Tier2), FullMember);
}

TEST_F(Rows, DropALinkOrAPathThatCouldLeadElsewhere) {
    // The scheme has to stand at the very start, in upper or lower case. Any other link is emptied
    // while the rest of the message is kept.
    for (const auto& [link, isKept] : {std::pair{"https://a.example/x", true},
                                       {"HTTP://a.example", true},
                                       {"file:///etc/passwd", false},
                                       {"--help https://a.example", false}})
        EXPECT_EQ(Read<MessageSaveData>(fmt::format(R"({{"link":"{}"}})", link)).Link, isKept ? link : "");

    // Only a relative path without steps upwards is kept. "%2e" is a percent-encoded dot, so the
    // third path means the same as the second once decoded, and a leading "//" would name another
    // host.
    for (const auto& [path, isKept] : {std::pair{"races/12/3.json", true},
                                       {"races/../x", false},
                                       {"races/%2e%2e/x", false},
                                       {"//evil.example/x", false},
                                       {"https://evil.example/x", false}})
        EXPECT_EQ(Read<RaceInfoSaveData>(fmt::format(R"({{"data":"{}"}})", path)).Data.has_value(), isKept) << path;
}

TEST_F(Rows, ARaceTimeIsInTenThousandthsAndIsNotKeptWhenMissing) {
    const auto racer = Read<RaceInfoSaveData>(R"({"time":"25000"})");
    // 25000 / 10000 = 2.5 seconds.
    EXPECT_EQ(racer.Time, 2.5f);
    // Unlike the columns that an update may leave out, an absent time resets the field, so an old
    // result can't pass for the new one.
    EXPECT_EQ(Read("{}", racer).Time, 0);
}

TEST_F(Rows, BotsDifferUntilTheListsRunOutAndFollowTheirSeed) {
    const auto& cars = GeneralData::GetData()->BotVehicles;
    const auto draw = [&] {
        // A new generator with the same seed for each draw, so that two draws can be compared. One
        // bot more than there are cars makes the list run out.
        SeededRandom random(5);
        return RaceInfoSaveData::GetRandomBots(random, static_cast<int>(cars.size()) + 1);
    };
    const auto bots = draw();
    const auto again = draw();
    std::vector<VehicleType> driven;
    for (size_t i = 0; i < cars.size(); ++i) {
        driven.push_back(bots[i]->VehicleType);
        EXPECT_EQ(bots[i]->ToRow().ToJsonObject(), again[i]->ToRow().ToJsonObject());
    }
    EXPECT_THAT(driven, testing::UnorderedElementsAreArray(cars));
    // With no unused car left, the extra bot drives the same car as the one before it.
    EXPECT_EQ(bots.back()->VehicleType, driven.back());
    EXPECT_NE(bots[0]->UserId, bots[1]->UserId);
}

TEST_F(Rows, DailyCountsAndTheMonthlyCardGoByTheServersDay) {
    const DateTime midnight = now.Date();
    for (const IAPData* offer : IAPData::GetDatas()) {
        ShopSaveData bought(1, offer->Type);
        bought.BuyCount = 3;
        // Bought a minute before midnight. One second before midnight the three purchases still
        // count; at midnight they lapse for offers with a daily limit, while the others keep their
        // total.
        bought.LastBuyDate = midnight - 1min;
        EXPECT_EQ(bought.GetBuyCount(midnight - 1s), 3);
        EXPECT_EQ(bought.GetBuyCount(midnight), offer->MaxBuyCountPerDay > 0 ? 0 : 3) << offer->Type;
    }

    MonthlyCardSaveData card;
    card.EndDate = midnight;
    EXPECT_FALSE(card.IsActive(now));
    // The day of EndDate itself isn't counted: ending today gives 0 - 1 = -1, ending in ten days
    // gives 9.
    EXPECT_EQ(card.GetRemainingDays(now), -1);
    card.EndDate = midnight.AddDays(10);
    EXPECT_TRUE(card.IsActive(now));
    EXPECT_EQ(card.GetRemainingDays(now), 9);
}

TEST(Ban, NeedsAUserAndEndsOnTime) {
    // Even a permanent ban has no effect in a row without a user id.
    EXPECT_FALSE(Read<BannedUsersSaveData>(R"({"isPermanent":"true"})").IsBannedNow(now));
    const auto ban = Read<BannedUsersSaveData>(fmt::format(R"({{"userID":"1","time":"{}"}})", now.ToString()));
    // The ban holds until just before its end time and is over at that very second.
    EXPECT_TRUE(ban.IsBannedNow(now - 1s));
    EXPECT_FALSE(ban.IsBannedNow(now));
    // The update keeps the user and the expired time; the permanent mark outweighs that time.
    EXPECT_TRUE(Read(R"({"isPermanent":"true"})", ban).IsBannedNow(now));
}

}  // namespace
}  // namespace vx
