/// A recorded sound, from an Ogg Vorbis file of one or two channels. A short clip is decoded when it is first heard; a
/// long one stays compressed and is decoded a little ahead of the audio thread while it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Object.h"
#include "engine/sound/mixer/SoundStream.h"

namespace vx {

struct AssetFile;

class SoundClip : public Object {
public:
    static constexpr std::string_view Extension = ".ogg";
    static Ref<SoundClip> Load(const AssetFile& file);

    /// Throws a FileError with the name for anything that cannot be played.
    SoundClip(std::string name, SharedBytes oggVorbis);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

    /// One playing from the start, for the mixer.
    std::shared_ptr<SoundStream> Open(bool loop);

private:
    std::string name;
    SharedBytes file;
    std::shared_ptr<const std::vector<struct PcmFrame>> decoded;
    int sampleRate = 0;
    size_t frameCount = 0;
    float length = 0;
};

}  // namespace vx
