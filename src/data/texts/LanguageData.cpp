/*
 * Finds the language that follows a given one by turning a copy of the table until the search
 * starts just behind it.
 */
#include "data/texts/LanguageData.h"

#include <algorithm>

namespace vx {

const LanguageData* LanguageData::GetNextLanguage(LanguageType language) {
    std::vector<const LanguageData*> ring = GetDatas();
    const auto own = std::ranges::find(ring, language, &LanguageData::Type);
    if (own == ring.end()) return nullptr;
    // Puts the given record last, so it is tried after all others. With A, B, C and B given, the
    // order becomes C, A, B. If none is enabled, `ring.back()` is B itself.
    std::ranges::rotate(ring, own + 1);
    const auto next = std::ranges::find_if(ring, &LanguageData::IsEnabled);
    return next != ring.end() ? *next : ring.back();
}

}  // namespace vx
