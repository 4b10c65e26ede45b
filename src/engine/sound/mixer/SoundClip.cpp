/*
 * Turns Ogg Vorbis bytes into streams that the mixer can pull blocks from at any pitch. `Open`
 * picks between two kinds: one walks over frames that the clip decodes once and shares, the other
 * has a reader and a ring of its own. In that ring `Prepare` alone moves `written` and `Read`
 * alone moves `played`, so the two threads meet only in atomics. Both kinds leave the change of
 * rate to `Resample`.
 */
#include "engine/sound/mixer/SoundClip.h"

#include <algorithm>
#include <atomic>

#include "engine/assets/Bundle.h"
#include "engine/sound/mixer/VorbisReader.h"

namespace vx {
namespace {

constexpr float LongestDecodedSeconds = 5;

/// Plays frames at any speed, blending between neighbours. `frameAt` is asked only for indexes below `available`;
/// the result is false when those ran out.
template <class FrameAt>
bool Resample(std::span<float> block, double& position, double step, size_t available, FrameAt frameAt) {
    for (size_t i = 0; i + 1 < block.size(); i += SoundStream::Channels, position += step) {
        const auto index = static_cast<size_t>(position);
        // The last frame has no neighbour to blend with: of 3 frames, position 2 already ends it.
        // `position` stays there, so the next call can go on from the same place.
        if (index + 1 >= available) return false;
        const PcmFrame from = frameAt(index);
        const PcmFrame to = frameAt(index + 1);
        const auto share = static_cast<float>(position - static_cast<double>(index));
        // `ToPcm` scales by 32767 too, so this is -1 to 1 again. Position 2.25 takes 3/4 of frame
        // 2 and 1/4 of frame 3.
        const auto blend = [share](float a, float b) { return (a + (b - a) * share) / 32767; };
        block[i] = blend(from.Left, to.Left);
        block[i + 1] = blend(from.Right, to.Right);
    }
    return true;
}

class DecodedStream : public SoundStream {
public:
    DecodedStream(std::shared_ptr<const std::vector<PcmFrame>> frames, double speed, bool loop)
        : frames(std::move(frames)), speed(speed), loop(loop) {}

    bool Read(std::span<float> block, float pitch) override {
        const size_t count = frames->size();
        // A loop has no end to run into; the index wraps, so the last frame blends into the first.
        return Resample(block, position, speed * pitch, loop ? SIZE_MAX : count,
                        [&](size_t index) { return (*frames)[index % count]; });
    }

private:
    std::shared_ptr<const std::vector<PcmFrame>> frames;
    double speed;
    bool loop;
    double position = 0;
};

/// The main thread decodes into a ring, which is long enough to play on while a scene loads.
class CompressedStream : public SoundStream {
public:
    CompressedStream(const std::string& name, SharedBytes file, double speed, bool loop)
        : reader(name, std::move(file)), speed(speed), loop(loop) {}

    void Prepare() override {
        // Frames from `played` on may still be read, so writing stops one ring ahead of it. The
        // second limit spreads the decoding over several calls.
        const size_t goal = std::min(played + RingFrames, written + MostFramesAtOnce);
        while (!complete && written < goal) {
            const size_t start = written % RingFrames;
            // Ends at the edge of the ring, and the next round goes on at its start: with 262000
            // written, at most 144 frames fit first.
            const auto room = std::span(ring).subspan(start, std::min(goal - written, RingFrames - start));
            size_t count = reader.Read(room);
            // Still nothing after the rewind completes the stream, so a loop cannot spin here
            // forever.
            if (count == 0 && loop) {
                reader.Rewind();
                count = reader.Read(room);
            }
            written += count;
            complete = count == 0;
        }
    }

    bool Read(std::span<float> block, float pitch) override {
        // Taken before `written` is read, because only a stream that was complete by then has its
        // final count. Otherwise running out means that decoding is late: the rest of the block
        // stays silent and the stream lives on.
        const bool wasComplete = complete;
        const bool filled =
            Resample(block, position, speed * pitch, written, [&](size_t index) { return ring[index % RingFrames]; });
        played = static_cast<size_t>(position);
        return filled || !wasComplete;
    }

private:
    static constexpr size_t RingFrames = 1 << 18;
    static constexpr size_t MostFramesAtOnce = 1 << 14;

    VorbisReader reader;
    double speed;
    bool loop;
    std::vector<PcmFrame> ring = std::vector<PcmFrame>(RingFrames);
    std::atomic<size_t> written = 0;
    std::atomic<size_t> played = 0;
    std::atomic<bool> complete = false;
    double position = 0;
};

}  // namespace

Ref<SoundClip> SoundClip::Load(const AssetFile& file) {
    // Music is long and heard one piece at a time, so it is read where it lies.
    return MakeRef<SoundClip>(file.Path, file.Share());
}

SoundClip::SoundClip(std::string name, SharedBytes oggVorbis) : name(std::move(name)), file(std::move(oggVorbis)) {
    VorbisReader reader(this->name, file);
    sampleRate = reader.SampleRate();
    frameCount = reader.FrameCount();
    length = static_cast<float>(frameCount) / static_cast<float>(sampleRate);
}

std::shared_ptr<SoundStream> SoundClip::Open(bool loop) {
    const double speed = static_cast<double>(sampleRate) / SoundStream::SampleRate;
    // The limit is 240000 frames whatever the file's own rate: 5 seconds at 48000 Hz, about 5.4 at
    // 44100 Hz.
    if (static_cast<float>(frameCount) > LongestDecodedSeconds * SoundStream::SampleRate)
        return std::make_shared<CompressedStream>(name, file, speed, loop);
    if (!decoded) {
        std::vector<PcmFrame> frames(frameCount);
        VorbisReader(name, file).Read(frames);
        decoded = std::make_shared<const std::vector<PcmFrame>>(std::move(frames));
    }
    return std::make_shared<DecodedStream>(decoded, speed, loop);
}

}  // namespace vx
