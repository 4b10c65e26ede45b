/// An engine-sound model file as an asset. It is only decoded, and so only found faulty, when an engine is loaded
/// while the mixer is open.
#pragma once

#include "engine/assets/Bundle.h"

namespace vx {

struct EngineSoundFile : Object {
    static constexpr std::string_view Extension = ".bin";
    static Ref<EngineSoundFile> Load(const AssetFile& file) {
        return MakeRef<EngineSoundFile>(file.Name(), ToBytes(file.Read()));
    }

    EngineSoundFile(std::string name, Bytes data) : Name(std::move(name)), Data(std::move(data)) {}

    std::string Name;
    Bytes Data;
};

}  // namespace vx
