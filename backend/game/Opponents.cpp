#include "backend/game/Opponents.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "backend/game/Accounts.h"
#include "backend/game/Rivals.h"
#include "core/plain/ListUtils.h"
#include "data/GeneralData.h"
#include "data/arenas/ArenaData.h"

namespace vx::backend {
namespace {

/// The time to look for, as a share of the player's usual one: a close fight either way, an even one and a likely win.
constexpr std::pair<double, double> PaceRanges[OpponentCount] = {{0.96, 1.02}, {0.99, 1.05}, {1.02, 1.10}};
constexpr size_t RivalsConsidered = 15;

/// Halfway between the median of the player's latest times and the latest, so that it follows a player who is getting
/// quicker, and takes no single crash at its word. Of an even count, the median is the mean of the middle two: the
/// slower of them alone would count one crash in two or four runs in full. None for a newcomer to the arena.
std::optional<double> OwnPace(int64_t userId, const std::vector<RecordedRun>& runs) {
    std::vector<int64_t> own;
    for (const RecordedRun& run : runs)
        if (run.UserId == userId) own.push_back(run.Time);
    if (own.empty()) return std::nullopt;
    const auto latest = static_cast<double>(own.back());
    std::ranges::sort(own);
    const size_t middle = own.size() / 2;
    const double median = own.size() % 2
                              ? static_cast<double>(own[middle])
                              : (static_cast<double>(own[middle - 1]) + static_cast<double>(own[middle])) / 2;
    return (median + latest) / 2;
}

/// Of the runs baked with the game; none without them.
std::optional<double> BakedMedian(std::vector<RecordedRun> runs) {
    std::erase_if(runs, [](const RecordedRun& run) { return run.UserId != 0; });
    if (runs.empty()) return std::nullopt;
    const auto middle = runs.begin() + std::ssize(runs) / 2;
    std::ranges::nth_element(runs, middle, {}, &RecordedRun::Time);
    return static_cast<double>(middle->Time);
}

/// A newcomer to the arena counts as quick as in the nearest arena below in which the player has raced, in proportion
/// to the two arenas' baked runs; one who has raced in none as the arena's slowest driver.
double PaceOf(World& world, int64_t userId, const ArenaData& arena, const std::vector<RecordedRun>& runs) {
    if (const auto own = OwnPace(userId, runs)) return *own;
    const auto& arenas = ArenaData::GetSortedDatas();
    for (auto below = std::ranges::find(arenas, &arena); below != arenas.begin();) {
        const auto lower = world.Runs.In((*--below)->Type);
        const auto own = OwnPace(userId, lower);
        if (!own) continue;
        const auto here = BakedMedian(runs), there = BakedMedian(lower);
        return here && there ? *own * *here / *there : *own;
    }
    if (runs.empty()) return 0;
    return static_cast<double>(std::ranges::max(runs, {}, &RecordedRun::Time).Time);
}

/// Of the runs on the seed and lane whose recordings can be raced against.
const RecordedRun* NearestRun(World& world, const std::vector<RecordedRun>& runs, int seed, int lane, double time) {
    std::vector<const RecordedRun*> candidates;
    for (const RecordedRun& run : runs)
        if (run.Seed == seed && run.Lane == lane) candidates.push_back(&run);
    std::ranges::stable_sort(candidates, {},
                             [&](const RecordedRun* run) { return std::abs(static_cast<double>(run->Time) - time); });
    const auto sound =
        std::ranges::find_if(candidates, [&](const RecordedRun* run) { return world.Runs.IsSound(*run); });
    return sound != candidates.end() ? *sound : nullptr;
}

/// The rivals nearest in trophies, shuffled.
std::vector<BoardEntry> RivalsNear(World& world, int32_t trophies) {
    auto rivals = world.Rows.Ranking(DbTables::Currencies, TrophyBoard);
    std::erase_if(rivals, [](const BoardEntry& entry) { return !Rivals::Contains(entry.Owner); });
    std::ranges::stable_sort(rivals, {}, [&](const BoardEntry& entry) { return std::abs(entry.Score - trophies); });
    rivals.resize(RivalsConsidered);
    ListUtils::Shuffle(rivals, world.Random);
    return rivals;
}

/// A baked run goes to the rival, and keeps the paint and wheels that were drawn for the bot.
void ReplaceBot(World& world, RaceInfoSaveData& opponent, const RecordedRun& run, const BoardEntry& rival) {
    const bool isBaked = run.UserId == 0;
    LeagueSaveData driver(isBaked ? rival.Owner : run.UserId, "");
    Accounts::Introduce(world, driver);
    opponent.UserId = driver.UserId;
    opponent.UserName = driver.UserName;
    opponent.ClanId = driver.ClanId;
    opponent.FBID = driver.FBID;
    opponent.HasBattlePass = driver.HasBattlePass;
    opponent.Trophies = opponent.LastTrophies = isBaked ? static_cast<int32_t>(rival.Score) : run.Trophies;
    opponent.IsFakeUser = false;
    opponent.VehicleType = run.Vehicle;
    opponent.Time = static_cast<float>(run.Time) / RaceInfoSaveData::TimeUnitsPerSecond;
    opponent.Data = run.Path;
    if (isBaked) return;
    opponent.VehicleItems1 = run.Items1;
    opponent.VehicleItems2 = run.Items2;
    opponent.RaceDate = run.Date;
}

}  // namespace

std::vector<Ref<RaceInfoSaveData>> FindOpponents(Player& player, const ArenaData& arena) {
    World& world = player.World;
    auto runs = world.Runs.In(arena.Type);
    const double pace = PaceOf(world, player.Id(), arena, runs);
    // The race tells its drivers apart by their ids, so nobody may take part twice.
    const auto dropRunsOf = [&](int64_t userId) {
        std::erase_if(runs, [=](const auto& run) { return run.UserId == userId; });
    };
    dropRunsOf(player.Id());
    const int32_t seed =
        runs.empty() ? ListUtils::GetRandom(arena.Seeds, world.Random) : ListUtils::GetRandom(runs, world.Random).Seed;

    std::vector<int> lanes(arena.LanesDatas.size());
    std::iota(lanes.begin(), lanes.end(), 0);
    ListUtils::Shuffle(lanes, world.Random);
    std::ranges::stable_partition(lanes,
                                  [&](int lane) { return NearestRun(world, runs, seed, lane, pace) != nullptr; });

    const int32_t trophies = player.Balance(CurrencyType::Trophies);
    const auto [fewest, most] = GeneralData::GetData()->GetOpponentTrophyMinMax(trophies);
    const auto rivals = RivalsNear(world, trophies);
    auto opponents = RaceInfoSaveData::GetRandomBots(world.Random, OpponentCount);
    for (size_t i = 0; i < opponents.size(); ++i) {
        RaceInfoSaveData& opponent = *opponents[i];
        opponent.ArenaId = arena.Type;
        opponent.Seed = seed;
        opponent.LaneIndex = lanes.at(i);
        opponent.RaceDate = world.Now;
        opponent.IsEnabled = true;
        opponent.Trophies = opponent.LastTrophies = std::max(0, world.Random.Next(fewest, std::max(fewest, most)));

        const double share = std::lerp(PaceRanges[i].first, PaceRanges[i].second, world.Random.NextDouble());
        if (const RecordedRun* run = NearestRun(world, runs, seed, opponent.LaneIndex, pace * share)) {
            ReplaceBot(world, opponent, *run, rivals[i]);
            dropRunsOf(opponent.UserId);
        }
    }
    ListUtils::Shuffle(opponents, world.Random);
    return opponents;
}

}  // namespace vx::backend
