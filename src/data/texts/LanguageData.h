/// The languages that the settings offer.
#pragma once

#include <string>

#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/texts/LanguageType.h"

namespace vx {

struct LanguageData : IData<LanguageData, LanguageType> {
    LanguageType Type = LanguageType::None;
    std::string Name;  ///< In the language itself.
    AssetData Icon;
    bool IsEnabled = false;

    /// The next enabled language in table order, wrapping around; null when `language` has no record.
    static const LanguageData* GetNextLanguage(LanguageType language);
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (Type, Name, Icon, IsEnabled))

}  // namespace vx
