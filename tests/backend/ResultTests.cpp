/// What the server takes of the end of a race: only what the game's own race could produce, and no more than it earns.
#include <bit>
#include <random>

#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/missions/MissionDifficultyData.h"
#include "data/shared/PlaybackRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "tests/backend/ServerTest.h"

namespace vx::backend {
namespace {

using enum CurrencyType;
using enum ServerCmd;
using enum ServerError;

constexpr VehicleType Car = Installation::Car;
constexpr ArenaType Arena = ArenaType::Arena1;

/// A run down the first lane of arena 1, as the race records it, sampled every `step` seconds.
struct Drive {
    float Seconds = 81;
    float Step = 0.2f;
    float From = 400;
    float To = 3501;

    RacePlaybackData Record() const {
        const float lane = ArenaData::GetData(Arena)->LanesDatas.at(0).PosX;
        RacePlaybackData run;
        for (float time = 0;; time = std::min(time + Step, Seconds)) {
            PositionRecord{time, {lane, 0, From + (To - From) * time / Seconds}}.AppendTo(run.positionData);
            RotationRecord{time, {}, {}}.AppendTo(run.rotationData);
            if (time == Seconds) break;
        }
        NitroRecord{0, 0}.AppendTo(run.nitroData);
        return run;
    }
    std::string Envelope() const { return RacePlaybackData::ToJSON(Record()); }
};

Bytes Noise(size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

void PutFloat(Bytes& stream, size_t offset, float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (size_t byte = 0; byte < 4; ++byte) stream[offset + byte] = static_cast<uint8_t>(bits >> (8 * byte));
}

class Results : public ServerTest {
protected:
    /// First place in arena 1.
    static CmdParams Report(std::string playback, float seconds = 81) {
        CmdParams report = test::RaceReport(Arena, 1, Car, {}, seconds);
        report[2] = std::move(playback);
        return report;
    }
    static std::optional<int64_t> Recordings(const Path& database) {
        return Database(database).SelectNumber("SELECT count(*) FROM recordings");
    }
};

TEST_F(Results, ARunThatTheRaceCannotMakeEarnsNothingAndIsNeverRaced) {
    const auto changed = [](auto change) {
        RacePlaybackData run = Drive().Record();
        change(run);
        return RacePlaybackData::ToJSON(run);
    };
    // Each with the rule that refuses it, which the server's log names.
    const std::tuple<const char*, CmdParams, const char*> flaws[] = {
        {"a time of one tick",
         [] {
             CmdParams report = Report(Drive().Envelope());
             report[3] = 1;
             return report;
         }(),
         "a time faster than the car can drive the track"},
        {"seven bytes", Report("garbage"), "no recording"},
        {"noise in every stream", Report(RacePlaybackData::ToJSON({Noise(1600), Noise(2800), Noise(500)})),
         "records that are not whole, sane and in order"},
        {"a megabyte of noise", Report(RacePlaybackData::ToJSON({Noise(1 << 20), {}, {}})),
         "more samples than the race takes"},
        {"a position that is no number", Report(changed([](auto& run) { PutFloat(run.positionData, 20, NAN); })),
         "records that are not whole, sane and in order"},
        {"a recording of another time", Report(Drive().Envelope(), 70),
         "the last sample is not at the finish at the time"},
        {"a recording that stops short of the line", Report(Drive{.To = 3000}.Envelope()),
         "the last sample is not at the finish at the time"},
        {"a recording that starts past the grid", Report(Drive{.From = 1200}.Envelope()),
         "the first sample is not on the lane's place on the grid"},
        {"a time that the car cannot drive", Report(Drive{.Seconds = 25}.Envelope(), 25),
         "a time faster than the car can drive the track"},
        {"a jump ahead", Report(changed([](auto& run) { PutFloat(run.positionData, 200 * 16 + 12, 3000); })),
         "a move that the car cannot make"},
        {"a sample 300 m up", Report(changed([](auto& run) { PutFloat(run.positionData, 200 * 16 + 8, 300); })),
         "a sample off the road"},
        {"ten times the samples", Report(Drive{.Step = 0.02f}.Envelope()), "more samples than the race takes"},
        {"positions without their turns", Report(changed([](auto& run) { run.rotationData.resize(28 * 10); })),
         "positions without their turns"},
        {"a nitro state that does not exist", Report(changed([](auto& run) { run.nitroData[4] = 9; })),
         "a nitro state that the car does not have"}};

    Installation player = Newcomer(), other = Newcomer();
    player.Do(user_startGame, {Arena, Car, false});
    const int32_t coins = player.Held(Soft), trophies = player.Held(Trophies);
    for (const auto& [flaw, report, rule] : flaws) {
        // The server logs from threads of its own, which reach the terminal alone.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(LeavesNoTrace([&] { EXPECT_EQ(player.Send(user_endGame, report).error, InvalidEndGameParam); }))
            << flaw;
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::HasSubstr(fmt::format("Refused the end of a race in Arena1 by {}: {}\n", player.Id(), rule)))
            << flaw;
    }
    EXPECT_EQ(std::pair(player.Held(Soft), player.Held(Trophies)), std::pair(coins, trophies));
    EXPECT_EQ(Recordings(DatabaseFile()), 0);
    EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {Arena}).error, ArenaNotFound);

    // The race itself still ends as it was driven, and only that run is raced against.
    player.Do(user_endGame, Report(Drive().Envelope()));
    EXPECT_GT(player.Held(Soft), coins);
    ASSERT_EQ(Recordings(DatabaseFile()), 1);
    other.Do(user_getRaceInfos, {Arena, ""});
    for (const auto& opponent : other.Me->LastRaceInfos.Values())
        if (opponent->UserId == player.Id())
            EXPECT_EQ(RacePlaybackData::FromJSON(other.Wire.Get("/" + *opponent->Data).Body), Drive().Record());
}

TEST_F(Results, TheFeeComesBackOnceAfterARaceLostInALowArena) {
    const ArenaType higher = ArenaType::Arena6;
    struct Case {
        ArenaType Arena;
        int Place;
        bool IsReturned;
    };
    for (const auto [arena, place, isReturned] : {Case{Arena, 1, false}, Case{Arena, 2, false}, Case{Arena, 3, true},
                                                  Case{Arena, 4, true}, Case{higher, 4, false}}) {
        SCOPED_TRACE(fmt::format("{}, place {}", arena, place));
        Installation player = Newcomer();
        Grant(player, {.Currencies = {{Trophies, 700}}});
        player.Do(user_startGame, {arena, Car, false});
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, ArenaNotFound) << "before the end";
        player.Do(user_endGame, test::RaceReport(arena, place, Car));
        const int32_t coins = player.Held(Soft);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, isReturned ? no_error : ArenaNotFound);
        EXPECT_EQ(player.Held(Soft) - coins, isReturned ? ArenaData::GetData(arena)->GetEntryPriceAmount() : 0);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, ArenaNotFound) << "a second time";
    }
}

TEST_F(Results, ARaceThatCouldNotBeLoadedGivesBackWhatItsStartTook) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Trophies, 40}}});
    CmdParams handBack = test::RaceReport(Arena, 4, Car);
    handBack[2] = "";
    handBack[3] = RaceInfoSaveData::NoTime;

    // Once with a full tank, and once while the tank refills.
    for (const bool isRefilling : {false, true}) {
        if (isRefilling) {
            player.Race(Arena);
            player.Do(user_vehicleStartRefill, {Car});
        }
        const auto before = std::tuple(player.Held(Soft), player.Held(Trophies), player.User().PlayCount,
                                       player.Me->GetVehicle(Car)->GetFuel(Clock::UtcNow()));
        const DateTime refilled = player.Me->GetVehicle(Car)->NextFuelTime;
        player.Do(user_startGame, {Arena, Car, false});
        player.Do(user_endGame, handBack);
        EXPECT_EQ(std::tuple(player.Held(Soft), player.Held(Trophies), player.User().PlayCount,
                             player.Me->GetVehicle(Car)->GetFuel(Clock::UtcNow())),
                  before)
            << "refilling: " << isRefilling;
        EXPECT_EQ(player.Me->GetVehicle(Car)->NextFuelTime, refilled);
        EXPECT_EQ(player.Me->GetVehicle(Car)->IsRefilling(Clock::UtcNow()), isRefilling);

        // It counts as the race's end: nothing more comes of it.
        player.Do(user_endGame, handBack);
        EXPECT_EQ(player.Held(Soft), std::get<0>(before));
        EXPECT_EQ(player.Send(user_endGame, test::RaceReport(Arena, 1, Car)).error, InvalidEndGameParam);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {Arena}).error, ArenaNotFound);
    }
    ExpectBalancesEqualLedger();
}

TEST_F(Results, MissionScoresGoNoFurtherThanTheRaceCouldTake) {
    test::LoadDataBase(
        {{"balance/missions/dailymissions.json", "",
          R"([{"Tasks": {"NearMissXTrafficCars": [100000]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"]},
        {"Tasks": {"UseNitroForXSeconds": [100000]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"]},
        {"Tasks": {"RaceXTimes": [1]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"], "IsReplaceMission": true}])"}});
    Restart();
    Installation player = Newcomer();
    const ServerMissionSaveDataList boast{
        {{MissionType::NearMissXTrafficCars, 1e9f}, {MissionType::UseNitroForXSeconds, 1e9f}}};
    CmdParams report = test::RaceReport(Arena, 2, Car, boast);
    // Ten seconds of nitro in one go.
    report[2] = test::RecordedRun(Arena, 82, {{{MissionType::UseNitroForXSeconds, 10}}});
    player.Do(user_vehicleEnergyRefillVideo, {Car});
    player.Do(user_startGame, {Arena, Car, false});
    player.Do(user_endGame, report);

    const std::string today = DailyMissionData::GetActualSeed(Clock::UtcNow());
    const auto score = [&](int index) { return player.Me->GetDailyMissionSaveData(today, index)->Score; };
    EXPECT_GT(score(0), 0);
    EXPECT_LT(score(0), 10'000) << "more than the traffic of the track";
    EXPECT_NEAR(score(1), 10, 1);
}

}  // namespace
}  // namespace vx::backend
