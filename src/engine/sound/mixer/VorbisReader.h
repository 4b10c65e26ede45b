/// Decodes an Ogg Vorbis file that lies in memory.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>
#include <string>

#include "base/Bytes.h"

namespace vx {

struct PcmFrame {
    int16_t Left = 0;
    int16_t Right = 0;
};

class VorbisReader {
public:
    /// Throws a FileError with the name unless the file is one stream of one or two channels.
    VorbisReader(const std::string& name, SharedBytes file);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    int SampleRate() const { return static_cast<int>(vorbis.vi->rate); }
    size_t FrameCount() { return static_cast<size_t>(ov_pcm_total(&vorbis, -1)); }

    /// How many frames it filled: fewer than all only at the end, or at damage.
    size_t Read(std::span<PcmFrame> frames);
    void Rewind();

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* reader);
    static int Seek(void* reader, ogg_int64_t offset, int origin);
    static long Tell(void* reader);

    SharedBytes file;
    size_t position = 0;
    OggVorbis_File vorbis{};
};

}  // namespace vx
