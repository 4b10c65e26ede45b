/*
 * Checks the recording of a race and its playback. Small helpers pack records into byte streams,
 * the player is opened from the three streams for position, rotation and nitro, and is then asked
 * for values at chosen times, between the records as well as past the last one. Streams that break
 * the rules must be refused on opening, so evaluation can rely on finite numbers and ordered
 * times. The last test runs a real race and reads back what the recorder wrote.
 */
#include "race/playback/RacePlaybackPlayer.h"
#include "tests/race/RaceFixture.h"

namespace vx::test {
namespace {

template <class Record>
Bytes Stream(std::initializer_list<Record> records) {
    Bytes stream;
    for (const Record& record : records) record.AppendTo(stream);
    return stream;
}

RacePlaybackData Recording(std::initializer_list<PositionRecord> positions) {
    // No rotations but one nitro record: rotations may be missing, while a recording without nitro
    // is refused.
    return {Stream(positions), {}, Stream({NitroRecord{}})};
}

const RacePlaybackData Sound = Recording({{1, {0, 0, 100}}, {2, {4, 0, 140}}});

TEST(Playback, RecordsAreLittleEndianFloats) {
    // The float 1 is 3f800000 in hexadecimal, so its lowest byte comes first as 0000803f.
    EXPECT_EQ(ToHex(Stream({PositionRecord{1, {-2, 0, 0.5f}}})), "0000803f000000c0000000000000003f");
    EXPECT_EQ(ToHex(Stream({RotationRecord{1, {2, 0, 0}, {0, 0, 4}}})),
              "0000803f"
              "000000400000000000000000"
              "000000000000000000008040");
    EXPECT_EQ(ToHex(Stream({NitroRecord{3, 2}})), "0000404002");
}

TEST(Playback, PositionsAreInterpolatedThenRollOnToACreep) {
    auto player = RacePlaybackPlayer::Open(Sound).value();
    // Before the first record the position stands still. The last recorded second covers 40 m.
    // After it come 6 m and then 4.5 m in steps of 0.2 s, slowing to the 7.5 m a second checked
    // below.
    for (auto [time, z] : {std::pair{0.0f, 100.0f}, {1.5f, 120}, {2, 140}, {2.2f, 146}, {2.4f, 150.5f}})
        EXPECT_NEAR(player.EvaluatePosition(time).z, z, 1e-3f) << time;
    const Vec3 later = player.EvaluatePosition(20);
    // Only z rolls on. The sideways movement from 0 to 4 stops with the last record.
    EXPECT_EQ(later.x, 4);
    EXPECT_NEAR(player.EvaluatePosition(21).z - later.z, 7.5f, 0.01f);
}

TEST(Playback, LastTwoRecordsOfOneTimeOrNearlySoStayFinite) {
    auto same = RacePlaybackPlayer::Open(Recording({{0, {0, 0, 100}}, {1, {0, 0, 140}}, {1, {0, 0, 140}}})).value();
    // Two records of one time give no speed to go on, so only the creep is left: 0.2 × 7.5 = 1.5
    // m.
    EXPECT_NEAR(same.EvaluatePosition(1.2f).z, 141.5f, 1e-3f);
    // Two million metres in 1e-44 s would overflow to an infinite speed.
    auto near = RacePlaybackPlayer::Open(Recording({{0, {0, 0, -1e6f}}, {1e-44f, {0, 0, 1e6f}}})).value();
    EXPECT_TRUE(std::isfinite(near.EvaluatePosition(60).z));
}

TEST(Playback, RotationsTakeTheShortWayAndNitroChangesAfterItsTime) {
    auto player =
        RacePlaybackPlayer::Open({Sound.positionData,
                                  Stream({RotationRecord{1, {0, 350, 0}, {0, 0, 10}}, {2, {0, 10, 0}, {0, 0, 350}}}),
                                  Stream({NitroRecord{1, 2}, {3, 1}})})
            .value();
    // From 350 to 10 degrees the short way passes 0, where plain interpolation would give 180.
    EXPECT_EQ(Repeat(player.EvaluateRotation1(1.5f).y, 360), 0);
    // From 10 to 350 is a turn of -20, and three quarters of it lead to -5.
    EXPECT_EQ(player.EvaluateRotation2(1.75f).z, -5);
    EXPECT_EQ(player.EvaluateRotation1(9).y, 10);
    // The first record holds at its own time 1 already, while at 3 the state is still 2 and
    // changes only after that.
    for (auto [time, state] : {std::pair{0.5f, 0}, {1, 2}, {3, 2}, {3.01f, 1}, {99, 1}})
        EXPECT_EQ(player.EvaluateNitroState(time), state) << time;
}

TEST(Playback, UnsoundRecordingsAreRefused) {
    // Each case breaks one rule. A position takes 16 bytes, a rotation 28 and a nitro record 5, so
    // 40 and 27 bytes end in the middle of a record. In the absurd case both values are finite,
    // but their difference overflows a float.
    const std::pair<const char*, RacePlaybackData> cases[] = {
        {"empty", {}},
        {"one position", Recording({{0, {}}})},
        {"cut position", {Bytes(40), {}, Bytes(5)}},
        {"cut rotation", {Sound.positionData, Bytes(27), Bytes(5)}},
        {"no nitro", {Sound.positionData, {}, {}}},
        {"time runs backwards", Recording({{2, {}}, {1, {}}})},
        {"negative time", Recording({{-1e30f, {}}, {1, {}}})},
        {"endless time", Recording({{0, {}}, {Infinity, {}}})},
        {"position is no number", Recording({{0, {}}, {1, {NAN, 0, 0}}})},
        {"absurd position", Recording({{0, {0, 0, -3e38f}}, {1, {0, 0, 3e38f}}})},
        {"endless angle", {Sound.positionData, Stream({RotationRecord{0, {}, {0, Infinity, 0}}}), Bytes(5)}},
        {"nitro time is no number", {Sound.positionData, {}, Stream({NitroRecord{NAN, 1}})}},
    };
    for (const auto& [name, recording] : cases) EXPECT_FALSE(RacePlaybackPlayer::Open(recording)) << name;
}

using Recorder = RaceTest;

TEST_F(Recorder, SamplesTwiceAsOftenInACrashAndTwiceAtItsEnd) {
    setup.Countdown = 1;
    Start();
    const auto run = [&](int steps) {
        for (; steps > 0; --steps) race->Step(0.125f);
    };
    run(4);
    GameLogicManager::Crash.Raise(Car(), true, {});
    run(2);
    GameLogicManager::Crash.Raise(Car(), false, {});
    run(1);
    GameLogicManager::VehicleFinish(true, -1, true);
    run(4);

    const RacePlaybackData& recorded = Player().GetPlaybackRecorder().GetRecordedData();
    std::vector<float> eighths;
    for (size_t index = 0; index < recorded.positionData.size() / PositionRecord::Size; ++index)
        eighths.push_back(PositionRecord::Read(recorded.positionData, index).Time * 8);
    // In steps of an eighth of a second: every second step while driving (1, 3), every step in the
    // crash (5, 6), two more when it ends (6, 6), then 7. The four steps after the finish add
    // nothing.
    EXPECT_THAT(eighths, testing::ElementsAre(1, 3, 5, 6, 6, 6, 7));
    EXPECT_EQ(recorded.rotationData.size(), eighths.size() * RotationRecord::Size);
    EXPECT_EQ(recorded.nitroData.size(), NitroRecord::Size);
}

}  // namespace
}  // namespace vx::test
