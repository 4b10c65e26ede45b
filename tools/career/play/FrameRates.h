/// Real races of the game's own simulation, driven by the autopilot at the frame lengths that a player's machine gives,
/// and put through the server's check of a race's end, as the server would see them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/arenas/ArenaType.h"
#include "data/vehicles/VehicleType.h"

namespace vx::career {

/// The moments of a race at which one frame as long as the clock allows hurts the check most.
enum class Moment { CountdownEnd, Crash, Nitro, Finish };

/// How long the frames of a race are: drawn evenly between two lengths (or steady, when they are equal), with one frame
/// as long as the clock allows at each of the moments.
struct FramePattern {
    std::string Name;
    float Shortest = 0, Longest = 0;
    std::vector<Moment> LongAt;
};

/// Steady at 3 to 144 frames a second, jittered over 3 to 60 and over narrower spans, and at 60 with a long frame at
/// each moment and at all of them.
std::vector<FramePattern> FramePatterns();

/// Who races where.
struct RaceCase {
    ArenaType Arena = ArenaType::Arena1;
    VehicleType Car = VehicleType::Car_001;
    int StatLevel = 0;
    float Skill = 1;
    /// The arena's seed at this place among its seeds.
    size_t Seed = 0;
    /// Of the race mode: that of a race against three opponents, or against none.
    int Countdown = 8;
    /// A newcomer drives who, whenever there is nitro in the tank, steers hard from side to side and mashes the nitro.
    bool IsMashingNitro = false;
};

/// What the server made of one race's end, with what the run came to under each of the check's bounds.
struct CheckedRace {
    std::string Case, Pattern;
    bool IsAccepted = false;
    /// The rule that refused it.
    std::string Rule;
    float Seconds = 0, FastestTime = 0;
    /// Where the first sample lies along the track, and the span that the check allows there.
    float FirstDistance = 0, NearestStart = 0, FarthestStart = 0;
    /// The quickest moves between two samples, along the track and across it, and the check's ceilings, in metres a
    /// second.
    float QuickestForward = 0, FastestForward = 0, QuickestSide = 0, FastestSide = 0;
    /// The farthest that a sample lies from the road's middle and from its surface, and the road's edge.
    float FarthestAside = 0, FarthestUp = 0, RoadEdge = 0;
    /// How far past the finish line the last sample lies.
    float PastFinish = 0;
};

/// A finished race as its end reaches the server.
struct RacedRun {
    RaceCase Race;
    int32_t Lane = 0;
    float Seconds = 0;
    std::string Playback;
};

/// Races the case at the frame pattern, drawing the jitter from `seed`.
RacedRun Race(const RaceCase& race, const FramePattern& pattern, int32_t seed = 1);
/// Checks the run's end as the server does.
CheckedRace Check(const RacedRun& run);
CheckedRace RaceAndCheck(const RaceCase& race, const FramePattern& pattern, int32_t seed = 1);

/// Checks every run in the recordings bundle of the content folder, as the server would one of its own.
std::vector<CheckedRace> CheckBakedRuns();

/// Every arena, in its humblest car driven by a newcomer and its strongest upgraded in full and driven well.
std::vector<RaceCase> SweepCases();

/// Of the races, the one nearest each bound of the check.
std::vector<CheckedRace> Tightest(const std::vector<CheckedRace>& races);

/// A Markdown table of the races, and one row of it.
std::string TableOf(const std::vector<CheckedRace>& races);
std::string RowOf(const CheckedRace& race);

}  // namespace vx::career
