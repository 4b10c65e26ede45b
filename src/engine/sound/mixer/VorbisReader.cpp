/*
 * Lets vorbisfile read from shared bytes through callbacks and turns its float output into 16-bit
 * stereo frames. The callbacks get the reader itself as their source and keep their place in
 * `position`, so the object must stay at one address while it is open.
 */
#include "engine/sound/mixer/VorbisReader.h"

#include <algorithm>
#include <cstdio>

#include "base/Files.h"

namespace vx {
namespace {

int16_t ToPcm(float sample) {
    // Symmetric, so -32768 does not occur; the order of the tests sends NaN to -32767 as well.
    return static_cast<int16_t>(sample > -1 ? std::min(sample, 1.0f) * 32767 : -32767);
}

}  // namespace

VorbisReader::VorbisReader(const std::string& name, SharedBytes file) : file(std::move(file)) {
    if (ov_open_callbacks(this, &vorbis, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0)
        throw FileError(name, "is not an Ogg Vorbis file");
    if (ov_streams(&vorbis) != 1 || vorbis.vi->channels > 2 || ov_pcm_total(&vorbis, -1) <= 0) {
        // The destructor does not run for a constructor that throws, so the opened decoder is
        // released here.
        ov_clear(&vorbis);
        throw FileError(name, "must hold one sound of one or two channels");
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(&vorbis);
}

size_t VorbisReader::Read(std::span<PcmFrame> frames) {
    size_t done = 0;
    while (done < frames.size()) {
        float** channels = nullptr;
        // One call may return far fewer frames than asked for, hence the loop; zero is the end and
        // a negative count an error.
        const long count = ov_read_float(&vorbis, &channels, static_cast<int>(frames.size() - done), nullptr);
        if (count <= 0) break;
        // With one channel this is channel 0 again, so mono is heard on both sides.
        const float* right = channels[vorbis.vi->channels - 1];
        for (long i = 0; i < count; ++i) frames[done++] = {ToPcm(channels[0][i]), ToPcm(right[i])};
    }
    return done;
}

void VorbisReader::Rewind() {
    ov_pcm_seek(&vorbis, 0);
}

size_t VorbisReader::ReadBytes(void* target, size_t size, size_t count, void* reader) {
    auto& self = *static_cast<VorbisReader*>(reader);
    count = std::min(count, (self.file.View.size() - self.position) / size);
    std::copy_n(self.file.View.data() + self.position, count * size, static_cast<uint8_t*>(target));
    self.position += count * size;
    return count;
}

int VorbisReader::Seek(void* reader, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<VorbisReader*>(reader);
    const size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.position : self.file.View.size();
    // A negative offset wraps, and the sum wraps back: 30 before the end of 100 bytes gives 70. A
    // target before the start stays huge and is refused below, with `position` unchanged.
    const size_t target = base + static_cast<size_t>(offset);
    if (target > self.file.View.size()) return -1;
    self.position = target;
    return 0;
}

long VorbisReader::Tell(void* reader) {
    return static_cast<long>(static_cast<VorbisReader*>(reader)->position);
}

}  // namespace vx
