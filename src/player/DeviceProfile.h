/// The part of the profile that belongs to this device and never goes to the server. It is reached through
/// `LocalUserData`, also before there is a profile: `LocalUserData::IsGameRated.Get()`.
#pragma once

#include <cstdint>

#include "data/arenas/ArenaType.h"
#include "data/texts/LanguageType.h"
#include "data/vehicles/VehicleType.h"
#include "player/DevicePreference.h"

namespace vx {

struct DeviceProfile {
    /// The player's id, kept enciphered; 0 when there is none or it cannot be read.
    struct SavedUserIdPreference {
        int64_t Get() const;
        void Set(int64_t userId) const;
    };

    /// The platform's number as the server knows it.
    static constexpr int32_t Platform = 1;

    static constexpr SavedUserIdPreference SavedUserID{};
    static inline const DevicePreference<std::string> SavedVersion{"svs"};

    static constexpr DevicePreference<VehicleType> SelectedVehicle{"selv"};
    static constexpr DevicePreference<LanguageType> SelectedLanguage{"slan"};
    static constexpr DevicePreference<ArenaType> SelectedArena{"sare", ArenaType::Arena1};
    static constexpr DevicePreference<ArenaType> SelectedArenaCarSeriesA{"sarecsA", ArenaType::Arena1};
    static constexpr DevicePreference<ArenaType> SelectedArenaCarSeriesB{"sarecsB", ArenaType::Arena1};
    static constexpr DevicePreference<ArenaType> SelectedArenaCarSeriesC{"sarecsC", ArenaType::Arena1};
    /// The best unlocked arena when the arena menu was last opened.
    static constexpr DevicePreference<ArenaType> LastBestArena{"lbar"};

    /// The league rank and score before the latest change of rank; -1 for none.
    static constexpr DevicePreference<int32_t> LastLeaderboardRank{"llrk", -1};
    static constexpr DevicePreference<int32_t> LastLeaderboardScore{"llsc", -1};
    /// The last of those ranks for which the rank-up show was played.
    static constexpr DevicePreference<int32_t> LastLeaderboardRankShow{"llrks", -1};

    // The keys are one behind the arenas' numbers.
    static constexpr DevicePreference<bool> IsArena2FirstWin{"ia1fw"};
    static constexpr DevicePreference<bool> IsArena3FirstWin{"ia2fw"};
    static constexpr DevicePreference<bool> IsArena4FirstWin{"ia3fw"};
    static constexpr DevicePreference<bool> IsGameRated{"igrt"};
    static constexpr DevicePreference<bool> IsNameChangeShowed{"incs"};
    static constexpr DevicePreference<bool> IsSocialLoginEnabled{"isle", true};
    static constexpr DevicePreference<bool> IsSocialLoginChecked{"islc"};

    /// The day whose mission progress the main menu last animated.
    static inline const DevicePreference<std::string> LastShowedDailyMissionSeed{"lsdms"};
    /// When the shop's free-coins tab was last opened.
    static constexpr DevicePreference<DateTime> LastFreeVideoBadgeShowTime{"lfvbst"};
};

}  // namespace vx
