/*
 * Creates the simulated rivals and their clans on first use, and afterwards lets them race and
 * join clans as time passes. Nothing runs in the background: AdvancePopulation plays whatever time
 * has gone by since the stored counter, in steps that stop at each month's end so that the clan
 * league can be closed and reopened there. How much a rival races follows from its id and the
 * date, while recruiting draws on the world's random numbers. The order of play, recruiting,
 * closing and opening matters, since each builds on the rows the one before has written.
 */
#include "backend/game/Population.h"

#include <cmath>

#include "backend/game/Accounts.h"
#include "backend/game/ClanLeague.h"
#include "backend/game/Clans.h"
#include "backend/game/Rivals.h"
#include "core/plain/ListUtils.h"
#include "core/plain/TimeUtils.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"
#include "data/social/AvatarData.h"
#include "data/social/ClanData.h"
#include "data/social/LeagueTierData.h"
#include "server/protocol/SimulatedServices.h"

namespace vx::backend {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan PlayInterval = 15min;
constexpr TimeSpan RecruitInterval = 6h;
constexpr int MonthsOfHistory = 3;
constexpr int XpPerRace = 25;
// Names the stored counter. A value of zero under it means that the world has not been populated,
// so changing this text would start the creation again.
const std::string PlayedUntil = "population played until";

// Coprime counts, so that walking both lists at once gives every pair before any repeats.
constexpr const char* NameStarts[] = {"Neon",   "Turbo", "Night", "Apex",   "Drift", "Chrome", "Rusty",
                                      "Nova",   "Storm", "Lucky", "Silent", "Solar", "Frost",  "Rapid",
                                      "Velvet", "Iron",  "Wild",  "Misty",  "Retro"};
constexpr const char* NameEnds[] = {"Lynx", "Rider", "Comet", "Viper", "Moth",  "Pilot", "Otter", "Spark", "Raven",
                                    "Wolf", "Gecko", "Blade", "Finch", "Ghost", "Tiger", "Dash",  "Heron"};
constexpr const char* Countries[] = {"USA", "GBR", "DEU", "FRA", "ITA", "ESP", "BRA", "JPN", "KOR", "VNM", "CAN"};
// There is one clan for each name, and DesignClan indexes this list without wrapping around.
constexpr const char* ClanNames[] = {
    "Sunday Drivers", "Late Brakers", "Kerb Hoppers", "Rust Buckets",  "Slow Lane",     "Pit Crew",
    "Gravel Rats",    "Tail Lights",  "Cone Killers", "Road Runts",    "Night Shift",   "Red Liners",
    "Slipstream",     "Hairpin Club", "Dust Devils",  "Boost Addicts", "Lane Weavers",  "Flat Sixes",
    "Coast Patrol",   "Torque Talk",  "Apex Hunters", "Black Ice",     "Neon Saints",   "Overdrive",
    "Storm Chasers",  "Zero Lift",    "Ghost Convoy", "Sixth Sense",   "Vanishing Act", "Crown Circuit"};
constexpr const char* Mottoes[] = {"Race daily, brake rarely.",    "Friendly crew. Everybody is welcome.",
                                   "We are here for the medals.",  "Near misses only.",
                                   "One more race, then bed.",     "Keep left, we are overtaking.",
                                   "Fast cars and faster friends."};

// Fullness is the share of the greatest member count, owner included. A demanding clan asks for a
// league a quarter of the way up the list.
struct ClanPattern {
    double Fullness;
    ClanJoinType JoinType = ClanJoinType::open;
    bool IsDemanding = false;
};
constexpr ClanPattern ClanPatterns[] = {{0.7},
                                        {1},
                                        {0.5},
                                        {0.8, ClanJoinType::closed},
                                        {0.6},
                                        {0.9},
                                        {0.4, ClanJoinType::inviteOnly},
                                        {0.7},
                                        {0.8, ClanJoinType::open, true},
                                        {0.6}};

// Returns a reference into the list, which therefore must outlive it and must not be empty.
const auto& Cycle(const auto& list, size_t index) {
    return list[index % std::size(list)];
}

// Places are worked out anew from the whole count, so rounding errors do not pile up, and the
// fourth place takes the remainder. With a strength of 0.4, 100 races give 30, 30, 24 and 16.
// MaxTrophy has to be up to date before the call, as it picks the arena whose reward is earned.
void CountRaces(UserSaveData& user, int races) {
    const double winShare = 0.2 + 0.25 * Rivals::StrengthOf(user.Id);
    user.PlayCount += races;
    user.RacePos1 = static_cast<int>(user.PlayCount * winShare);
    user.RacePos2 = user.PlayCount * 3 / 10;
    user.RacePos3 = (user.PlayCount - user.RacePos1 - user.RacePos2) * 3 / 5;
    user.RacePos4 = user.PlayCount - user.RacePos1 - user.RacePos2 - user.RacePos3;
    user.TotalEarn += int64_t{races} * ArenaData::GetHighestArena(user.MaxTrophy)->GetRewardAmount() / 2;
}

void CreateRivals(World& world) {
    // Lets the strongest rivals stand somewhat above the last arena's threshold.
    const double mostTrophies = ArenaData::GetSortedDatas().back()->UnlockUserTrophyCount * 1.15;
    const auto friendIds = SimulatedFriendIds();
    for (size_t index = 0; index < Rivals::Count; ++index) {
        constexpr size_t friendSpacing = 17;
        UserSaveData user;
        user.Id = Rivals::FirstId + static_cast<int64_t>(index);
        // Steps of 7 and 5 share no factor with the 19 starts and 17 ends, so 323 names pass
        // before one repeats, and neighbours look unrelated: index 0 is NeonLynx, index 1
        // NovaPilot.
        user.Name = std::string(Cycle(NameStarts, index * 7)) + Cycle(NameEnds, index * 5);
        user.CountryCode = Cycle(Countries, index);
        user.AvatarId = ListUtils::GetRandom(AvatarData::GetDatas(), world.Random)->Id;
        user.SelectedVehicle = ListUtils::GetRandom(GeneralData::GetData()->BotVehicles, world.Random);
        // The power bends the curve so that high trophies are rare: a strength of 0.5 gives about
        // 22% of the top, not half.
        user.MaxTrophy =
            static_cast<int>(mostTrophies * std::pow(Rivals::StrengthOf(user.Id), 2.2)) + world.Random.Next(5, 30);
        user.RegDate = world.Now.AddDays(-world.Random.Next(120, 400));
        user.IsActive = true;
        // Other players see only a social picture of a rival; without one, a whole race would wear the default avatar.
        user.FacebookID = fmt::format("7{}", user.Id);
        // Indices 1, 18, 35 and so on take the simulated friends' ids in turn, which spreads the
        // friends over the rivals instead of bunching them at the start.
        if (index % friendSpacing == 1 && index / friendSpacing < friendIds.size())
            user.FacebookID = friendIds[index / friendSpacing];
        CountRaces(user, user.MaxTrophy / 8 + world.Random.Next(3, 20));
        Accounts::Register(world, user, user.MaxTrophy);
        // Needs the PlayCount that CountRaces has just set, and pays the same XP per race as Play
        // does later.
        world.AdjustBalance(user.Id, CurrencyType::XP, int64_t{user.PlayCount} * XpPerRace);
    }
}

ClanSaveData DesignClan(World& world, size_t index) {
    const ClanData& rules = *ClanData::GetData();
    const ClanPattern& pattern = Cycle(ClanPatterns, index);
    const auto& tiers = ClanLeagueTierData::GetSortedDatas();
    const auto& leagues = LeagueTierData::GetSortedDatas();
    const auto indexInto = [&](const auto& list) { return world.Random.Next(static_cast<int>(list.size())); };

    ClanLogoData logo;
    logo.backIdx = indexInto(rules.LogoBackgrounds);
    logo.frontIdx = indexInto(rules.LogoFronts);
    logo.backColorIdx = indexInto(rules.Colors);
    // Half the palette away from the background: with 10 colours, a background of 7 gets a front
    // of 2. The two differ whenever there are at least two colours.
    logo.frontColorIdx = static_cast<int>((logo.backColorIdx + rules.Colors.size() / 2) % rules.Colors.size());
    // Has to follow the four indices, as the clan takes its logo from the id that is made here.
    logo.RefreshLogoId();

    ClanSaveData clan;
    clan.Name = ClanNames[index];
    clan.Description = Cycle(Mottoes, index);
    clan.LogoId = logo.logoId;
    clan.CountryCode = Cycle(Countries, index);
    clan.JoinType = pattern.JoinType;
    clan.MinimumUserLeagueId = leagues[pattern.IsDemanding ? leagues.size() / 4 : 0]->Type;
    // Fills the tiers from the first up, a group's worth of clans in each: with groups of 10,
    // clans 0 to 9 enter the first tier and 10 to 19 the second. Clans left over all go to the
    // last.
    clan.ActualLeagueId = tiers[std::min(index / tiers.front()->GroupMemberCount, tiers.size() - 1)]->Type;
    return clan;
}

/// From the weakest rivals up; three in ten stay without a clan.
void CreateClans(World& world, DateTime founding) {
    int64_t next = Rivals::FirstId;
    const auto takeRival = [&] {
        // Leaves out ids that end in 2, 5 or 8. No two of these are neighbours, so one step is
        // enough.
        if (next % 10 % 3 == 2) ++next;
        return world.Rows.FindOf<UserSaveData>(next++);
    };
    for (size_t index = 0; index < std::size(ClanNames); ++index) {
        auto owner = takeRival();
        // No rivals are left, so the remaining names stay unused.
        if (!owner) return;
        ClanSaveData clan = Clans::Found(world, DesignClan(world, index), *owner, founding);
        const auto size = std::lround(Cycle(ClanPatterns, index).Fullness * ClanData::GetData()->MaxMemberCount);
        // Starts at 1 because the owner already fills a place.
        for (int members = 1; members < size; ++members)
            if (auto member = takeRival()) Clans::AddMember(world, clan, *member, founding);
    }
}

void InventFinishedMonth(World& world, DateTime month) {
    const std::string seed = ClanLeagueTierData::GetActualSeed(month);
    for (const ClanSaveData& clan : Clans::All(world)) {
        const int races = clan.MemberCount * world.Random.Next(40, 120);
        const int trophies = world.Rows.FindOf<UserSaveData>(clan.OwnerId).value().MaxTrophy;
        // Half of the races score, the same share as in Play. The clan's whole month is credited
        // to its owner, at the rate of the owner's arena.
        const int64_t score = int64_t{races} / 2 * ArenaData::GetHighestArena(trophies)->ClanScorePerMatch;
        ClanLeague::Enter(world, clan, seed);
        ClanLeague::AddScore(
            world, {.ClanId = clan.ClanId, .UserId = clan.OwnerId, .Score = score, .Races = races, .Date = month});
    }
    ClanLeague::CloseMonth(world, seed);
}

/// Leaves the world as it stood at the start of this month.
void Populate(World& world) {
    const DateTime thisMonth = TimeUtils::GetMonthStart(world.Now);
    // The first season has no past to invent, the third has two months, and later ones stop at the
    // limit of three.
    const int history = std::clamp(ClanData::GetData()->GetClanSeason(world.Now) - 1, 0, MonthsOfHistory);
    // A fixed seed makes the draws the same wherever a world is created. The command's own
    // generator is set aside and put back below, so its later rolls do not depend on whether the
    // world was created first.
    const SeededRandom commandsOwn = std::exchange(world.Random, SeededRandom(1));
    CreateRivals(world);
    CreateClans(world, thisMonth.AddMonths(-history));
    // Runs from the oldest month to the latest, so that the league's months close in their true
    // order.
    for (int ago = history; ago > 0; --ago) InventFinishedMonth(world, thisMonth.AddMonths(-ago));
    ClanLeague::OpenMonth(world, ClanLeagueTierData::GetActualSeed(thisMonth));
    world.Random = commandsOwn;
}

// Counts from the beginning of time, not within an interval, so that fractions of a race are never
// lost. At 4 races a day, two steps of three hours from midnight give 0 and 1, as many as one step
// of six hours.
int64_t RacesDrivenBy(int64_t rival, DateTime date) {
    const double racesADay = 1 + 5 * Rivals::Luck({rival});
    return static_cast<int64_t>((date - DateTime::MinValue()).TotalDays() * racesADay);
}

/// Both dates lie in one month, or `to` is its end.
void Play(World& world, DateTime from, DateTime to) {
    for (int64_t id = Rivals::FirstId; Rivals::Contains(id); ++id) {
        const int64_t before = RacesDrivenBy(id, from);
        const auto races = static_cast<int>(RacesDrivenBy(id, to) - before);
        if (races <= 0) continue;
        UserSaveData user = world.Rows.FindOf<UserSaveData>(id).value();
        // Rivals meet their equals, so their trophies wander more than they climb.
        const auto trophyChange = std::lround((Rivals::Luck({id, before}) - 0.45) * 12 * std::sqrt(races));
        // Raises the record before CountRaces and the clan score, as both look up the arena by it.
        user.MaxTrophy = std::max(user.MaxTrophy, world.AdjustBalance(id, CurrencyType::Trophies, trophyChange).Amount);
        CountRaces(user, races);
        world.Rows.Put(user);
        world.AdjustBalance(id, CurrencyType::XP, int64_t{races} * XpPerRace);
        if (user.ClanId == 0) continue;
        // Every second race scores, counted over the rival's whole career: from 7 races, 4 more
        // give 11 / 2 - 7 / 2 = 2. Halving each step's races alone would give 0 for steps of one
        // race.
        const int64_t goodPlaces = (before + races) / 2 - before / 2;
        const int64_t score = goodPlaces * ArenaData::GetHighestArena(user.MaxTrophy)->ClanScorePerMatch;
        // Dated by the start of the stretch, because its end may already belong to the next month.
        ClanLeague::AddScore(world,
                             {.ClanId = user.ClanId, .UserId = id, .Score = score, .Races = races, .Date = from});
    }
}

/// Clanless rivals trickle into the open clans that people lead.
void Recruit(World& world, DateTime from, DateTime to) {
    const auto& leagues = LeagueTierData::GetSortedDatas();
    // Numbers the blocks of six hours. From 10:00 to 23:00 two borders are crossed, at 12:00 and
    // 18:00, so each clan may gain up to two members.
    const auto periodOf = [](DateTime date) { return date.Ticks() / RecruitInterval.Ticks(); };
    if (periodOf(from) == periodOf(to)) return;
    for (ClanSaveData& clan : Clans::All(world)) {
        if (Rivals::Contains(clan.OwnerId)) continue;
        int64_t wanted = periodOf(to) - periodOf(from);
        // The search starts somewhere in the first third of the rivals and walks up without
        // wrapping around, so it may end with fewer recruits than wanted.
        const int firstAsked = world.Random.Next(Rivals::Count / 3);
        for (int64_t id = Rivals::FirstId + firstAsked; Rivals::Contains(id) && wanted > 0; ++id) {
            const auto* league =
                leagues[static_cast<size_t>(Rivals::StrengthOf(id) * static_cast<double>(leagues.size() - 1))];
            // Needs only the rival's strength, so it comes before the row is read.
            if (clan.IsJoinAvailable(league->Type) != ClanSaveData::JoinResult::Success) continue;
            UserSaveData rival = world.Rows.FindOf<UserSaveData>(id).value();
            // The row is read inside the loop, since a clan handled earlier in the same pass may
            // have just taken this rival.
            if (rival.ClanId != 0) continue;
            Clans::AddMember(world, clan, rival, to);
            --wanted;
        }
    }
}

}  // namespace

void AdvancePopulation(World& world) {
    // Rounds down to the quarter of an hour: at 10:37 the goal is 10:30, and further calls before
    // 10:45 return at once.
    const DateTime goal(world.Now.Ticks() - world.Now.Ticks() % PlayInterval.Ticks());
    DateTime played(world.Db.GetCounter(PlayedUntil));
    if (played >= goal) return;

    // Changes made from here to the end are put down to time, not to the command that happened to
    // set them off.
    const std::string commandsCause = std::exchange(world.Cause, "time");
    if (played == DateTime::MinValue()) {
        Populate(world);
        // A new world stands at the start of the month, and the loop below plays the days since
        // then.
        played = TimeUtils::GetMonthStart(world.Now);
    }
    while (played < goal) {
        const DateTime monthEnd = TimeUtils::GetMonthEnd(played);
        // From 30 January to 2 February, the first step ends with January, whose league is then
        // closed and February's opened, and the second step plays the rest.
        const DateTime until = std::min(goal, monthEnd);
        Play(world, played, until);
        Recruit(world, played, until);
        if (until == monthEnd) {
            // The old month's seed comes from the start of the step, since the end of it already
            // gives the new month's.
            ClanLeague::CloseMonth(world, ClanLeagueTierData::GetActualSeed(played));
            ClanLeague::OpenMonth(world, ClanLeagueTierData::GetActualSeed(until));
        }
        played = until;
    }
    // Play adds to balances and cannot be repeated without counting twice, so the counter has to
    // be committed together with the rows.
    world.Db.SetCounter(PlayedUntil, goal.Ticks());
    world.Cause = commandsCause;
}

}  // namespace vx::backend
