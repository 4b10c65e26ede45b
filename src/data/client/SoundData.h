/// The asset behind each named sound effect.
#pragma once

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/client/SoundType.h"

namespace vx {

/// A record that stands for one content asset.
struct IAssetData {
    AssetData Asset;
};
BOOST_DESCRIBE_STRUCT(IAssetData, (), (Asset))

struct SoundData : IData<SoundData, SoundType>, IAssetData {
    SoundType Type = SoundType::None;
    bool isAudioSource = true;  ///< A race loads a sound only when this is set.
};
BOOST_DESCRIBE_STRUCT(SoundData, (IAssetData), (Type, isAudioSource))

}  // namespace vx
