/// What the server takes of the end of a race: only what the game's own race could produce, and no more than it earns.
#include <gmock/gmock.h>
#include <bit>
#include <functional>
#include <random>

#include "backend/storage/Recordings.h"
#include "base/Archive.h"
#include "base/Json.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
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

/// A run down a lane of arena 1, as the race records it, sampled every `step` seconds.
struct Drive {
    // Report defaults to the same 81 seconds, so a plain Drive and a plain Report agree on the
    // finishing time. Change one and the other has to follow.
    float Seconds = 81;
    float Step = 0.2f;
    float From = 400;
    float To = 3501;
    int Lane = 0;

    // Moves at an even speed from From to To without leaving the middle of the lane. With the
    // defaults that is 3101 units in 81 seconds, about 38 a second.
    RacePlaybackData Record() const {
        const float lane = ArenaData::GetData(Arena)->LanesDatas.at(static_cast<size_t>(Lane)).PosX;
        RacePlaybackData run;
        // The clamp to Seconds makes the last step shorter where the steps do not fit, so the last
        // sample lies exactly at the finishing time and at To. It also makes the exact float
        // comparison below a sound way to end the loop.
        for (float time = 0;; time = std::min(time + Step, Seconds)) {
            PositionRecord{time, {lane, 0, From + (To - From) * time / Seconds}}.AppendTo(run.positionData);
            RotationRecord{time, {}, {}}.AppendTo(run.rotationData);
            if (time == Seconds) break;
        }
        // One nitro record at time 0 with state 0 covers the whole run.
        NitroRecord{0, 0}.AppendTo(run.nitroData);
        return run;
    }
    std::string Envelope() const { return RacePlaybackData::ToJSON(Record()); }
};

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
Bytes Noise(size_t size) {
    std::mt19937 random(7);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

// Overwrites four bytes in place, lowest byte first: 1.0f has the bits 0x3F800000 and is written
// as 00 00 80 3F. The stream must already hold offset + 4 bytes, as nothing is resized or checked
// here.
void PutFloat(Bytes& stream, size_t offset, float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (size_t byte = 0; byte < 4; ++byte) stream[offset + byte] = static_cast<uint8_t>(bits >> (8 * byte));
}

/// The run's positions, changed by `change` each, with the turns and nitro kept.
RacePlaybackData Changed(const RacePlaybackData& run, const std::function<void(PositionRecord&)>& change) {
    // The run must be readable: value() throws on a result without records, which fails the test
    // that called.
    const auto records = PlaybackRecords::Read(run).value();
    RacePlaybackData changed{.rotationData = run.rotationData, .nitroData = run.nitroData};
    // Each record is a copy, so the change does not touch the run passed in. Records are visited
    // in order, which lets a change count the samples it has seen.
    for (PositionRecord position : records.Positions) {
        change(position);
        position.AppendTo(changed.positionData);
    }
    return changed;
}

// Needs a run with at least one position, since back() is taken without a check.
float LastTime(const RacePlaybackData& run) {
    return PlaybackRecords::Read(run).value().Positions.back().Time;
}

class Results : public ServerTest {
protected:
    /// That place in arena 1, in the race handed out.
    static CmdParams Report(const test::HandedOutRace& race, std::string playback, float seconds = 81, int place = 1) {
        // The report is built without missions, and its entry 2, the playback, is then replaced by
        // the one to be judged. Place and seconds are claims, free to disagree with the playback.
        CmdParams report = test::RaceReport(Arena, place, Car, race, {}, seconds);
        report[2] = std::move(playback);
        return report;
    }
    static std::optional<int64_t> Recordings(const Path& database) {
        return Database(database).SelectNumber("SELECT count(*) FROM recordings");
    }
    /// The coins, trophies and fuel of the player, and its races.
    static auto Holdings(Installation& player) {
        // The coins come first, and a test below reads them by that position. Fuel is worked out
        // for the current time of Clock, so two results are comparable only if a refill has not
        // added fuel between them.
        return std::tuple(player.Held(Soft), player.Held(Trophies),
                          player.Me->GetVehicle(Car)->GetFuel(Clock::UtcNow()), player.User().PlayCount);
    }
    /// A refused end keeps what the start took and pays nothing; nothing is kept of it, and no later end of the race
    /// is heard, not even the one that would have been paid. Gives the answer's account of the rule that failed.
    std::string ExpectLost(Installation& player, const CmdParams& refused, const CmdParams& fair) {
        // Taken after the start, so the fee and fuel of the race are already gone from it. The
        // caller must have started the race, and both reports must belong to that race.
        const auto started = Holdings(player);
        const auto recordings = Recordings(DatabaseFile());
        const ServerResponse answer = player.Send(user_endGame, refused);
        EXPECT_EQ(answer.error, InvalidEndGameParam);
        EXPECT_THAT(answer.msg, testing::StartsWith("The result is refused: "));
        // Logs in again before comparing, so that the holdings compared are those that the player
        // has after a new login.
        player.LogIn();
        EXPECT_EQ(Holdings(player), started);
        EXPECT_EQ(Recordings(DatabaseFile()), recordings);
        // The refused report goes first and the fair one second, and both must fail: one refusal
        // has used up the race, whatever is sent afterwards.
        for (const CmdParams& later : {refused, fair})
            EXPECT_TRUE(LeavesNoTrace([&] { EXPECT_EQ(player.Send(user_endGame, later).error, InvalidEndGameParam); }));
        // A refused end does not count as a race lost in a low arena, so the entry fee cannot be
        // claimed back either.
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {Arena}).error, ArenaNotFound);
        player.LogIn();
        EXPECT_EQ(Holdings(player), started);
        ExpectBalancesEqualLedger();
        return answer.msg;
    }
};

TEST_F(Results, ARunThatTheRaceCannotMakeEarnsNothingAndIsNeverRaced) {
    // The three makers below return functions of the lane, because the lane is known only once the
    // server has handed out the race. This one records a plain drive in that lane and then damages
    // its streams.
    const auto changed = [](auto change) {
        return [=](int lane) {
            RacePlaybackData run = Drive{.Lane = lane}.Record();
            change(run);
            return RacePlaybackData::ToJSON(run);
        };
    };
    const auto drive = [](Drive how) {
        return [=](int lane) {
            // The captured drive is const inside the lambda, so the lane is set on a copy.
            Drive inLane = how;
            inLane.Lane = lane;
            return inLane.Envelope();
        };
    };
    // Ignores the lane, for playbacks that are refused before it could matter.
    const auto fixed = [](std::string playback) { return [=](int) { return playback; }; };
    // Each with the rule that refuses it, which the answer and the server's log name.
    struct Flaw {
        const char* Name;
        std::function<std::string(int)> Playback;
        const char* Rule;
        // The time claimed in the report, apart from the time at which the playback itself ends.
        float Seconds = 81;
    };
    // Offsets count in records of 16 bytes for a position (time, x, y, z) and 28 for a rotation.
    // So 20 is x of the second sample, and 200 * 16 + 12 is z of sample 200, which lies near 1931
    // after 40 seconds and jumps to 3000. The first case also ends at another time than claimed,
    // yet expects the rule about speed: that one has to be checked before the rule about the last
    // sample.
    const Flaw flaws[] = {
        {"a time of one tick", drive({}), "a time faster than the car can drive the track", 0.0001f},
        {"seven bytes", fixed("garbage"), "no recording"},
        {"noise in every stream", fixed(RacePlaybackData::ToJSON({Noise(1600), Noise(2800), Noise(500)})),
         "records that are not whole, sane and in order"},
        {"a megabyte of noise", fixed(RacePlaybackData::ToJSON({Noise(1 << 20), {}, {}})),
         "more samples than the race takes"},
        {"a position that is no number", changed([](auto& run) { PutFloat(run.positionData, 20, NAN); }),
         "records that are not whole, sane and in order"},
        {"a recording of another time", drive({}), "the last sample is not at the finish at the time", 70},
        {"a recording that stops short of the line", drive({.To = 3000}),
         "the last sample is not at the finish at the time"},
        {"a recording that starts past the grid", drive({.From = 1200}),
         "the first sample is not on the lane's place on the grid"},
        {"a time that the car cannot drive", drive({.Seconds = 25}), "a time faster than the car can drive the track",
         25},
        {"a jump ahead", changed([](auto& run) { PutFloat(run.positionData, 200 * 16 + 12, 3000); }),
         "a move that the car cannot make"},
        {"a sample 300 m up", changed([](auto& run) { PutFloat(run.positionData, 200 * 16 + 8, 300); }),
         "a sample off the road"},
        {"ten times the samples", drive({.Step = 0.02f}), "more samples than the race takes"},
        {"positions without their turns", changed([](auto& run) { run.rotationData.resize(28 * 10); }),
         "positions without their turns"},
        {"a nitro state that does not exist", changed([](auto& run) { run.nitroData[4] = 9; }),
         "a nitro state that the car does not have"}};

    Installation player = Newcomer(), other = Newcomer();
    // Every refused race keeps its entry fee, so the player needs coins enough for all the cases
    // and the paid race after them.
    Grant(player, {.Currencies = {{Soft, 10'000}}});
    for (const Flaw& flaw : flaws) {
        SCOPED_TRACE(flaw.Name);
        // Each start also takes fuel that a refused end does not return, so the tank is refilled
        // before every case.
        player.Do(user_vehicleEnergyRefillVideo, {Car});
        const test::HandedOutRace race = player.Start(Arena);
        // The server logs from threads of its own, which reach the terminal alone.
        testing::internal::CaptureStderr();
        // The lane of the race goes into both playbacks, so the fair report differs from the
        // refused one in nothing but the flaw being tried.
        EXPECT_THAT(ExpectLost(player, Report(race, flaw.Playback(race.Lane), flaw.Seconds),
                               Report(race, Drive{.Lane = race.Lane}.Envelope())),
                    testing::HasSubstr(flaw.Rule));
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::HasSubstr(fmt::format("account {} in Arena1 is refused, and the race lost: ", player.Id())));
    }

    // A race driven as the race drives is paid, and only that run is raced against.
    const int32_t coins = player.Held(Soft);
    const test::HandedOutRace race = player.Start(Arena);
    player.Do(user_endGame, Report(race, Drive{.Lane = race.Lane}.Envelope()));
    EXPECT_GT(player.Held(Soft), coins);
    // Exactly one recording: the refused runs before it have left none.
    ASSERT_EQ(Recordings(DatabaseFile()), 1);
    // Asked for by the second player, who meets the first one's run as that of an opponent. It is
    // fetched over the wire and compared with a drive made anew, which works because Drive gives
    // the same records each time.
    other.Do(user_getRaceInfos, {Arena, ""});
    for (const auto& opponent : other.Me->LastRaceInfos.Values())
        if (opponent->UserId == player.Id())
            EXPECT_EQ(RacePlaybackData::FromJSON(other.Wire.Get("/" + *opponent->Data).Body),
                      Drive{.Lane = race.Lane}.Record());
}

/// A run down the lane that swerves from side to side, as no other does.
RacePlaybackData Weaving(int lane, float seconds) {
    const float middle = ArenaData::GetData(Arena)->LanesDatas.at(static_cast<size_t>(lane)).PosX;
    const float from = 400, to = 3501;
    RacePlaybackData run;
    for (float time = 0;; time = std::min(time + 0.2f, seconds)) {
        const float z = from + (to - from) * time / seconds;
        // The sine is 0 at the start, so the first sample stays on the lane's place on the grid.
        // One full swerve takes 2π * 45, about 283 units, which makes some eleven over the track,
        // each 0.8 to either side.
        PositionRecord{time, {middle + 0.8f * std::sin((z - from) / 45), 0, z}}.AppendTo(run.positionData);
        RotationRecord{time, {}, {}}.AppendTo(run.rotationData);
        if (time == seconds) break;
    }
    NitroRecord{0, 0}.AppendTo(run.nitroData);
    return run;
}

/// Keeps the car on the road, as the race's check refuses a sample beyond its edges before it looks for a copy.
float OnRoad(float x) {
    // RoadWidth serves as the distance from x = 0 to either edge, not as the full width between
    // them.
    const float edge = WorldData::GetData(ArenaData::GetData(Arena)->WorldType)->RoadWidth;
    return std::clamp(x, -edge, edge);
}

/// Moves it across, from the middle of one lane to that of another, as far as the road goes.
RacePlaybackData Moved(const RacePlaybackData& run, int fromLane, int toLane) {
    const auto& lanes = ArenaData::GetData(Arena)->LanesDatas;
    // The shift is the same for every sample. With lanes at x = -1 and 2 it is 3, and a sample at
    // -0.5 lands on 2.5, unless OnRoad stops it at the edge.
    const float across = lanes.at(static_cast<size_t>(toLane)).PosX - lanes.at(static_cast<size_t>(fromLane)).PosX;
    return Changed(run, [=](PositionRecord& position) { position.Position.x = OnRoad(position.Position.x + across); });
}

TEST_F(Results, AnotherPlayersRunIsNotTakenAsOnesOwn) {
    Installation driver = Newcomer(), copier = Newcomer();
    const test::HandedOutRace driven = driver.Start(Arena);
    // The claimed 78 seconds must equal the length given to Weaving, or the run would be refused
    // for its time and not be there to copy.
    driver.Do(user_endGame, Report(driven, RacePlaybackData::ToJSON(Weaving(driven.Lane, 78)), 78));
    ASSERT_EQ(Recordings(DatabaseFile()), 1);

    // The copier meets the run, fetches it from the server and moves it into its own lane.
    const test::HandedOutRace race = copier.Start(Arena);
    const auto opponents = copier.Me->LastRaceInfos.Values();
    // Opponents can be made-up users as well, so the one with a real player behind it is picked
    // out. Its lane is needed below to work out the shift.
    const auto recorded = std::ranges::find_if(opponents, [&](const auto& opponent) { return !opponent->IsFakeUser; });
    ASSERT_NE(recorded, opponents.end());
    const auto fetched = RacePlaybackData::FromJSON(copier.Wire.Get("/" + *(*recorded)->Data).Body).value();
    ExpectLost(copier, Report(race, RacePlaybackData::ToJSON(Moved(fetched, (*recorded)->LaneIndex, race.Lane)), 78),
               Report(race, Drive{.Lane = race.Lane}.Envelope()));

    // The driver's own run stays the driver's own.
    const test::HandedOutRace again = driver.Start(Arena);
    // The same weave is sent a second time, in whatever lane the new race gives. Likeness to a
    // recording of the same player is no ground for refusal.
    EXPECT_EQ(driver.Send(user_endGame, Report(again, RacePlaybackData::ToJSON(Weaving(again.Lane, 78)), 78)).error,
              no_error);
}

class BakedResults : public Results {
protected:
    BakedResults() {
        // The content folder is changed first and the server restarted after it, so that the
        // server under test starts with the new folder.
        Files::SetContentFolder({});
        Restart();
    }

    /// The baked runs of arena 1 on that seed, by lane, the slowest first.
    static std::map<int32_t, std::vector<RecordedRun>> BakedOn(int32_t seed) {
        const Archive bundle(Files::ContentFolder() / "recordings.zip");
        std::map<int32_t, std::vector<RecordedRun>> lanes;
        for (const std::string& entry : bundle.Entries()) {
            // The archive holds both the playbacks and the lists that describe them; the lists are
            // the entries under index/.
            if (!entry.starts_with("index/")) continue;
            const JsonDocument index(bundle.ReadText(entry), entry);
            for (const RecordedRun& run : index.Root()["Runs"].As<std::vector<RecordedRun>>())
                if (run.Arena == Arena && run.Seed == seed) lanes[run.Lane].push_back(run);
        }
        // Sorting by descending time puts the slowest run at front(), which the tests take. A lane
        // without runs has no key in the map at all.
        for (auto& [lane, runs] : lanes) std::ranges::sort(runs, std::greater(), &RecordedRun::Time);
        return lanes;
    }
    // Path names an entry of the same archive, so the run must come from its index.
    static RacePlaybackData Playback(const RecordedRun& run) {
        const Archive bundle(Files::ContentFolder() / "recordings.zip");
        return RacePlaybackData::FromJSON(bundle.ReadText(run.Path)).value();
    }
};

TEST_F(BakedResults, ABakedRunIsNotTakenAsOnesOwnHoweverItIsChanged) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Soft, 10'000}}});
    const auto plainCopy = [](const RacePlaybackData& run, int, int) { return run; };
    struct Copy {
        const char* Name;
        // Gets the recorded run, the lane it was driven in and the lane of the race. Copies that
        // stay in their lane ignore both numbers.
        std::function<RacePlaybackData(const RacePlaybackData& run, int from, int to)> Make;
        bool IsFromNextLane = false;
    };
    const Copy copies[] = {
        {"replayed", plainCopy},
        {"moved to the next lane", Moved, true},
        {"retimed",
         [](const RacePlaybackData& run, int, int) {
             // All three streams are stretched by the same factor, which keeps positions, turns
             // and nitro in step. A run of 80 seconds becomes one of 84, and the report claims
             // that longer time.
             constexpr float Slower = 1.05f;
             const auto records = PlaybackRecords::Read(run).value();
             RacePlaybackData retimed;
             for (PositionRecord position : records.Positions)
                 (position.Time *= Slower, position).AppendTo(retimed.positionData);
             for (RotationRecord rotation : records.Rotations)
                 (rotation.Time *= Slower, rotation).AppendTo(retimed.rotationData);
             for (NitroRecord nitro : records.NitroStates) (nitro.Time *= Slower, nitro).AppendTo(retimed.nitroData);
             return retimed;
         }},
        {"nudged",
         [](const RacePlaybackData& run, int, int) {
             // All but the first, which stays where the grid put the car.
             int sample = 0;
             return Changed(run, [&](PositionRecord& position) {
                 // The counter is raised before the parity is read: the first sample is left
                 // alone, the second moves by -0.3, the third by +0.3, and so on in turn.
                 if (sample++ > 0) position.Position.x = OnRoad(position.Position.x + (sample % 2 ? 0.3f : -0.3f));
             });
         }},
        {"driven straight for the first third of the way, and copied from there on",
         [](const RacePlaybackData& run, int, int) {
             const auto positions = PlaybackRecords::Read(run).value().Positions;
             // The third is counted in samples: with 300 of them, the line is drawn at the z of
             // sample 100. Samples before it are put on the x of the first one, and the rest keep
             // the recorded path.
             const float from = positions[positions.size() / 3].Position.z, lane = positions.front().Position.x;
             return Changed(run, [&](PositionRecord& position) {
                 if (position.Position.z < from) position.Position.x = lane;
             });
         }},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.Name);
        player.Do(user_vehicleEnergyRefillVideo, {Car});
        const test::HandedOutRace race = player.Start(Arena);
        // Baked runs are chosen by the seed of this very race, so the copy comes from the same
        // traffic that the player was given.
        const auto baked = BakedOn(race.Seed);
        // Takes the lane below, or the one above for lane 0, so the neighbour always exists: lane
        // 2 copies from 1, and lane 0 from 1.
        const int from = copy.IsFromNextLane ? (race.Lane > 0 ? race.Lane - 1 : race.Lane + 1) : race.Lane;
        ASSERT_FALSE(baked.at(from).empty());
        const RacePlaybackData run = copy.Make(Playback(baked.at(from).front()), from, race.Lane);
        const float seconds = LastTime(run);
        // The place is worked out from the time, so that the claim itself agrees with the run.
        // Either wording is accepted, because an altered copy may be caught as a copy or as a run
        // that cannot be driven.
        EXPECT_THAT(
            ExpectLost(player, Report(race, RacePlaybackData::ToJSON(run), seconds, test::EarnedPlace(race, seconds)),
                       Report(race, Drive{.Lane = race.Lane}.Envelope())),
            testing::AnyOf(testing::HasSubstr("a copy of the recording"),
                           testing::HasSubstr("a recording that the race cannot make")));
    }
}

TEST_F(BakedResults, APlaceIsPaidAsItsTimeEarnsItAgainstTheRivalsHandedOut) {
    Installation player = Newcomer();
    const ArenaData& arena = *ArenaData::GetData(Arena);
    const test::HandedOutRace race = player.Start(Arena);
    // The claims below lean on three rivals with recorded times: behind all of them means fourth,
    // and ahead of all of them means first.
    ASSERT_EQ(race.RecordedSeconds.size(), 3u);
    const float slowest = std::ranges::max(race.RecordedSeconds), quickest = std::ranges::min(race.RecordedSeconds);

    // First place claimed behind every rival.
    const Drive behind{.Seconds = slowest + 5, .Lane = race.Lane};
    // Both reports carry the same drive and time and differ in the place alone, so it is the claim
    // of first place that gets the race refused.
    EXPECT_THAT(ExpectLost(player, Report(race, behind.Envelope(), behind.Seconds, 1),
                           Report(race, behind.Envelope(), behind.Seconds, 4)),
                testing::HasSubstr("behind 3 rivals that finished sooner"));

    // A run in another lane, or on other traffic, is not of this race.
    const auto started = [&] {
        player.Do(user_vehicleEnergyRefillVideo, {Car});
        return player.Start(Arena);
    };
    const test::HandedOutRace other = started();
    // The time would win, so a place too good for it cannot be the reason for the refusal. The
    // modulo takes lane 3 round to lane 0.
    CmdParams elsewhere =
        Report(other, Drive{.Seconds = quickest - 5, .Lane = (other.Lane + 1) % 4}.Envelope(), quickest - 5);
    // Entry 8 of a report is the lane. It is set to match the playback, so the report agrees with
    // itself and disagrees only with the race handed out.
    elsewhere[8] = (other.Lane + 1) % 4;
    ExpectLost(player, elsewhere, Report(other, Drive{.Lane = other.Lane}.Envelope(), quickest - 5));
    const test::HandedOutRace onOtherTraffic = started();
    CmdParams reseeded =
        Report(onOtherTraffic, Drive{.Seconds = quickest - 5, .Lane = onOtherTraffic.Lane}.Envelope(), quickest - 5);
    // Entry 5 is the seed, which decides the traffic. Lane, playback and time fit the race here.
    reseeded[5] = onOtherTraffic.Seed + 1;
    ExpectLost(player, reseeded, Report(onOtherTraffic, Drive{.Lane = onOtherTraffic.Lane}.Envelope(), quickest - 5));

    // A claim of a worse place than the time earns is paid the place that it earns.
    const test::HandedOutRace last = started();
    // Read after the start, so the fee is already paid and the difference below is the reward
    // alone.
    const int32_t coins = player.Held(Soft);
    player.Do(user_endGame,
              Report(last, Drive{.Seconds = std::ranges::min(last.RecordedSeconds) - 5, .Lane = last.Lane}.Envelope(),
                     std::ranges::min(last.RecordedSeconds) - 5, 4));
    // The claim was fourth, but five seconds ahead of the quickest rival earns the full reward of
    // first place and counts as a win.
    EXPECT_EQ(player.Held(Soft), coins + arena.GetRewardAmount());
    EXPECT_EQ(player.User().RacePos1, 1);
}

TEST_F(Results, TheFeeComesBackOnceAfterARaceLostInALowArena) {
    const ArenaType higher = ArenaType::Arena6;
    struct Case {
        ArenaType Arena;
        int Place;
        bool IsReturned;
    };
    // In arena 1 the fee returns for places 3 and 4 but not for 1 and 2. Place 4 in the higher
    // arena shows that a poor place is not enough by itself.
    for (const auto [arena, place, isReturned] : {Case{Arena, 1, false}, Case{Arena, 2, false}, Case{Arena, 3, true},
                                                  Case{Arena, 4, true}, Case{higher, 4, false}}) {
        SCOPED_TRACE(fmt::format("{}, place {}", arena, place));
        // A new player for each case keeps the races and refunds of one from affecting the next.
        Installation player = Newcomer();
        Grant(player, {.Currencies = {{Trophies, 700}}});
        const test::HandedOutRace race = player.Start(arena);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, ArenaNotFound) << "before the end";
        player.Do(user_endGame, test::RaceReport(arena, place, Car, race));
        // Read after the end has been paid, so any reward for the place is left out and the
        // difference is the returned fee alone.
        const int32_t coins = player.Held(Soft);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, isReturned ? no_error : ArenaNotFound);
        EXPECT_EQ(player.Held(Soft) - coins, isReturned ? ArenaData::GetData(arena)->GetEntryPriceAmount() : 0);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {arena}).error, ArenaNotFound) << "a second time";
    }
}

// A report of fourth place with no playback and no time, and with seed and lane at 0, tells the
// server that the race did not load. The other entries still come from the race, which ties it to
// the one handed out.
CmdParams HandBack(const test::HandedOutRace& race) {
    CmdParams handBack = test::RaceReport(Arena, 4, Car, race);
    handBack[2] = "";
    handBack[3] = RaceInfoSaveData::NoTime;
    handBack[5] = 0;
    handBack[8] = 0;
    return handBack;
}

TEST_F(Results, ARaceThatCouldNotBeLoadedGivesBackWhatItsStartTook) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Trophies, 40}}});

    // Once with a full tank, and once while the tank refills.
    for (const bool isRefilling : {false, true}) {
        if (isRefilling) {
            // Racing first uses fuel, so there is something to refill when the second pass begins.
            player.Race(Arena);
            player.Do(user_vehicleStartRefill, {Car});
        }
        // Unlike in ExpectLost, this is taken before the start: handing back has to restore the
        // fee, the fuel and the count of races played.
        const auto before = Holdings(player);
        const DateTime refilled = player.Me->GetVehicle(Car)->NextFuelTime;
        const test::HandedOutRace race = player.Start(Arena);
        player.Do(user_endGame, HandBack(race));
        EXPECT_EQ(Holdings(player), before) << "refilling: " << isRefilling;
        // The refill must also go on as if the start had not happened, with the next fuel due at
        // the same moment as before.
        EXPECT_EQ(player.Me->GetVehicle(Car)->NextFuelTime, refilled);
        EXPECT_EQ(player.Me->GetVehicle(Car)->IsRefilling(Clock::UtcNow()), isRefilling);

        // It counts as the race's end: nothing more comes of it.
        player.Do(user_endGame, HandBack(race));
        EXPECT_EQ(player.Held(Soft), std::get<0>(before));
        EXPECT_EQ(player.Send(user_endGame, test::RaceReport(Arena, 1, Car, race)).error, InvalidEndGameParam);
        EXPECT_EQ(player.Send(user_giveArenaEnterPriceBack, {Arena}).error, ArenaNotFound);
    }
    ExpectBalancesEqualLedger();
}

TEST_F(Results, ARaceIsHandedBackOnlyBeforeItCouldHaveBeenDriven) {
    Installation player = Newcomer();
    Grant(player, {.Currencies = {{Trophies, 40}}});
    const test::HandedOutRace race = player.Start(Arena);
    // After a minute the race might have been under way, so the hand-back is refused and the race
    // lost, including the win reported after it.
    Clock::Skip(1min);
    ExpectLost(player, HandBack(race), test::RaceReport(Arena, 1, Car, race));
}

/// A world saved by an earlier server keeps a ticket without its start or its field: it still ends, as a race against
/// three opponents who could have finished anywhere, or is handed back.
TEST_F(Results, ARaceStartedBeforeTheServerKeptItsFieldStillEnds) {
    Installation winner = Newcomer(), loader = Newcomer();
    const auto startEarlier = [&](Installation& player) {
        // Every call replaces the server, so a player whose connection was made before an earlier
        // call must connect again first.
        player.Wire.Connect(server->Address(), server->CertificateFile());
        const test::HandedOutRace race = player.Start(Arena);
        // The server is shut down before its database is edited, so that no running server holds
        // the old state of the account or writes it back over the change.
        server.reset();
        Database(DatabaseFile())
            .Execute("UPDATE accounts SET state = json_remove(state, '$.Race.Start', '$.Race.Field') WHERE id = ?",
                     {player.Id()});
        Restart();
        player.Wire.Connect(server->Address(), server->CertificateFile());
        player.LogIn();
        return race;
    };
    const test::HandedOutRace won = startEarlier(winner);
    const int32_t coins = winner.Held(Soft);
    winner.Do(user_endGame, test::RaceReport(Arena, 1, Car, won));
    EXPECT_EQ(winner.Held(Soft), coins + ArenaData::GetData(Arena)->GetRewardAmount());

    // The holdings are taken before startEarlier runs inside the next call, so the fee and fuel of
    // that start must come back for the two to be equal.
    const auto before = Holdings(loader);
    loader.Do(user_endGame, HandBack(startEarlier(loader)));
    EXPECT_EQ(Holdings(loader), before);
    ExpectBalancesEqualLedger();
}

TEST_F(Results, MissionScoresGoNoFurtherThanTheRaceCouldTake) {
    // The targets of 100000 lie far above what the checks below allow, so a low score must come
    // from the server's limit and not from a mission being complete.
    test::LoadDataBase(
        {{"balance/missions/dailymissions.json", "",
          R"([{"Tasks": {"NearMissXTrafficCars": [100000]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"]},
        {"Tasks": {"UseNitroForXSeconds": [100000]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"]},
        {"Tasks": {"RaceXTimes": [1]}, "Rewards1": ["1 Hard"], "Rewards2": ["1 Hard"], "IsReplaceMission": true}])"}});
    Restart();
    Installation player = Newcomer();
    const ServerMissionSaveDataList boast{
        {{MissionType::NearMissXTrafficCars, 1e9f}, {MissionType::UseNitroForXSeconds, 1e9f}}};
    player.Do(user_vehicleEnergyRefillVideo, {Car});
    const test::HandedOutRace race = player.Start(Arena);
    // The mission scores sent with the report claim a billion near misses and a billion seconds of
    // nitro.
    CmdParams report = test::RaceReport(Arena, 2, Car, race, boast);
    // Ten seconds of nitro in one go.
    report[2] = test::RecordedRun(Arena, 82, {{{MissionType::UseNitroForXSeconds, 10}}}, race.Lane);
    player.Do(user_endGame, report);

    const std::string today = DailyMissionData::GetActualSeed(Clock::UtcNow());
    // The index follows the order of the missions loaded above: 0 is the near misses and 1 is the
    // seconds of nitro.
    const auto score = [&](int index) { return player.Me->GetDailyMissionSaveData(today, index)->Score; };
    EXPECT_GT(score(0), 0);
    EXPECT_LT(score(0), 10'000) << "more than the traffic of the track";
    // The score follows the ten seconds of nitro in the recording, not the billion claimed, with
    // one second of leeway for how it is measured.
    EXPECT_NEAR(score(1), 10, 1);
}

}  // namespace
}  // namespace vx::backend
