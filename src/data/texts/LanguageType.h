/// The languages of the text table.
#pragma once

#include "base/Enum.h"

namespace vx {

/// WordCount marks the end and is no language.
VX_ENUM(LanguageType, None = 0, EN = 1, FR = 2, IT = 3, DE = 4, ESP = 5, POR = 6, RU = 7, JPN = 8, KOR = 9, CH = 10,
        HU = 11, VIE = 12, WordCount = 13);

}  // namespace vx
