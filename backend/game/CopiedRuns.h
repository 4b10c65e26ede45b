/// Whether a reported run is one that the server holds or has handed out, moved, retimed or nudged.
///
/// A run is known by its line across the road along the way: where the car is across the road at each stretch of the
/// way, after it first gets there. That line is the driver's own. A copy keeps it, however it is moved across the road
/// or timed anew, and a change here and there leaves the rest of it alike; two drivers, or one driver on other traffic,
/// swerve at other places. Stretches in which neither car swerves tell nothing, since every car that keeps to a lane
/// draws the same straight line.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/arenas/ArenaType.h"
#include "data/shared/PlaybackRecords.h"

namespace vx::backend {

class Recordings;

/// Where the car is across the road at every `Step` metres of the way, when it first gets there.
struct RunShape {
    static constexpr float Step = 10;

    /// The place of the first point: `First * Step` metres down the road.
    int32_t First = 0;
    std::vector<float> Across;
};

/// Up to `farthest` metres down the road; none for a run that covers no stretch of it.
std::optional<RunShape> ShapeOf(const std::vector<PositionRecord>& positions, float farthest);

/// Of the stretches that both runs cover, those that tell (either car swerves in them), and of those, the ones in which
/// the two lines are alike once one is moved across onto the other.
struct Likeness {
    int Telling = 0;
    int Alike = 0;
    /// Of those alike, the ones before the first telling stretch that is not.
    int AlikeFromStart = 0;
    /// The held run was driven on the same traffic from the same lane. Two drivers who make the same choices, as the
    /// autopilot does at about the same skill in the same car, then draw the same line until their first difference:
    /// only what is alike after it tells of a copy, unless nothing differs at all.
    bool MayShareStart = false;

    /// Enough of it is alike for the one to be a copy of the other: half of the telling stretches, and three at least.
    bool IsCopy() const;
};

/// Points of `run` at the road's edge, `roadEdge` metres from its middle either way, are left out.
Likeness Compare(const RunShape& run, const RunShape& held, float roadEdge);

/// The shapes of recordings that the server keeps, read once each.
class RunShapes {
public:
    /// None for a recording that is gone or cannot be read.
    const RunShape* Of(Recordings& recordings, const std::string& path, float farthest);

private:
    std::unordered_map<std::string, std::optional<RunShape>> known;
};

struct Original {
    std::string Recording;
    Likeness Alike;
};

/// The recording most like the run among those held for its arena and those in `handedOut`, except the runs that its
/// owner drove: a driver's own earlier run is its own, and an autopilot on the same traffic drives it again.
struct ClaimedShape {
    ArenaType Arena = ArenaType::None;
    float TrackLength = 0;
    /// How far the road reaches either way from its middle.
    float RoadEdge = 0;
    int32_t Seed = 0;
    int32_t Lane = 0;
    int64_t OwnerId = 0;
    RunShape Shape;
};

std::optional<Original> MostAlike(Recordings& recordings, RunShapes& shapes, const ClaimedShape& run,
                                  const std::vector<std::string>& handedOut);

}  // namespace vx::backend
