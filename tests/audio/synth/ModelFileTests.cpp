/*
 * Reads a real engine model from the game's resources, overwrites single values at known offsets
 * and checks what ReadModelFile makes of the result. The fixture is built anew for each test, so
 * changes to the bytes do not carry over. The grain lookup is tested on the synthetic SineModel
 * instead, where each grain's frequency is known.
 */
#include <cstring>

#include "base/Archive.h"
#include "tests/audio/synth/SineModel.h"
#include "tests/support/TestSupport.h"

namespace vx::ZQ_EngineSound {
namespace {

class ModelFile : public testing::Test {
protected:
    // Copies the bytes in the machine's own order, which works at offsets that are not aligned.
    int32_t At(size_t offset) const {
        int32_t value = 0;
        std::memcpy(&value, &file.at(offset), sizeof value);
        return value;
    }
    static void Put(Bytes& bytes, size_t offset, int32_t value) {
        std::memcpy(&bytes.at(offset), &value, sizeof value);
    }
    static int32_t Bits(float value) { return std::bit_cast<int32_t>(value); }

    Bytes file = Archive(Files::ContentFolder() / "resources.zip").ReadBytes("engines/six.bin");
};

TEST_F(ModelFile, ReadsFieldsFromTheirPlacesAndNeedsOnlyTheAccelerationRamp) {
    // Each of these fields gets its own offset as its value, so a field read from the wrong place
    // shows up as the wrong number.
    for (size_t offset : {48, 116, 188, 240}) Put(file, offset, Bits(static_cast<float>(offset)));
    for (size_t offset : {0, 8, 244}) Put(file, offset, -1);
    // The places of the deceleration ramp and the idle loop; zero means that the model has none.
    for (size_t offset : {252, 256}) Put(file, offset, 0);
    file[264] = 7;

    const auto model = ReadModelFile(file);
    EXPECT_EQ(model.mVehiclePhysicsControlData.GearRatios[4], 48);
    EXPECT_EQ(model.mEngineSimulationControlData.ClutchRPMMergeTime, 116);
    EXPECT_EQ(model.mModelControlData.CombFilterOctave, 188);
    EXPECT_EQ(model.mModelControlData.IdleRampIn, 240);
    EXPECT_TRUE(model.pad1);
    EXPECT_FALSE(model.DecelRamp || model.IdleSampleFile);
}

TEST_F(ModelFile, RefusesWhatTheSynthesiserCouldNotPlayAndSaysWhy) {
    // The header holds offsets to the ramp and the idle loop, and the ramp holds those of its
    // grain table and samples, so the rows below can reach into the nested parts.
    const int ramp = At(248), grains = At(ramp + 112), samples = At(ramp + 116), idle = At(256);
    // Each row spoils one value and names a part of the message it must cause. A count of
    // INT32_MAX has to fail as missing data, not overflow. 35 bytes are one frame of 34 and a
    // stray byte, and 89 << 8 puts 89 in the second preamble byte of the first frame.
    const std::vector<std::tuple<int, int32_t, std::string>> cases{
        {248, 0, "no acceleration ramp"},
        {252, static_cast<int32_t>(file.size()) - 20, "data ends"},
        {148, 41, "CrossfadeDuration is 41"},
        {ramp + 68, 0, "CrossfadeDuration is 0"},
        {152, 2, "RandomizationType"},
        {152, 3, "RandomizationType"},
        {136, -1, "GrainWidth"},
        {140, 0, "RPMSmoothness"},
        {124, Bits(NAN), "volume"},
        {56, Bits(INFINITY), "shift or clutch"},
        {ramp + 16, 7, "NumberOfGrains is 7"},
        {ramp + 16, INT32_MAX, "data ends"},
        {ramp + 24, 0, "MinFrequency"},
        {ramp + 28, Bits(2000), "MaxFrequency"},
        {grains + 12, 9, "out of place"},
        {grains + 16, Bits(500), "order"},
        {grains + 20, Bits(1e7f), "out of place"},
        {samples + 12, INT32_MAX, "claims"},
        {samples + 16, 0, "no samples"},
        {samples + 16, 35, "cut short"},
        {At(samples + 20), 89 << 8, "step index 89"},
        {idle + 12, 1, "idle loop is too short"},
    };
    for (const auto& [offset, value, reason] : cases) {
        // Starts from the intact file each time, so only this row's value can be the cause.
        Bytes damaged = file;
        Put(damaged, offset, value);
        EXPECT_THAT([&] { ReadModelFile(damaged); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

TEST(GrainLookup, FindsTheGrainAtOrBelowAFrequencyAndLeavesRoomForTheWalk) {
    const auto model = SineModel();
    // Accelerating grains are at 100 + 10 * i Hz, decelerating ones at 400 - 10 * i, so 209 finds
    // the 200 Hz grains, 10 and 20. With a walk of 2 each way the results stay from 3 to 28 of 31
    // grains, which leaves one more below the walk.
    for (auto [frequency, accel, decel] : {std::array{0, 3, 28}, {200, 10, 20}, {209, 10, 20}, {9000, 28, 3}}) {
        EXPECT_EQ(model.AccelRamp.BinarySearchForGrainAccel(frequency, 2).Index, accel) << frequency;
        EXPECT_EQ(model.DecelRamp->BinarySearchForGrainDecel(frequency, 2).Index, decel) << frequency;
    }
}

}  // namespace
}  // namespace vx::ZQ_EngineSound
