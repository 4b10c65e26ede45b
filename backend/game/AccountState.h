/// What the server remembers of an account beyond the rows that the client sees.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "data/arenas/ArenaType.h"
#include "data/rewards/Reward.h"
#include "data/social/LeagueTier.h"

namespace vx::backend {

/// An opponent that the search handed out, as the client races it.
struct Rival {
    int64_t UserId = 0;
    int32_t Lane = 0;
    /// The time of its recording, in seconds, as the client ranks it; none for a bot, whom the client drives itself.
    std::optional<float> Seconds;
    /// Where its recording is kept; empty for a bot.
    std::string Recording;
};
BOOST_DESCRIBE_STRUCT(Rival, (), (UserId, Lane, Seconds, Recording))

/// The opponents of the latest search, which the next start races.
struct RaceOffer {
    ArenaType Arena = ArenaType::None;
    int32_t Seed = 0;
    std::vector<Rival> Rivals;
};
BOOST_DESCRIBE_STRUCT(RaceOffer, (), (Arena, Seed, Rivals))

/// The head-to-head race that was started last. A ticket stored by an earlier server knows neither its start nor its
/// field; it is judged against three opponents that could have finished anywhere.
struct RaceTicket {
    ArenaType Arena = ArenaType::None;
    VehicleType Vehicle = VehicleType::None;
    int32_t Stake = 0;                    ///< The trophies taken at the start.
    std::optional<Reward> ReturnableFee;  ///< None once it has been given back.
    std::optional<int64_t> FinishTime;    ///< None until the race has been paid for, or handed back.
    std::optional<int32_t> Place;         ///< Of the player, counted from 0, once the race has been paid for.
    std::optional<DateTime> Start;
    std::optional<RaceOffer> Field;  ///< What the race was started against.
    bool IsRefused = false;          ///< Its end was refused, and so it was lost.
};
BOOST_DESCRIBE_STRUCT(RaceTicket, (),
                      (Arena, Vehicle, Stake, ReturnableFee, FinishTime, Place, Start, Field, IsRefused))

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
    std::optional<RaceOffer> Offer;
    std::optional<RaceTicket> Race;
    std::optional<SeriesTicket> SeriesRace;
    bool HasTutorialReward = false;
    bool IsVeteran = false;
};
BOOST_DESCRIBE_STRUCT(AccountState, (), (CatchUpAt, Tier, Offer, Race, SeriesRace, HasTutorialReward, IsVeteran))

}  // namespace vx::backend
