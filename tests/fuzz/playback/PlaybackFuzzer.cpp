/// A recording is another player's bytes: whatever they are, they are refused or replay to finite values.

#include <cstdlib>

#include "data/shared/RacePlaybackData.h"
#include "race/playback/RacePlaybackPlayer.h"

namespace vx {
namespace {

void RequireFinite(Vec3 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) std::abort();
}

void Replay(const RacePlaybackData& recording) {
    auto player = RacePlaybackPlayer::Open(recording);
    if (!player) return;
    // Fine steps at first, then ever longer ones, far past the end of any race.
    for (float time = 0; time < 4000; time += 0.01f + time / 8) {
        RequireFinite(player->EvaluatePosition(time));
        RequireFinite(player->EvaluateRotation1(time));
        RequireFinite(player->EvaluateRotation2(time));
        player->EvaluateNitroState(time);
    }
}

/// The first two bytes count the position and rotation records, so that most inputs get past the test of sizes.
RacePlaybackData SplitIntoStreams(ByteView bytes) {
    const auto take = [&bytes](size_t count) {
        const ByteView taken = bytes.first(std::min(count, bytes.size()));
        bytes = bytes.subspan(taken.size());
        return Bytes(taken.begin(), taken.end());
    };
    Bytes counts = take(2);
    counts.resize(2);
    return {take(counts[0] % 8 * PositionRecord::Size), take(counts[1] % 4 * RotationRecord::Size), take(bytes.size())};
}

}  // namespace
}  // namespace vx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vx::ByteView bytes(data, size);
    if (const auto envelope = vx::RacePlaybackData::FromJSON(vx::AsText(bytes))) vx::Replay(*envelope);
    vx::Replay(vx::SplitIntoStreams(bytes));
    return 0;
}
