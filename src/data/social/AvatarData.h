/// The players' portraits. Avatar 1 is the default.
#pragma once

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct AvatarData : IData<AvatarData>, LocalizableData {
    int32_t Id = 0;
    AssetData UIIcon;
};
BOOST_DESCRIBE_STRUCT(AvatarData, (LocalizableData), (Id, UIIcon))

}  // namespace vx
