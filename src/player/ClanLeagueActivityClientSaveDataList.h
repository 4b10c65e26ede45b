/// The device's copy of the clan members' scores as the player last saw them, which tells who has scored since.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/DevicePreference.h"
#include "player/rows/ClanLeagueSaveData.h"

namespace vx {

struct ClanLeagueActivityClientSaveDataList {
    /// The season that the copy belongs to.
    static inline const DevicePreference<std::string> SaveClanSeed{"clacsd_2"};

    std::vector<ClanLeagueActivitySaveData> L;

    /// The copy's row of the same member, clan, tier and season, or null.
    const ClanLeagueActivitySaveData* GetSaveData(const ClanLeagueActivitySaveData& activity) const;

    /// None when there is no copy or it cannot be read.
    static std::optional<ClanLeagueActivityClientSaveDataList> Get();
    static void Reset();
    /// Takes a new copy; without a clan, nothing is stored.
    static void Save(const std::string& seed);
    /// The members who have scored since the copy, the best first, each with the gain in `TempScore`. None without a
    /// clan.
    static std::optional<std::vector<Ref<ClanMemberSaveData>>> GetPlayerScores(const std::string& seed);
};
BOOST_DESCRIBE_STRUCT(ClanLeagueActivityClientSaveDataList, (), (L))

}  // namespace vx
