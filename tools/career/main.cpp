/// Plays a whole career, and prints its curve as a Markdown table. Fails when an arena or a car stays out of reach.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Archive.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Memory.h"
#include "data/arenas/ArenaData.h"
#include "data/vehicles/VehicleData.h"
#include "race/autopilot/StandaloneRace.h"
#include "tools/career/play/Career.h"
#include "tools/career/play/FrameRates.h"
#include "tools/career/play/Series.h"

namespace vx::career {
namespace {

// So many races must be run in the last arena before a career counts as complete, besides owning
// every car.
constexpr int RacesInLastArena = 30;
/// The widest gap between neighbouring baked times that a player of any pace should meet.
constexpr double WidestGap = 0.05;

// Takes only some of the keys in an index entry. FrameRates.cpp reads the same entries into a
// struct with other members, so a key without a member here must not be an error.
struct BakedRun {
    int32_t Arena = 0, Seed = 0, Lane = 0;
    int64_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(BakedRun, (), (Arena, Seed, Lane, Time))

struct FlatOutTime {
    int32_t Seed = 0, Lane = 0;
    int64_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(FlatOutTime, (), (Seed, Lane, Time))

struct BakedIndex {
    std::vector<BakedRun> Runs;
    std::vector<FlatOutTime> FlatOut;
};
BOOST_DESCRIBE_STRUCT(BakedIndex, (), (Runs, FlatOut))

double Seconds(int64_t time) {
    return static_cast<double>(time) / RaceInfoSaveData::TimeUnitsPerSecond;
}

/// For each arena, the span of the baked times on each seed and lane, the time of a car held at full throttle there,
/// and the widest gap between neighbouring times from the quickest to that one. Fails on a gap that is too wide.
bool PrintRivals() {
    // An arena may have several index entries, so they are gathered first, and the map then gives
    // the rows in the order of the arena numbers.
    const Archive bundle(Files::ContentFolder() / "recordings.zip");
    std::map<int32_t, std::vector<BakedIndex>> arenas;
    for (const std::string& entry : bundle.Entries()) {
        if (!entry.starts_with("index/")) continue;
        auto index = FromJson<BakedIndex>(bundle.ReadText(entry));
        // The whole index is filed under the arena of its first run, which takes for granted that
        // all its runs share it. An empty index has no first run and is left out.
        if (!index.Runs.empty()) arenas[index.Runs.front().Arena].push_back(std::move(index));
    }
    fmt::print("| Arena | Runs | Seed, lane: quickest to slowest (full throttle), widest gap | Widest gap |\n");
    fmt::print("|---|---|---|---|\n");
    int tooWide = 0, lanes = 0;
    for (const auto& [arena, indexes] : arenas) {
        std::vector<std::string> spans;
        double arenaWidest = 0;
        size_t runs = 0;
        for (const BakedIndex& index : indexes) {
            runs += index.Runs.size();
            // The seeds and lanes come from the full-throttle times: baked runs on a pair without
            // such a time count among the arena's runs, but have no span and no gap.
            for (const FlatOutTime& flatOut : index.FlatOut) {
                std::vector<int64_t> times;
                for (const BakedRun& run : index.Runs)
                    if (run.Seed == flatOut.Seed && run.Lane == flatOut.Lane) times.push_back(run.Time);
                std::ranges::sort(times);
                double widest = 0;
                // A gap counts when its quicker time is below the full-throttle time, so the pair
                // that straddles that time still counts. With times of 100, 104 and 112 and 103 at
                // full throttle, 100 to 104 gives 0.04; the loop then stops at 104, and the step
                // of 0.077 to 112 is not looked at.
                for (size_t i = 0; i + 1 < times.size() && times[i] < flatOut.Time; ++i)
                    widest = std::max(widest, static_cast<double>(times[i + 1]) / static_cast<double>(times[i]) - 1);
                arenaWidest = std::max(arenaWidest, widest);
                tooWide += widest > WidestGap;
                ++lanes;
                spans.push_back(fmt::format("{}, {}: {:.1f}-{:.1f} ({:.1f}) s, {:.1f}%", flatOut.Seed, flatOut.Lane,
                                            Seconds(times.front()), Seconds(times.back()), Seconds(flatOut.Time),
                                            100 * widest));
            }
        }
        fmt::print("| {} | {} | {} | {:.1f}% |\n", arena, runs, fmt::join(spans, "; "), 100 * arenaWidest);
    }
    fmt::print("\n{} of {} seeds and lanes have a gap wider than {:.0f}%.\n", tooWide, lanes, 100 * WidestGap);
    return tooWide == 0;
}

// Mixes how things stood when the arena opened with what has been raced there so far. The arena
// must have a record, as `at` throws otherwise. The flush shows each row while a long career is
// still being played.
void PrintRow(const Career& career, ArenaType arena) {
    const ArenaRecord& record = career.Records().at(arena);
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {}, {} |\n", arena, record.RacesBefore, record.Day,
               record.Cars, record.Coins, record.Races, record.Wins, record.LastPlaces, record.Car, record.StatLevel);
    std::fflush(stdout);
}

void PrintRace(const Career& career) {
    const RaceRecord& race = career.LastRace();
    fmt::print("race {}: {}, {} at {}, skill {:.2f}: {:.1f} s against {:.1f}, place {}, {} trophies\n", career.Races(),
               race.Arena, race.Car, race.StatLevel, race.Skill, race.Time, fmt::join(race.OpponentTimes, " "),
               race.Rank, career.Trophies());
}

// Plays until the career is complete or `mostRaces` is reached. `ArenaType::None` means no limit
// for `lastArena` and no wish for `stayIn`. With an arena to stay in, running out of races is no
// failure.
bool Play(const Path& folder, int mostRaces, ArenaType lastArena, ArenaType stayIn, int32_t seed, bool isEachRace,
          bool isNewcomer) {
    Career career(folder, seed, isNewcomer ? NewcomerSkill : FairSkill);
    career.StayIn(stayIn);
    const ArenaType last = lastArena != ArenaType::None ? lastArena : ArenaData::GetSortedDatas().back()->Type;
    const auto cars = std::ssize(VehicleData::GetSortedVehicles());
    // With a last arena given, its opening is enough. Otherwise the highest arena must be the last
    // one, with its races run and every car owned. The comparison of arenas has to come first, as
    // `at` throws for an arena that has no record yet.
    const auto isComplete = [&] {
        if (lastArena != ArenaType::None) return career.HighestArena() >= lastArena;
        return career.HighestArena() == last && career.Records().at(last).Races >= RacesInLastArena &&
               career.CarsOwned() == cars;
    };
    fmt::print("| Arena | Opens after race | Day | Cars | Coins | Races | Won | Last | Final car, level |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|\n");
    while (!isComplete() && career.Races() < mostRaces) {
        // Kept from before the race, since the race may open the next arena. The row printed then
        // is that of the arena just outgrown, not of the new one.
        const ArenaType arena = career.HighestArena();
        career.PlayRace();
        if (isEachRace) PrintRace(career);
        if (career.HighestArena() != arena) PrintRow(career, arena);
    }
    // The loop prints an arena only when another takes its place as the highest, so the one in
    // which the career ended gets its row here.
    PrintRow(career, career.HighestArena());
    fmt::print("\n{} of {} cars after {} races, on day {}; {} chests won, {} opened.\n", career.CarsOwned(), cars,
               career.Races(), career.Day(), career.ChestsWon(), career.ChestsOpened());
    // Staying in one arena is for its share of wins, which the races that it was told to play give in full.
    return stayIn != ArenaType::None || isComplete();
}

// Tries three car classes in each arena and adds up the slots tried and lost. With 12 tried and 2
// lost it reports 10 of 12 won, and fails, as a single loss is enough for that.
bool PlaySeries() {
    using enum VehicleClassType;
    int tried = 0, lost = 0;
    for (const ArenaData* arena : ArenaData::GetSortedDatas()) {
        for (VehicleClassType vehicleClass : {Class_C, Class_B, Class_A}) {
            const SeriesRecord record = TrySeries(*arena, vehicleClass);
            tried += record.Tried;
            lost += static_cast<int>(record.Lost.size());
            if (!record.Lost.empty())
                fmt::print("{}, {}: lost in slots {}\n", arena->Type, vehicleClass, fmt::join(record.Lost, " "));
        }
    }
    fmt::print("{} of {} missions won.\n", tried - lost, tried);
    return lost == 0;
}

/// Races every arena at every frame pattern, and checks every baked run, through the server's check; fails when any is
/// refused.
bool CheckFrameRates() {
    const auto isRefused = [](const CheckedRace& race) { return !race.IsAccepted; };
    std::vector<CheckedRace> races;
    // An empty list gives the heading alone; the rows follow one by one as the races end.
    fmt::print("{}", TableOf({}));
    // Each race draws its jittered frames from a seed of its own, so that its countdown ends somewhere else in a frame.
    int32_t seed = 0;
    for (const RaceCase& race : SweepCases()) {
        for (const FramePattern& pattern : FramePatterns()) {
            // The seeds run on through both loops. With 14 patterns the first case takes 1 to 14
            // and the second starts at 15, so a case or pattern put in the middle changes the
            // frames of all races after it.
            races.push_back(RaceAndCheck(race, pattern, ++seed));
            fmt::print("{}", RowOf(races.back()));
            std::fflush(stdout);
        }
    }
    // The baked runs are not driven again, only their stored playbacks are checked. They get no
    // row each: just the refused ones and those nearest a bound are listed.
    const std::vector<CheckedRace> baked = CheckBakedRuns();
    const auto refusedRaces = std::ranges::count_if(races, isRefused);
    const auto refusedBaked = std::ranges::count_if(baked, isRefused);
    fmt::print("\n{} of {} races and {} of {} baked runs refused.\n", refusedRaces, races.size(), refusedBaked,
               baked.size());
    std::vector<CheckedRace> refused;
    std::ranges::copy_if(baked, std::back_inserter(refused), isRefused);
    if (!refused.empty()) fmt::print("\nThe baked runs refused:\n\n{}", TableOf(refused));
    fmt::print("\nThe baked runs nearest each bound:\n\n{}", TableOf(Tightest(baked)));
    return refusedRaces == 0 && refusedBaked == 0;
}

}  // namespace
}  // namespace vx::career

int main(int argc, char** argv) {
    using namespace vx;
    KeepFreedMemory();
    // Zero is what an arena option holds when it is not given. It is cast to `ArenaType` below and
    // has to equal `ArenaType::None` there.
    int mostRaces = 2000, lastArena = 0, stayIn = 0;
    int32_t seed = 1;
    bool isSeries = false, isEachRace = false, isRivals = false, isNewcomer = false, isFrameRates = false;
    CLI::App app("Plays Vexmoor's whole career with the autopilot, and prints how it went");
    app.add_option("--races", mostRaces, "Gives up after so many races");
    app.add_option("--until", lastArena, "Stops when this arena opens");
    app.add_option("--stay", stayIn, "Races in this arena alone once it has opened, and in the highest before");
    app.add_option("--seed", seed, "Draws the skill of each race");
    app.add_flag("--each", isEachRace, "Prints every race");
    app.add_flag("--series", isSeries, "Tries this week's car-series races and time trials instead");
    app.add_flag("--rivals", isRivals, "Prints the spread of the baked runs in each arena instead");
    app.add_flag("--frame-rates", isFrameRates,
                 "Races every arena at many frame rates through the server's check of a race's end instead, and checks "
                 "every baked run; prints them as a table");
    app.add_flag("--newcomer", isNewcomer, "Drives as a newcomer who crashes often and knows no tricks");
    // Returns from `main` on `--help` or a bad option, before a folder is made or any content
    // loaded.
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared first in the block, so that it outlives the career, whose server keeps its data
        // there.
        const Files::TemporaryFolder folder("career");
        // A career skips minutes and whole days, so the clock has to be virtual before one is
        // made.
        Clock::UseVirtual(Clock::UtcNow());
        LoadRaceContent();
        // When several modes are asked for, the rivals go before the frame rates, and those before
        // the series. The options for races, arenas, seed and skill matter to the career alone.
        if (isRivals) return career::PrintRivals() ? EXIT_SUCCESS : EXIT_FAILURE;
        if (isFrameRates) return career::CheckFrameRates() ? EXIT_SUCCESS : EXIT_FAILURE;
        return (isSeries ? career::PlaySeries()
                         : career::Play(folder.Get(), mostRaces, static_cast<ArenaType>(lastArena),
                                        static_cast<ArenaType>(stayIn), seed, isEachRace, isNewcomer))
                   ? EXIT_SUCCESS
                   : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        // A refusal by the server, or a player who can pay for no race, arrives here as an
        // exception and ends the program with the same exit code as an incomplete career.
        Log::Exception(failure);
        return EXIT_FAILURE;
    }
}
