/*
 * Looks up texts and player levels in the tables of the authoring model. Level searches compare
 * every total, so they need no sorted table.
 */
#include "data/authoring/GameBalance.h"

namespace vx {

namespace {

constexpr int NoLevel = 999;
constexpr int UnreachableXP = 999'999'999;

/// The level with the smallest total of at least `least`.
int FirstLevelFrom(const Balance_PlayerXP& table, int64_t least) {
    // Stands in when no total qualifies; totals from `UnreachableXP` up are never chosen.
    Balance_PlayerXP::Level best{NoLevel, UnreachableXP};
    for (const auto& [key, level] : table.Levels)
        if (level.xpTotal >= least && level.xpTotal < best.xpTotal) best = level;
    return best.level;
}

}  // namespace

std::string Balance_Localization::Localize(const ID& id, LanguageType language, bool needWarningDesc) const {
    const LocalizedItem* item = items.Find(id);
    if (const std::string* text = item ? item->localizations.Find(language) : nullptr) return *text;
    if (!needWarningDesc) return {};
    // The prefix tells an item that lacks this language from an unknown ID.
    return (item ? "UNLOCALIZED_LANG_" : "UNLOCALIZED_ITEM_") + id.id;
}

int Balance_PlayerXP::GetLevel(int xp) const {
    // Adding 1 makes the search strict: with totals 100 and 300, 100 XP finds the level at 300.
    return FirstLevelFrom(*this, int64_t{xp} + 1);
}

float Balance_PlayerXP::GetLevelProgress(int xp) const {
    const int key = FirstLevelFrom(*this, xp);
    const Level* from = Levels.Find(key);
    const Level* to = Levels.Find(key + 1);
    if (!from || !to || to->xpTotal == from->xpTotal) return 0;
    return static_cast<float>(xp - from->xpTotal) / static_cast<float>(to->xpTotal - from->xpTotal);
}

}  // namespace vx
