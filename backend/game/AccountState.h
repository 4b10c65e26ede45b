/// What the server remembers of an account beyond the rows that the client sees.
#pragma once

#include <optional>

#include "base/DateTime.h"
#include "data/arenas/ArenaType.h"
#include "data/rewards/Reward.h"
#include "data/social/LeagueTier.h"

namespace vx::backend {

/// The head-to-head race that was started last.
struct RaceTicket {
    ArenaType Arena = ArenaType::None;
    VehicleType Vehicle = VehicleType::None;
    int32_t Stake = 0;                    ///< The trophies taken at the start.
    std::optional<Reward> ReturnableFee;  ///< None once it has been given back.
    std::optional<int64_t> FinishTime;    ///< None until the race has been paid for, or handed back.
    std::optional<int32_t> Place;         ///< Of the player, counted from 0, once the race has been paid for.
};
BOOST_DESCRIBE_STRUCT(RaceTicket, (), (Arena, Vehicle, Stake, ReturnableFee, FinishTime, Place))

/// A car-series race that is under way.
struct SeriesTicket {
    VehicleClassType Class = VehicleClassType::None;
    ArenaType Arena = ArenaType::None;
    DateTime Start;  ///< Decides the week, should that turn during the race.
};
BOOST_DESCRIBE_STRUCT(SeriesTicket, (), (Class, Arena, Start))

struct AccountState {
    /// From this date on, the next command first lets time pass for the account and answers with its whole state.
    DateTime CatchUpAt;
    LeagueTier Tier = LeagueTier::Tier1;
    std::optional<RaceTicket> Race;
    std::optional<SeriesTicket> SeriesRace;
    bool HasTutorialReward = false;
    bool IsVeteran = false;
};
BOOST_DESCRIBE_STRUCT(AccountState, (), (CatchUpAt, Tier, Race, SeriesRace, HasTutorialReward, IsVeteran))

}  // namespace vx::backend
