/// What several clan screens do alike.
#pragma once

#include "ui/Extensions.h"

namespace vx {

struct TierData;

/// Shows the icon and name of a league or clan-league tier; neither when the balance data lacks it.
void ShowTier(const Ref<Image>& icon, const Ref<Text>& name, const TierData* tier);

/// Fetches a clan and opens its popup. Nothing opens when the fetch fails.
Task<> FetchAndShowClan(int64_t clanId);

/// For a player who has just founded or joined a clan.
void OpenClanHome();

}  // namespace vx
